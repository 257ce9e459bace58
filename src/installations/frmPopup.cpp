#include "installations/frmPopup.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "installations/BaseFinca.h"
#include "data/VentanaModal.h"
#include "installations/ClavesInstalacion.h"
#include "installations/EstadoInstalaciones.h"
#include "installations/FichasInstalaciones.h"
#include "installations/frmDetallePotrero.h"
#include "installations/frmPotreros.h"
#include "platform/controls/TreeView.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {
const QString Objeto = QStringLiteral("frmPopup");
}

frmPopup::frmPopup(QWidget* padre) : QWidget(padre)
{
    setObjectName(Objeto);
    mnuPotrero = new QMenu(QStringLiteral("Potrero"), this);
    mnuPotrero->setObjectName(QStringLiteral("mnuPotrero"));
    mnuPoNuevo = entrada(mnuPotrero, "mnuPoNuevo", QStringLiteral("Nuevo"));
    mnuPoBorrar = entrada(mnuPotrero, "mnuPoBorrar", QStringLiteral("Borrar"));
    mnuPotrero->addSeparator();
    mnuFiltroPotrero = entrada(mnuPotrero, "mnuFiltroPotrero", QStringLiteral("Filtro"));
    mnuPotrero->addSeparator();
    mnuPoPropiedades = entrada(mnuPotrero, "mnuPoPropiedades", QStringLiteral("Propiedades"));
    // The selection criteria over the animals of an installation need the criteria wizard,
    // which the program does not have yet.
    mnuFiltroPotrero->setEnabled(false);
    connect(mnuPoNuevo, &QAction::triggered, this, &frmPopup::mnuPoNuevo_Click);
    connect(mnuPoBorrar, &QAction::triggered, this, &frmPopup::mnuPoBorrar_Click);
    connect(mnuPoPropiedades, &QAction::triggered, this, &frmPopup::mnuPoPropiedades_Click);

    mnuAnimal = new QMenu(QStringLiteral("Animal"), this);
    mnuAnimal->setObjectName(QStringLiteral("mnuAnimal"));
    mnuAnNuevo = entrada(mnuAnimal, "mnuAnNuevo", QStringLiteral("Nuevo Animal"));
    mnuBuscarAnimal = entrada(mnuAnimal, "mnuBuscarAnimal", QStringLiteral("Buscar Animal"));
    mnuAnEliminar = entrada(mnuAnimal, "mnuAnEliminar", QStringLiteral("Eliminar Animal"));
    mnuTransferir = entrada(mnuAnimal, "mnuTransferir", QStringLiteral("&Transferir Animal"));
    mnuAnPropiedades = entrada(mnuAnimal, "mnuAnPropiedades", QStringLiteral("Ficha animal"));
    mnuAnSalidas = entrada(mnuAnimal, "mnuAnSalidas", QStringLiteral("Salidas"));
    mnuAnimal->addSeparator();
    mnuAnSalud = entrada(mnuAnimal, "mnuAnSalud", QStringLiteral("Salud"));
    mnuAnServicios = entrada(mnuAnimal, "mnuAnServicios", QStringLiteral("Servicios"));
    mnuAnimal->addSeparator();
    mnuAnListado = entrada(mnuAnimal, "mnuAnListado", QStringLiteral("Listado Animales Potrero"));
    connect(mnuAnNuevo, &QAction::triggered, this, &frmPopup::mnuAnNuevo_Click);
    connect(mnuAnPropiedades, &QAction::triggered, this, &frmPopup::mnuAnPropiedades_Click);
    connect(mnuBuscarAnimal, &QAction::triggered, this, [this] { reportar(mnuBuscarAnimal); });

    mnuLote = new QMenu(QStringLiteral("Lote"), this);
    mnuLote->setObjectName(QStringLiteral("mnuLote"));
    mnuNuevoLote = entrada(mnuLote, "mnuNuevoLote", QStringLiteral("Nuevo lote"));
    mnuBuscarLote = entrada(mnuLote, "mnuBuscarLote", QStringLiteral("Buscar lote"));
    mnuEliminarLote = entrada(mnuLote, "mnuEliminarLote", QStringLiteral("Eliminar lote"));
    mnuFichaLote = entrada(mnuLote, "mnuFichaLote", QStringLiteral("Ficha lote"));
    mnuLote->addSeparator();
    mnuListadoLotesInst = entrada(mnuLote, "mnuListadoLotesInst", QStringLiteral("Listado Lotes en Instalación"));
    for (QAction* a : {mnuNuevoLote, mnuBuscarLote, mnuEliminarLote, mnuFichaLote, mnuListadoLotesInst})
        connect(a, &QAction::triggered, this, [this, a] { reportar(a); });
}

frmPopup::~frmPopup() = default;

frmPopup& frmPopup::Instancia()
{
    static QPointer<frmPopup> instancia;
    if (!instancia)
        instancia = new frmPopup();
    return *instancia;
}

