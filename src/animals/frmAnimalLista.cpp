#include "animals/frmAnimalLista.h"

#include "animals/CAnimal.h"
#include "data/basDatosFinca.h"
#include "data/Trampa.h"
#include "platform/controls/ComboBox.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Objeto = QStringLiteral("frmAnimalLista");
}

frmAnimalLista::frmAnimalLista(QWidget* parent) : QDialog(parent)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Lista Animales"));
    setModal(true);

    auto* etiqueta = new QLabel(QStringLiteral("Animal"), this);
    cboIdentifica = new controls::ComboBox(this);
    cboIdentifica->setObjectName("cboIdentifica");
    cmdAsignar = new QPushButton(QStringLiteral("Asignar Microchip"), this);
    cmdAsignar->setObjectName("cmdAsignar");
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName("cmdCancelar");

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(etiqueta);
    capa->addWidget(cboIdentifica);
    auto* botones = new QHBoxLayout();
    botones->addStretch();
    botones->addWidget(cmdAsignar);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones);

    connect(cmdAsignar, &QPushButton::clicked, this, [this] { cmdAsignar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    oAnimalMicro = std::make_unique<CAnimal>();
    m_exito = false;
    LeeIdentificaciones();
}

frmAnimalLista::~frmAnimalLista() = default;

void frmAnimalLista::LeeIdentificaciones()
{
    Trampa t(QStringLiteral("LeeIdentificaciones"), Objeto);
    if (!t.paso(1, [&] {
            cboIdentifica->Clear();
            cboIdentifica->AddItem(QStringLiteral("                 Seleccione"));
            cboIdentifica->setItemData(cboIdentifica->NewIndex(), -1);
        }))
        return;
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(2, [&] { rs = basDatos::AbrirAnimalesPorNombre(); }))
        return;
    t.paso(3, [&] { basDatos::AgregarAnimalesPorNombre(*cboIdentifica, *rs); });
}

void frmAnimalLista::cmdAsignar_Click()
{
    m_exito = false;
    const int indice = cboIdentifica->ListIndex();
    if (indice < 0 || cboIdentifica->ItemData(indice) == -1) {
        dialogs::MsgBox(QStringLiteral("Debe seleccionar un animal de la lista."), dialogs::vbOKOnly);
        return;
    }
    Trampa t(QStringLiteral("cmdAsignar_Click"), Objeto);
    bool guardado = false;
    if (!t.paso(1, [&] {
            const int id = cboIdentifica->ItemData(indice);
            auto animal = oAnimalMicro->BuscarAnimal(id, false);
            if (!animal || animal->IDAnimal <= 0)
                return;
            oAnimalMicro = std::move(animal);
            oAnimalMicro->Microchip = Microchip;
            // Only the chip is written: the loaded record does not carry every column of the
            // animal, and writing it whole would clear those and the parents' registry numbers.
            oAnimalMicro->GrabarMicrochip();
            guardado = true;
        }))
        return;
    QCoreApplication::processEvents();
    m_exito = guardado && t.fallos() == 0;
    hide();
}

void frmAnimalLista::cmdCancelar_Click()
{
    hide();
}
