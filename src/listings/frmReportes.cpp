#include "listings/frmReportes.h"

#include "data/Trampa.h"
#include "listings/CajasComparacion.h"
#include "platform/controls/ControlesNombrados.h"
#include "listings/ListaCriterios.h"
#include "listings/SeleccionCriterios.h"
#include "listings/TablaFiltro.h"
#include "listings/VariablesListado.h"
#include "listings/basReportes.h"
#include "platform/controls/CheckListBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace controls;

int frmReportes::m_TipoConexionActual = 0;

namespace {

const QString Objeto = QStringLiteral("frmReportes");

} // namespace

frmReportes::frmReportes(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Informes"));

    pasos = new QStackedWidget(this);
    pasos->setObjectName(QStringLiteral("pasos"));
    construirPaso2();
    construirPaso5();

    chkInvertirSeleccion = casilla("chkInvertirSeleccion", QString(), this);
    auto* etiquetaInvertir = etiqueta("lblInvertirSeleccion", QStringLiteral("Invertir Selección"), this);
    etiquetaInvertir->setBuddy(chkInvertirSeleccion);
    cmdCancel = boton("cmdCancel", QStringLiteral("Cancelar"), this);
    cmdPrev = boton("cmdPrev", QStringLiteral("< Anterior"), this);
    cmdNext = boton("cmdNext", QStringLiteral("Siguiente >"), this);
    cmdTerminar = boton("cmdTerminar", QStringLiteral("Terminar"), this);
    cmdPrev->setEnabled(false);

    auto* pie = new QHBoxLayout();
    pie->addWidget(chkInvertirSeleccion);
    pie->addWidget(etiquetaInvertir);
    pie->addStretch(1);
    for (QPushButton* b : {cmdCancel, cmdPrev, cmdNext, cmdTerminar})
        pie->addWidget(b);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(pasos, 1);
    capa->addLayout(pie);
    resize(680, 560);

    connect(cmdNext, &QPushButton::clicked, this, &frmReportes::cmdNext_Click);
    connect(cmdPrev, &QPushButton::clicked, this, &frmReportes::cmdPrev_Click);
    connect(cmdTerminar, &QPushButton::clicked, this, &frmReportes::cmdTerminar_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmReportes::cmdCancel_Click);
    connect(chkGuardar, &QCheckBox::clicked, this, &frmReportes::chkGuardar_Click);
    connect(chkInvertirSeleccion, &QCheckBox::clicked, this, &frmReportes::chkInvertirSeleccion_Click);
    connect(tabSubSistema, &controls::TabStrip::Click, this, &frmReportes::tabSubSistema_Click);
    connect(tabCualitativos, &controls::TabStrip::Click, this, &frmReportes::tabCualitativos_Click);
}

frmReportes::~frmReportes()
{
    if (!m_cerrada && m_cargada)
        Form_Unload();
}

void frmReportes::construirPaso2()
{
    picPaso2 = new QWidget(pasos);
    picPaso2->setObjectName(QStringLiteral("picPaso"));
    picPaso2->setProperty("Index", 2);
    tabSubSistema = new controls::TabStrip(picPaso2);
    tabSubSistema->setObjectName(QStringLiteral("tabSubSistema"));
    tabSubSistema->setExpanding(false);
    const std::pair<const char*, const char*> subsistemas[] = {{"Praderas", "Instalaciones"},
                                                               {"Alimento", "Alimento"},
                                                               {"Poblacion", "Población"},
                                                               {"Produccion", "Producción"},
                                                               {"OrigenDestino", "OrigenDestino"}};
    for (const auto& [clave, titulo] : subsistemas)
        tabSubSistema->TabsAdd(QString::fromUtf8(clave), QString::fromUtf8(titulo));

    frmCualitativos = new QGroupBox(QStringLiteral("Criterios cualitativos"), picPaso2);
    frmCualitativos->setObjectName(QStringLiteral("frmCualitativos"));
    tabCualitativos = new controls::TabStrip(frmCualitativos);
    tabCualitativos->setObjectName(QStringLiteral("tabCualitativos"));
    tabCualitativos->setExpanding(false);
    tabCualitativos->TabsAdd(QString(), QString());
    lstIncluir = new controls::CheckListBox(frmCualitativos);
    lstIncluir->setObjectName(QStringLiteral("lstIncluir"));
    m_lista = new ListaCriterios(lstIncluir, this);
    auto* cualitativos = new QVBoxLayout(frmCualitativos);
    cualitativos->addWidget(tabCualitativos);
    cualitativos->addWidget(lstIncluir, 1);

    Frame4 = new QGroupBox(QStringLiteral("Criterios cuantitativos"), picPaso2);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* nota = etiqueta("lblNotaCuantitativos",
                          QStringLiteral("Los criterios cuantitativos determinan un rango de valores para el parámetro."),
                          Frame4);
    nota->setWordWrap(true);
    panelesCuantitativos = new QStackedWidget(Frame4);
    PicPoblacion = construirPanel("PicPoblacion", QStringLiteral("PicPoblacion"));
    PicProduccion = construirPanel("PicProduccion", QStringLiteral("PicProduccion"));
    picAlimento = construirPanel("picAlimento", QStringLiteral("picAlimento"));
    picITH = construirPanel("picITH", QStringLiteral("picITH"));
    auto* cuantitativos = new QVBoxLayout(Frame4);
    cuantitativos->addWidget(nota);
    cuantitativos->addWidget(panelesCuantitativos);

    auto* capa = new QVBoxLayout(picPaso2);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(tabSubSistema);
    capa->addWidget(frmCualitativos, 1);
    capa->addWidget(Frame4);
    pasos->addWidget(picPaso2);
}

