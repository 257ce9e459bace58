// The weight queries of one animal: the weighings that load into the object, the kilos gained
// between them, the offspring means, the weight adjusted to an age and the cumulative daily gain.
#include "events/CPesaje.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("CPesaje");

// Rounds to so many decimals, halves away from zero, as a number format writes the figure.
double redondear(double valor, int decimales)
{
    const double escala = std::pow(10.0, decimales);
    return std::round(valor * escala + (valor >= 0 ? 1e-9 : -1e-9)) / escala;
}

} // namespace

void CPesaje::ObtenerUltimoPesaje(int32_t idAnimal, const QDate& fecha)
{
    const QDate hasta = fecha.isValid() ? fecha : DiaEvento::hoy();
    abrirYCargar("ObtenerUltimoPesaje", "SELECT * FROM Pesajes WHERE IDAnimal = ? AND Fecha < ? ORDER BY Fecha DESC",
                 {idAnimal, DiaEvento::hasta(hasta)});
}

void CPesaje::ObtenerPrimerPesaje(int32_t idAnimal)
{
    abrirYCargar("ObtenerPrimerPesaje", "SELECT * FROM Pesajes WHERE IDAnimal = ? AND Fecha IS NOT NULL ORDER BY Fecha",
                 {idAnimal});
}

void CPesaje::ObtenerPesoNacimiento(int32_t idAnimal)
{
    abrirYCargar("ObtenerPesoNacimiento",
                 "SELECT p.* FROM Pesajes p JOIN Animales a ON a.IDAnimal = p.IDAnimal "
                 "WHERE p.IDAnimal = ? AND date(p.Fecha) = date(a.Nacimiento)",
                 {idAnimal});
}

void CPesaje::ObtenerPesoDestete(int32_t idAnimal, const QDate& fecha)
{
    abrirYCargar("ObtenerPesoDestete",
                 "SELECT p.* FROM Pesajes p JOIN Animales a ON a.IDAnimal = p.IDAnimal "
                 "WHERE p.IDAnimal = ? AND date(p.Fecha) = date(a.FechaDestete) AND p.Fecha < ?",
                 {idAnimal, DiaEvento::hasta(fecha)});
}

void CPesaje::PesoMasCercano(int32_t idAnimal, const QDate& fecha)
{
    // Without the margin's row no weighing qualifies.
    abrirYCargar("PesoMasCercano",
                 "SELECT p.* FROM Pesajes p, (SELECT Valor FROM ParametrosVarios WHERE Nombre = 'MargenPesoAjustado' "
                 "LIMIT 1) m WHERE p.IDAnimal = ? "
                 "AND abs(julianday(date(p.Fecha)) - julianday(date(?))) <= CAST(m.Valor AS REAL) "
                 "ORDER BY abs(julianday(date(p.Fecha)) - julianday(date(?)))",
                 {idAnimal, DiaEvento::desde(fecha), DiaEvento::desde(fecha)});
}

std::unique_ptr<CPesaje> CPesaje::ObtenerPesajeMasCercano(int32_t idAnimal, const QDate& fecha)
{
    auto pesaje = std::make_unique<CPesaje>();
    pesaje->PesoMasCercano(idAnimal, fecha);
    return pesaje;
}

std::unique_ptr<IDataBase> CPesaje::ObtenerUltimosPesajes(int32_t idAnimal, const QDate& fecha, int cantidad,
                                                          int tipoConexion)
{
    std::unique_ptr<IDataBase> bd = basFactories::ObtenerBaseDatos(tipoConexion);
    Trampa t("ObtenerUltimosPesajes", Objeto);
    const bool hecho = t.paso(1, [&] {
        bd->OpenRecordset("SELECT * FROM (SELECT * FROM Pesajes WHERE IDAnimal = ? AND Fecha < ? "
                          "ORDER BY Fecha DESC LIMIT ?) ORDER BY Fecha",
                          {idAnimal, DiaEvento::hasta(fecha), cantidad});
    });
    return hecho ? std::move(bd) : nullptr;
}

