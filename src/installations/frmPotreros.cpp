#include "installations/frmPotreros.h"

#include "common/VentanasAbiertas.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/dialogs/MsgBox.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QVBoxLayout>

frmPotreros::frmPotreros(QWidget* padre) : QWidget(padre), lstPotreros(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmPotreros"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Granja"));
    lstPotreros->setObjectName(QStringLiteral("lstPotreros"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(lstPotreros);
}

void frmPotreros::Form_Load()
{
    Trampa t("Form_Load", "frmPotreros");
    t.paso(1, [&] {
        lstPotreros->clear();
        if (!gBaseDatos)
            return;
        auto rs = gBaseDatos->OpenRecordset(
            QStringLiteral("SELECT IDPotrero, Nombre FROM Potreros ORDER BY IDPotrero"));
        for (; !rs->Eof(); rs->MoveNext()) {
            auto* item = new QListWidgetItem(rs->valor(1).toString(), lstPotreros);
            item->setData(Qt::UserRole, rs->valor(0).toInt32());
        }
    });
}

void frmPotreros::closeEvent(QCloseEvent* evento)
{
    const int respuesta = dialogs::MsgBox(
        QStringLiteral("Está seguro de que desea cerrar la finca actual ?\n\nSugerencia:  Para ocultar la ventana y "
                       "continuar en la finca, elija \"Minimizar\""),
        dialogs::vbOKCancel | dialogs::vbQuestion, QStringLiteral("Cerrar Finca Actual"));
    if (respuesta != dialogs::vbOK) {
        evento->ignore();
        return;
    }
    Trampa t("Form_Unload", "frmPotreros");
    t.paso(1, [&] { ConexionFinca::cerrar(); });
    t.paso(2, [&] { basFunciones::fnCerrarTodosFormularios(); });
    emit fincaCerrada();
    evento->accept();
}
