#include "farm/frmPopup.h"

#include "data/Trampa.h"
#include "farm/AccionesMenus.h"
#include "farm/EstadoVentanas.h"
#include "farm/IVentanasConMenu.h"
#include "common/PunteroOcupado.h"
#include "farm/VentanasVecinas.h"
#include "listings/VariablesListado.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QMenu>

namespace {

const QString Objeto = QStringLiteral("frmPopup");

} // namespace

frmPopup::frmPopup(QObject* parent) : QObject(parent)
{
    setObjectName(Objeto);

    QMenu* m = agregarMenu(QStringLiteral("mnuPotrero"), QStringLiteral("Potrero"));
    agregarItem(m, QStringLiteral("mnuPoNuevo"), QStringLiteral("Nuevo"), &frmPopup::mnuPoNuevo_Click);
    agregarItem(m, QStringLiteral("mnuPoBorrar"), QStringLiteral("Borrar"), &frmPopup::mnuPoBorrar_Click);
    separador(m, QStringLiteral("mnuPoGuion1"));
    agregarItem(m, QStringLiteral("mnuFiltroPotrero"), QStringLiteral("Filtro"), &frmPopup::mnuFiltroPotrero_Click);
    separador(m, QStringLiteral("mnuPoGuion"));
    agregarItem(m, QStringLiteral("mnuPoPropiedades"), QStringLiteral("Propiedades"), &frmPopup::mnuPoPropiedades_Click);

    m = agregarMenu(QStringLiteral("mnuLote"), QStringLiteral("Lote"));
    agregarEvento(m, QStringLiteral("mnuNuevoLote"), QStringLiteral("Nuevo lote"));
    agregarEvento(m, QStringLiteral("mnuBuscarLote"), QStringLiteral("Buscar lote"));
    agregarEvento(m, QStringLiteral("mnuEliminarLote"), QStringLiteral("Eliminar lote"));
    agregarEvento(m, QStringLiteral("mnuFichaLote"), QStringLiteral("Ficha lote"));
    separador(m, QStringLiteral("mnuLoSeparador1"));
    agregarEvento(m, QStringLiteral("mnuListadoLotesInst"), QStringLiteral("Listado Lotes en Instalación"));

    m = agregarMenu(QStringLiteral("mnuAnimal"), QStringLiteral("Animal"));
    agregarItem(m, QStringLiteral("mnuAnNuevo"), QStringLiteral("Nuevo Animal"), &frmPopup::mnuAnNuevo_Click);
    agregarEvento(m, QStringLiteral("mnuBuscarAnimal"), QStringLiteral("Buscar Animal"));
    // Offered, but it has no action.
    agregarItem(m, QStringLiteral("mnuAnEliminar"), QStringLiteral("Eliminar Animal"), nullptr);
    agregarItem(m, QStringLiteral("mnuTransferir"), QStringLiteral("&Transferir Animal"), &frmPopup::mnuTransferir_Click);
    agregarItem(m, QStringLiteral("mnuAnPropiedades"), QStringLiteral("Ficha animal"), &frmPopup::mnuAnPropiedades_Click);
    agregarItem(m, QStringLiteral("mnuAnSalidas"), QStringLiteral("Salidas"), &frmPopup::mnuAnSalidas_Click);
    separador(m, QStringLiteral("mnuAnSeparador1"));
    agregarItem(m, QStringLiteral("mnuAnSalud"), QStringLiteral("Salud"), &frmPopup::mnuAnSalud_Click);
    agregarItem(m, QStringLiteral("mnuAnServicios"), QStringLiteral("Servicios"), &frmPopup::mnuAnServicios_Click);
    separador(m, QStringLiteral("mnuAnSeparador2"));
    agregarItem(m, QStringLiteral("mnuAnListado"), QStringLiteral("Listado Animales Potrero"), &frmPopup::mnuAnListado_Click);

    m = agregarMenu(QStringLiteral("mnuLiPers"), QStringLiteral("Listados"));
    agregarItem(m, QStringLiteral("mnuLiElimina"), QStringLiteral("Eliminar..."), &frmPopup::mnuLiElimina_Click);
    agregarItem(m, QStringLiteral("mnuLiPropiedades"), QStringLiteral("Propiedades..."), &frmPopup::mnuLiPropiedades_Click);

    m = agregarMenu(QStringLiteral("mnuGrupos"), QStringLiteral("Grupos"));
    QMenu* s = agregarMenu(QStringLiteral("mnuGruposGrupo"), QStringLiteral("Grupo"), m);
    agregarItem(s, QStringLiteral("mnuNuevoGrupo"), QStringLiteral("Nuevo"), &frmPopup::mnuNuevoGrupo_Click);
    s = agregarMenu(QStringLiteral("mnuGruposAnimal"), QStringLiteral("Animal"), m);
    agregarItem(s, QStringLiteral("mnuGruposFichaAnimal"), QStringLiteral("Ficha Animal"),
                &frmPopup::mnuGruposFichaAnimal_Click);
    s = agregarMenu(QStringLiteral("mnuGrupoAnimalGrupo"), QStringLiteral("Animal Grupo"), m);
    agregarItem(s, QStringLiteral("mnuGruposAnimalFichaAnimal"), QStringLiteral("Ficha Animal"),
                &frmPopup::mnuGruposAnimalFichaAnimal_Click);
    agregarItem(s, QStringLiteral("mnuAnimalSacarGrupo"), QStringLiteral("Sacar de grupo"),
                &frmPopup::mnuAnimalSacarGrupo_Click);
    agregarItem(s, QStringLiteral("mnuAnimaBorrarGrupo"), QStringLiteral("Borrar de grupo"),
                &frmPopup::mnuAnimaBorrarGrupo_Click);

    m = agregarMenu(QStringLiteral("mnuEconomia"), QStringLiteral("Economia"));
    s = agregarMenu(QStringLiteral("mnuDelete"), QStringLiteral("Eliminar"), m);
    agregarItem(s, QStringLiteral("mnuEconoDelete"), QStringLiteral("Eliminar rubro"), &frmPopup::mnuEconoDelete_Click);
    s = agregarMenu(QStringLiteral("mnuAdd"), QStringLiteral("Adicionar"), m);
    agregarItem(s, QStringLiteral("mnuEconoAdd"), QStringLiteral("Adicionar rubro"), &frmPopup::mnuEconoAdd_Click);
    s = agregarMenu(QStringLiteral("mnuNuevActiv"), QStringLiteral("Nueva actividad"), m);
    agregarItem(s, QStringLiteral("mnuNewActiv"), QStringLiteral("Adicionar actividad"), &frmPopup::mnuNewActiv_Click);
    s = agregarMenu(QStringLiteral("mnuEconActivate"), QStringLiteral("Activar Actividad"), m);
    agregarItem(s, QStringLiteral("mnuEnableActivity"), QStringLiteral("Habilitar Actividad"),
                &frmPopup::mnuEnableActivity_Click);
    s = agregarMenu(QStringLiteral("mnuEconDeactivate"), QStringLiteral("Desactivar Actividad"), m);
    agregarItem(s, QStringLiteral("mnuDisableActivity"), QStringLiteral("Deshabilitar Actividad"),
                &frmPopup::mnuDisableActivity_Click);

    m = agregarMenu(QStringLiteral("mnuAnotaciones"), QStringLiteral("Anotaciones"));
    s = agregarMenu(QStringLiteral("mnuTemaAdd"), QStringLiteral("Nuevo Tema"), m);
    agregarItem(s, QStringLiteral("mnuTemaAdicionar"), QStringLiteral("Adicionar Tema"), &frmPopup::mnuTemaAdicionar_Click);
    s = agregarMenu(QStringLiteral("mnuTemaOperaciones"), QStringLiteral("OperacionesTema"), m);
    agregarItem(s, QStringLiteral("mnuTemaEliminar"), QStringLiteral("Eliminar Tema"), &frmPopup::mnuTemaEliminar_Click);
    agregarItem(s, QStringLiteral("mnuAnotacionAdicionar"), QStringLiteral("Adicionar Anotación"),
                &frmPopup::mnuAnotacionAdicionar_Click);
    s = agregarMenu(QStringLiteral("mnuAnotDel"), QStringLiteral("Eliminar"), m);
    agregarItem(s, QStringLiteral("mnuAnotacionEliminar"), QStringLiteral("Eliminar Anotación"),
                &frmPopup::mnuAnotacionEliminar_Click);

    m = agregarMenu(QStringLiteral("mnuPersonalizado"), QStringLiteral("Personalizado"));
    agregarEvento(m, QStringLiteral("mnuEliminarPersonalizado"), QStringLiteral("Eliminar"));
    m = agregarMenu(QStringLiteral("mnuAnalisisMineral"), QStringLiteral("Análisis Mineral"));
    agregarEvento(m, QStringLiteral("mnuEliminarAnalisisMineral"), QStringLiteral("Eliminar"));

    // Menus that no window pops.
    m = agregarMenu(QStringLiteral("mnuGranja"), QStringLiteral("Granja"));
    agregarItem(m, QStringLiteral("mnuGrPropiedades"), QStringLiteral("Propiedades"), nullptr);
    m = agregarMenu(QStringLiteral("mnuPArto"), QStringLiteral("Parto"));
    agregarItem(m, QStringLiteral("mnuPaEditar"), QStringLiteral("Editar..."), nullptr);
    for (const char* n : {"AnalisisNutricional", "AnalisisAforo", "AnalisisCO2"}) {
        const QString nombre = QString::fromLatin1(n);
        m = agregarMenu(QStringLiteral("mnu") + nombre, QString(nombre).replace(QLatin1String("Analisis"), QStringLiteral("Análisis ")));
        agregarItem(m, QStringLiteral("mnuEliminar") + nombre, QStringLiteral("Eliminar"), nullptr);
    }
}

