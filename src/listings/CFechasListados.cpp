#include "listings/CFechasListados.h"

#include "data/IDataBase.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"

CFechasListados::CFechasListados()
    : m_bd(basFactories::ObtenerBaseDatos(1))
{
}

CFechasListados& CFechasListados::Instancia()
{
    static CFechasListados instancia;
    return instancia;
}

void CFechasListados::Init(const QDateTime& inicial, const QDateTime& final, const QDateTime& proyeccion)
{
    // The DAO side answers a failed statement with false; here the failure must reach the caller.
    if (!m_bd->Execute(QStringLiteral("UPDATE FechasListados SET Inicial = ?, Final = ?, Proyeccion = ?"),
                       {inicial.date(), final.date(), proyeccion.date()})) {
        const int numero = m_bd->ErrorNumber() ? m_bd->ErrorNumber() : NumError::TablaEntradaNoEncontrada;
        throw ErrorEjecucion(numero, QStringLiteral("No se pudo guardar el período de los listados."));
    }
}

QDateTime CFechasListados::leer(const char* columna)
{
    // Read at every call: other code stores the row directly, and another farm file may be open.
    m_bd->OpenRecordset(QStringLiteral("SELECT * FROM FechasListados"));
    QDateTime valor;
    if (!m_bd->Eof()) {
        const Variant v = m_bd->valor(QLatin1String(columna));
        if (!v.sinValor())
            valor = v.toDate();
    }
    m_bd->CloseRecordset();
    return valor;
}

QDateTime CFechasListados::Inicial() { return leer("Inicial"); }
QDateTime CFechasListados::Final() { return leer("Final"); }
QDateTime CFechasListados::Proyeccion() { return leer("Proyeccion"); }
