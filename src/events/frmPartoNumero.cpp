#include "events/frmPartoNumero.h"

#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/dialogs/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmPartoNumero::frmPartoNumero(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmPartoNumero"));
    setWindowTitle(QStringLiteral("Partos"));
    auto* etiqueta = new QLabel(QStringLiteral("Seleccione los partos que desee incluir en la gráfica"), this);
    etiqueta->setObjectName(QStringLiteral("Label1"));
    ListPartos = new QListWidget(this);
    ListPartos->setObjectName(QStringLiteral("ListPartos"));
    ListPartos->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(aceptar, &QPushButton::clicked, this, &frmPartoNumero::cmdAceptar_Click);
    connect(cancelar, &QPushButton::clicked, this, &frmPartoNumero::cmdCancelar_Click);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(etiqueta);
    capa->addWidget(ListPartos, 1);
    capa->addLayout(botones);
}

void frmPartoNumero::CargarDatos()
{
    Trampa t(QStringLiteral("CargarDatos"), QStringLiteral("frmPartoNumero"));
    t.paso(1, [&] {
        ListPartos->clear();
        const db::Resultado r = ConexionesAbiertas::dao().conexion()->consultar(
            QStringLiteral("SELECT DISTINCT IDParto FROM Partos WHERE IDAnimal = ? AND IDParto > 0 ORDER BY IDParto"), {lIDAnimal});
        for (const auto& f : r.filas)
            ListPartos->addItem(f[0].toString());
    });
}

std::vector<int> frmPartoNumero::seleccionados() const
{
    std::vector<int> r;
    for (int i = 0; i < ListPartos->count(); ++i)
        if (ListPartos->item(i)->isSelected())
            r.push_back(ListPartos->item(i)->text().toInt());
    return r;
}

void frmPartoNumero::cmdAceptar_Click()
{
    if (seleccionados().empty()) {
        dialogs::MsgBox(QStringLiteral("Debe seleccionar un parto de la lista"), dialogs::vbOKOnly, QStringLiteral("Error"));
        return;
    }
    bAceptar = true;
    accept();
}

void frmPartoNumero::cmdCancelar_Click()
{
    bAceptar = false;
    reject();
}