frmPopup::~frmPopup() = default;

frmPopup& frmPopup::compartido()
{
    static frmPopup* host = new frmPopup;
    return *host;
}

QMenu* frmPopup::agregarMenu(const QString& nombre, const QString& titulo, QMenu* padre)
{
    QMenu* m = nullptr;
    if (padre) {
        m = padre->addMenu(titulo);
    } else {
        m_raices.push_back(std::make_unique<QMenu>(titulo));
        m = m_raices.back().get();
    }
    m->setObjectName(nombre);
    m->menuAction()->setObjectName(nombre);
    m_menus.insert(nombre, m);
    return m;
}

QAction* frmPopup::agregarItem(QMenu* menu, const QString& nombre, const QString& titulo, void (frmPopup::*manejador)())
{
    QAction* a = menu->addAction(titulo);
    a->setObjectName(nombre);
    if (manejador)
        connect(a, &QAction::triggered, this, manejador);
    m_items.insert(nombre, a);
    return a;
}

QAction* frmPopup::agregarEvento(QMenu* menu, const QString& nombre, const QString& titulo)
{
    QAction* a = agregarItem(menu, nombre, titulo, nullptr);
    connect(a, &QAction::triggered, this, [this, nombre] {
        QString n = nombre;
        emit MenuPopUp(n);
    });
    return a;
}

