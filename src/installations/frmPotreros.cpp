#include "installations/frmPotreros.h"

#include "common/VentanasAbiertas.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "data/basDatosFinca.h"
#include "data/basFactories.h"
#include "installations/ClavesInstalacion.h"
#include "installations/EstadoInstalaciones.h"
#include "installations/IPotreroBehaviour.h"
#include "installations/MenusInstalaciones.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TreeView.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/MsgBox.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmPotreros");

using controls::etiqueta;

QFrame* marco(const char* nombre, QWidget* padre)
{
    auto* f = controls::nombrado<QFrame>(QString::fromLatin1(nombre), padre);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

} // namespace

frmPotreros::frmPotreros(QWidget* padre) : QWidget(padre)
{
    setObjectName(Objeto);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Potreros"));
    construir();
}

frmPotreros::~frmPotreros() = default;

void frmPotreros::construir()
{
    Frame1 = marco("Frame1", this);
    Label2 = etiqueta("Label2", QStringLiteral("Fecha :"), Frame1);
    dtFecha = new controls::DatePicker(Frame1);
    dtFecha->setObjectName(QStringLiteral("dtFecha"));
    dtFecha->setFormat(QStringLiteral("dd/MMM/yyyy"));
    auto* fila1 = new QHBoxLayout(Frame1);
    fila1->setContentsMargins(6, 2, 6, 2);
    fila1->addWidget(Label2);
    fila1->addWidget(dtFecha);

    fraAnimales = marco("fraAnimales", this);
    Label3 = etiqueta("Label3", QStringLiteral("Total animales en"), fraAnimales);
    Label1 = etiqueta("Label1", QString(), fraAnimales);
    lblTotalAnimales = etiqueta("lblTotalAnimales", QStringLiteral("0"), fraAnimales);
    auto* fila2 = new QHBoxLayout(fraAnimales);
    fila2->setContentsMargins(6, 2, 6, 2);
    fila2->addWidget(Label3);
    fila2->addWidget(Label1, 1);
    fila2->addWidget(lblTotalAnimales);

    tvwGalpones = new controls::TreeView(this);
    tvwGalpones->setObjectName(QStringLiteral("tvwGalpones"));
    tvwGalpones->setLabelEdit(true);
    tvwGalpones->setOLEDropMode(true);
    tvwGalpones->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    tvwGalpones->setFixedWidth(twips::aPixeles(2895));
    // The flat list of the top-level installations lies under the tree, which covers it.
    lvwPotreros = new controls::ListView(this);
    lvwPotreros->setObjectName(QStringLiteral("lvwPotreros"));
    lvwPotreros->setVisible(false);
    lvwAnimales = new controls::ListView(this);
    lvwAnimales->setObjectName(QStringLiteral("lvwAnimales"));
    lvwAnimales->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwAnimales->setArrastreManual(true);

    auto* arriba = new QHBoxLayout();
    arriba->addWidget(Frame1);
    arriba->addWidget(fraAnimales, 1);
    auto* abajo = new QHBoxLayout();
    abajo->addWidget(tvwGalpones);
    abajo->addWidget(lvwAnimales, 1);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(8, 4, 8, 8);
    capa->addLayout(arriba);
    capa->addLayout(abajo, 1);
    resize(twips::aPixeles(11800), twips::aPixeles(6400));

    connect(tvwGalpones, &controls::TreeView::NodeClick, this, &frmPotreros::tvwGalpones_NodeClick);
    connect(tvwGalpones, &controls::TreeView::MouseUp, this, &frmPotreros::tvwGalpones_MouseUp);
    connect(tvwGalpones, &controls::TreeView::AfterLabelEdit, this, &frmPotreros::tvwGalpones_AfterLabelEdit);
    connect(tvwGalpones, &controls::TreeView::Expand, this, [this](const QString& c) { tvwGalpones->setExpanded(c, true); });
    connect(tvwGalpones, &controls::TreeView::Collapse, this, [this](const QString& c) { tvwGalpones->setExpanded(c, false); });
    connect(tvwGalpones, &controls::TreeView::OLEDragOver, this, &frmPotreros::tvwGalpones_OLEDragOver);
    connect(tvwGalpones, &controls::TreeView::OLEDragDrop, this, &frmPotreros::tvwGalpones_OLEDragDrop);
    connect(lvwAnimales, &controls::ListView::DblClick, this, [this] {
        if (gPotreroBehaviour)
            gPotreroBehaviour->AbrirFicha();
    });
    connect(lvwAnimales, &controls::ListView::KeyPress, this, [this](int tecla) {
        if (gPotreroBehaviour)
            gPotreroBehaviour->AbrirFichaKeyPress(tecla);
    });
    connect(lvwAnimales, &controls::ListView::MouseUp, this, [this](int boton, int shift, int x, int y) {
        if (gPotreroBehaviour)
            gPotreroBehaviour->LvwAnimalesMouseUp(boton, shift, static_cast<float>(x), static_cast<float>(y));
    });
    connect(lvwAnimales, &controls::ListView::MouseDown, this, [this](int boton, int, int x, int y) {
        if (boton == 1)
            m_inicioArrastre = QPoint(x, y);
    });
    connect(lvwAnimales, &controls::ListView::MouseMove, this, &frmPotreros::lvwAnimales_MouseMove);
    connect(lvwAnimales, &controls::ListView::OLEStartDrag, this, &frmPotreros::lvwAnimales_OLEStartDrag);
    connect(lvwAnimales, &controls::ListView::OLESetData, this, &frmPotreros::lvwAnimales_OLESetData);
}

