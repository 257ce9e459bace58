#include "lots/CLote.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/Fecha.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("CLote");

QDate diaDe(const QString& texto)
{
    const QDateTime f = Fecha::desdeTexto(texto.trimmed());
    return f.isValid() ? f.date() : QDate();
}

Variant finDe(const QDate& d)
{
    return Variant(Fecha::crear(d.addDays(1)));
}

int semanaEntera(int edad)
{
    return edad > 0 ? edad - edad % 7 : edad;
}

} // namespace

CLote::CLote() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CLote::~CLote() = default;

void CLote::setTipoConexion(int tipo)
{
    m_bd = basFactories::ObtenerBaseDatos(tipo);
}

void CLote::Init(int32_t idLote)
{
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT IDLote, Nombre, FechaInicio, FechaFin FROM Lote WHERE IDLote = ?", {idLote});
        if (!m_bd->Eof()) {
            using basFunciones::CargarPropiedad;
            CargarPropiedad(IDLote, *m_bd, "IDLote");
            CargarPropiedad(Nombre, *m_bd, "Nombre");
            CargarPropiedad(FechaInicio, *m_bd, "FechaInicio");
            CargarPropiedad(FechaFin, *m_bd, "FechaFin");
        }
        m_bd->CloseRecordset();
    });
}

bool CLote::Cerrado(const QDate& fecha) const
{
    const QDate inicio = diaDe(FechaInicio);
    if (inicio.isValid() && inicio > fecha)
        return true;
    const QDate fin = diaDe(FechaFin);
    return fin.isValid() && fin <= fecha;
}

void CLote::ObtenerDesdeHastaPorPeso(int& desde, int& hasta)
{
    desde = 21;
    hasta = 196;
    Trampa t("ObtenerDesdeHastaPorPeso", Objeto);
    t.paso(1, [&] {
        QDate referencia = Fecha::hoy().date();
        if (Cerrado(referencia) && diaDe(FechaFin).isValid())
            referencia = diaDe(FechaFin);
        m_bd->OpenRecordset("SELECT EdadEntrada FROM LoteEntrada WHERE IDLote = ? AND Fecha < ? ORDER BY Fecha LIMIT 1",
                            {IDLote, finDe(referencia)});
        if (!m_bd->Eof()) {
            const int entrada = semanaEntera(static_cast<int>(m_bd->valor("EdadEntrada").toDouble()));
            if (entrada > 0)
                desde = entrada;
        }
        m_bd->CloseRecordset();
        m_bd->OpenRecordset("SELECT Edad FROM Pesajes WHERE IDAnimal = ? AND Fecha < ? ORDER BY Fecha DESC LIMIT 1",
                            {IDLote, finDe(referencia)});
        if (!m_bd->Eof() && !m_bd->valor("Edad").sinValor()) {
            const int ultima = semanaEntera(static_cast<int>(m_bd->valor("Edad").toDouble()));
            if (ultima >= 1 && ultima <= 196)
                hasta = ultima;
        }
        m_bd->CloseRecordset();
    });
}

double CLote::ObtenerEdadPromedioEnFecha(int32_t idLote, const QDate& fecha)
{
    if (idLote <= 0)
        return 0;
    double promedio = 0;
    Trampa t("ObtenerEdadPromedioEnFecha", Objeto);
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT EdadEntrada, Fecha FROM LoteEntrada WHERE IDLote = ? AND Fecha < ?",
                            {idLote, finDe(fecha)});
        double suma = 0;
        int filas = 0;
        while (!m_bd->Eof()) {
            const Variant edad = m_bd->valor("EdadEntrada");
            suma += (edad.sinValor() ? 0 : edad.toDouble()) + diaDe(m_bd->valor("Fecha").toString()).daysTo(fecha);
            ++filas;
            m_bd->MoveNext();
        }
        m_bd->CloseRecordset();
        if (filas > 0)
            promedio = std::round(suma / filas * 100.0) / 100.0;
    });
    return promedio;
}
