#include "data/basFactories.h"

#include "data/CDatabaseADODB.h"
#include "data/CDatabaseDAO.h"
#include "data/ConexionFinca.h"
#include "data/RegistroFabricas.h"
#include "platform/core/ErrorEjecucion.h"

#include <QHash>
#include <QMdiSubWindow>
#include <QWidget>

namespace basFactories {

namespace {

constexpr int ModoLotes = 1;

template <typename Creador>
QHash<QString, Creador>& registro()
{
    static QHash<QString, Creador> creadores;
    return creadores;
}

// The registered creator of a class, or none when the class is unknown or its owner did not
// register it.
template <typename Creador>
Creador creadorDe(const QString& clase)
{
    if (clase.isEmpty())
        return {};
    return registro<Creador>().value(clase);
}

[[noreturn]] void sinObjeto(const QString& clase)
{
    throw ErrorEjecucion(NumError::ObjetoNoEstablecido, QStringLiteral("Variable de objeto o bloque With no establecido"),
                         clase);
}

QString claseGrilla(int codigo, int modoFinca)
{
    const bool lotes = modoFinca == ModoLotes;
    switch (codigo) {
    case 6: return QStringLiteral("CGridDestinos");
    case 7: return QStringLiteral("CGridLocalizacion");
    case 8: return QStringLiteral("CGridEntradaLote");
    case 9: return QStringLiteral("CGridSalidaLote");
    case 10: return lotes ? QStringLiteral("CGridPreventivaLote") : QStringLiteral("CGridPreventiva");
    case 11: return lotes ? QStringLiteral("CGridCurativaLote") : QStringLiteral("CGridCurativa");
    case 12: return QStringLiteral("CGridPesajesLote");
    case 13: return QStringLiteral("CGridAlimento");
    case 14: return QStringLiteral("CGridPesoNormal");
    case 15: return QStringLiteral("CGridAlimentacionNormal");
    case 16: return QStringLiteral("CGridAlimentoCosto");
    case 17: return QStringLiteral("CGridPrecioVentaLechon");
    default: return {};
    }
}

// The window on which a control lies: its nearest ancestor that is a window of its own or the
// inner widget of an MDI child window.
QWidget* ventanaDe(QWidget* control)
{
    if (!control)
        return nullptr;
    QWidget* w = control->parentWidget();
    while (w) {
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            return w;
        w = w->parentWidget();
    }
    return nullptr;
}

} // namespace

void registrarGrilla(const QString& clase, CreadorGrilla creador) { registro<CreadorGrilla>().insert(clase, std::move(creador)); }
void registrarPotrero(const QString& clase, CreadorPotrero creador) { registro<CreadorPotrero>().insert(clase, std::move(creador)); }
void registrarMenu(const QString& clase, CreadorMenu creador) { registro<CreadorMenu>().insert(clase, std::move(creador)); }
void registrarGrupo(const QString& clase, CreadorGrupo creador) { registro<CreadorGrupo>().insert(clase, std::move(creador)); }
void registrarSeleccion(const QString& clase, CreadorSeleccion creador)
{
    registro<CreadorSeleccion>().insert(clase, std::move(creador));
}

std::unique_ptr<IDataBase> ObtenerBaseDatos(int tipoConexion, std::shared_ptr<db::Conexion>* conexion)
{
    std::unique_ptr<IDataBase> base;
    std::shared_ptr<db::Conexion> c = conexion ? *conexion : nullptr;
    if (tipoConexion == 0) {
        base = std::make_unique<CDatabaseADODB>();
        if (!c && gConexionADO)
            c = gConexionADO->conexion();
    } else {
        base = std::make_unique<CDatabaseDAO>();
        if (!c && gBaseDatos)
            c = gBaseDatos->conexion();
    }
    if (conexion)
        *conexion = c;
    base->setDatabase(c);
    return base;
}

std::shared_ptr<ISeleccionGenericaBhvr> ObtenerSeleccionGenerica(int tipo)
{
    const QString clase = tipo == 1 ? QStringLiteral("CSeleccionGenIndicadores") : QStringLiteral("CSeleccionGenericaDashBoard");
    const auto crear = creadorDe<CreadorSeleccion>(clase);
    if (!crear)
        sinObjeto(clase);
    return crear();
}

std::shared_ptr<IGrid> ObtenerGrilla(int codigo, QWidget* grilla)
{
    const QString clase = claseGrilla(codigo, gModoFinca);
    const auto crear = creadorDe<CreadorGrilla>(clase);
    if (!crear)
        sinObjeto(clase);
    return crear(grilla, ventanaDe(grilla));
}

std::shared_ptr<IPotreroBehaviour> ObtenerPotreroBehaviour(QWidget* ventana)
{
    const QString clase = gModoFinca == ModoLotes ? QStringLiteral("CPotreroCebaBhvr") : QStringLiteral("CPotreroNormalBhvr");
    const auto crear = creadorDe<CreadorPotrero>(clase);
    if (!crear)
        sinObjeto(clase);
    return crear(ventana);
}

std::shared_ptr<IMenu> ObtenerMenu()
{
    const QString clase = gModoFinca == ModoLotes ? QStringLiteral("CMenuCeba") : QStringLiteral("CMenuNormal");
    const auto crear = creadorDe<CreadorMenu>(clase);
    if (!crear)
        sinObjeto(clase);
    return crear();
}

std::shared_ptr<IGrupo> ObtenerGrupo()
{
    const QString clase = gModoFinca == ModoLotes ? QStringLiteral("CGrupoLote") : QStringLiteral("CGrupoAnimal");
    const auto crear = creadorDe<CreadorGrupo>(clase);
    if (!crear)
        sinObjeto(clase);
    return crear();
}

} // namespace basFactories
