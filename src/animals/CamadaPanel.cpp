#include "animals/CamadaPanel.h"

#include "animals/TextoComposicion.h"
#include "data/ConexionesAbiertas.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/grid/FormatoCelda.h"

#include <QLocale>

namespace CamadaPanel {

namespace {

const QString Ventana = QStringLiteral("frmAnimal");

// Numbers as the program writes them ("." for decimals), dates in the short form.
QString texto(const Variant& v)
{
    if (v.sinValor())
        return QString();
    if (v.tipo() == Variant::Tipo::Date)
        return QLocale().toString(v.toDate().date(), QLocale::ShortFormat);
    return v.toString();
}

QString suma(const QString& sql, const QString& idCamada)
{
    const Variant s = ConexionesAbiertas::dao().conexion()->valorEscalar(sql, {idCamada.toLongLong()});
    return s.sinValor() ? QStringLiteral("0") : s.toString();
}

double numero(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok)
        throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
    return v;
}

} // namespace

QString PesoAjustado21(const QString& pesoDestete, const QString& pesoAlNacer, const QString& edad, const QString& destetos)
{
    const double dias = numero(edad);
    if (dias == 0)
        throw ErrorEjecucion(NumError::DivisionPorCero, QStringLiteral("División por cero"));
    const double nacer = numero(pesoAlNacer);
    return grid::formatearNumero(((numero(pesoDestete) - nacer) / dias * 21 + nacer) * numero(destetos), QStringLiteral("0.00"));
}

QString TextoRaza(int32_t idCamada)
{
    Trampa t(QStringLiteral("CargarDatosRazaCamada"), Ventana);
    t.setPaso(0);
    QString r;
    std::unique_ptr<IDataBase> bd;
    if (!t.paso([&] {
            bd = basFactories::ObtenerBaseDatos(0);
            bd->OpenRecordset(QStringLiteral("SELECT * FROM cns_RazasCamada WHERE IDCamada = ?"), {idCamada});
        }))
        return r;
    if (!bd->Eof())
        r = TextoComposicion::DeFila(t, *bd);
    bd->CloseRecordset();
    return r;
}

Datos Cargar(Trampa& t, int32_t idAnimal, int parto, const QDate& fecha)
{
    Datos d;
    db::Resultado filas;
    const bool conFecha = fecha.isValid();
    t.setPaso(2);
    if (!t.paso([&] {
            if (conFecha)
                filas = ConexionesAbiertas::dao().conexion()->consultar(
                    QStringLiteral("SELECT IDCamada, FechaCamada, Nacidos, Momias, Mortinatos, NacidosVivos, PesoAlNacer FROM Camada "
                                   "WHERE IDAnimal = ? AND IDParto = ? AND FechaCamada >= ? AND FechaCamada < ? ORDER BY IDCamada DESC"),
                    {idAnimal, parto, DiaEvento::desde(fecha), DiaEvento::hasta(fecha)});
            else
                filas = ConexionesAbiertas::dao().conexion()->consultar(
                    QStringLiteral("SELECT IDCamada, FechaCamada, Nacidos, Momias, Mortinatos, NacidosVivos, PesoAlNacer FROM Camada "
                                   "WHERE IDAnimal = ? AND IDParto = ? ORDER BY IDCamada DESC"),
                    {idAnimal, parto});
        }))
        return d;
    d.conLista = !conFecha;
    t.setPaso(3);
    if (filas.filas.empty())
        return d;
    const auto fechaMedia = [](const Variant& v) { return v.sinValor() ? QString() : PanelParto::TextoFecha(v.toDate().date()); };
    if (!conFecha) {
        for (const auto& f : filas.filas)
            d.fechas.push_back({fechaMedia(f[1]), f[0].toInt32()});
        d.variasCamadas = filas.filas.size() > 1;
    }
    t.setPaso(4);
    const auto& f = filas.filas.front();
    d.conCamada = true;
    if (!t.paso([&] {
            d.fecha = fechaMedia(f[1]);
            d.idCamada = texto(f[0]);
            d.nacidos = texto(f[2]);
            d.momias = texto(f[3]);
            d.mortinatos = texto(f[4]);
            d.nacidosVivos = texto(f[5]);
            d.pesoAlNacer = texto(f[6]);
            d.idParto = QString::number(parto);
        }))
        return d;
    d.raza = TextoRaza(f[0].toInt32());
    if (!t.paso([&] {
            d.atetesMas = suma(QStringLiteral("SELECT sum(NumeroLechones) AS atetesPositivos FROM Atetes WHERE IDCamadaRecibe = ?"),
                               d.idCamada);
            d.atetesMenos = suma(QStringLiteral("SELECT sum(NumeroLechones) AS atetesNegativos FROM Atetes WHERE IDCamadaEntrega = ?"),
                                 d.idCamada);
            d.muertos = suma(QStringLiteral("SELECT sum(NumeroLechonesMuertos) AS muerteCamada FROM MuerteCamada WHERE IDCamada = ?"),
                             d.idCamada);
            const db::Resultado destete = ConexionesAbiertas::dao().conexion()->consultar(
                QStringLiteral("SELECT d.NumeroLechonesDestetos, d.PesoDestete, d.FechaDestete, c.FechaCamada FROM DesteteCamada d "
                               "INNER JOIN Camada c ON c.IDCamada = d.IDCamada WHERE d.IDCamada = ?"),
                {d.idCamada.toLongLong()});
            if (destete.filas.empty())
                return;
            const auto& w = destete.filas.front();
            d.destetos = texto(w[0]);
            d.pesoDestete = texto(w[1]);
            d.fechaDestete = texto(w[2]);
            if (!w[2].sinValor() && !w[3].sinValor())
                d.edadDestete = QString::number(w[3].toDate().date().daysTo(w[2].toDate().date()));
        }))
        return d;
    if (!d.pesoDestete.isEmpty() && !d.pesoAlNacer.isEmpty() && !d.edadDestete.isEmpty())
        t.paso([&] { d.pesoAjustado = PesoAjustado21(d.pesoDestete, d.pesoAlNacer, d.edadDestete, d.destetos); });
    return d;
}

} // namespace CamadaPanel
