// The frame of the work-table engine: its set-up, the recovery of a connection closed under it,
// the dropping of the work tables and the reset of the report-by-time grid.
#include "listings/personalizado/CPersonalizado.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"

CPersonalizado::CPersonalizado()
{
    inicializar();
}

CPersonalizado::~CPersonalizado() = default;

void CPersonalizado::inicializar()
{
    m_base = gBaseDatos;
    LlenarDicTipoCampo();
    m_mostrarPeriodo = true;
}

void CPersonalizado::conBase(const std::function<void(db::BaseDatosDAO&)>& cuerpo)
{
    if (!m_base || !m_base->abierta())
        inicializar();
    if (!m_base)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "No hay una finca abierta.");
    try {
        cuerpo(*m_base);
    } catch (const ErrorEjecucion& e) {
        if (e.numero() != NumError::ObjetoInvalido)
            throw;
        inicializar();
        if (!m_base)
            throw;
        cuerpo(*m_base);
    }
}

void CPersonalizado::eliminarTabla(const QString& tabla, const QString& procedimiento)
{
    Trampa t(procedimiento, ObjetoPersonalizado);
    t.paso(1, [&] {
        conBase([&](db::BaseDatosDAO& b) { tablas::eliminar(b, tabla); });
    });
}

void CPersonalizado::EliminarTablasPersonalizado()
{
    EliminarTablaPersonalizado();
    EliminarTablaPersonalizadoTemporal();
    EliminarTablaTotales();
}

void CPersonalizado::EliminarTablaPersonalizado()
{
    eliminarTabla(tablas::Personalizado, QStringLiteral("EliminarTablaPersonalizado"));
}

void CPersonalizado::EliminarTablaPersonalizadoTemporal()
{
    eliminarTabla(tablas::PersonalizadoTmp, QStringLiteral("EliminarTablaPersonalizadoTemporal"));
}

void CPersonalizado::EliminarTablaTotales()
{
    eliminarTabla(tablas::Totales, QStringLiteral("EliminarTablaTotales"));
}

void CPersonalizado::IniciarInformePorTiempoPersonalizado()
{
    Trampa t(QStringLiteral("IniciarInformePorTiempoPersonalizado"), ObjetoPersonalizado);
    t.paso(1, [&] {
        conBase([](db::BaseDatosDAO& b) {
            b.Execute(QStringLiteral("UPDATE InformePorTiempoPersonalizado SET IDFiltro = 0, IDVariable = 0, IDOperacion = 0"));
        });
    });
}

QString CPersonalizado::TipoColumna(int tipo)
{
    switch (tipo) {
    case 1:
    case 10:
    case 12:
    case 17:
    case 18:
        return QStringLiteral(" TEXT (50)");
    case 8:
    case 22:
    case 23:
        return QStringLiteral(" TEXT (120)");
    case 15:
        return QStringLiteral(" LONG");
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 11:
    case 16:
    case 19:
    case 20:
    case 21:
        return QStringLiteral(" DOUBLE");
    default:
        // No kind of the engine falls here; text holds whatever such a column totals to.
        return QStringLiteral(" TEXT (50)");
    }
}

CPersonalizado& gPersonalizado()
{
    static CPersonalizado objeto;
    return objeto;
}
