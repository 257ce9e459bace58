#include "animals/frmAnimalesTrazabilidad.h"

#include "animals/CTrazabilidad.h"
#include "data/Trampa.h"
#include "events/BotonesDialogo.h"
#include "platform/controls/ListView.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmAnimalesTrazabilidad");
// The animal picture of the program's icon set.
const QString IconoAnimal = QStringLiteral(":/iconos/pig.svg");

} // namespace

frmAnimalesTrazabilidad::frmAnimalesTrazabilidad(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QString::fromUtf8("Selección De Animales"));
    auto* lbl = new QLabel(
        QStringLiteral("La siguiente lista muestra los animales que tienen al menos una entrada a la finca registrada."), this);
    lbl->setObjectName(QStringLiteral("Label1"));
    lbl->setWordWrap(true);
    lvwAnimales = new controls::ListView(this);
    lvwAnimales->setObjectName(QStringLiteral("lvwAnimales"));
    lvwAnimales->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lbl);
    capa->addWidget(lvwAnimales, 1);
    capa->addLayout(BotonesDialogo::fila(this, {{"cmdAceptar", "&Aceptar"}, {"cmdCancelar", "&Cancelar"}}, &cmdAceptar));
    cmdCancelar = findChild<QPushButton*>(QStringLiteral("cmdCancelar"));
    resize(420, 360);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        m_bCancel = false;
        hide();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        m_bCancel = true;
        hide();
    });
}

void frmAnimalesTrazabilidad::Form_Load()
{
    m_bCancel = true;
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    t.paso(1, [&] {
        const QIcon icono(IconoAnimal);
        lvwAnimales->Clear();
        for (const auto& [id, nombre] : CTrazabilidad::AnimalesConEntrada()) {
            const int i = lvwAnimales->Add("k" + QString::number(id), nombre);
            lvwAnimales->elemento(i)->setIcon(0, icono);
        }
    });
}

std::vector<std::pair<int32_t, QString>> frmAnimalesTrazabilidad::seleccionados() const
{
    std::vector<std::pair<int32_t, QString>> r;
    for (int i = 0; i < lvwAnimales->Count(); ++i)
        if (lvwAnimales->Selected(i))
            r.emplace_back(lvwAnimales->Key(i).mid(1).toInt(), lvwAnimales->Text(i));
    return r;
}
