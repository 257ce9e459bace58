#include "entrygrid/HistoriaGrilla.h"

#include "data/ConexionesAbiertas.h"
#include "data/ModoIdentificacion.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace HistoriaGrilla {

namespace {

using DiaEvento::desde;
using DiaEvento::hasta;

// The first row's first column as a day; invalid when there is no row or no date.
QDate primerDia(const QString& sql, const db::Parametros& valores)
{
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(sql, valores);
    if (rs->Eof() || rs->valor(0).sinValor())
        return {};
    return rs->valor(0).toDate().date();
}

// The zero date stands for "from the very first record".
Variant desdeParto(const QDate& fechaParto)
{
    return desde(fechaParto.isValid() ? fechaParto : QDate(1899, 12, 30));
}

ControlHallado control(const QString& sql, const db::Parametros& valores)
{
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(sql, valores);
    ControlHallado c;
    if (rs->Eof())
        return c;
    c.fecha = rs->valor(0).sinValor() ? QDate() : rs->valor(0).toDate().date();
    c.litros = rs->valor(1).sinValor() ? 0.0 : rs->valor(1).toDouble();
    return c;
}

ControlHallado primerOrdeno(int32_t idHembra, const QDate& fechaParto)
{
    // The lactation ends at the latest later farrowing (not the next one).
    const QDate fin = primerDia(QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND Fecha >= ? ORDER BY Fecha DESC"),
                                {idHembra, hasta(fechaParto.isValid() ? fechaParto : QDate(1899, 12, 30))});
    if (fin.isValid())
        return control(QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? AND EsPrimero <> 0 "
                                      "AND Fecha >= ? AND Fecha < ? ORDER BY Fecha"),
                       {idHembra, desdeParto(fechaParto), hasta(fin)});
    return control(QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? AND EsPrimero <> 0 "
                                  "AND Fecha >= ? ORDER BY Fecha"),
                   {idHembra, desdeParto(fechaParto)});
}

} // namespace

std::optional<int> diasGestacionFinca()
{
    bool existe = false;
    const QString valor = DiaEvento::parametro(QStringLiteral("DiasGestacion"), &existe);
    bool ok = false;
    const double dias = valor.trimmed().toDouble(&ok);
    if (!existe || !ok)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(dias));
}

QDate CalculaFechaParto(const QDate& fecha, int dias)
{
    const auto gestacion = diasGestacionFinca();
    if (!gestacion || !fecha.isValid())
        return {};
    return fecha.addDays(-dias).addDays(*gestacion);
}

int CalculaCategoria(const QDate& nacimiento, int sexo, int32_t idAnimal)
{
    auto& dao = ConexionesAbiertas::dao();
    const auto animal = dao.OpenRecordset(QStringLiteral("SELECT Fechadesalida, FechaDestete FROM Animales WHERE IDAnimal = ?"),
                                          {idAnimal});
    const bool existe = !animal->Eof();
    QDate fin = Fecha::hoy().date();
    if (existe && !animal->valor(0).sinValor())
        fin = animal->valor(0).toDate().date();
    const bool destetado = existe && !animal->valor(1).sinValor();
    const int meses = static_cast<int>(std::floor(static_cast<double>(nacimiento.daysTo(fin)) / 30.416));

    int categoria = 0;
    const auto filas = dao.OpenRecordset(QStringLiteral("SELECT IDCategoria FROM Categorias WHERE (Sexo <> 0) = (? <> 0) "
                                                        "AND Maxima > ? AND Maxima < 240 ORDER BY Maxima"),
                                         {sexo != 0, meses});
    if (!filas->Eof()) {
        categoria = static_cast<int>(filas->valor(0).toLong());
    } else if (idAnimal == 0) {
        categoria = 0;
    } else if (sexo == -1) {
        const auto partos = dao.OpenRecordset(QStringLiteral("SELECT 1 FROM Partos WHERE IDAnimal = ? AND IDParto > 0"), {idAnimal});
        categoria = partos->Eof() ? 7 : 9;
    } else {
        categoria = 8;
    }
    if (categoria == 1 && destetado)
        categoria = 3;
    else if (categoria == 2 && destetado)
        categoria = 4;
    return categoria;
}

