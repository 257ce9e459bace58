// Services of the period: one row per service, by female and service date, with the boar and his
// breed, the open days at the service, the inseminator, the female's latest pregnancy check and
// the farrowing expected from the service while it stands. A female served twice has two rows:
// each row id carries the service date after the key.
#include "listings/marco/MarcoListado.h"
#include "listings/reproduccion/ListadosCerdas.h"

namespace reproduccion {

namespace {

// The position of the service date in the work table: key, female, alternate name, number, date.
constexpr size_t ColumnaFecha = 4;

} // namespace

void ListServicios(const QString&)
{
    using namespace marco;
    const QString dosFilas = QStringLiteral("rowspan='2'");
    Pagina p;
    p.procedimiento = QStringLiteral("ListServicios");
    p.titulo = QStringLiteral("Servicios en un Período");
    p.periodo = false;
    p.anchoEsquina = QStringLiteral("10");
    p.consulta = QStringLiteral("SELECT * FROM Personalizado ORDER BY Nombre, fServicio, rowid");
    p.sufijoId = [](const std::vector<Variant>& fila) {
        const QString fecha = fila.size() > ColumnaFecha ? fila[ColumnaFecha].toString() : QString();
        return QString(fecha).remove(QLatin1Char('-'));
    };
    p.encabezado = {{orden("10", 0, "Cadena", "ID Hembra", dosFilas), alterna("10", dosFilas),
                     grupo("10", 6, "Servicio"), grupo("10", 3, "Ultimo Cont_Reprod."), grupo("10", 2, "Parto Esperado")},
                    {orden("10", 1, "numero", "No."), orden("10", 2, "Cadena", "Fecha"),
                     orden("10", 3, "Cadena", "Semental"), orden("10", 4, "Cadena", "Raza Semental"),
                     orden("10", 5, "numero", "Días Abiertos"), orden("10", 6, "Cadena", "Inseminador"),
                     orden("10", 7, "Cadena", "Fecha"), orden("10", 8, "Cadena", "Hallazgos"),
                     orden("10", 9, "Cadena", "Tratamiento"), orden("10", 10, "Cadena", "Fecha"),
                     orden("10", 11, "Cadena", "Número")}};
    p.totales = {{total("10", 0, "Cadena", "ID Hembra", dosFilas), alterna("10", dosFilas), grupo("10", 6, "Servicio"),
                  grupo("10", 3, "Cont_Reprod"), grupo("10", 2, "Parto esperado")},
                 {total("10", 1, "Numero", "No."), total("10", 2, "Cadena", "Fecha"), total("10", 3, "Cadena", "Semental"),
                  total("10", 4, "Cadena", "Raza Semental"), total("10", 5, "Numero", "Días Abiertos"),
                  total("10", 6, "Cadena", "Inseminador"), total("10", 7, "Cadena", "Fecha"),
                  total("10", 8, "Cadena", "Hallazgos"), total("10", 9, "Cadena", "Tratamiento"),
                  total("10", 10, "Cadena", "Fecha"), total("10", 11, "Numero", "Número")}};
    escribir(p);
}

} // namespace reproduccion
