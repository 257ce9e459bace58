// The farrowings of the period (listing 14): one row per farrowing, by female and parity number.
// A female with two farrowings in the period has two rows, told apart by the farrowing date
// that follows the key in the row id.
#include "listings/reproduccion/ListadosGestacionLactancia.h"

#include "listings/marco/MarcoListado.h"

#include <QDate>

namespace reproduccion {

QString sufijoFecha(const QString& valor)
{
    const QDate dia = QDate::fromString(valor.left(10), QStringLiteral("yyyy-MM-dd"));
    return dia.isValid() ? dia.toString(QStringLiteral("yyyyMMdd")) : QString();
}

void PartosOcurridos(const QString&)
{
    using namespace marco;
    using namespace celdas;
    Pagina p;
    p.procedimiento = QStringLiteral("PartosOcurridos");
    p.titulo = QStringLiteral("Partos en un Período");
    // Identification and parity number as the work table holds them, as text.
    p.consulta = QStringLiteral("SELECT * FROM Personalizado ORDER BY Nombre, NumParto");
    p.sufijoId = [](const std::vector<Variant>& fila) {
        // The farrowing date stands right after the parity number.
        return fila.size() > 6 ? sufijoFecha(fila[6].toString()) : QString();
    };
    p.encabezado = {
        {orden("15", 0, Cadena, "Id Hembra", DosFilas), alterna("5", DosFilas), orden("10", 1, Cadena, "Raza", DosFilas),
         orden("5", 2, Numero, "Edad", DosFilas), grupo("60", 10, "Inf. de la camada"),
         orden("5", 13, Numero, "Ult. Interparto", DosFilas), orden("5", 14, Numero, "Prom. Interparto", DosFilas)},
        {orden("6", 3, Numero, "No."), orden("6", 4, Cadena, "Fecha"), orden("6", 5, Cadena, "Semental"),
         orden("6", 6, Numero, "Nacidos"), orden("6", 7, Numero, "Momias"), orden("6", 8, Numero, "Mortinatos"),
         orden("6", 9, Numero, "Nac.Vivos"), orden("6", 10, Numero, "Peso_Camada"), orden("6", 11, Numero, "Cría"),
         orden("6", 12, Numero, "Peso")},
    };
    p.totales = {
        {total("10", 0, Cadena, "Id Hembra", DosFilas), alterna("5", DosFilas), total("10", 1, Cadena, "Raza", DosFilas),
         total("5", 2, Cadena, "Edad", DosFilas), grupo("60", 10, "Inf. de la camada"),
         total("5", 13, TotalNumero, "Ult. Interparto", DosFilas), total("5", 14, TotalNumero, "Prom. Interparto", DosFilas)},
        {total("6", 3, TotalNumero, "No."), total("6", 4, Cadena, "Fecha"), total("6", 5, Cadena, "Semental"),
         total("6", 6, TotalNumero, "Nacidos"), total("6", 7, TotalNumero, "Momias"), total("6", 8, TotalNumero, "Mortinatos"),
         total("6", 9, TotalNumero, "Nac.Vivos"), total("6", 10, TotalNumero, "Peso_Camada"), total("6", 11, TotalNumero, "Cría"),
         total("6", 12, TotalNumero, "Peso")},
    };
    escribir(p);
}

} // namespace reproduccion
