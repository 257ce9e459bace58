#include "animals/frmGenetica.h"

#include "common/basDisenoVentanas.h"
#include "common/TextoNumerico.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListBox.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"
#include "reports/PeriodoInforme.h"
#include "reports/SeleccionRazaInforme.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <limits>

namespace {

const QString Fin = QStringLiteral("\r\n");
constexpr int MaximoIntervalos = 11;
constexpr int MaximoSecundarias = 3;

QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    return new QLabel(texto, padre);
}

// The text as a 16-bit number, halves to even; 6 (overflow) outside the range.
short entero16(const QString& texto)
{
    const int64_t v = Variant(texto).toLong();
    if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
        throw ErrorEjecucion(NumError::Desbordamiento, QStringLiteral("Desbordamiento"));
    return static_cast<short>(v);
}

} // namespace

frmGenetica::frmGenetica(QWidget* parent)
    : frmGenetica({QStringLiteral("frmGenetica"), QStringLiteral("Datos Grados de Pureza"), QStringLiteral("10"), true, false},
                  parent)
{
}

frmGenetica::frmGenetica(const Variante& variante, QWidget* parent) : QDialog(parent), m_intervalos(variante.intervalos)
{
    setObjectName(variante.objeto);
    setWindowTitle(variante.titulo);

    m_cboRazaPrincipal = new controls::ComboBox(this);
    m_cboRazaPrincipal->setObjectName(QStringLiteral("cboRazaPrincipal"));
    m_cboRazaPrincipal->setEditable(false);
    m_lstRazaSec = new controls::ListBox(this);
    m_lstRazaSec->setObjectName(QStringLiteral("lstRazaSec"));
    if (variante.casillas) {
        m_lstRazaSec->setCasillas(true);
        connect(m_lstRazaSec, &controls::ListBox::ItemCheck, this, [this](int i) { lstRazaSec_Click(i); });
    } else {
        m_lstRazaSec->setMultiSelect(1);
        connect(m_lstRazaSec, &QListWidget::itemSelectionChanged, this, [this] { lstRazaSec_Click(); });
    }
    m_dpProyeccion = new controls::DatePicker(this);
    m_dpProyeccion->setObjectName(QStringLiteral("DPProyeccion"));
    m_dpInicial = new controls::DatePicker(this);
    m_dpInicial->setObjectName(QStringLiteral("DPInicial"));
    m_txtNumCol = new QLineEdit(this);
    m_txtNumCol->setObjectName(QStringLiteral("txtNumCol"));
    m_chkFiltro = new QCheckBox(QStringLiteral("Ver Filtro"), this);
    m_chkFiltro->setObjectName(QStringLiteral("chkFiltro"));
    if (!variante.conCasillaFiltro) {
        m_chkFiltro->setChecked(true);
        m_chkFiltro->setVisible(false);
    }

    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(aceptar, &QPushButton::clicked, this, &frmGenetica::cmdAceptar_Click);
    connect(cancelar, &QPushButton::clicked, this, &frmGenetica::cmdCancelar_Click);

    auto* rejilla = new QGridLayout();
    rejilla->addWidget(etiqueta(QStringLiteral("Raza"), this), 0, 0);
    rejilla->addWidget(m_cboRazaPrincipal, 0, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("Razas Secundarias"), this), 1, 0);
    rejilla->addWidget(m_lstRazaSec, 1, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("Fecha Proyección"), this), 2, 0);
    rejilla->addWidget(m_dpProyeccion, 2, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("Fecha Inicial para movimientos"), this), 3, 0);
    rejilla->addWidget(m_dpInicial, 3, 1);
    rejilla->addWidget(etiqueta(QStringLiteral("No de Intervalos"), this), 4, 0);
    rejilla->addWidget(m_txtNumCol, 4, 1);
    rejilla->addWidget(m_chkFiltro, 5, 1);
    auto* botones = new QHBoxLayout();
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(rejilla);
    capa->addLayout(botones);
}

void frmGenetica::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        Form_Load();
}

void frmGenetica::Form_Load()
{
    Trampa t(QStringLiteral("Form_Load"), objectName());
    t.setPaso(m_paso);
    if (!t.paso([&] { basFunciones::CentrarFormulario(this); }))
        return;
    cargarCboRazas();
    cargarLstRazasSec();
    t.paso([&] {
        m_dpProyeccion->setValue(Fecha::hoy());
        m_dpInicial->setValue(Fecha::hoy().addDays(-365));
        m_txtNumCol->setText(m_intervalos);
    });
}

void frmGenetica::cargarCboRazas()
{
    m_cboRazaPrincipal->Clear();
    Trampa t(QStringLiteral("cargarCboRazas"), objectName());
    t.setPaso(m_paso);
    t.paso([&] {
        auto rs = ConexionesAbiertas::ado().abrirRecordset(QStringLiteral("SELECT IDRaza, Nombre FROM Razas"));
        for (; !rs->Eof(); rs->MoveNext()) {
            m_cboRazaPrincipal->AddItem(rs->valor(1).toString());
            m_cboRazaPrincipal->setItemData(m_cboRazaPrincipal->NewIndex(), rs->valor(0).toInt32());
        }
        rs->Close();
    });
}

