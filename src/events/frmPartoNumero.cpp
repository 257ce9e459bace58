#include "events/frmPartoNumero.h"

#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "events/BotonesDialogo.h"
#include "platform/controls/ListBox.h"
#include "platform/dialogs/MsgBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPartoNumero::frmPartoNumero(QWidget* padre) : QDialog(padre)
{
    setObjectName("frmPartoNumero");
    setWindowTitle("Partos");
    setModal(true);

    auto* label1 = new QLabel(QString::fromUtf8("Seleccione los partos que desee incluir en la gráfica"), this);
    label1->setObjectName("Label1");
    ListPartos = new controls::ListBox(this);
    ListPartos->setObjectName("ListPartos");
    ListPartos->setMultiSelect(1);
    auto* botones = BotonesDialogo::fila(this, {{"CmdOK", "&Aceptar"}, {"cmdCancel", "&Cancelar"}});
    connect(findChild<QPushButton*>("CmdOK"), &QPushButton::clicked, this, &frmPartoNumero::CmdOK_Click);
    connect(findChild<QPushButton*>("cmdCancel"), &QPushButton::clicked, this, &frmPartoNumero::reject);

    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addWidget(label1);
    cuerpo->addWidget(ListPartos, 1);
    cuerpo->addLayout(botones);
}

void frmPartoNumero::CargarDatos()
{
    ListPartos->Clear();
    Trampa t("CargarDatos", "frmPartoNumero");
    t.setPaso(0);
    t.paso([&] {
        auto filas = ConexionesAbiertas::dao().OpenRecordset(
            "SELECT IDParto FROM Partos WHERE IDAnimal = ? AND IDParto > 0 ORDER BY IDParto", {lIDAnimal});
        for (; !filas->Eof(); filas->MoveNext())
            ListPartos->AddItem(QString::number(filas->valor(0).toLong()));
        filas->Close();
    });
}

void frmPartoNumero::CmdOK_Click()
{
    if (ListPartos->SelCount() == 0) {
        dialogs::MsgBox("Debe seleccionar un parto de la lista", dialogs::vbOKOnly, "Error");
        return;
    }
    bAceptar = true;
    accept();
}

void frmPartoNumero::reject()
{
    // Closing it by its title bar is a cancel.
    bAceptar = false;
    QDialog::reject();
}
