// The rows of the production and health records: weighings and body-condition scores as their
// records leave them, curative treatments as the treatment record leaves them (the ones derived
// from a reproductive event marked "+" and not counted as an adult's), and preventive
// applications as the multi-animal health entry leaves them (no supply account).
#include "Escritor.h"

namespace granja {

void escribirSeguimiento(Escritor& e, const Historia& h)
{
    const Catalogos& cat = e.catalogos();
    auto id = [&](int animal) { return h.animales[static_cast<size_t>(animal)].id; };

    Sentencia& pesaje = e.sentencia(QStringLiteral(
        "INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Edad, Condicion, Creado, Modificado) VALUES (?, ?, ?, ?, 0, ?, ?)"));
    cadaUno(e, QStringLiteral("Pesajes"), h.pesajes, [](const Pesaje& p) { return p.dia; }, [&](const Pesaje& p) {
        pesaje.entero(id(p.animal)).fecha(p.dia).real(p.peso).real(p.edad).sellos(e.ahora()).ejecutar();
    });

    Sentencia& condicion = e.sentencia(QStringLiteral(
        "INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion, Creado, Modificado) VALUES (?, ?, ?, ?, ?)"));
    cadaUno(e, QStringLiteral("Condición corporal"), h.condiciones, [](const Condicion& c) { return c.dia; },
            [&](const Condicion& c) { condicion.entero(id(c.animal)).fecha(c.dia).real(c.valor).sellos(e.ahora()).ejecutar(); });

    Sentencia& curativa = e.sentencia(QStringLiteral(
        "INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento, Valor, TipoAnimal, IDTratamiento, IDSalidaKardex, "
        "IDListaCuentasKardex, Creado, Modificado) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?)"));
    cadaUno(e, QStringLiteral("Tratamientos curativos"), h.curativas, [](const Curativa& c) { return c.dia; },
            [&](const Curativa& c) {
                const bool derivada = c.detalle == QLatin1String("+");
                curativa.entero(id(c.animal)).entero(cat.diagnosticos[static_cast<size_t>(c.diagnostico)]).fecha(c.dia)
                    .texto(c.detalle).real(c.dosis).logico(!derivada)
                    .entero(cat.tratamientos[static_cast<size_t>(c.tratamiento)]).sellos(e.ahora()).ejecutar();
            });

    Sentencia& preventiva = e.sentencia(QStringLiteral(
        "INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor, IDListaCuentasKardex, Creado, Modificado) "
        "VALUES (?, ?, ?, ?, 0, ?, ?)"));
    cadaUno(e, QStringLiteral("Tratamientos preventivos"), h.preventivas, [](const Preventiva& p) { return p.dia; },
            [&](const Preventiva& p) {
                preventiva.entero(id(p.animal)).entero(cat.tratamientos[static_cast<size_t>(p.tratamiento)]).fecha(p.dia)
                    .real(p.dosis).sellos(e.ahora()).ejecutar();
            });
}

} // namespace granja