void frmGenetica::cargarLstRazasSec()
{
    const QSignalBlocker bloqueo(m_lstRazaSec);
    m_lstRazaSec->Clear();
    Trampa t(QStringLiteral("cargarLstRazasSec"), objectName());
    t.setPaso(m_paso);
    t.paso([&] {
        auto rs = ConexionesAbiertas::ado().abrirRecordset(QStringLiteral("SELECT IDRaza, Nombre FROM Razas"));
        for (; !rs->Eof(); rs->MoveNext()) {
            m_lstRazaSec->AddItem(rs->valor(1).toString());
            m_lstRazaSec->setItemData(m_lstRazaSec->NewIndex(), rs->valor(0).toInt32());
        }
        rs->Close();
    });
}

void frmGenetica::lstRazaSec_Click(int clicada)
{
    if (m_lstRazaSec->SelCount() <= MaximoSecundarias)
        return;
    dialogs::MsgBox(QStringLiteral("No puede seleccionar más de tres razas en ésta lista."), dialogs::vbInformation,
                    QStringLiteral("Aviso Hatoris"));
    // Without the entry told, the entry just clicked is the current one.
    if (clicada < 0)
        clicada = m_lstRazaSec->currentRow();
    if (clicada >= 0)
        m_lstRazaSec->setSelected(clicada, false);
}

QString frmGenetica::ValidarCampos()
{
    QString lineas;
    m_paso = 1;
    m_paso = 2;
    const QDate hoy = Fecha::hoy().date();
    const QDate proyeccion = m_dpProyeccion->Value().toDate().date();
    const QDate inicial = m_dpInicial->Value().toDate().date();
    if (proyeccion > hoy || inicial > hoy)
        lineas += QStringLiteral("- Las fechas no pueden ser superiores a la fecha actual") + Fin;
    m_paso = 3;
    if (proyeccion < inicial)
        lineas += QStringLiteral("- Las fechas inicial no puede ser superior a la de proyección") + Fin;
    m_paso = 4;
    if (m_cboRazaPrincipal->currentText().isEmpty())
        lineas += QStringLiteral("- Debe seleccionar una raza principal") + Fin;
    const QString intervalos = m_txtNumCol->text();
    if (intervalos.isEmpty() || !TextoNumerico::esNumerico(intervalos) || Variant(intervalos).toDouble() > MaximoIntervalos) {
        lineas += QStringLiteral("- Debe ingresar un valor numérico no mayor a 11 en Nº de Intervalos") + Fin;
        m_txtNumCol->setText(QString::number(MaximoIntervalos));
    }
    m_paso = 5;
    return lineas;
}

void frmGenetica::cmdAceptar_Click()
{
    const QString errores = ValidarCampos();
    if (!errores.isEmpty()) {
        dialogs::MsgBox(QStringLiteral("Errores en los siguientes campos:") + Fin + errores, dialogs::vbInformation,
                        QStringLiteral("Error en Datos"));
        return;
    }
    Trampa t(QStringLiteral("cmdAceptar_Click"), objectName());
    t.setPaso(m_paso);
    if (!t.paso([] { gPeriodicidad = 1; }) || !t.paso([&] { gNumeroPeriodos = entero16(m_txtNumCol->text()); }))
        return;
    if (!t.paso([&] {
            const int32_t id = m_cboRazaPrincipal->ItemData(m_cboRazaPrincipal->ListIndex());
            gIDRazaSeleccionada = id;
            gCondicionRaza = SeleccionRazaInforme::CondicionRaza(id);
        }))
        return;
    gCondicionRazaAdicional.clear();
    gListaToros.clear();
    if (!t.paso([&] {
            gFechaFinalPeriodo = Fecha::crear(m_dpProyeccion->Value().toDate().date());
            gFechaInicialPeriodo = Fecha::crear(m_dpInicial->Value().toDate().date());
        }))
        return;
    for (int i = 0; i < m_lstRazaSec->ListCount(); ++i) {
        if (!m_lstRazaSec->Selected(i))
            continue;
        const int32_t id = m_lstRazaSec->ItemData(i);
        gListaToros += QStringLiteral(", ") + QString::number(id);
        gCondicionRazaAdicional += QStringLiteral(" AND ") + SeleccionRazaInforme::CondicionRaza(id);
    }
    bResponse = true;
    gUnidadPeriodo = QStringLiteral("m");
    gAplicarFiltro = m_chkFiltro->checkState() != Qt::Unchecked;
    QDialog::accept();
}

void frmGenetica::cmdCancelar_Click()
{
    reject();
}

void frmGenetica::reject()
{
    // Closing by the title bar is a cancel too: it must not read as an earlier acceptance.
    bResponse = false;
    QDialog::reject();
}
