// The weight queries of lots: a lot is weighed as a whole (mean weight per head, age in days), and
// its growth is read from a polynomial regression of weight on age over its weighings, from which
// the daily gain curve is derived at 7-day steps.
#include "events/CPesaje.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"
#include "lots/CLote.h"
#include "statistics/CRegresion.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString Objeto = QStringLiteral("CPesaje");
constexpr int PasoSemana = 7;

// A regression's degree argument is the number of points it rests on; the statistics class keeps
// it in 16 bits, and any count above the cubic fits the same curve.
int16_t gradoDe(size_t puntos)
{
    return static_cast<int16_t>(std::min<size_t>(puntos, std::numeric_limits<int16_t>::max()));
}

std::unique_ptr<CRegresion> regresion(const std::vector<double>& x, const std::vector<double>& y)
{
    auto r = std::make_unique<CRegresion>();
    r->Init(gradoDe(x.size()), x, y);
    return r;
}

// The recorded weight of one movement of a lot (the first column of the query's first row); 0
// without one.
double pesoMovimiento(const QString& procedimiento, const QString& sql, int32_t idLote, const QDate& fecha,
                      int tipoConexion)
{
    double peso = 0;
    Trampa t(procedimiento, Objeto);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(tipoConexion);
        bd->OpenRecordset(sql, {idLote, DiaEvento::hasta(fecha)});
        if (!bd->Eof() && !bd->Fields(0)->Value().sinValor())
            peso = bd->Fields(0)->Value().toDouble();
        bd->CloseRecordset();
    });
    return peso;
}

} // namespace

std::unique_ptr<CRegresion> CPesaje::ObtenerRegresionPesoLoteEnFecha(const QDate& fecha,
                                                                     const std::vector<int32_t>& lotes,
                                                                     int tipoConexion)
{
    std::unique_ptr<CRegresion> resultado;
    setTipoConexion(tipoConexion);
    Trampa t("ObtenerRegresionPesoLoteEnFecha", Objeto);
    t.paso(1, [&] {
        std::vector<double> edades, pesos;
        if (!lotes.empty()) {
            QStringList marcas;
            db::Parametros valores;
            for (int32_t lote : lotes) {
                marcas << QStringLiteral("?");
                valores.push_back(lote);
            }
            valores.push_back(DiaEvento::hasta(fecha));
            m_bd->OpenRecordset("SELECT Edad, Peso FROM Pesajes WHERE IDAnimal IN (" + marcas.join(", ") +
                                    ") AND Fecha < ? ORDER BY Edad",
                                valores);
            while (!m_bd->Eof()) {
                edades.push_back(m_bd->valor("Edad").sinValor() ? 0 : m_bd->valor("Edad").toDouble());
                pesos.push_back(m_bd->valor("Peso").sinValor() ? 0 : m_bd->valor("Peso").toDouble());
                m_bd->MoveNext();
            }
            m_bd->CloseRecordset();
        }
        resultado = regresion(edades, pesos);
    });
    return resultado;
}

std::unique_ptr<CRegresion> CPesaje::ObtenerRegresionGananciaPesoLoteEnFecha(const QDate& fecha,
                                                                             const std::vector<int32_t>& lotes,
                                                                             int desde, int hasta, int tipoConexion)
{
    std::unique_ptr<CRegresion> peso = ObtenerRegresionPesoLoteEnFecha(fecha, lotes, tipoConexion);
    if (!peso || peso->EvaluatedData() <= 1)
        return peso;
    std::vector<double> edades, ganancias;
    double pesoAnterior = peso->EvaluatePolynomial(desde);
    int edadAnterior = desde;
    for (int edad = desde + PasoSemana; edad <= hasta; edad += PasoSemana) {
        const double p = peso->EvaluatePolynomial(edad);
        edades.push_back(edad);
        ganancias.push_back((p - pesoAnterior) / (edad - edadAnterior));
        pesoAnterior = p;
        edadAnterior = edad;
    }
    return regresion(edades, ganancias);
}

