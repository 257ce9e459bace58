#include "listings/VentanaPeriodoListado.h"

#include "data/Trampa.h"
#include "platform/controls/ControlesNombrados.h"
#include "listings/VariablesListado.h"
#include "platform/controls/DatePicker.h"
#include "platform/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using namespace controls;

namespace {

controls::DatePicker* selector(const char* nombre, QWidget* padre)
{
    auto* s = new controls::DatePicker(padre);
    s->setObjectName(QString::fromLatin1(nombre));
    s->setFormat(QStringLiteral("dd/MMM/yyyy"));
    return s;
}

void mensajeFechas()
{
    dialogs::MsgBox(QStringLiteral("Ingrese fechas válidas para los\nlímites del intervalo de proyección"),
                    dialogs::vbOKOnly | dialogs::vbCritical, QStringLiteral("Fechas Inconsistentes"));
}

} // namespace

VentanaPeriodoListado::VentanaPeriodoListado(const QString& nombre, QWidget* padre) : QDialog(padre)
{
    setObjectName(nombre);
    setWindowTitle(QStringLiteral("Período de proyección"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblExplica = etiqueta("lblExplica", QStringLiteral("Intervalo o fecha de proyección:"), this);
    QFont negrita = lblExplica->font();
    negrita.setBold(true);
    lblExplica->setFont(negrita);
    Label1 = etiqueta("Label1",
                      QStringLiteral("Todos los datos de un listado se calculan teniendo en cuenta  el  intervalo o "
                                     "fecha de proyección."),
                      this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Image1 = etiqueta("Image1", QString(), this);
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    lblPrimera = etiqueta("lblPrimera", QStringLiteral("Inicio del intervalo:"), this);
    Fecha1 = selector("Fecha1", this);
    lblSegunda = etiqueta("lblSegunda", QStringLiteral("Fín del intervalo:"), this);
    Fecha2 = selector("Fecha2", this);
    lblTercera = etiqueta("lblTercera", QStringLiteral("Fecha de proyección:"), this);
    Fecha3 = selector("Fecha3", this);
    chkFiltro = casilla("chkFiltro", QStringLiteral("&Ver Filtro"), this);
    chkIdentAlterna = casilla("chkIdentAlterna", QStringLiteral("Identif. Alterna"), this);
    chkExcel = casilla("chkExcel", QStringLiteral("Excel"), this);
    chkExcel->setVisible(false);
    cmdIntervalo = boton("cmdIntervalo", QStringLiteral("Definir Intervalo..."), this);
    cmdAceptar = boton("cmdAceptar", QStringLiteral("&Aceptar"), this);
    cmdAceptar->setDefault(true);
    cmdCancelar = boton("cmdCancelar", QStringLiteral("&Cancelar"), this);

    // The pickers in the middle under their labels (the projection date where the start would
    // be), the option boxes one under the other at the right, the buttons side by side below.
    auto* fechas = new QVBoxLayout();
    for (QWidget* w : std::initializer_list<QWidget*>{lblTercera, Fecha3, lblPrimera, Fecha1, lblSegunda, Fecha2})
        fechas->addWidget(w);
    fechas->addWidget(cmdIntervalo, 0, Qt::AlignLeft);
    fechas->addStretch(1);
    auto* opciones = new QVBoxLayout();
    for (QWidget* w : std::initializer_list<QWidget*>{chkFiltro, chkIdentAlterna, chkExcel})
        opciones->addWidget(w);
    opciones->addStretch(1);
    auto* centro = new QGridLayout();
    centro->addWidget(Image1, 0, 0, Qt::AlignTop);
    centro->addLayout(fechas, 0, 1);
    centro->addLayout(opciones, 0, 2);
    centro->setColumnStretch(1, 1);
    centro->setHorizontalSpacing(16);
    auto* botones = new QHBoxLayout();
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    botones->addStretch(1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblExplica);
    capa->addWidget(Label1);
    capa->addLayout(centro, 1);
    capa->addLayout(botones);
    capa->setSizeConstraint(QLayout::SetFixedSize);
    Label1->setMinimumWidth(380);

    connect(cmdIntervalo, &QPushButton::clicked, this, &VentanaPeriodoListado::cmdIntervalo_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &VentanaPeriodoListado::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &VentanaPeriodoListado::cmdCancelar_Click);
}

void VentanaPeriodoListado::soloProyeccion()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblPrimera, Fecha1, lblSegunda, Fecha2, cmdIntervalo})
        w->setVisible(false);
}

void VentanaPeriodoListado::soloIntervalo()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmdIntervalo, lblTercera, Fecha3})
        w->setVisible(false);
}

void VentanaPeriodoListado::cmdIntervalo_Click()
{
    Trampa t(QStringLiteral("cmdIntervalo_Click"), objectName());
    t.paso(1, [&] {
        cmdIntervalo->setVisible(false);
        for (QWidget* w : std::initializer_list<QWidget*>{lblPrimera, Fecha1, lblSegunda, Fecha2})
            w->setVisible(true);
    });
}

bool VentanaPeriodoListado::intervaloIncompleto()
{
    const bool mostrado = !Fecha1->isHidden() || !Fecha2->isHidden();
    if (!mostrado || (Fecha1->date().isValid() && Fecha2->date().isValid()))
        return false;
    mensajeFechas();
    return true;
}

void VentanaPeriodoListado::ponerOpciones()
{
    // The boxes count whether shown or hidden: a caller may tick a hidden one.
    gFiltroListado = chkFiltro->isChecked();
    if (!gFiltroListado)
        gTituloListado.clear();
    gVerIdentAlterna = chkIdentAlterna->isChecked();
    gFormatoExcel = chkExcel->isChecked();
}

void VentanaPeriodoListado::cmdAceptar_Click()
{
    Trampa t(QStringLiteral("cmdAceptar_Click"), objectName());
    // A value that is no date ends the acceptance with the same message as an empty one.
    t.atender(13, [] { mensajeFechas(); });
    QCoreApplication::processEvents();
    bool incompleto = false;
    if (!t.paso(1, [&] { incompleto = intervaloIncompleto(); }) || incompleto)
        return;
    if (!t.paso(2, [&] { guardarPeriodo(); }))
        return;
    if (!t.paso(3, [&] { ponerOpciones(); }))
        return;
    t.paso(4, [&] { terminarAceptar(); });
    QCoreApplication::processEvents();
}

void VentanaPeriodoListado::cmdCancelar_Click()
{
    Trampa t(QStringLiteral("cmdCancelar_Click"), objectName());
    t.paso(1, [&] {
        gCancelado = true;
        done(QDialog::Rejected);
    });
}

void VentanaPeriodoListado::reject()
{
    // Escape and the close box are "Cancelar": closing must never read as an acceptance of the
    // period and options of an earlier listing.
    cmdCancelar_Click();
}
