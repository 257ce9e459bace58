// What the installation record card stores when it saves: its header (name, type, parent,
// temperature-humidity sensor and composite name) as an insert or an update of the
// installation's row, and the review fields of its first tab. The card collects the values;
// this decides the parent by the type rules, refuses what the rules do not allow, and writes.
#pragma once

#include <QString>
#include <cstdint>

class Trampa;

struct CabeceraPotrero {
    QString nombre;
    // An item chosen in the type list, and its type (2 shed, 3 pen, 4 cage).
    bool tipoElegido = false;
    int32_t tipo = 0;
    // The type list shows a text (every installation but the farm root).
    bool tipoVisible = true;
    // The card shows the farm root.
    bool esRaiz = false;
    bool galponHabilitado = false;
    bool galponElegido = false;
    int32_t galpon = 0;
    bool corralHabilitado = false;
    bool corralElegido = false;
    int32_t corral = 0;
    int32_t sensor = 0;
};

struct ResenaPotrero {
    QString area;
    QString fuentes;
    QString pasto;
    QString topografia;
    QString tipoPiso;
};

namespace CabeceraPotreroGuardar {

// The refusal message of a header that the rules do not allow; empty when it may be stored.
// `padre` receives the parent: the chosen pen, else the chosen shed, else 0 for the farm root,
// else (a shed) the active top-level installation with the lowest id, 1 when there is none. A
// chosen parent that is the installation itself or lies below it is refused as not chosen: it
// would cut the installation and its branch off the tree.
QString validar(const CabeceraPotrero& cabecera, int32_t idPotrero, int32_t& padre);

// Stores the header: a new installation (`idPotrero` 0) is inserted with its name, type,
// parent, composite name and sensor, and `idPotrero` takes its id; an existing one gets its
// name, composite name, sensor and stamp, and its parent unless it is the farm root (its type
// is never changed). False when the handler said leave.
bool guardar(const CabeceraPotrero& cabecera, int32_t padre, int32_t& idPotrero, Trampa& trampa);

// Stores the review fields on the installation's row (the area is the number its text begins
// with, 0 when none).
bool guardarResena(const ResenaPotrero& resena, int32_t idPotrero, Trampa& trampa);

// The number a text begins with: blanks skipped, "." as the decimal separator, up to the first
// character that cannot continue it; 0 when it does not begin with one.
double numeroInicial(const QString& texto);

} // namespace CabeceraPotreroGuardar