QDate FechaUltimoServicio(int32_t idHembra)
{
    return primerDia(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND Fecha IS NOT NULL "
                                    "ORDER BY Fecha DESC"),
                     {idHembra});
}

QDate FechaUltimoParto(int32_t idHembra, const QDate& fecha, int* idParto)
{
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT Fecha, IDParto FROM Partos WHERE IDAnimal = ? AND Fecha < ? ORDER BY Fecha DESC"),
        {idHembra, hasta(fecha)});
    if (idParto)
        *idParto = rs->Eof() ? 0 : static_cast<int>(rs->valor(1).toLong());
    return rs->Eof() ? QDate() : rs->valor(0).toDate().date();
}

ControlHallado FechaControlLechero(int32_t idHembra, const QDate& fechaParto, int orden)
{
    if (orden == 1)
        return primerOrdeno(idHembra, fechaParto);
    return control(QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? "
                                  "ORDER BY Fecha DESC"),
                   {idHembra, desdeParto(fechaParto)});
}

ControlHallado FechaControlLechero2(int32_t idHembra, const QDate& fechaParto, const QDate& limite, int orden)
{
    if (orden == 1)
        return primerOrdeno(idHembra, fechaParto);
    return control(QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ? "
                                  "ORDER BY Fecha DESC"),
                   {idHembra, desdeParto(fechaParto), desde(limite)});
}

ControlHallado FechaControlLechero3(int32_t idHembra, const QDate& fechaParto, const QDate& dia, int orden)
{
    if (orden == 1)
        return primerOrdeno(idHembra, fechaParto);
    return control(QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ? "
                                  "ORDER BY Fecha DESC"),
                   {idHembra, desde(dia), hasta(dia)});
}

int32_t CamadaVigente(int32_t idHembra, const QDate& fecha)
{
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT c.IDCamada FROM Camada c WHERE c.IDAnimal = ? AND c.FechaCamada < ? "
                       "AND NOT EXISTS (SELECT 1 FROM DesteteCamada d WHERE d.IDCamada = c.IDCamada) "
                       "ORDER BY c.IDCamada DESC"),
        {idHembra, desde(fecha)});
    return rs->Eof() ? 0 : static_cast<int32_t>(rs->valor(0).toLong());
}

int32_t CamadaMasReciente(int32_t idHembra, const QDate& fecha)
{
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT IDCamada FROM Camada WHERE IDAnimal = ? AND FechaCamada = "
                       "(SELECT MAX(FechaCamada) FROM Camada WHERE IDAnimal = ? AND FechaCamada < ?)"),
        {idHembra, idHembra, desde(fecha)});
    return rs->Eof() ? 0 : static_cast<int32_t>(rs->valor(0).toLong());
}

int ValidarLechonesDestetos(int32_t idHembra, int32_t idCamada)
{
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT destetos FROM cns_lechonesCriados WHERE idcamada = ? AND idanimal = ?"), {idCamada, idHembra});
    return rs->Eof() || rs->valor(0).sinValor() ? 0 : static_cast<int>(rs->valor(0).toLong());
}

QString SinControlLechero(const QDate& dia)
{
    QString lista;
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT a.IDAnimal, a.Nombre, a.Nacimiento FROM Animales a WHERE a.Sexo <> 0 "
                       "AND EXISTS (SELECT 1 FROM Partos p WHERE p.IDAnimal = a.IDAnimal AND p.IDParto > 0) "
                       "AND NOT EXISTS (SELECT 1 FROM ControlLechero c WHERE c.IDAnimal = a.IDAnimal AND c.Fecha >= ? AND c.Fecha < ?) "
                       "ORDER BY a.IDAnimal"),
        {desde(dia), hasta(dia)});
    for (; !rs->Eof(); rs->MoveNext()) {
        const int32_t id = static_cast<int32_t>(rs->valor(0).toLong());
        const QDate nacimiento = rs->valor(2).sinValor() ? QDate(1899, 12, 30) : rs->valor(2).toDate().date();
        if (CalculaCategoria(nacimiento, -1, id) != 9)
            continue;
        lista += (gTipoIdentificacion == 2 ? rs->valor(1).toString() : QString::number(id)) + QStringLiteral(", ");
    }
    return lista;
}

} // namespace HistoriaGrilla
