// The rows of the reproductive events before a farrowing: heats and services as the service
// record leaves them, pregnancy checks as the check record leaves them (with the expected
// farrowing of a positive one), and abortions in their own table where the farm file has it
// (their health record is among the treatments, as the program derives it).
#include "Escritor.h"

namespace granja {

namespace {

// The farm's gestation length, set with the lists.
constexpr int DiasGestacionFinca = 115;

} // namespace

void escribirReproduccion(Escritor& e, const Historia& h)
{
    const Catalogos& cat = e.catalogos();
    auto id = [&](int animal) { return h.animales[static_cast<size_t>(animal)].id; };

    Sentencia& servicio = e.sentencia(QStringLiteral(
        "INSERT INTO CaloresServicios (IDAnimal, IDToro, IDEmpleado, Fecha, Observaciones, EsServicio, Creado, Modificado) "
        "VALUES (?, ?, ?, ?, '', ?, ?, ?)"));
    cadaUno(e, QStringLiteral("Calores y servicios"), h.servicios, [](const CalorServicio& s) { return s.dia; },
            [&](const CalorServicio& s) {
                servicio.entero(id(s.hembra)).entero(s.toro >= 0 ? id(s.toro) : 0)
                    .entero(cat.empleados[static_cast<size_t>(s.empleado)]).fecha(s.dia).logico(s.toro >= 0)
                    .sellos(e.ahora()).ejecutar();
            });

    Sentencia& palpacion = e.sentencia(QStringLiteral(
        "INSERT INTO Palpaciones (IDAnimal, IDHallazgoOvarico, IDHallazgoUtero, IDHallazgoCervix, IDHallazgoSecrecion, Fecha, "
        "DiasGestacion, EstimarPorPalpacion, Tratamiento, FechaPartoEsperado, IDVitTecnico, Creado, Modificado) "
        "VALUES (?, 0, 0, 0, 0, ?, ?, 0, '', ?, 0, ?, ?)"));
    cadaUno(e, QStringLiteral("Palpaciones"), h.palpaciones, [](const Palpacion& p) { return p.dia; },
            [&](const Palpacion& p) {
                palpacion.entero(id(p.hembra)).fecha(p.dia).entero(p.diasGestacion);
                if (p.diasGestacion > 0)
                    palpacion.fecha(p.dia - p.diasGestacion + DiasGestacionFinca);
                else
                    palpacion.nulo();
                palpacion.sellos(e.ahora()).ejecutar();
            });

    // An abortion: numbered per female, the foetus' sex unknown (0).
    if (e.hayTabla(QStringLiteral("Abortos"))) {
        Sentencia& aborto = e.sentencia(QStringLiteral(
            "INSERT INTO Abortos (IDAnimal, Aborto, Fecha, EdadFeto, Sexo, Observaciones, Creado, Modificado) "
            "VALUES (?, ?, ?, ?, 0, '', ?, ?)"));
        std::vector<int> numero(h.animales.size(), 0);
        cadaUno(e, QStringLiteral("Abortos"), h.abortos, [](const Aborto& a) { return a.dia; }, [&](const Aborto& a) {
            aborto.entero(id(a.hembra)).entero(++numero[static_cast<size_t>(a.hembra)]).fecha(a.dia).entero(a.edadFeto)
                .sellos(e.ahora()).ejecutar();
        });
    }
}

} // namespace granja
