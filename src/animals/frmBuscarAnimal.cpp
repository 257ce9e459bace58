#include "animals/frmBuscarAnimal.h"

#include "common/basDisenoVentanas.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "data/basDatosFinca.h"
#include "data/basDatosLotes.h"
#include "platform/controls/ComboBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int AnchoVentana = 340;  // pixels

} // namespace

frmBuscarAnimal::frmBuscarAnimal(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmBuscarAnimal");
    setWindowTitle(QStringLiteral("Buscar animal"));
    setModal(true);
    // The close box unloads the window; a pick only hides it.
    setAttribute(Qt::WA_DeleteOnClose);

    lblTitulo = new QLabel(QStringLiteral("Buscar animal"), this);
    lblTitulo->setObjectName("lblTitulo");
    cboIdentifica = new controls::ComboBox(this);
    cboIdentifica->setObjectName("cboIdentifica");
    cmdAbrirAnimal = new QPushButton(QStringLiteral("Animal"), this);
    cmdAbrirAnimal->setObjectName("cmdAbrirAnimal");

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lblTitulo);
    capa->addWidget(cboIdentifica);
    capa->addWidget(cmdAbrirAnimal, 0, Qt::AlignRight);

    connect(cmdAbrirAnimal, &QPushButton::clicked, this, [this] { BuscarAnimal(); });
    // Wide enough for its title beside the title bar's buttons and for long names in the list;
    // as tall as its controls need.
    setMinimumWidth(AnchoVentana);
    cboIdentifica->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboIdentifica->setMinimumContentsLength(24);

    ConfigurarFormulario();
    CargarLista();
}

void frmBuscarAnimal::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_centrada) {
        m_centrada = true;
        basFunciones::CentrarFormulario(this);
    }
}

void frmBuscarAnimal::ConfigurarFormulario()
{
    if (gModoFinca != 1)
        return;
    setWindowTitle(QStringLiteral("Buscar lote"));
    lblTitulo->setText(QStringLiteral("Buscar lote"));
    cmdAbrirAnimal->setText(QStringLiteral("Lote"));
}

void frmBuscarAnimal::CargarLista()
{
    if (gModoFinca == 1)
        basDatos::CargarComboLotes(*cboIdentifica, false, 1);
    else
        basDatos::LeeIdentificaciones(*cboIdentifica, false);
}

void frmBuscarAnimal::BuscarAnimal()
{
    Trampa t(QStringLiteral("BuscarAnimal"), objectName());
    if (!t.paso(1, [&] { m_elegido = cboIdentifica->ItemData(cboIdentifica->ListIndex()); }))
        return;
    if (!t.paso(1, [&] { hide(); }))
        return;
    emit Buscar(m_elegido);
}
