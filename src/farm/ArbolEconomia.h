// The farm's chart of economic accounts as the parameters window's tree shows it: activities
// (`ListaActividades`) at the root, every account type (`ListaTipos`) under each activity, the
// concepts of each type (`ListaConceptos`) under it, and the items (`ListaRubros`) under their
// concept. Node keys: "A" + activity, + "T" + type, + "D" + concept, + "I" + item name.
// Also what the tree's menu items write: a new activity, a new item, an item deleted with its
// deletion record, an activity enabled or disabled.
#pragma once

#include <QString>
#include <vector>

namespace ArbolEconomia {

struct Nodo {
    QString padre;  // empty at the root
    QString clave;
    QString texto;
    bool deshabilitada = false;  // an activity whose `Activo` is 0
};

// Every node in the order the tree adds them: each activity with its types and concepts, then
// the items under the concept their activity, type and concept name. An item whose activity or
// concept is gone, or whose type is not its concept's, has no place and is left out.
std::vector<Nodo> nodos();

enum class Tipo { Actividad, TipoCuenta, Concepto, Rubro };
// The kind of a node by its key: "I" item, else "D" concept, else "T" type, else activity.
Tipo tipoDeClave(const QString& clave);

struct Clave {
    int actividad = 0;
    int tipo = 0;
    int concepto = 0;
    QString rubro;
};
// The ids and the item name held in a key.
Clave leerClave(const QString& clave);
QString claveConcepto(int actividad, int tipo, int concepto);

// True when an activity of that name exists (letter case ignored).
bool existeActividad(const QString& nombre);
// Inserts an activity with only its name; returns the id the database gave it.
int agregarActividad(const QString& nombre);
// Inserts an item of an activity, type and concept.
void agregarRubro(const Clave& concepto, const QString& nombre);

enum class Eliminacion { Eliminado, Obligatorio, NoExiste, ConMovimientos };
// Deletes the first item of that activity, type, concept and name, with its deletion record
// first, as one action; refuses the two mandatory items and an item that income or expense
// entries use.
Eliminacion eliminarRubro(const Clave& rubro);
// Sets `Activo` of an activity to 1 or 0; nothing else of the row changes.
void activarActividad(int actividad, bool activa);

} // namespace ArbolEconomia
