// The rows of the installations and of the stays in them: each installation as its record card
// stores it (with the composite name that spells its place under the main installation), and
// each stay with the day it began and the day it ended (none while it is open), the way moves
// between installations and exits leave them.
#include "Escritor.h"

namespace granja {

namespace {

const QString Separador = QStringLiteral(" / ");

// The composite name: from a shed's parent farm; from the main installation, the pen's shed
// (and for a cage its pen's shed) down to the installation itself. A farm spells its own name.
QString nombreCompuesto(const Historia& h, size_t i)
{
    const Instalacion& n = h.instalaciones[i];
    if (n.padre < 0)
        return n.nombre;
    const Instalacion& padre = h.instalaciones[static_cast<size_t>(n.padre)];
    const QString principal = h.instalaciones.front().nombre;
    switch (padre.tipo) {
    case 1:
        return padre.nombre + Separador + n.nombre;
    case 2:
        return principal + Separador + padre.nombre + Separador + n.nombre;
    case 3:
        return principal + Separador + h.instalaciones[static_cast<size_t>(padre.padre)].nombre + Separador + padre.nombre
               + Separador + n.nombre;
    default:
        return QString();
    }
}

} // namespace

void escribirInstalaciones(Escritor& e, const Historia& h)
{
    Catalogos& cat = e.catalogos();
    Sentencia& potrero = e.sentencia(QStringLiteral(
        "INSERT INTO Potreros (Nombre, Area, FuentesDeAgua, TipoPasto, Topografia, IDPastoreo, Activo, IDPersona, Persona, "
        "Ubicacion, IDPotreroPadre, TipoInstalacion, IDNombreCompuesto, IDDispositivoITH, TipoPiso, Modificado, Creado) "
        "VALUES (?, ?, '', '', '', 0, -1, 0, '', '', ?, ?, ?, 0, ?, ?, ?)"));
    cat.instalaciones.clear();
    for (size_t i = 0; i < h.instalaciones.size(); ++i) {
        const Instalacion& n = h.instalaciones[i];
        potrero.texto(n.nombre).real(n.area);
        if (n.padre >= 0)
            potrero.entero(cat.instalaciones[static_cast<size_t>(n.padre)]);
        else
            potrero.nulo();
        potrero.entero(n.tipo).texto(nombreCompuesto(h, i)).texto(n.piso).sellos(e.ahora()).ejecutar();
        cat.instalaciones.push_back(potrero.ultimoId());
    }
}

void escribirEstancias(Escritor& e, const Historia& h)
{
    const Catalogos& cat = e.catalogos();
    Sentencia& estancia = e.sentencia(QStringLiteral(
        "INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida, Creado, Modificado) VALUES (?, ?, ?, ?, ?, ?)"));
    cadaUno(e, QStringLiteral("Estancias"), h.estancias, [](const Estancia& s) { return s.entrada; }, [&](const Estancia& s) {
        estancia.entero(cat.instalaciones[static_cast<size_t>(s.instalacion)]).entero(h.animales[static_cast<size_t>(s.animal)].id)
            .fecha(s.entrada).fecha(s.salida).sellos(e.ahora()).ejecutar();
    });
}

} // namespace granja
