#include "entrygrid/ColumnasCalculadas.h"

#include "data/ConexionesAbiertas.h"
#include "entrygrid/HistoriaGrilla.h"
#include "entrygrid/ReglasGrilla.h"
#include "events/DiaEvento.h"
#include "platform/db/Recordset.h"

#include <QLocale>

namespace ColumnasCalculadas {

namespace {

constexpr int CampoFecha = 0;
constexpr int CampoAnimal = 1;

Variant campo(const Campos& fila, int i)
{
    return i < static_cast<int>(fila.size()) ? fila[static_cast<size_t>(i)] : Variant::null();
}

// The first value of a one-column statement over the animal's rows of the day; empty text when
// there is none.
Variant delDia(const QString& sql, int32_t animal, const QDate& dia)
{
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(sql, {animal, DiaEvento::desde(dia), DiaEvento::hasta(dia)});
    return rs->Eof() ? Variant(QString()) : rs->valor(0);
}

void columnaLeche(int col, int32_t animal, const QDate& dia, Variant& valor)
{
    const QDate parto = HistoriaGrilla::FechaUltimoParto(animal, dia);
    const auto previo = HistoriaGrilla::FechaControlLechero2(animal, parto, dia, 2);
    // No earlier record in the lactation: nothing to count from.
    if (!previo.fecha.isValid())
        return;
    if (col == 4)
        valor = Variant(static_cast<int>(previo.fecha.daysTo(dia)));
    else if (col == 5)
        valor = Variant(QLocale().toString(previo.fecha, QStringLiteral("dd-MMM-yyyy")));
    else
        valor = Variant(previo.litros);
}

void columnaSecado(int col, int32_t animal, const QDate& dia, Variant& valor)
{
    if (col == 3) {
        const QDate parto = HistoriaGrilla::FechaUltimoParto(animal, dia);
        valor = Variant(HistoriaGrilla::FechaControlLechero3(animal, parto, dia, 2).litros);
        return;
    }
    const Variant condicion =
        delDia(QStringLiteral("SELECT Condicion FROM CondicionCorporal WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"), animal, dia);
    if (!condicion.sinValor() && !condicion.toString().isEmpty())
        valor = condicion;
}

void columnaDestete(int col, int32_t cria, const QDate& dia, Variant& valor)
{
    if (col == 2) {
        valor = delDia(QStringLiteral("SELECT Peso FROM Pesajes WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"), cria, dia);
        return;
    }
    const auto fila = ConexionesAbiertas::dao().OpenRecordset(QStringLiteral("SELECT IDMadre FROM Animales WHERE IDAnimal = ?"), {cria});
    if (fila->Eof()) {
        if (col == 3)
            valor = Variant(0);
        return;
    }
    if (fila->valor(0).sinValor())
        return;
    const int32_t madre = fila->valor(0).toInt32();
    if (col == 3) {
        const Variant secada =
            delDia(QStringLiteral("SELECT 1 FROM Secado WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"), madre, dia);
        valor = Variant(secada.toString().isEmpty() ? 0 : 1);
    } else if (col == 4) {
        valor = delDia(QStringLiteral("SELECT Condicion FROM CondicionCorporal WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"), madre,
                       dia);
    } else {
        valor = delDia(QStringLiteral("SELECT Litros FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"), madre, dia);
    }
}

} // namespace

void calcular(const QString& clave, int col, const Campos& fila, Variant& valor)
{
    if (clave == QStringLiteral("Mastitis")) {
        // The quarters scored add up; a quarter left empty does not count.
        for (int i = 2; i <= 5; ++i) {
            const Variant cuarto = campo(fila, i);
            if (cuarto.sinValor())
                continue;
            const double base = valor.sinValor() ? 0.0 : DiaEvento::numero(valor.toString());
            valor = Variant(base + DiaEvento::numero(cuarto.toString()));
        }
        return;
    }
    const bool leche = clave == QStringLiteral("Leche") && col >= 4 && col <= 6;
    const bool secado = clave == QStringLiteral("Secado") && (col == 3 || col == 4);
    const bool destete = clave == QStringLiteral("Destetes") && col >= 2 && col <= 5;
    if (!leche && !secado && !destete)
        return;
    const Variant animal = campo(fila, CampoAnimal);
    const QDate dia = ReglasGrilla::dia(campo(fila, CampoFecha));
    if (animal.sinValor() || !dia.isValid())
        return;
    const int32_t id = animal.toInt32();
    if (leche)
        columnaLeche(col, id, dia, valor);
    else if (secado)
        columnaSecado(col, id, dia, valor);
    else
        columnaDestete(col, id, dia, valor);
}

} // namespace ColumnasCalculadas
