#include "listings/frmGruposLista.h"

#include "platform/controls/ControlesNombrados.h"
#include "data/Trampa.h"
#include "listings/ConexionListados.h"
#include "platform/controls/CheckListBox.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace controls;

frmGruposLista::frmGruposLista(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmGruposLista"));
    setWindowTitle(QStringLiteral("Lista grupos"));
    lstGrupos = new controls::CheckListBox(this);
    lstGrupos->setObjectName(QStringLiteral("lstGrupos"));
    auto* aceptar = boton("cmdAceptar", QStringLiteral("Aceptar"), this);
    aceptar->setDefault(true);
    auto* cancelar = boton("cmdCancelar", QStringLiteral("Cancelar"), this);
    auto* botones = new QHBoxLayout();
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(lstGrupos, 1);
    capa->addLayout(botones);
    resize(320, 360);
    connect(aceptar, &QPushButton::clicked, this, &frmGruposLista::cmdAceptar_Click);
    connect(cancelar, &QPushButton::clicked, this, &frmGruposLista::cmdCancelar_Click);

    Trampa t(QStringLiteral("Form_Load"), objectName());
    t.paso(1, [&] {
        const auto r = ConexionListados::finca().consultar(QStringLiteral("SELECT IDGrupo, Descripcion FROM ListaGrupo"));
        for (const auto& f : r.filas) {
            lstGrupos->AddItem(f[1].toString());
            lstGrupos->setItemData(lstGrupos->NewIndex(), f[0].toInt32());
        }
    });
}

void frmGruposLista::cmdAceptar_Click()
{
    ListaGrupos.clear();
    for (int i = 0; i < lstGrupos->ListCount(); ++i)
        if (lstGrupos->Selected(i))
            ListaGrupos.push_back(lstGrupos->ItemData(i));
    if (ListaGrupos.empty()) {
        dialogs::MsgBox(QStringLiteral("Debe seleccionar al menos un elemento de la lista."), dialogs::vbOKOnly);
        return;
    }
    DialogResult = 1;
    done(QDialog::Accepted);
}

void frmGruposLista::cmdCancelar_Click()
{
    DialogResult = 0;
    done(QDialog::Rejected);
}

void frmGruposLista::reject()
{
    cmdCancelar_Click();
}
