#include "common/frmFechas.h"

#include "common/CalculadoraFechas.h"
#include "common/CentrarVentana.h"
#include "common/TextoNumerico.h"
#include "data/Trampa.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/core/Fecha.h"

#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char* Objeto = "frmFechas";

void fila(QFormLayout* capa, const QString& etiqueta, QWidget* control)
{
    capa->addRow(new QLabel(etiqueta), control);
}

} // namespace

frmFechas::frmFechas(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmFechas");
    setWindowTitle(QStringLiteral("Calculadora de Fechas"));
    setModal(false);

    dpFecha = selectorFecha("dpFecha");
    txtRestar = cajaDias("txtRestar");
    txtSumar = cajaDias("txtSumar");
    dpFechaAnt = selectorFecha("dpFechaAnt");
    dpFechaPos = selectorFecha("dpFechaPos");
    dpFechaInicial = selectorFecha("dpFechaInicial");
    dpFechaFinal = selectorFecha("dpFechaFinal");
    txtDias = cajaDias("txtDias");
    dpFechaServ = selectorFecha("dpFechaServ");
    txtDiasGest = cajaDias("txtDiasGest");
    dpPartoEsp = selectorFecha("dpPartoEsp");
    dpPartoEsp2 = selectorFecha("dpPartoEsp2");
    txtDiasGest2 = cajaDias("txtDiasGest2");
    dpFechaServ2 = selectorFecha("dpFechaServ2");

    auto* f1 = controls::nombrado<QGroupBox>("Frame1", QStringLiteral("Restar y Sumar a Fechas"), this);
    auto* c1 = new QFormLayout(f1);
    fila(c1, QStringLiteral("Fecha"), dpFecha);
    fila(c1, QStringLiteral("Restar"), txtRestar);
    fila(c1, QStringLiteral("Sumar"), txtSumar);
    fila(c1, QStringLiteral("Fecha Anterior"), dpFechaAnt);
    fila(c1, QStringLiteral("Fecha Posterior"), dpFechaPos);

    auto* f2 = controls::nombrado<QGroupBox>("Frame2", QStringLiteral("Diferencia entre Fechas"), this);
    auto* c2 = new QFormLayout(f2);
    fila(c2, QStringLiteral("Fecha Inicial"), dpFechaInicial);
    fila(c2, QStringLiteral("Fecha Final"), dpFechaFinal);
    fila(c2, QStringLiteral("Días"), txtDias);

    auto* f3 = controls::nombrado<QGroupBox>("Frame3", QStringLiteral("Cálculo de Parto"), this);
    auto* c3 = new QFormLayout(f3);
    fila(c3, QStringLiteral("Fecha Servicio"), dpFechaServ);
    fila(c3, QStringLiteral("Días de Gestación"), txtDiasGest);
    fila(c3, QStringLiteral("Parto Esperado"), dpPartoEsp);

    auto* f4 = controls::nombrado<QGroupBox>("Frame4", QStringLiteral("Cálculo de Servicio"), this);
    auto* c4 = new QFormLayout(f4);
    fila(c4, QStringLiteral("Fecha de Parto"), dpPartoEsp2);
    fila(c4, QStringLiteral("Días de Gestación"), txtDiasGest2);
    fila(c4, QStringLiteral("Cálculo Servicio"), dpFechaServ2);

    auto* calcular = new QPushButton(QStringLiteral("&Calcular"), this);
    calcular->setObjectName("cmdCalcular");
    connect(calcular, &QPushButton::clicked, this, &frmFechas::cmdCalcular_Click);

    auto* capa = new QGridLayout(this);
    capa->addWidget(f1, 0, 0);
    capa->addWidget(f2, 0, 1);
    capa->addWidget(f3, 1, 0);
    capa->addWidget(f4, 1, 1);
    capa->addWidget(calcular, 2, 1, Qt::AlignRight);
}

QDateEdit* frmFechas::selectorFecha(const char* nombre)
{
    auto* d = controls::nombrado<QDateEdit>(nombre, this);
    d->setCalendarPopup(true);
    d->setDisplayFormat("dd/MM/yyyy");
    d->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    return d;
}

QLineEdit* frmFechas::cajaDias(const char* nombre)
{
    QLineEdit* t = controls::caja(nombre, this);
    t->installEventFilter(this);
    return t;
}

void frmFechas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_cargada) {
        m_cargada = true;
        Form_Load();
    }
}

void frmFechas::Form_Load()
{
    Trampa t("Form_Load", Objeto);
    if (!t.paso(0, [&] { CentrarVentana::centrar(this); }))
        return;
    if (!t.paso(0, [&] {
            const QString dias = CalculadoraFechas::diasGestacion();
            txtDiasGest->setText(dias);
            txtDiasGest2->setText(dias);
        }))
        return;
    t.paso(0, [&] {
        const QDate hoy = Fecha::hoy().date();
        for (QDateEdit* d : {dpFecha, dpFechaAnt, dpFechaPos, dpFechaInicial, dpFechaFinal, dpFechaServ, dpPartoEsp,
                             dpPartoEsp2, dpFechaServ2})
            d->setDate(hoy);
    });
}

void frmFechas::cmdCalcular_Click()
{
    Trampa t("cmdCalcular_Click", Objeto);
    // Five independent results: after an "ignore" the next one is still computed.
    if (!t.paso(0, [&] { dpFechaAnt->setDate(CalculadoraFechas::moverDias(dpFecha->date(), txtRestar->text(), -1)); }))
        return;
    if (!t.paso(0, [&] { dpFechaPos->setDate(CalculadoraFechas::moverDias(dpFecha->date(), txtSumar->text(), 1)); }))
        return;
    if (!t.paso(0, [&] {
            txtDias->setText(QString::number(CalculadoraFechas::diasEntre(dpFechaInicial->date(), dpFechaFinal->date())));
        }))
        return;
    if (!t.paso(0, [&] { dpPartoEsp->setDate(CalculadoraFechas::moverDias(dpFechaServ->date(), txtDiasGest->text(), 1)); }))
        return;
    t.paso(0, [&] { dpFechaServ2->setDate(CalculadoraFechas::moverDias(dpPartoEsp2->date(), txtDiasGest2->text(), -1)); });
}

void frmFechas::alSalirDeCaja(QLineEdit* caja)
{
    Trampa t(caja->objectName() + "_LostFocus", Objeto);
    t.paso(0, [&] {
        if (!caja->text().isEmpty() && !TextoNumerico::esNumerico(caja->text()))
            caja->setText(QString());
    });
}

bool frmFechas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (auto* caja = qobject_cast<QLineEdit*>(objeto))
            alSalirDeCaja(caja);
    }
    return QDialog::eventFilter(objeto, evento);
}