void frmPopup::separador(QMenu* menu, const QString& nombre)
{
    menu->addSeparator()->setObjectName(nombre);
}

QMenu* frmPopup::menu(const QString& nombre) const
{
    return m_menus.value(nombre);
}

QAction* frmPopup::item(const QString& nombre) const
{
    return m_items.value(nombre);
}

QStringList frmPopup::items(const QString& nombre) const
{
    QStringList r;
    if (QMenu* m = menu(nombre))
        for (QAction* a : m->actions())
            r << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return r;
}

void frmPopup::PopupMenu(const QString& nombre, const QPoint& posicion)
{
    QMenu* m = menu(nombre);
    if (!m)
        return;
    if (!dialogs::Guion::activo()) {
        m->exec(posicion);
        return;
    }
    const QString elegido = dialogs::Guion::tomar({QStringLiteral("Menu"), nombre, items(nombre).join(QLatin1Char('|')), 0},
                                                  false, QString())
                                .toString();
    for (QAction* a : m->actions())
        if (a->objectName() == elegido && a->isEnabled())
            a->trigger();
}

void frmPopup::mnuPoNuevo_Click()
{
    Trampa t(QStringLiteral("mnuPoNuevo_Click"), Objeto);
    t.paso(0, [&] {
        gIDPotreroActual = 0;
        VentanasVecinas::abrir(QStringLiteral("frmDetallePotrero"), {{QStringLiteral("IDPotreroActual"), 0}});
    });
}

void frmPopup::mnuPoPropiedades_Click()
{
    Trampa t(QStringLiteral("mnuPoPropiedades_Click"), Objeto);
    t.paso(0, [&] {
        if (!ventanaPotreros || ventanaPotreros->claveNodoSeleccionado().isEmpty())
            return;
        VentanasVecinas::abrir(
            QStringLiteral("frmDetallePotrero"),
            {{QStringLiteral("IDPotreroActual"), AccionesMenus::idPotreroDeClave(ventanaPotreros->claveNodoSeleccionado())},
             {QStringLiteral("txtPotrero"), ventanaPotreros->textoNodoSeleccionado()}});
    });
}

