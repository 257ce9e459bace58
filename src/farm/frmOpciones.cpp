#include "farm/frmOpciones.h"

#include "data/ModoIdentificacion.h"
#include "data/RegTool.h"
#include "data/Trampa.h"
#include "platform/controls/ControlesNombrados.h"
#include "farm/FilasListado.h"
#include "platform/controls/TabStrip.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmOpciones");
const QString ClaveHatoris = QStringLiteral("SOFTWARE\\TELMAR\\Hatoris");

QLabel* etiqueta(const QString& nombre, const QString& texto, QWidget* padre)
{
    QLabel* l = controls::etiqueta(nombre, texto, padre);
    l->setWordWrap(true);
    return l;
}

} // namespace

frmOpciones::frmOpciones(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Opciones"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_tabOpciones = new controls::TabStrip(this);
    m_tabOpciones->setObjectName(QStringLiteral("tabOpciones"));
    m_tabOpciones->setExpanding(false);
    m_tabOpciones->TabsAdd(QStringLiteral("General"), QStringLiteral("General"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("picOcpiones1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(panel);
    g->addWidget(etiqueta(QStringLiteral("lblFilas"),
                          QStringLiteral("Ajuste el número de filas del largo del listado para su impresora "), panel),
                 0, 0);
    m_txtFilasListado = controls::caja(QStringLiteral("txtFilasListado"), panel);
    m_txtFilasListado->setMaximumWidth(80);
    g->addWidget(m_txtFilasListado, 0, 1, Qt::AlignTop);
    g->addWidget(etiqueta(QStringLiteral("lblVertical"), QStringLiteral("En impresión Vertical se recomienda 40 Filas"), panel), 1,
                 0, 1, 2);
    g->addWidget(etiqueta(QStringLiteral("lblHorizontal"), QStringLiteral("En impresión Horizontal se recomienda 30 Filas"), panel),
                 2, 0, 1, 2);
    auto* linea = new QFrame(panel);
    linea->setObjectName(QStringLiteral("linSeparador"));
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    g->addWidget(linea, 3, 0, 1, 2);
    g->addWidget(etiqueta(QStringLiteral("lblVistaPrevia"),
                          QStringLiteral("Si desea cambiar la configuración del listado,  de clic derecho sobre el mismo y tome "
                                         "la opción \"Vista Previa De Impresión\" (Internet Explorer 7)"),
                          panel),
                 4, 0, 1, 2);
    g->setRowStretch(5, 1);
    g->setColumnStretch(0, 1);

    auto* aplicar = controls::boton(QStringLiteral("cmdApply"), QStringLiteral("Aplicar"), this);
    auto* aceptar = controls::boton(QStringLiteral("cmdOK"), QStringLiteral("Aceptar"), this);
    auto* cancelar = controls::boton(QStringLiteral("cmdCancel"), QStringLiteral("Cancelar"), this);
    connect(aplicar, &QPushButton::clicked, this, &frmOpciones::cmdApply_Click);
    connect(aceptar, &QPushButton::clicked, this, &frmOpciones::cmdOK_Click);
    connect(cancelar, &QPushButton::clicked, this, &frmOpciones::cmdCancel_Click);
    auto* pie = new QHBoxLayout();
    pie->addStretch(1);
    pie->addWidget(aceptar);
    pie->addWidget(cancelar);
    pie->addWidget(aplicar);

    auto* capa = new QVBoxLayout(this);
    capa->setSpacing(0);
    capa->addWidget(m_tabOpciones);
    capa->addWidget(panel, 1);
    capa->addSpacing(8);
    capa->addLayout(pie);
    connect(m_txtFilasListado, &QLineEdit::textChanged, this, [this] { m_bFilasModificadas = true; });
    resize(sizeHint().expandedTo(QSize(560, 260)));
}

void frmOpciones::Form_Load()
{
    CargarFilasListado();
    // Putting the stored value into the box is no change of the user's.
    m_bFilasModificadas = false;
}

void frmOpciones::CargarFilasListado()
{
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    t.paso(1, [&] {
        if (const auto filas = FilasListado::leer())
            m_txtFilasListado->setText(*filas);
    });
}

void frmOpciones::cmdApply_Click()
{
    Trampa t(QStringLiteral("cmdApply_Click"), Objeto);
    // The registry answers its failures with silence.
    if (!t.paso(1, [&] {
            RegTool::CreateNewKey(RegTool::HKEY_CURRENT_USER, ClaveHatoris);
            RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, ClaveHatoris, QStringLiteral("TipoIdentifica"), gTipoIdentificacion,
                                 RegTool::REG_DWORD);
        }))
        return;
    // The flag stays: a further apply stores the value again.
    if (!m_bFilasModificadas)
        return;
    // A text that is no number is passed over quietly and the row keeps its value; a number
    // beyond 16 bits is the handler's to answer.
    std::optional<int16_t> filas;
    if (!t.paso(2, [&] { filas = FilasListado::entero(m_txtFilasListado->text()); }))
        return;
    t.paso(3, [&] { FilasListado::guardar(filas); });
}

void frmOpciones::cmdOK_Click()
{
    cmdApply_Click();
    accept();
}

void frmOpciones::cmdCancel_Click()
{
    reject();
}