void frmReportes::construirPaso5()
{
    picPaso5 = new QWidget(pasos);
    picPaso5->setObjectName(QStringLiteral("picPaso"));
    picPaso5->setProperty("Index", 5);
    chkGuardar = casilla("chkGuardar", QStringLiteral("Deseo colocarle nombre al listado"), picPaso5);
    txtNombre = caja("txtNombre", picPaso5);
    txtNombre->setEnabled(false);
    auto* fila = new QHBoxLayout();
    fila->addWidget(etiqueta("lblNombre", QStringLiteral("Nombre :"), picPaso5));
    fila->addWidget(txtNombre, 1);
    auto* capa = new QVBoxLayout(picPaso5);
    capa->addWidget(chkGuardar);
    capa->addLayout(fila);
    capa->addStretch(1);
    pasos->addWidget(picPaso5);
}

void frmReportes::irAPaso(int paso)
{
    m_paso = paso;
    pasos->setCurrentWidget(paso == 5 ? picPaso5 : picPaso2);
    cmdPrev->setEnabled(paso == 5);
    cmdNext->setEnabled(paso != 5);
}

void frmReportes::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_cargada)
        Form_Load();
}

void frmReportes::Form_Load()
{
    m_cargada = true;
    m_cerrada = false;
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    // Missing tables and objects are passed over here: the lists and boxes then stay empty.
    for (int n : {3376, 3420, 91, 3371, 3265, 3078})
        t.atender(n, [] {});
    gInvertirSeleccion = false;
    chkInvertirSeleccion->setChecked(false);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->availableGeometry();
        move(r.x() + r.width() / 2 - width() / 2, r.y() + r.height() / 10);
    }
    mostrarPanel(PicPoblacion);
    t.paso(1, [&] { basReportes::ConfigurarFiltro(bCargarFiltro, bGuardarFiltro, lIDFiltroPersonalizado); });
    irAPaso(2);
    t.paso(2, [&] { tabSubSistema->setSelectedIndex(0); });
    t.paso(3, [&] { SeleccionadosCuantitativos(); });
}

void frmReportes::cmdNext_Click()
{
    irAPaso(5);
}

void frmReportes::cmdPrev_Click()
{
    irAPaso(2);
}

void frmReportes::chkGuardar_Click()
{
    txtNombre->setEnabled(chkGuardar->isChecked());
}

void frmReportes::chkInvertirSeleccion_Click()
{
    gInvertirSeleccion = !gInvertirSeleccion;
}

void frmReportes::cmdTerminar_Click()
{
    Trampa t(QStringLiteral("cmdTerminar_Click"), Objeto);
    t.atender(3420, [] {});
    if (chkGuardar->isChecked()) {
        if (txtNombre->text().trimmed().isEmpty()) {
            dialogs::MsgBox(QStringLiteral("Debe asociarle un nombre al listado"), dialogs::vbOKOnly);
            return;
        }
        gTituloListado = txtNombre->text();
    } else {
        gTituloListado.clear();
    }
    hide();
    // A step left ends the finish; the wizard still closes, and `Filtro` is emptied.
    t.paso(1, [&] { AgregarCuantitativos(); }) && t.paso(2, [&] { SeleccionCriterios::GenerarSeleccionados(m_TipoConexionActual); })
        && t.paso(3, [&] { SeleccionCriterios::FiltrarPersonalizado(m_TipoConexionActual); })
        && t.paso(4, [] { basReportes::GuardarFiltro(); });
    Form_Unload();
    done(QDialog::Accepted);
}

void frmReportes::cmdCancel_Click()
{
    gCancelado = true;
    Form_Unload();
    done(QDialog::Rejected);
}

void frmReportes::reject()
{
    // The close box: no criteria are applied and the listing is not cancelled.
    Form_Unload();
    done(QDialog::Rejected);
}

void frmReportes::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void frmReportes::Form_Unload()
{
    if (m_cerrada)
        return;
    m_cerrada = true;
    basReportes::LimpiarFiltro();
    bCargarFiltro = false;
    bGuardarFiltro = false;
    lIDFiltroPersonalizado = -1;
}