void frmPotreros::Form_Load()
{
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    if (!t.paso(1, [&] { gPotreroBehaviour = basFactories::ObtenerPotreroBehaviour(this); }))
        return;
    if (!t.paso(2, [&] {
            if (gTipoDispositivo == 2)
                for (QWidget* lista : {static_cast<QWidget*>(lvwPotreros), static_cast<QWidget*>(lvwAnimales)}) {
                    QFont f = lista->font();
                    f.setPointSize(12);
                    lista->setFont(f);
                }
        }))
        return;
    if (!t.paso(3, [&] {
            itemFichaAnimal.clear();
            dtFecha->setValue(Variant(Fecha::hoy()));
        }))
        return;
    if (!t.paso(4, [&] { CargarIconos(); }) || !t.paso(5, [&] { CargarPotreros(); }))
        return;
    if (!t.paso(6, [&] {
            if (tvwGalpones->topLevelItemCount() == 0)
                return;
            const QString primera = controls::TreeView::Key(tvwGalpones->topLevelItem(0));
            tvwGalpones->setSelectedItem(primera);
            m_IDPotreroActual = ClavesInstalacion::IdDePotrero(primera);
            CargarAnimales(m_IDPotreroActual);
        }))
        return;
    t.paso(7, [&] { basDatos::CargarURLMultifinca(); });
}

void frmPotreros::CargarAnimales(int32_t idPotrero)
{
    Trampa t(QStringLiteral("CargarAnimales"), Objeto);
    t.paso(1, [&] {
        lblTotalAnimales->setText(QStringLiteral("0"));
        CargarLvwAnimales(false, idPotrero);
    });
}

void frmPotreros::CargarLvwAnimales(bool bIncluidos, int32_t potrero)
{
    if (!gPotreroBehaviour)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
    gPotreroBehaviour->CargarPotrero(bIncluidos, potrero);
}

void frmPotreros::PopupMenu(IMenuInstalaciones* host, const QString& menu, const QString& clave, const QString& texto)
{
    if (host)
        host->PopupMenu(*this, menu, clave, texto, QCursor::pos());
}

QString frmPotreros::claveNodoSeleccionado() const
{
    return tvwGalpones->SelectedItem();
}

QString frmPotreros::textoNodoSeleccionado() const
{
    const QString clave = tvwGalpones->SelectedItem();
    return clave.isEmpty() ? QString() : tvwGalpones->Text(clave);
}

QDate frmPotreros::fechaPotreros() const
{
    return dtFecha->Value().toDate().date();
}

void frmPotreros::Transferencia(QString& /*rutaDestino*/) {}

void frmPotreros::setPunteroEspera(bool espera)
{
    if (espera)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void frmPotreros::closeEvent(QCloseEvent* evento)
{
    const int respuesta = dialogs::MsgBox(
        QStringLiteral("Está seguro de que desea cerrar la finca actual ?\n\nSugerencia:  Para ocultar la ventana y "
                       "continuar en la finca, elija \"Minimizar\""),
        dialogs::vbOKCancel | dialogs::vbQuestion, QStringLiteral("Cerrar Finca Actual"));
    if (respuesta != dialogs::vbOK) {
        evento->ignore();
        return;
    }
    Trampa t("Form_Unload", Objeto);
    t.paso(1, [&] { ConexionFinca::cerrar(); });
    t.paso(2, [&] { basFunciones::fnCerrarTodosFormularios(); });
    emit fincaCerrada();
    evento->accept();
}
