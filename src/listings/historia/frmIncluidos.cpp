#include "listings/historia/frmIncluidos.h"

#include "animals/EstadoVentanaAnimal.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "data/VentanaModal.h"
#include "events/BotonesDialogo.h"
#include "listings/VariablesListado.h"
#include "platform/controls/ListBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Objeto = QStringLiteral("frmIncluidos");
}

frmIncluidos::frmIncluidos(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Animales incluidos"));
    auto* lbl = new QLabel(QStringLiteral("La siguiente lista muestra los animales que cumplieron con sus criterios de "
                                          "filtro.  Seleccione aquel para el cual quiere ver el historial."),
                           this);
    lbl->setObjectName(QStringLiteral("Label1"));
    lbl->setWordWrap(true);
    lstIncluidos = new controls::ListBox(this);
    lstIncluidos->setObjectName(QStringLiteral("lstIncluidos"));
    lstIncluidos->setMultiSelect(0);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lbl);
    capa->addWidget(lstIncluidos, 1);
    capa->addLayout(BotonesDialogo::fila(this, {{"cmdAceptar", "&Aceptar"}, {"cmdCancelar", "&Cancelar"}}, &cmdAceptar));
    cmdCancelar = findChild<QPushButton*>(QStringLiteral("cmdCancelar"));
    cmdAceptar->setDefault(true);
    resize(380, 320);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmIncluidos::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmIncluidos::cmdCancelar_Click);
    // The double-click selects the line under the pointer before it arrives here.
    connect(lstIncluidos, &QListWidget::itemDoubleClicked, this, &frmIncluidos::lstIncluidos_DblClick);
}

void frmIncluidos::Form_Load()
{
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    bCancel = false;
    t.paso(1, [&] {
        lstIncluidos->Clear();
        // The selected animals still on the farm, by name.
        const auto r = gBaseDatos->conexion()->consultar(
            QStringLiteral("SELECT i.IDAnimal, coalesce(a.Nombre, '') FROM Incluidos i"
                           " LEFT JOIN Animales a ON a.IDAnimal = i.IDAnimal"
                           " WHERE i.IDAnimal IN (SELECT IDAnimal FROM sb_Presentes) ORDER BY a.Nombre, i.IDAnimal"));
        for (const auto& f : r.filas) {
            t.paso(2, [&] {
                lstIncluidos->AddItem(f[1].toString());
                lstIncluidos->setItemData(lstIncluidos->NewIndex(), f[0].toInt32());
            });
        }
        lstIncluidos->setCurrentRow(-1);
        lstIncluidos->clearSelection();
    });
}

void frmIncluidos::cmdAceptar_Click()
{
    Trampa t(QStringLiteral("cmdAceptar_Click"), Objeto);
    t.paso(1, [&] {
        // An empty list has nothing to choose: it counts as a cancel. With lines but none
        // chosen the window stays open until one is.
        if (lstIncluidos->ListCount() == 0) {
            cmdCancelar_Click();
            return;
        }
        const auto elegidas = lstIncluidos->selectedItems();
        if (elegidas.isEmpty())
            return;
        gIDAnimalHistoria = lstIncluidos->ItemData(lstIncluidos->row(elegidas.front()));
        bCancel = false;
        QDialog::accept();
    });
}

void frmIncluidos::cmdCancelar_Click()
{
    Trampa t(QStringLiteral("cmdCancelar_Click"), Objeto);
    t.paso(1, [&] {
        bCancel = true;
        QDialog::reject();
    });
}

void frmIncluidos::lstIncluidos_DblClick()
{
    Trampa t(QStringLiteral("lstIncluidos_DblClick"), Objeto);
    t.paso(1, [&] { cmdAceptar_Click(); });
}

void frmIncluidos::reject()
{
    cmdCancelar_Click();
}

void frmIncluidos::Elegir()
{
    frmIncluidos ventana;
    ventana.Form_Load();
    VentanaModal::mostrar(ventana);
    if (ventana.bCancel)
        gCancelado = true;
}