void frmPopup::mnuPoBorrar_Click()
{
    Trampa t(QStringLiteral("mnuPoBorrar_Click"), Objeto);
    if (!ventanaPotreros || ventanaPotreros->claveNodoSeleccionado().isEmpty())
        return;
    int id = 0;
    if (!t.paso(0, [&] { id = AccionesMenus::idPotreroDeClave(ventanaPotreros->claveNodoSeleccionado()); }))
        return;
    if (dialogs::MsgBox(QStringLiteral("¿Esta seguro que desea eliminar el potrero ") + ventanaPotreros->textoNodoSeleccionado()
                            + QStringLiteral("?"),
                        dialogs::vbYesNo | dialogs::vbInformation, QStringLiteral("Borrar Potrero"))
        != dialogs::vbYes)
        return;
    bool existe = false;
    if (!t.paso(0, [&] { existe = AccionesMenus::existePotrero(id); }) || !existe)
        return;
    // Without a count the installation counts as occupied: nothing changes.
    int64_t abiertas = 1;
    if (!t.paso(0, [&] { abiertas = AccionesMenus::estanciasAbiertas(id); }))
        return;
    if (abiertas > 0) {
        dialogs::MsgBox(QStringLiteral("El potrero no se puede borrar por que tiene animales.\nTraslade los animales antes "
                                       "de borrar el potrero"),
                        dialogs::vbOKOnly | dialogs::vbInformation, QStringLiteral("Aviso"));
        return;
    }
    if (!t.paso(0, [&] { AccionesMenus::retirarPotrero(id); }))
        return;
    t.paso(0, [&] { ventanaPotreros->Form_Load(); });
}

void frmPopup::mnuFiltroPotrero_Click()
{
    Trampa t(QStringLiteral("mnuFiltroPotrero_Click"), Objeto);
    if (!ventanaPotreros || ventanaPotreros->claveNodoSeleccionado().isEmpty())
        return;
    PunteroOcupado puntero;
    // A missing table is passed over at every step, without the handler.
    const auto paso = [&t](const std::function<void()>& cuerpo) {
        return t.paso(0, [&] {
            try {
                cuerpo();
            } catch (const ErrorEjecucion& e) {
                if (e.numero() != NumError::TablaEntradaNoEncontrada)
                    throw;
            }
        });
    };
    int id = 0;
    if (!paso([&] {
            id = AccionesMenus::idPotreroDeClave(ventanaPotreros->claveNodoSeleccionado());
            gFiltroInforme = true;
            gFiltroListado = true;
            AccionesMenus::prepararFiltro(id, ventanaPotreros->fechaPotreros());
        }))
        return;
    if (!paso([&] { VentanasVecinas::abrir(QStringLiteral("GeneraTabla"), {{QStringLiteral("vista"), QStringLiteral("vw_ListTmpPastoreo")}}); }))
        return;
    if (!paso([&] { VentanasVecinas::abrir(QStringLiteral("frmReportes"), {{QStringLiteral("m_TipoConexionActual"), 1}}); }))
        return;
    paso([&] { ventanaPotreros->CargarLvwAnimales(true, id); });
    gFiltroInforme = false;
}

void frmPopup::abrirFichaAnimal(const QString& procedimiento)
{
    Trampa t(procedimiento, Objeto);
    t.paso(0, [&] {
        if (!itmX)
            return;
        gAbrirAnimalActual = true;
        gIDAnimalActual = AccionesMenus::idAnimalDeClave(itmX->Key);
        VentanasVecinas::abrir(QStringLiteral("frmAnimal"), {{QStringLiteral("descargar"), true}});
    });
}

void frmPopup::mnuAnPropiedades_Click()
{
    abrirFichaAnimal(QStringLiteral("mnuAnPropiedades_Click"));
}

void frmPopup::mnuGruposFichaAnimal_Click()
{
    abrirFichaAnimal(QStringLiteral("mnuGruposFichaAnimal_Click"));
}

void frmPopup::mnuGruposAnimalFichaAnimal_Click()
{
    abrirFichaAnimal(QStringLiteral("mnuGruposAnimalFichaAnimal_Click"));
}

void frmPopup::mnuAnNuevo_Click()
{
    Trampa t(QStringLiteral("mnuAnNuevo_Click"), Objeto);
    PunteroOcupado puntero;
    t.paso(0, [&] { VentanasVecinas::abrir(QStringLiteral("frmAnimal"), {{QStringLiteral("nuevo"), true}}); });
}

void frmPopup::mnuAnSalidas_Click()
{
    Trampa t(QStringLiteral("mnuAnSalidas_Click"), Objeto);
    t.paso(0, [&] { VentanasVecinas::abrir(QStringLiteral("frmSalida"), {{QStringLiteral("iTipoSalida"), 1}}); });
}

