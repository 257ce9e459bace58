// The items of the notes tree's menus: they act on the topic window's tree and its selected
// node, write the topics and notes and adjust the tree in place.
#include "farm/frmPopup.h"

#include "data/Trampa.h"
#include "farm/Anotaciones.h"
#include "farm/ImagenesArbol.h"
#include "platform/controls/TreeView.h"
#include "platform/dialogs/MsgBox.h"

namespace {

const QString Objeto = QStringLiteral("frmPopup");
const QString Adicionar = QStringLiteral("Adicionar");
const QString YaRegistrado = QStringLiteral("El nombre digitado ya está registrado");

int idDeClave(const QString& clave)
{
    return clave.mid(1).toInt();
}

} // namespace

void frmPopup::mnuTemaAdicionar_Click()
{
    Trampa t(QStringLiteral("mnuTemaAdicionar_Click"), Objeto);
    if (!trvListaTemas)
        return;
    const QString nombre = dialogs::InputBox(QStringLiteral("Escriba el nombre del nuevo tema."), Adicionar);
    if (nombre.isEmpty())
        return;
    bool existe = false;
    if (!t.paso(0, [&] { existe = Anotaciones::existeTema(nombre); }))
        return;
    if (existe) {
        dialogs::MsgBox(YaRegistrado, dialogs::vbOKOnly, QStringLiteral("Error"));
        return;
    }
    t.paso(0, [&] {
        const int id = Anotaciones::agregarTema(nombre);
        ImagenesArbol::asignar(trvListaTemas->Add(QString(), QStringLiteral("T") + QString::number(id), nombre),
                               QStringLiteral("CarpetaCerrada"), QStringLiteral("CarpetaAbierta"));
    });
}

void frmPopup::mnuAnotacionAdicionar_Click()
{
    Trampa t(QStringLiteral("mnuAnotacionAdicionar_Click"), Objeto);
    if (!trvListaTemas)
        return;
    const QString nombre = dialogs::InputBox(QStringLiteral("Escriba el nombre de la nueva anotación."), Adicionar);
    if (nombre.isEmpty())
        return;
    const QString claveTema = trvListaTemas->SelectedItem();
    const int tema = idDeClave(claveTema);
    bool existe = false;
    if (!t.paso(0, [&] { existe = Anotaciones::existeNota(tema, nombre); }))
        return;
    if (existe) {
        dialogs::MsgBox(YaRegistrado, dialogs::vbOKOnly, QStringLiteral("Error"));
        return;
    }
    t.paso(0, [&] {
        const int id = Anotaciones::agregarNota(tema, nombre);
        ImagenesArbol::asignar(trvListaTemas->Add(claveTema, QStringLiteral("A") + QString::number(id), nombre),
                               QStringLiteral("Anotacion"));
    });
}

void frmPopup::mnuAnotacionEliminar_Click()
{
    Trampa t(QStringLiteral("mnuAnotacionEliminar_Click"), Objeto);
    if (!trvListaTemas)
        return;
    if (dialogs::MsgBox(QStringLiteral("Está seguro de que desea eliminar la anotación?"), dialogs::vbOKCancel)
        != dialogs::vbOK)
        return;
    const QString clave = trvListaTemas->SelectedItem();
    if (!t.paso(0, [&] { Anotaciones::eliminarNota(idDeClave(clave)); }))
        return;
    t.paso(0, [&] { trvListaTemas->Remove(clave); });
}

void frmPopup::mnuTemaEliminar_Click()
{
    Trampa t(QStringLiteral("mnuTemaEliminar_Click"), Objeto);
    if (!trvListaTemas)
        return;
    if (dialogs::MsgBox(QStringLiteral("Todas las anotaciones asociadas al tema se eliminarán. Está seguro de que desea "
                                       "eliminar el tema?"),
                        dialogs::vbOKCancel)
        != dialogs::vbOK)
        return;
    const QString clave = trvListaTemas->SelectedItem();
    if (!t.paso(0, [&] { Anotaciones::eliminarTema(idDeClave(clave)); }))
        return;
    t.paso(0, [&] { trvListaTemas->Remove(clave); });
}
