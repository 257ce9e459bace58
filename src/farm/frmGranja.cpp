#include "farm/frmGranja.h"

#include "farm/ControlesFinca.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/controls/TabStrip.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace ControlesFinca;
using controls::boton;
using controls::caja;
using controls::etiqueta;

namespace {

// A two-line text box (the addresses).
QPlainTextEdit* cajaDosLineas(const QString& nombre, QWidget* padre)
{
    auto* c = controls::nombrado<QPlainTextEdit>(nombre, padre);
    c->setTabChangesFocus(true);
    c->setFixedHeight(c->fontMetrics().lineSpacing() * 2 + 12);
    return c;
}

} // namespace

frmGranja::frmGranja(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("frmGranja"));
    setWindowTitle(QStringLiteral("Información de la Finca"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    m_tab = new controls::TabStrip(this);
    m_tab->setObjectName(QStringLiteral("tabGranja"));
    m_tab->TabsAdd(QStringLiteral("Generales"), QStringLiteral("Generales"));
    m_tab->TabsAdd(QStringLiteral("Propietario"), QStringLiteral("Propietario"));
    m_tab->TabsAdd(QStringLiteral("Clima"), QStringLiteral("Clima"), QStringLiteral("Clima y topografía"));
    m_tab->TabsAdd(QStringLiteral("Equipos"), QStringLiteral("Equipos"), QStringLiteral("Instalaciones y equipos"));
    m_tab->TabsAdd(QStringLiteral("Agua"), QStringLiteral("Agua"), QStringLiteral("Fuentes de agua"));
    m_tab->TabsAdd(QStringLiteral("Adicionales"), QStringLiteral("Adicionales"),
                   QStringLiteral("Datos Adicionales de la Finca"));
    connect(m_tab, &controls::TabStrip::Click, this, &frmGranja::tabGranja_Click);

    auto* marco = new QWidget(this);
    m_paginas = new QStackedLayout(marco);
    m_paginas->addWidget(crearGenerales());
    m_paginas->addWidget(crearPropietario());
    m_paginas->addWidget(crearClima());
    m_paginas->addWidget(crearGrilla(m_grdEquipos, QStringLiteral("grdEquipos")));
    m_paginas->addWidget(crearAgua());
    m_cmdPersonalizar = boton(QStringLiteral("cmdPersonalizar"), QStringLiteral("Personalizar"), this);
    connect(m_cmdPersonalizar, &QPushButton::clicked, this, &frmGranja::cmdPersonalizar_Click);
    m_paginas->addWidget(crearGrilla(m_grdAdicionales, QStringLiteral("grdAdicionales"), m_cmdPersonalizar));
    for (int i = 0; i < m_paginas->count(); ++i)
        m_paginas->widget(i)->setObjectName(QStringLiteral("picGranja%1").arg(i + 1));

    auto* aceptar = boton(QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"), this);
    auto* cancelar = boton(QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"), this);
    m_cmdAplicar = boton(QStringLiteral("cmdAplicar"), QStringLiteral("G&rabar"), this);
    m_cmdAplicar->setEnabled(false);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &frmGranja::cmdAceptar_Click);
    connect(cancelar, &QPushButton::clicked, this, &frmGranja::cmdCancelar_Click);
    connect(m_cmdAplicar, &QPushButton::clicked, this, &frmGranja::cmdAplicar_Click);

    auto* botones = new QHBoxLayout();
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    botones->addWidget(m_cmdAplicar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_tab);
    capa->addWidget(marco, 1);
    capa->addLayout(botones);
    setFixedSize(sizeHint().expandedTo(QSize(560, 470)));
}

frmGranja::~frmGranja() = default;

QWidget* frmGranja::crearGenerales()
{
    auto* p = new QWidget(this);
    auto* f = new QFormLayout(p);
    f->addRow(etiqueta(QStringLiteral("lblNomFinca"), QStringLiteral("Nombre granja :"), p),
              caja(QStringLiteral("txtNomFinca"), p));
    m_cboPais = lista(QStringLiteral("cboPais"), true, p);
    m_cboDepto = lista(QStringLiteral("cboDepto"), true, p);
    m_cboMpio = lista(QStringLiteral("cboMpio"), true, p);
    f->addRow(etiqueta(QStringLiteral("lblPais"), QStringLiteral("País:"), p), m_cboPais);
    f->addRow(etiqueta(QStringLiteral("lblDepto"), QStringLiteral("Depto o Estado:"), p), m_cboDepto);
    f->addRow(etiqueta(QStringLiteral("lblMpio"), QStringLiteral("Municipio :"), p), m_cboMpio);
    f->addRow(etiqueta(QStringLiteral("lblVereda"), QStringLiteral("Vereda o Localidad :"), p),
              caja(QStringLiteral("txtVereda"), p));
    f->addRow(etiqueta(QStringLiteral("lblLatitud"), QStringLiteral("Latitud :"), p), caja(QStringLiteral("txtLatitud"), p));
    f->addRow(etiqueta(QStringLiteral("lblLongitud"), QStringLiteral("Longitud :"), p),
              caja(QStringLiteral("txtLongitud"), p));
    f->addRow(etiqueta(QStringLiteral("lblHectareas"), QStringLiteral("Hectáreas :"), p),
              caja(QStringLiteral("txtHectareas"), p));
    m_cboExplotacion = lista(QStringLiteral("cboExplotacion"), false, p);
    f->addRow(etiqueta(QStringLiteral("lblExplotacion"), QStringLiteral("Explotación :"), p), m_cboExplotacion);
    m_lblWeb = etiqueta(QStringLiteral("lblWeb"), QStringLiteral("Usuario Web :"), p);
    m_lblWeb->installEventFilter(this);
    m_txtAliasFinca = caja(QStringLiteral("txtAliasFinca"), p);
    f->addRow(m_lblWeb, m_txtAliasFinca);

    // The web code lies on the place of the password box, behind it until the web label brings
    // it forward.
    auto* lugar = new QWidget(p);
    m_claveOCodigo = new QStackedLayout(lugar);
    auto* clave = caja(QStringLiteral("txtPassword"), lugar);
    clave->setEchoMode(QLineEdit::Password);
    auto* codigo = caja(QStringLiteral("txtCodigoWeb"), lugar);
    codigo->setReadOnly(true);
    m_claveOCodigo->addWidget(clave);
    m_claveOCodigo->addWidget(codigo);
    lugar->setFixedHeight(clave->sizeHint().height());
    f->addRow(etiqueta(QStringLiteral("lblPassword"), QStringLiteral("Contraseña Web :"), p), lugar);

    for (const char* n : {"txtNomFinca", "txtVereda", "txtHectareas"})
        connect(p->findChild<QLineEdit*>(QLatin1String(n)), &QLineEdit::textChanged, this, &frmGranja::ValidarDatos);
    p->findChild<QLineEdit*>(QStringLiteral("txtNomFinca"))->installEventFilter(this);
    for (auto* c : {m_cboPais, m_cboDepto, m_cboMpio})
        c->installEventFilter(this);
    connect(m_cboPais, qOverload<int>(&QComboBox::activated), this, [this] { cboPais_Click(); });
    connect(m_cboDepto, qOverload<int>(&QComboBox::activated), this, [this] { cboDepto_Click(); });
    return p;
}

QWidget* frmGranja::crearPropietario()
{
    auto* p = new QWidget(this);
    auto* capa = new QVBoxLayout(p);
    m_cboQuien = lista(QStringLiteral("cboQuien"), false, p);
    connect(m_cboQuien, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmGranja::cboQuien_Click);
    auto* fila = new QHBoxLayout();
    fila->addWidget(m_cboQuien);
    fila->addStretch(1);
    capa->addLayout(fila);
    // The owner's four boxes and the assistant's lie on the same places.
    auto* lugar = new QWidget(p);
    m_personas = new QStackedLayout(lugar);
    for (int n = 0; n < 2; ++n) {
        auto* persona = new QWidget(lugar);
        persona->setObjectName(QStringLiteral("fraPersona%1").arg(n));
        auto* f = new QFormLayout(persona);
        f->setContentsMargins(0, 0, 0, 0);
        const QString s = QString::number(n);
        f->addRow(etiqueta(QStringLiteral("lblNomProp") + s, QStringLiteral("Nombre :"), persona),
                  caja(QStringLiteral("txtNomProp") + s, persona));
        f->addRow(etiqueta(QStringLiteral("lblDirecProp") + s, QStringLiteral("Dirección :"), persona),
                  cajaDosLineas(QStringLiteral("txtDirecProp") + s, persona));
        f->addRow(etiqueta(QStringLiteral("lblTelProp") + s, QStringLiteral("Teléfono :"), persona),
                  caja(QStringLiteral("txtTelProp") + s, persona));
        f->addRow(etiqueta(QStringLiteral("lblMailProp") + s, QStringLiteral("e-Mail"), persona),
                  caja(QStringLiteral("txtMailProp") + s, persona));
        for (auto* c : persona->findChildren<QLineEdit*>())
            connect(c, &QLineEdit::textChanged, this, &frmGranja::ValidarDatos);
        connect(persona->findChild<QPlainTextEdit*>(), &QPlainTextEdit::textChanged, this, &frmGranja::ValidarDatos);
        m_personas->addWidget(persona);
    }
    capa->addWidget(lugar);
    capa->addStretch(1);
    return p;
}

QWidget* frmGranja::crearClima()
{
    auto* p = new QWidget(this);
    auto* capa = new QVBoxLayout(p);
    auto* f = new QFormLayout();
    f->addRow(etiqueta(QStringLiteral("lblAltura"), QStringLiteral("Altura  msnm:"), p), caja(QStringLiteral("txtAltura"), p));
    f->addRow(etiqueta(QStringLiteral("lblPrecipitacion"), QStringLiteral("Precipitación :"), p),
              caja(QStringLiteral("txtPrecipitacion"), p));
    auto* temperaturas = new QHBoxLayout();
    temperaturas->addWidget(caja(QStringLiteral("txtTempMax"), p));
    temperaturas->addWidget(etiqueta(QStringLiteral("lblTempMin"), QStringLiteral("mín :"), p));
    temperaturas->addWidget(caja(QStringLiteral("txtTempMin"), p));
    f->addRow(etiqueta(QStringLiteral("lblTempMax"), QStringLiteral("Temp. máxima :"), p), temperaturas);
    f->addRow(etiqueta(QStringLiteral("lblHumRel"), QStringLiteral("Humedad rel :"), p), caja(QStringLiteral("txtHumRel"), p));
    capa->addLayout(f);
    for (const char* n : {"txtAltura", "txtPrecipitacion", "txtHumRel"})
        connect(p->findChild<QLineEdit*>(QLatin1String(n)), &QLineEdit::textChanged, this, &frmGranja::ValidarDatos);
    capa->addWidget(etiqueta(QStringLiteral("lblTopografia"), QStringLiteral("Topografía"), p));
    m_grdTopografia = new grid::DataGrid(p);
    m_grdTopografia->setObjectName(QStringLiteral("grdTopografia"));
    connect(m_grdTopografia, &grid::DataGrid::Click, this, &frmGranja::ValidarDatos);
    capa->addWidget(m_grdTopografia, 1);
    return p;
}

QWidget* frmGranja::crearAgua()
{
    auto* p = new QWidget(this);
    auto* capa = new QVBoxLayout(p);
    auto* marco = new QGroupBox(QStringLiteral("Fuentes de agua"), p);
    marco->setObjectName(QStringLiteral("fraAgua"));
    auto* v = new QVBoxLayout(marco);
    const std::pair<const char*, const char*> casillas[] = {
        {"chkPozo", "Pozo profundo"}, {"chkRio", "Río"},         {"chkSuperficiales", "Aguas superficiales"},
        {"chkRiego", "Distrito de riego"}, {"chkAcueducto", "Acueducto"}, {"chkOtras", "Otras"}};
    for (const auto& [nombre, texto] : casillas) {
        QCheckBox* c = controls::casilla(QLatin1String(nombre), QString::fromUtf8(texto), marco);
        connect(c, &QCheckBox::stateChanged, this, &frmGranja::ValidarDatos);
        // A click never produces the greyed state that a stored "2" shows.
        connect(c, &QCheckBox::clicked, c, [c] { c->setTristate(false); });
        v->addWidget(c);
    }
    capa->addWidget(marco);
    capa->addStretch(1);
    return p;
}

QWidget* frmGranja::crearGrilla(grid::DataGrid*& grilla, const QString& nombre, QWidget* extra)
{
    auto* p = new QWidget(this);
    auto* capa = new QVBoxLayout(p);
    grilla = controls::nombrado<grid::DataGrid>(nombre, p);
    capa->addWidget(grilla, 1);
    if (extra) {
        extra->setParent(p);
        auto* fila = new QHBoxLayout();
        fila->addStretch(1);
        fila->addWidget(extra);
        capa->addLayout(fila);
    }
    return p;
}

int frmGranja::paginaVisible() const
{
    return m_paginas->currentIndex() + 1;
}

bool frmGranja::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_lblWeb && evento->type() == QEvent::MouseButtonDblClick) {
        lblWeb_DblClick();
        return true;
    }
    if (evento->type() == QEvent::FocusIn && objeto->objectName() == QLatin1String("txtNomFinca")) {
        // The whole name is selected, so that typing replaces it.
        auto* caja = static_cast<QLineEdit*>(objeto);
        QMetaObject::invokeMethod(caja, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    if (evento->type() == QEvent::FocusOut && !m_enFoco) {
        // Typed places are matched once the focus has left the combo, after the event.
        void (frmGranja::*manejador)() = nullptr;
        if (objeto == m_cboPais)
            manejador = &frmGranja::cboPais_LostFocus;
        else if (objeto == m_cboDepto)
            manejador = &frmGranja::cboDepto_LostFocus;
        else if (objeto == m_cboMpio)
            manejador = &frmGranja::cboMpio_LostFocus;
        if (manejador)
            QMetaObject::invokeMethod(this, manejador, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmGranja::ValidarDatos()
{
    m_cmdAplicar->setEnabled(true);
}

void frmGranja::cboQuien_Click()
{
    const int n = m_cboQuien->ListIndex();
    if (n >= 0 && n < m_personas->count())
        m_personas->setCurrentIndex(n);
}

void frmGranja::lblWeb_DblClick()
{
    static const QString Alias = QStringLiteral("Alias en la Web :");
    if (m_lblWeb->text() != Alias) {
        m_lblWeb->setText(Alias);
        m_txtAliasFinca->raise();
    } else {
        // From now on the web code covers the password box, also when the label turns back.
        m_claveOCodigo->setCurrentIndex(1);
        m_lblWeb->setText(QStringLiteral("Código Web :"));
    }
}

void frmGranja::cmdCancelar_Click()
{
    close();
}