void frmPopup::mnuAnSalud_Click()
{
    Trampa t(QStringLiteral("mnuAnSalud_Click"), Objeto);
    t.paso(0, [&] { VentanasVecinas::abrir(QStringLiteral("frmSalud")); });
}

void frmPopup::mnuAnServicios_Click()
{
    Trampa t(QStringLiteral("mnuAnServicios_Click"), Objeto);
    t.paso(0, [&] { VentanasVecinas::abrir(QStringLiteral("frmServicios")); });
}

void frmPopup::mnuAnListado_Click()
{
    Trampa t(QStringLiteral("mnuAnListado_Click"), Objeto);
    PunteroOcupado puntero;
    t.paso(0, [&] { VentanasVecinas::abrir(QStringLiteral("PasosListados"), {{QStringLiteral("numero"), 79}}); });
}

void frmPopup::mnuLiElimina_Click()
{
    Trampa t(QStringLiteral("mnuLiElimina_Click"), Objeto);
    if (!ventanaListados)
        return;
    const QString nombre = ventanaListados->listadoSeleccionado();
    if (nombre.isEmpty())
        return;
    if (dialogs::MsgBox(QStringLiteral("Está seguro de que desea eliminar\nel listado personalizado:\n          \"") + nombre
                            + QStringLiteral("\""),
                        dialogs::vbOKCancel | dialogs::vbQuestion, QStringLiteral("Eliminar listado"))
        != dialogs::vbOK)
        return;
    if (!t.paso(0, [&] { AccionesMenus::eliminarListado(nombre); }))
        return;
    t.paso(0, [&] { ventanaListados->LLenarAnteriores(); });
}

void frmPopup::mnuLiPropiedades_Click()
{
    Trampa t(QStringLiteral("mnuLiPropiedades_Click"), Objeto);
    t.paso(0, [&] { VentanasVecinas::abrir(QStringLiteral("frmPropListados")); });
}

void frmPopup::mnuNuevoGrupo_Click()
{
    Trampa t(QStringLiteral("mnuNuevoGrupo_Click"), Objeto);
    const QString nombre = dialogs::InputBox(QStringLiteral("Introduzca el nombre del grupo"));
    if (nombre.isEmpty() || !ventanaGrupos)
        return;
    if (!t.paso(0, [&] { AccionesMenus::nuevoGrupo(nombre); }))
        return;
    t.paso(0, [&] {
        ventanaGrupos->CargarGrupos();
        // The newest group: the largest id among the keys (the first of equal ones).
        QString mayor;
        int id = -1;
        for (const QString& clave : ventanaGrupos->clavesGrupos()) {
            const int n = AccionesMenus::idGrupoDeClave(clave);
            if (n > id) {
                id = n;
                mayor = clave;
            }
        }
        if (!mayor.isEmpty())
            ventanaGrupos->seleccionarGrupo(mayor);
        ventanaGrupos->CargarAnimalesGrupo();
    });
}

void frmPopup::mnuAnimalSacarGrupo_Click()
{
    Trampa t(QStringLiteral("mnuAnimalSacarGrupo_Click"), Objeto);
    if (!itmX || !ventanaGrupos)
        return;
    if (!itmX->Tag.sinValor()) {
        dialogs::MsgBox(QStringLiteral("Esta acción no puede realizarse ya que el animal salió del grupo el día ")
                        + itmX->Tag.toDate().toString(QStringLiteral("yyyy-MM-dd")));
        return;
    }
    if (!t.paso(0, [&] {
            const int animal = AccionesMenus::idAnimalDeClave(itmX->Key);
            gIDAnimalActual = animal;
            AccionesMenus::sacarDeGrupo(animal, AccionesMenus::idGrupoDeClaveMiembro(itmX->Key), ventanaGrupos->fechaGrupos());
        }))
        return;
    t.paso(0, [&] { ventanaGrupos->CargarAnimalesGrupo(); });
}

void frmPopup::mnuAnimaBorrarGrupo_Click()
{
    Trampa t(QStringLiteral("mnuAnimaBorrarGrupo_Click"), Objeto);
    if (!itmX || !ventanaGrupos)
        return;
    if (!t.paso(0, [&] {
            const int animal = AccionesMenus::idAnimalDeClave(itmX->Key);
            gIDAnimalActual = animal;
            AccionesMenus::borrarDeGrupo(animal, AccionesMenus::idGrupoDeClaveMiembro(itmX->Key));
        }))
        return;
    t.paso(0, [&] { ventanaGrupos->CargarAnimalesGrupo(); });
}