QAction* frmPopup::entrada(QMenu* menu, const char* nombre, const QString& texto)
{
    QAction* a = menu->addAction(texto);
    a->setObjectName(QString::fromLatin1(nombre));
    return a;
}

void frmPopup::reportar(QAction* accion)
{
    emit MenuPopUp(accion->objectName());
}

void frmPopup::prepararAnimal(bool sobreItem)
{
    const bool fichas = FichasInstalaciones::hayAnimal();
    mnuAnNuevo->setEnabled(fichas);
    mnuBuscarAnimal->setEnabled(fichas && FichasInstalaciones::hayBuscador());
    mnuAnEliminar->setEnabled(sobreItem);
    mnuAnPropiedades->setEnabled(sobreItem && fichas);
    // Transfers, exits, multi-animal health and services, and the listing are not in the
    // program yet.
    for (QAction* a : {mnuTransferir, mnuAnSalidas, mnuAnSalud, mnuAnServicios, mnuAnListado})
        a->setEnabled(false);
}

void frmPopup::prepararLote()
{
    const bool fichas = FichasInstalaciones::hayLote();
    mnuNuevoLote->setEnabled(fichas);
    mnuFichaLote->setEnabled(fichas);
    mnuBuscarLote->setEnabled(fichas && FichasInstalaciones::hayBuscador());
}

void frmPopup::mnuPoNuevo_Click()
{
    Trampa t(QStringLiteral("mnuPoNuevo_Click"), Objeto);
    t.paso(1, [&] {
        gIDPotreroActual = 0;
        frmDetallePotrero ficha(ventanaPotreros ? ventanaPotreros->window() : nullptr);
        ficha.ventanaPotreros = ventanaPotreros;
        VentanaModal::mostrar(ficha);
    });
}

void frmPopup::mnuPoPropiedades_Click()
{
    Trampa t(QStringLiteral("mnuPoPropiedades_Click"), Objeto);
    t.paso(1, [&] {
        if (!ventanaPotreros)
            return;
        const QString clave = ventanaPotreros->tvwGalpones->SelectedItem();
        frmDetallePotrero ficha(ventanaPotreros->window());
        ficha.ventanaPotreros = ventanaPotreros;
        ficha.IDPotreroActual = ClavesInstalacion::IdDePotrero(clave);
        ficha.txtPotrero->setText(ventanaPotreros->tvwGalpones->Text(clave));
        VentanaModal::mostrar(ficha);
    });
}

void frmPopup::mnuPoBorrar_Click()
{
    Trampa t(QStringLiteral("mnuPoBorrar_Click"), Objeto);
    t.paso(1, [&] {
        if (!ventanaPotreros || !gBaseDatos)
            return;
        const QString clave = ventanaPotreros->tvwGalpones->SelectedItem();
        const int32_t id = ClavesInstalacion::IdDePotrero(clave);
        if (dialogs::MsgBox(QStringLiteral("¿Esta seguro que desea eliminar el potrero ") + ventanaPotreros->tvwGalpones->Text(clave)
                                + QStringLiteral("?"),
                            dialogs::vbYesNo, QStringLiteral("Borrar Potrero"))
            != dialogs::vbYes)
            return;
        db::Conexion& c = *BaseFinca::dao().conexion();
        if (c.valorEscalar(QStringLiteral("SELECT 1 FROM Potreros WHERE IDPotrero = ?"), {id}).esNull())
            return;
        if (!c.valorEscalar(QStringLiteral("SELECT 1 FROM Pastoreo WHERE IDPotrero = ? AND FechaSalida IS NULL LIMIT 1"), {id})
                 .esNull()) {
            dialogs::MsgBox(QStringLiteral("El potrero no se puede borrar por que tiene animales.\n"
                                           "Traslade los animales antes de borrar el potrero"),
                            dialogs::vbOKOnly, QStringLiteral("Aviso"));
            return;
        }
        // Retired, never deleted; the stamp lets the synchronisation carry the change.
        BaseFinca::dao().Execute(QStringLiteral("UPDATE Potreros SET Activo = 0, Modificado = ? WHERE IDPotrero = ?"),
                            {Fecha::ahora(), id}, db::BaseDatosDAO::dbFailOnError);
        ventanaPotreros->Form_Load();
    });
}

void frmPopup::mnuAnNuevo_Click()
{
    Trampa t(QStringLiteral("mnuAnNuevo_Click"), Objeto);
    t.paso(1, [&] { FichasInstalaciones::abrirAnimal(0); });
}

void frmPopup::mnuAnPropiedades_Click()
{
    Trampa t(QStringLiteral("mnuAnPropiedades_Click"), Objeto);
    t.paso(1, [&] {
        if (!itmX.isEmpty())
            FichasInstalaciones::abrirAnimal(ClavesInstalacion::IdDeOcupante(itmX));
    });
}
