#include "installations/frmLaboresFiltro.h"

#include "common/basCombos.h"
#include "common/basDisenoVentanas.h"
#include "data/Trampa.h"
#include "listings/CFechasListados.h"
#include "listings/VariablesListado.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListBox.h"
#include "platform/core/Fecha.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

const QString Objeto = QStringLiteral("frmLaboresFiltro");

controls::ListBox* lista(const char* nombre, QWidget* padre)
{
    auto* l = controls::nombrado<controls::ListBox>(QString::fromLatin1(nombre), padre);
    l->setMultiSelect(2);
    return l;
}

// The ids of the chosen entries, each between single quotes, joined by a comma and a space.
QString idsElegidos(const controls::ListBox& l)
{
    QStringList ids;
    for (int i = 0; i < l.ListCount(); ++i)
        if (l.Selected(i))
            ids << QStringLiteral("'%1'").arg(l.ItemData(i));
    return ids.join(QStringLiteral(", "));
}

} // namespace

frmLaboresFiltro::frmLaboresFiltro(QWidget* padre) : QDialog(padre)
{
    using controls::etiqueta;
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Filtro labores en instalaciones"));
    lstPotreros = lista("lstPotreros", this);
    lstEventos = lista("lstEventos", this);
    DPInicial = new controls::DatePicker(this);
    DPInicial->setObjectName(QStringLiteral("DPInicial"));
    DPProyeccion = new controls::DatePicker(this);
    DPProyeccion->setObjectName(QStringLiteral("DPProyeccion"));
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Image1"));
    imagen->setPixmap(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(imagen, 0, 0, 2, 1, Qt::AlignTop);
    rejilla->addWidget(etiqueta("lblInicial", QStringLiteral("Fecha Inicial Intervalo"), this), 0, 1);
    rejilla->addWidget(DPInicial, 1, 1);
    rejilla->addWidget(etiqueta("lblFinal", QStringLiteral("Fecha Fin Intervalo"), this), 0, 2);
    rejilla->addWidget(DPProyeccion, 1, 2);
    rejilla->addWidget(etiqueta("lblPotreros", QStringLiteral("Potreros"), this), 2, 1);
    rejilla->addWidget(etiqueta("lblEventos", QStringLiteral("Eventos"), this), 2, 2);
    rejilla->addWidget(lstPotreros, 3, 1);
    rejilla->addWidget(lstEventos, 3, 2);
    auto* botones = new QHBoxLayout();
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    rejilla->addLayout(botones, 4, 0, 1, 3);
    rejilla->setRowStretch(3, 1);
    resize(560, 380);

    connect(aceptar, &QPushButton::clicked, this, &frmLaboresFiltro::cmdAceptar_Click);
    connect(cancelar, &QPushButton::clicked, this, &frmLaboresFiltro::cmdCancelar_Click);
}

void frmLaboresFiltro::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_cargada) {
        m_cargada = true;
        Form_Load(Fecha::hoy().date());
    }
}

void frmLaboresFiltro::Form_Load(const QDate& hoy)
{
    m_cargada = true;
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    if (!t.paso(1, [&] { basFunciones::CentrarFormulario(this); }))
        return;
    if (!t.paso(2, [&] {
            DPInicial->setValue(Variant(Fecha::crear(hoy)));
            DPProyeccion->setValue(Variant(Fecha::crear(hoy.addMonths(1))));
        }))
        return;
    if (!t.paso(3, [&] {
            basFunciones::CargarComboGral(*lstPotreros, QStringLiteral("Potreros"), QStringLiteral("IDNombreCompuesto"),
                                          QStringLiteral("IDPotrero"), QStringLiteral("IDNombreCompuesto"), false,
                                          QStringLiteral("Activo <> 0"));
        }))
        return;
    t.paso(4, [&] {
        basFunciones::CargarComboGral(*lstEventos, QStringLiteral("ListaLabores"), QStringLiteral("Descripcion"),
                                      QStringLiteral("IDLabor"), QStringLiteral("Descripcion"), false, QStringLiteral("1"));
    });
}

void frmLaboresFiltro::cmdAceptar_Click()
{
    Trampa t(QStringLiteral("cmdAceptar_Click"), Objeto);
    sIdPotreros.clear();
    sIdLabores.clear();
    if (!t.paso(1, [&] {
            const QDateTime fin = DPProyeccion->Value().toDate();
            CFechasListados::Instancia().Init(DPInicial->Value().toDate(), fin, fin);
        }))
        return;
    if (!t.paso(2, [&] {
            sIdPotreros = idsElegidos(*lstPotreros);
            sIdLabores = idsElegidos(*lstEventos);
        }))
        return;
    // Hidden, not unloaded: the engine reads the choices.
    QDialog::accept();
}

void frmLaboresFiltro::cmdCancelar_Click()
{
    gCancelado = true;
    QDialog::reject();
}

void frmLaboresFiltro::reject()
{
    // The close box and Escape are "Cancelar": the engine must not take them for an empty choice.
    cmdCancelar_Click();
}
