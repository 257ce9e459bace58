// The tabs "Títulos" (report title and image shown on the pages), "Puertos" (chip reader and
// scale), "Ecosistema" (the synchronisation state) and "Dashboard" (the gauges of the
// multi-farm dashboard, whose operations belong to the multi-farm exchange).
#include "farm/frmParametros.h"

#include "common/DialogosArchivo.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basDatosPuertos.h"
#include "farm/ControlesFinca.h"
#include "platform/controls/ControlesNombrados.h"
#include "farm/EncabezadoInformes.h"
#include "farm/ParametroFinca.h"
#include "farm/PuertosLector.h"
#include "farm/VentanasVecinas.h"
#include "farm/frmParametrosControles.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/RichTextBox.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Objeto = QStringLiteral("frmParametros");

// The report image in its preview; a path without a picture leaves the preview empty.
void mostrarLogo(QLabel& vista, const QString& ruta)
{
    const QPixmap imagen(ruta);
    vista.setPixmap(imagen.isNull() ? QPixmap() : imagen.scaled(vista.size(), Qt::KeepAspectRatio));
}

} // namespace

void frmParametros::crearPanelTitulos(QWidget* panel)
{
    ControlesParametros& c = *m_c;
    auto* g = new QGridLayout(panel);
    g->addWidget(controls::etiqueta(QStringLiteral("lblLogo"), QStringLiteral("Imagen personalizada Informes"), panel), 0, 0,
                 1, 2);
    c.imgLogo = controls::etiqueta(QStringLiteral("imgLogo"), QString(), panel);
    c.imgLogo->setMinimumSize(240, 120);
    c.imgLogo->setFrameShape(QFrame::StyledPanel);
    c.imgLogo->setAlignment(Qt::AlignCenter);
    g->addWidget(c.imgLogo, 1, 0, 1, 2, Qt::AlignLeft);
    c.txtLogo = controls::caja(QStringLiteral("txtLogo"), panel);
    // Filled by the button: every change of the path stores it, so it is not typed.
    c.txtLogo->setReadOnly(true);
    g->addWidget(c.txtLogo, 2, 0);
    auto* logo = controls::boton(QStringLiteral("cmdLogo"), QStringLiteral("&Logo"), panel);
    g->addWidget(logo, 2, 1);
    c.chkMostrarLogo = controls::casilla(QStringLiteral("chkMostrarLogo"), QStringLiteral("Mostrar Imagen en Informes"), panel);
    g->addWidget(c.chkMostrarLogo, 3, 0, 1, 2);
    g->addWidget(controls::etiqueta(QStringLiteral("lblTitulo"), QStringLiteral("Títulos personalizados Informes"), panel), 4,
                 0, 1, 2);
    c.txtTitulo = new controls::RichTextBox(panel);
    c.txtTitulo->setObjectName(QStringLiteral("txtTitulo"));
    c.txtTitulo->setAcceptRichText(false);
    c.txtTitulo->setMaximumHeight(80);
    c.txtTitulo->installEventFilter(this);
    g->addWidget(c.txtTitulo, 5, 0, 1, 2);
    c.chkMostrarTitulo = controls::casilla(QStringLiteral("chkMostrarTitulo"), QStringLiteral("Mostrar Título en Informes"), panel);
    g->addWidget(c.chkMostrarTitulo, 6, 0, 1, 2);
    g->setRowStretch(7, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    connect(logo, &QPushButton::clicked, this, &frmParametros::cmdLogo_Click);
    // A change of either box, by the user or by code, rewrites the stored flags.
    connect(c.chkMostrarTitulo, &QCheckBox::toggled, this, &frmParametros::encabInformes);
    connect(c.chkMostrarLogo, &QCheckBox::toggled, this, &frmParametros::encabInformes);
    connect(c.txtLogo, &QLineEdit::textChanged, this, &frmParametros::txtLogo_Change);
    connect(c.txtTitulo, &QTextEdit::textChanged, this, &frmParametros::txtTitulo_Change);
}

void frmParametros::CargarTitulos()
{
    ControlesParametros& c = *m_c;
    // The picture first, on its own: a missing picture file is reported and the title and the
    // boxes are loaded all the same; a missing folder is passed over without a word.
    {
        Trampa t(QStringLiteral("CargarTitulos"), Objeto);
        t.atender(NumError::RutaNoEncontrada, [] {});
        t.paso(0, [&] {
            const auto imagen = ParametroFinca::leer(QStringLiteral("Imagen"));
            if (!imagen) {
                c.chkMostrarLogo->setEnabled(false);
                return;
            }
            mostrarLogo(*c.imgLogo, EncabezadoInformes::imagenExistente(imagen->toString()));
        });
    }
    Trampa t(QStringLiteral("CargarTitulos"), Objeto);
    if (!t.paso(0, [&] {
            const auto titulo = ParametroFinca::leer(QStringLiteral("TextoTitulo"));
            if (!titulo)
                c.chkMostrarTitulo->setEnabled(false);
            else
                c.txtTitulo->setPlainText(titulo->toString());
        }))
        return;
    t.paso(0, [&] {
        bool verTitulo = false, verImagen = false;
        if (EncabezadoInformes::leer(ParametroFinca::texto(QStringLiteral("verEncabezados")), verTitulo, verImagen)) {
            c.chkMostrarTitulo->setChecked(verTitulo);
            c.chkMostrarLogo->setChecked(verImagen);
        }
    });
}

void frmParametros::txtTitulo_Change()
{
    m_c->m_tituloModificado = true;
    m_c->chkMostrarTitulo->setEnabled(!m_c->txtTitulo->toPlainText().isEmpty());
}

void frmParametros::txtTitulo_LostFocus()
{
    // An emptied title is not stored: the pages keep the one stored.
    const QString texto = m_c->txtTitulo->toPlainText();
    if (texto.isEmpty() || !m_c->m_tituloModificado)
        return;
    Trampa t(QStringLiteral("txtTitulo_LostFocus"), Objeto);
    if (t.paso(0, [&] { EncabezadoInformes::reemplazar(QStringLiteral("TextoTitulo"), texto); }))
        m_c->m_tituloModificado = false;
}

void frmParametros::encabInformes()
{
    Trampa t(QStringLiteral("encabInformes"), Objeto);
    t.paso(0, [&] {
        EncabezadoInformes::reemplazar(QStringLiteral("verEncabezados"),
                                       EncabezadoInformes::valor(m_c->chkMostrarTitulo->isChecked(),
                                                                 m_c->chkMostrarLogo->isChecked()));
    });
}

void frmParametros::txtLogo_Change()
{
    Trampa t(QStringLiteral("txtLogo_Change"), Objeto);
    const QString texto = m_c->txtLogo->text();
    if (texto.isEmpty()) {
        m_c->chkMostrarLogo->setEnabled(false);
        return;
    }
    t.paso(0, [&] { EncabezadoInformes::reemplazar(QStringLiteral("Imagen"), texto); });
    m_c->chkMostrarLogo->setEnabled(true);
}

void frmParametros::cmdLogo_Click()
{
    Trampa t(QStringLiteral("cmdLogo_Click"), Objeto);
    const QString carpeta = fs::AppPaths::enCarpetaPrograma(QStringLiteral("imagenes"));
    QString elegida;
    if (!t.paso(0, [&] {
            dialogs::CommonDialog& d = basFunciones::DialogoPrincipal();
            d.CancelError = false;
            d.Filter = QStringLiteral("Archivos de Imagen (bmp, gif, jpg)|*.bmp;*.gif;*.jpg");
            d.FileName.clear();
            d.InitDir = carpeta;
            d.Flags = dialogs::cdlOFNHideReadOnly;
            d.ShowOpen();
            elegida = d.FileName;
        }))
        return;
    if (elegida.isEmpty())
        return;
    const QString copia = carpeta + QLatin1Char('/') + QFileInfo(elegida).fileName();
    // A copy that fails goes to the handler; going on still takes the path and the picture.
    t.paso(0, [&] {
        QDir().mkpath(carpeta);
        if (QFileInfo(elegida).absoluteFilePath() == QFileInfo(copia).absoluteFilePath())
            return;
        QFile::remove(copia);
        if (!QFile::copy(elegida, copia))
            throw ErrorEjecucion(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
    });
    m_c->txtLogo->setText(copia);
    mostrarLogo(*m_c->imgLogo, copia);
}

void frmParametros::crearPanelPuertos(QWidget* panel)
{
    ControlesParametros& c = *m_c;
    auto* g = new QGridLayout(panel);
    g->addWidget(controls::etiqueta(QStringLiteral("lblLector"), QStringLiteral("Lector"), panel), 0, 1);
    g->addWidget(controls::etiqueta(QStringLiteral("lblBascula"), QStringLiteral("Báscula"), panel), 0, 2);
    g->addWidget(controls::etiqueta(QStringLiteral("lblPuerto"), QStringLiteral("Puerto"), panel), 1, 0);
    g->addWidget(controls::etiqueta(QStringLiteral("lblVelocidad"), QStringLiteral("Velocidad"), panel), 2, 0);
    c.cboPuertoSensor = ControlesFinca::lista(QStringLiteral("cboPuertoSensor"), false, panel);
    c.cboPuertoBascula = ControlesFinca::lista(QStringLiteral("cboPuertoBascula"), false, panel);
    c.cboVelocidadSensor = ControlesFinca::lista(QStringLiteral("cboVelocidadSensor"), false, panel);
    c.cboVelocidadBascula = ControlesFinca::lista(QStringLiteral("cboVelocidadBascula"), false, panel);
    for (controls::ComboBox* puerto : {c.cboPuertoSensor, c.cboPuertoBascula}) {
        puerto->AddItem(QStringLiteral("Seleccionar Puerto"));
        puerto->setItemData(0, 0);
        for (int n = 1; n <= 30; ++n) {
            puerto->AddItem(QStringLiteral("COM%1").arg(n));
            puerto->setItemData(n, n);
        }
    }
    for (controls::ComboBox* velocidad : {c.cboVelocidadSensor, c.cboVelocidadBascula})
        for (const char* v : PuertosLector::Velocidades)
            velocidad->AddItem(QString::fromLatin1(v));
    g->addWidget(c.cboPuertoSensor, 1, 1);
    g->addWidget(c.cboPuertoBascula, 1, 2);
    g->addWidget(c.cboVelocidadSensor, 2, 1);
    g->addWidget(c.cboVelocidadBascula, 2, 2);
    g->addWidget(controls::etiqueta(QStringLiteral("lblTiempoEspera"), QStringLiteral("Tiempo espera"), panel), 3, 0);
    c.txtTiempoEsperaLector = controls::caja(QStringLiteral("txtTiempoEsperaLector"), panel);
    g->addWidget(c.txtTiempoEsperaLector, 3, 1);
    auto* aplicar = controls::boton(QStringLiteral("cmdAplicarPuertos"), QStringLiteral("Aplicar"), panel);
    connect(aplicar, &QPushButton::clicked, this, &frmParametros::cmdAplicarPuertos_Click);
    g->addWidget(aplicar, 4, 2, Qt::AlignRight);
    g->setRowStretch(5, 1);
    g->setColumnStretch(3, 1);
}

void frmParametros::CargarPuertos()
{
    ControlesParametros& c = *m_c;
    c.cboPuertoSensor->setListIndex(0);
    c.cboPuertoBascula->setListIndex(0);
    c.cboVelocidadSensor->setListIndex(3);
    c.cboVelocidadBascula->setListIndex(3);
    const std::pair<const char*, controls::ComboBox*> puertos[] = {{"PuertoSensor", c.cboPuertoSensor},
                                                                    {"PuertoBascula", c.cboPuertoBascula}};
    for (const auto& [nombre, combo] : puertos) {
        const auto v = ParametroFinca::leer(QString::fromLatin1(nombre));
        if (!v)
            ParametroFinca::insertar(QString::fromLatin1(nombre), Variant::null());
        else if (!v->sinValor())
            combo->setListIndex(static_cast<int>(v->toLong()));
    }
    const auto espera = ParametroFinca::leer(QStringLiteral("TiempoEsperaSensor"));
    if (!espera) {
        ParametroFinca::insertar(QStringLiteral("TiempoEsperaSensor"), QStringLiteral("2"));
        c.txtTiempoEsperaLector->setText(QStringLiteral("2"));
    } else if (!espera->sinValor()) {
        c.txtTiempoEsperaLector->setText(espera->toString());
    }
    const std::pair<int, controls::ComboBox*> velocidades[] = {{basDatos::ObtenerVelocidadSensor(), c.cboVelocidadSensor},
                                                                {basDatos::ObtenerVelocidadBascula(), c.cboVelocidadBascula}};
    for (const auto& [velocidad, combo] : velocidades) {
        const int i = ControlesFinca::buscarExacto(*combo, QString::number(velocidad));
        if (i >= 0)
            combo->setListIndex(i);
    }
}

void frmParametros::cmdAplicarPuertos_Click()
{
    Trampa t(QStringLiteral("cmdAplicarPuertos_Click"), Objeto);
    ControlesParametros& c = *m_c;
    PuertosLector::Ajustes a;
    a.puertoSensor = c.cboPuertoSensor->ItemData(std::max(0, c.cboPuertoSensor->ListIndex()));
    a.puertoBascula = c.cboPuertoBascula->ItemData(std::max(0, c.cboPuertoBascula->ListIndex()));
    a.tiempoEspera = c.txtTiempoEsperaLector->text();
    a.velocidadSensor = c.cboVelocidadSensor->Text();
    a.velocidadBascula = c.cboVelocidadBascula->Text();
    bool tiempoValido = true;
    PuertosLector::Resultado r = PuertosLector::Resultado::Guardado;
    if (!t.paso(0, [&] { r = PuertosLector::aplicar(a, tiempoValido); }))
        return;
    if (r == PuertosLector::Resultado::MismoPuerto) {
        dialogs::MsgBox(QStringLiteral("No se puede configurar el mismo puerto para los dos sensores."));
        return;
    }
    if (!tiempoValido)
        dialogs::MsgBox(QStringLiteral("El tiempo de espera del lector de microchip configurado no es válido."));
    dialogs::MsgBox(QStringLiteral("La configuración de puertos fue salvada correctamente."));
}

void frmParametros::crearPanelEcosistema(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    g->addWidget(controls::etiqueta(QStringLiteral("lblCentralizacion"),
                                          QStringLiteral("Borrrar datos de centralización del Ecosistema"), panel),
                 0, 0);
    auto* borrar = controls::boton(QStringLiteral("cmdBorrarDatosCentralizacion"), QStringLiteral("Borrar"), panel);
    connect(borrar, &QPushButton::clicked, this, &frmParametros::cmdBorrarDatosCentralizacion_Click);
    g->addWidget(borrar, 0, 1);
    g->setRowStretch(1, 1);
    g->setColumnStretch(2, 1);
}

void frmParametros::cmdBorrarDatosCentralizacion_Click()
{
    if (dialogs::MsgBox(QStringLiteral("Esta operación no se puede reversar. Está seguro que quiere eliminar los datos de "
                                       "centralización?"),
                        dialogs::vbYesNo, QStringLiteral("Atención"))
        != dialogs::vbYes)
        return;
    Trampa t(QStringLiteral("cmdBorrarDatosCentralizacion_Click"), Objeto);
    if (!t.paso(0, [&] { ConexionesAbiertas::ado().Execute(QStringLiteral("DELETE FROM DatosCentralizacion")); }))
        return;
    dialogs::MsgBox(QStringLiteral("Proceso finalizado"), dialogs::vbInformation);
}

void frmParametros::crearPanelDashboard(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    g->addWidget(controls::etiqueta(QStringLiteral("lblIndicador"), QStringLiteral("Indicador"), panel), 0, 0);
    auto* indicador = ControlesFinca::lista(QStringLiteral("cboIndicador"), false, panel);
    g->addWidget(indicador, 0, 1, 1, 3);
    g->addWidget(controls::etiqueta(QStringLiteral("lblTema"), QStringLiteral("Tema"), panel), 1, 0);
    g->addWidget(ControlesFinca::lista(QStringLiteral("cboTema"), false, panel), 1, 1);
    g->addWidget(controls::etiqueta(QStringLiteral("lblSufijoNumero"), QStringLiteral("Sufijo para números"), panel), 1, 2);
    g->addWidget(controls::caja(QStringLiteral("txtSufijoNumero"), panel), 1, 3);
    g->addWidget(controls::etiqueta(QStringLiteral("lblLimiteInferior"), QStringLiteral("Límite inferior"), panel), 2, 0);
    g->addWidget(controls::caja(QStringLiteral("txtLimiteInferior"), panel), 2, 1);
    g->addWidget(controls::etiqueta(QStringLiteral("lblLimiteSuperior"), QStringLiteral("Límite superior"), panel), 2, 2);
    g->addWidget(controls::caja(QStringLiteral("txtLimiteSuperior"), panel), 2, 3);
    g->addWidget(controls::casilla(QStringLiteral("chkMostrarValor"), QStringLiteral("Mostrar valor"), panel), 3, 1);
    g->addWidget(controls::casilla(QStringLiteral("chkMostrarToolTip"), QStringLiteral("Mostrar Tool Tip"), panel), 3, 2);
    g->addWidget(controls::casilla(QStringLiteral("chkActivo"), QStringLiteral("Activo"), panel), 3, 3);
    g->addWidget(controls::etiqueta(QStringLiteral("lblRangos"), QStringLiteral("Rangos"), panel), 4, 0);
    auto* rangos = new grid::DataGrid(panel);
    rangos->setObjectName(QStringLiteral("grdRangos"));
    g->addWidget(rangos, 5, 0, 1, 4);
    auto* aplicar = controls::boton(QStringLiteral("cmdAplicarDashboard"), QStringLiteral("Aplicar"), panel);
    auto* activos = controls::boton(QStringLiteral("cmdActivarIndicadores"), QStringLiteral("Indicadores activos"), panel);
    g->addWidget(activos, 6, 2);
    g->addWidget(aplicar, 6, 3);
    g->setRowStretch(5, 1);
    // The gauge operations belong to the multi-farm exchange, which registers them.
    connect(indicador, qOverload<int>(&QComboBox::activated), this,
            [this] { VentanasVecinas::abrir(QStringLiteral("cboIndicador_Change"), {{QStringLiteral("ventana"), QVariant::fromValue<QObject*>(this)}}); });
    connect(aplicar, &QPushButton::clicked, this,
            [this] { VentanasVecinas::abrir(QStringLiteral("GuardarDashboard"), {{QStringLiteral("ventana"), QVariant::fromValue<QObject*>(this)}}); });
    connect(activos, &QPushButton::clicked, this, &frmParametros::cmdActivarIndicadores_Click);
    connect(rangos, &grid::DataGrid::BeforeColEdit, this, [this](int col, int tecla, bool&) {
        VentanasVecinas::abrir(QStringLiteral("grdRangos_BeforeColEdit"),
                               {{QStringLiteral("ventana"), QVariant::fromValue<QObject*>(this)}, {QStringLiteral("col"), col},
                                {QStringLiteral("tecla"), tecla}});
    });
}

void frmParametros::AlistarDashBoard()
{
    Trampa t(QStringLiteral("AlistarDashBoard"), Objeto);
    t.paso(0, [&] {
        VentanasVecinas::abrir(QStringLiteral("AlistarDashBoard"), {{QStringLiteral("ventana"), QVariant::fromValue<QObject*>(this)}});
    });
}

void frmParametros::cmdActivarIndicadores_Click()
{
    Trampa t(QStringLiteral("cmdActivarIndicadores_Click"), Objeto);
    t.paso(0, [&] { VentanasVecinas::abrir(QStringLiteral("frmSeleccionGenerica"), {{QStringLiteral("tipo"), 1}}); });
}