double CPesaje::ObtenerGananciaPesoLoteEnFecha(int32_t idLote, const QDate& fecha, int tipoConexion)
{
    double ganancia = 0;
    Trampa t("ObtenerGananciaPesoLoteEnFecha", Objeto);
    t.paso(1, [&] {
        CLote lote;
        lote.setTipoConexion(tipoConexion);
        lote.Init(idLote);
        int desde = 0, hasta = 0;
        lote.ObtenerDesdeHastaPorPeso(desde, hasta);
        auto curva = ObtenerRegresionGananciaPesoLoteEnFecha(fecha, {idLote}, desde, hasta, tipoConexion);
        // A lot weighed once has no gain curve: the single point is a weight, not a gain.
        if (!curva || curva->EvaluatedData() <= 1)
            return;
        const double edad = std::min<double>(lote.ObtenerEdadPromedioEnFecha(idLote, fecha), hasta);
        ganancia = curva->EvaluatePolynomial(edad);
    });
    return ganancia;
}

QString CPesaje::ObtenerGananciaPesoAcumuladaLoteEnFecha(int32_t idLote, const QDate& fecha)
{
    CPesaje primero, ultimo;
    primero.ObtenerPrimerPesaje(idLote);
    ultimo.ObtenerUltimoPesaje(idLote, fecha);
    // No weighing, none up to the date, or one age at both ends: no figure.
    if (primero.IDAnimal == 0 || ultimo.IDAnimal == 0 || ultimo.Edad == primero.Edad)
        return QStringLiteral("-");
    const double ganancia = (ultimo.Peso - primero.Peso) / (ultimo.Edad - primero.Edad);
    if (!std::isfinite(ganancia))
        return QStringLiteral("-");
    return QString::number(std::round(ganancia * 100.0) / 100.0, 'f', 2);
}

double CPesaje::ObtenerPesoLoteEnFecha(int32_t idLote, const QDate& fecha, int tipoConexion)
{
    if (idLote <= 0)
        return 0;
    double peso = 0;
    Trampa t("ObtenerPesoLoteEnFecha", Objeto);
    t.paso(1, [&] {
        CLote lote;
        lote.setTipoConexion(tipoConexion);
        lote.Init(idLote);
        if (lote.IDLote <= 0)
            return;
        // The mean weight per head at the date: the lot's regression over its weighings up to
        // today, read at its mean age, and at most at the end of its weight window.
        int desde = 0, hasta = 0;
        lote.ObtenerDesdeHastaPorPeso(desde, hasta);
        const double edad = lote.ObtenerEdadPromedioEnFecha(idLote, fecha);
        CPesaje consulta;
        auto curva = consulta.ObtenerRegresionPesoLoteEnFecha(DiaEvento::hoy(), {idLote}, tipoConexion);
        if (curva)
            peso = curva->EvaluatePolynomial(edad > hasta ? hasta : edad);
    });
    return peso;
}

double CPesaje::ObtenerPesoLotePorRegresionNormalEnFecha(double edad, int tipoConexion)
{
    double peso = 0;
    Trampa t("ObtenerPesoLotePorRegresionNormalEnFecha", Objeto);
    t.paso(1, [&] { peso = CRegresion::ObtenerRegresionNormalPeso(tipoConexion)->EvaluatePolynomial(edad); });
    return peso;
}

double CPesaje::ObtenerPesoSalidaLote(int32_t idLote, const QDate& fecha, int tipoConexion)
{
    return pesoMovimiento("ObtenerPesoSalidaLote",
                          "SELECT PesoSalida FROM LoteSalida WHERE IDLote = ? AND Fecha < ? ORDER BY Fecha DESC LIMIT 1",
                          idLote, fecha, tipoConexion);
}

double CPesaje::ObtenerPesoEntradaLote(int32_t idLote, const QDate& fecha, int tipoConexion)
{
    return pesoMovimiento("ObtenerPesoEntradaLote",
                          "SELECT PesoEntrada FROM LoteEntrada WHERE IDLote = ? AND Fecha < ? ORDER BY Fecha LIMIT 1",
                          idLote, fecha, tipoConexion);
}