double CPesaje::GananciaPesoEntrePesajes(const CPesaje& primero, const CPesaje& segundo)
{
    if (primero.IDAnimal == 0 || segundo.IDAnimal == 0)
        return 0;
    return segundo.Peso - primero.Peso;
}

double CPesaje::ObtenerGananciaPesoNacDestete(int32_t idAnimal, const QDate& fecha)
{
    CPesaje nacimiento, destete;
    nacimiento.ObtenerPesoNacimiento(idAnimal);
    destete.ObtenerPesoDestete(idAnimal, fecha);
    return GananciaPesoEntrePesajes(nacimiento, destete);
}

double CPesaje::ObtenerGananciaPesoNacUltimo(int32_t idAnimal, const QDate& fecha)
{
    CPesaje nacimiento, ultimo;
    nacimiento.ObtenerPesoNacimiento(idAnimal);
    ultimo.ObtenerUltimoPesaje(idAnimal, fecha);
    return GananciaPesoEntrePesajes(nacimiento, ultimo);
}

double CPesaje::ObtenerGananciaPesoDesteteUltimo(int32_t idAnimal, const QDate& fecha)
{
    CPesaje destete, ultimo;
    destete.ObtenerPesoDestete(idAnimal, fecha);
    ultimo.ObtenerUltimoPesaje(idAnimal, fecha);
    return GananciaPesoEntrePesajes(destete, ultimo);
}

double CPesaje::promedioCrias(const QString& procedimiento, const QString& columnaFecha, int32_t idAnimal,
                              const QDate& fecha)
{
    double promedio = 0;
    Trampa t(procedimiento, Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT avg(p.Peso) FROM Pesajes p JOIN Animales a ON a.IDAnimal = p.IDAnimal "
                            "WHERE (a.IDPadre = ? OR a.IDMadre = ?) AND date(p.Fecha) = date(a." + columnaFecha + ") "
                            "AND p.Fecha < ?",
                            {idAnimal, idAnimal, DiaEvento::desde(fecha)});
        const Variant media = m_bd->Eof() ? Variant::null() : m_bd->Fields(0)->Value();
        m_bd->CloseRecordset();
        if (!media.sinValor())
            promedio = redondear(media.toDouble(), 2);
    });
    return promedio;
}

double CPesaje::ObtenerPesoPromedioCriasDestete(int32_t idAnimal, const QDate& fecha)
{
    return promedioCrias("ObtenerPesoPromedioCriasDestete", "FechaDestete", idAnimal, fecha);
}

double CPesaje::ObtenerPesoPromedioCriasNacimiento(int32_t idAnimal, const QDate& fecha)
{
    return promedioCrias("ObtenerPesoPromedioCriasNacimiento", "Nacimiento", idAnimal, fecha);
}

double CPesaje::ObtenerPesoAjustadoADias(int32_t idAnimal, const QDate& fecha, int dias)
{
    double ajustado = 0;
    Trampa t("ObtenerPesoAjustadoADias", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT Nacimiento, Sexo FROM Animales WHERE IDAnimal = ?", {idAnimal});
        const QDate nacimiento = m_bd->Eof() ? QDate() : DiaEvento::dia(m_bd->valor("Nacimiento").toString());
        const bool hembra = !m_bd->Eof() && !m_bd->valor("Sexo").sinValor() && m_bd->valor("Sexo").toBool();
        m_bd->CloseRecordset();
        if (!nacimiento.isValid())
            return;
        bool hayMargen = false;
        const int margen = DiaEvento::entero(DiaEvento::parametro("MargenPesoAjustado", &hayMargen));
        if (!hayMargen)
            return;
        // The starting weight: the birth weighing, else the farm's birth weight of the sex.
        double inicial = 0;
        m_bd->OpenRecordset("SELECT Peso FROM Pesajes WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
                            {idAnimal, DiaEvento::desde(nacimiento), DiaEvento::hasta(nacimiento)});
        const bool pesoAlNacer = !m_bd->Eof();
        if (pesoAlNacer)
            inicial = m_bd->valor("Peso").toDouble();
        m_bd->CloseRecordset();
        if (!pesoAlNacer) {
            bool hayPeso = false;
            inicial = DiaEvento::entero(
                DiaEvento::parametro(hembra ? "PesoNacimientoHembras" : "PesoNacimientoMachos", &hayPeso));
            if (!hayPeso)
                return;
        }
        // The weighing nearest to the age within the margin; one on the birth day gives no rate of
        // growth and is not a candidate.
        const QDate objetivo = nacimiento.addDays(dias);
        m_bd->OpenRecordset("SELECT Peso, Fecha FROM Pesajes WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ? "
                            "AND Fecha < ? AND Fecha >= ? "
                            "ORDER BY abs(julianday(date(Fecha)) - julianday(date(?))) LIMIT 1",
                            {idAnimal, DiaEvento::desde(objetivo.addDays(-margen)),
                             DiaEvento::hasta(objetivo.addDays(margen)), DiaEvento::hasta(fecha),
                             DiaEvento::hasta(nacimiento), DiaEvento::desde(objetivo)});
        if (!m_bd->Eof()) {
            const double peso = m_bd->valor("Peso").toDouble();
            const qint64 edad = nacimiento.daysTo(DiaEvento::dia(m_bd->valor("Fecha").toString()));
            ajustado = redondear((peso - inicial) / static_cast<double>(edad) * dias + inicial, 2);
        }
        m_bd->CloseRecordset();
    });
    return ajustado;
}

QString CPesaje::GananciaPesoAcumulada(int32_t idAnimal)
{
    QString texto = QStringLiteral("-");
    Trampa t("GananciaPesoAcumulada", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT a.Nacimiento AS Nacimiento, a.Sexo AS Sexo, u.UltimoPeso AS UltimoPeso, "
                            "u.FechaUltimoPesaje AS FechaUltimoPesaje FROM Animales a "
                            "JOIN sb_UltimoPesaje u ON u.IDAnimal = a.IDAnimal WHERE a.IDAnimal = ?",
                            {idAnimal});
        if (m_bd->Eof()) {
            m_bd->CloseRecordset();
            return;
        }
        const QDate nacimiento = DiaEvento::dia(m_bd->valor("Nacimiento").toString());
        const bool hembra = !m_bd->valor("Sexo").sinValor() && m_bd->valor("Sexo").toBool();
        const Variant ultimoPeso = m_bd->valor("UltimoPeso");
        const QDate ultimo = DiaEvento::dia(m_bd->valor("FechaUltimoPesaje").toString());
        m_bd->CloseRecordset();
        if (!nacimiento.isValid() || !ultimo.isValid() || ultimoPeso.sinValor() || ultimo == nacimiento)
            return;
        CPesaje primero;
        primero.ObtenerPrimerPesaje(idAnimal);
        const QDate diaPrimero = DiaEvento::dia(primero.Fecha);
        bool hayDias = false;
        const int diasPrimerPeso = DiaEvento::entero(DiaEvento::parametro("DiasPrimerPeso", &hayDias));
        if (!hayDias)
            return;
        double desde = 0;
        qint64 dias = 0;
        if (nacimiento.daysTo(diaPrimero) < diasPrimerPeso) {
            desde = primero.Peso;
            dias = diaPrimero.daysTo(ultimo);
        } else {
            bool hayDefecto = false;
            desde = DiaEvento::entero(DiaEvento::parametro(hembra ? "PDefectoHembras" : "PDefectoMachos", &hayDefecto));
            if (!hayDefecto)
                return;
            dias = nacimiento.daysTo(ultimo);
        }
        // No days between the two points gives no figure.
        if (dias == 0)
            return;
        texto = QString::number(redondear((ultimoPeso.toDouble() - desde) / static_cast<double>(dias), 3), 'f', 3);
    });
    return texto;
}
