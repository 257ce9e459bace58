// The installation tree of the installations window: top-level installations and their children
// read one level at a time as nodes are clicked, renaming by editing a label, the right-click
// menu, and the icons of the window's lists.
#include "installations/frmPotreros.h"

#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "installations/BaseFinca.h"
#include "data/basFactories.h"
#include "installations/ClavesInstalacion.h"
#include "installations/EstadoInstalaciones.h"
#include "installations/MovimientoPastoreo.h"
#include "installations/MenusInstalaciones.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TreeView.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/fs/AppPaths.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStyle>

namespace {

const QString Objeto = QStringLiteral("frmPotreros");

// A picture of the program folder's "res"; the style's own when the file is not there.
QIcon icono(const QString& archivo, QStyle::StandardPixmap respaldo)
{
    const QString ruta = fs::AppPaths::carpetaPrograma() + QStringLiteral("/res/") + archivo;
    return QFileInfo::exists(ruta) ? QIcon(ruta) : QApplication::style()->standardIcon(respaldo);
}

} // namespace

void frmPotreros::CargarIconos()
{
    Trampa t(QStringLiteral("CargarIconos"), Objeto);
    t.paso(1, [&] {
        const QIcon potrero = icono(QStringLiteral("Potrero32.png"), QStyle::SP_DirIcon);
        lvwPotreros->setIcono(IconoPotrero, potrero);
        tvwGalpones->setIcono(IconoPotrero, potrero);
        lvwAnimales->setIcono(IconoAnimal, icono(QStringLiteral("AnimalAlto32.png"), QStyle::SP_FileIcon));
    });
}

void frmPotreros::CargarPotreros()
{
    Trampa t(QStringLiteral("CargarPotreros"), Objeto);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(1, [&] {
            lvwPotreros->Clear();
            tvwGalpones->Clear();
            rs = BaseFinca::dao().OpenRecordset(QStringLiteral("SELECT IDPotrero, Nombre FROM Potreros WHERE Activo <> 0 AND "
                                                    "IDPotreroPadre IS NULL ORDER BY Nombre"));
        }))
        return;
    for (; !rs->Eof(); rs->MoveNext()) {
        if (!t.paso(2, [&] {
                const QString clave = ClavesInstalacion::ClavePotrero(rs->valor(0).toInt32());
                const QString nombre = rs->valor(1).toString();
                lvwPotreros->Add(clave, nombre, -1, IconoPotrero);
                tvwGalpones->Add(QString(), clave, nombre, IconoPotrero);
                tvwGalpones_NodeClick(clave);
                tvwGalpones->setExpanded(clave, true);
            }))
            return;
    }
}

void frmPotreros::tvwGalpones_NodeClick(const QString& claveDada)
{
    Trampa t(QStringLiteral("tvwGalpones_NodeClick"), Objeto);
    QString clave = claveDada;
    if (!t.paso(1, [&] {
            if (clave.isEmpty())
                clave = tvwGalpones->KeyPorIndice(2);
        }))
        return;
    if (clave.isEmpty())
        return;
    const int32_t id = ClavesInstalacion::IdDePotrero(clave);
    if (!t.paso(2, [&] {
            m_IDPotreroActual = id;
            CargarAnimales(id);
        }))
        return;
    t.paso(3, [&] {
        // Each level is read the first time its parent is clicked.
        if (tvwGalpones->Children(clave))
            return;
        auto hijos = BaseFinca::dao().OpenRecordset(QStringLiteral("SELECT IDPotrero, Nombre FROM Potreros WHERE IDPotreroPadre = ? AND "
                                                        "Activo <> 0 ORDER BY Nombre"),
                                         {id});
        for (; !hijos->Eof(); hijos->MoveNext())
            tvwGalpones->Add(clave, ClavesInstalacion::ClavePotrero(hijos->valor(0).toInt32()), hijos->valor(1).toString(),
                             IconoPotrero);
    });
}

void frmPotreros::tvwGalpones_MouseUp(int boton, int shift, int x, int y)
{
    Trampa t(QStringLiteral("tvwGalpones_MouseUp"), Objeto);
    t.paso(1, [&] {
        const QString clave = tvwGalpones->HitTest(QPoint(x, y));
        if (boton != 2) {
            tvwGalpones_NodeClick(tvwGalpones->SelectedItem());
            return;
        }
        if (!clave.isEmpty()) {
            gIDPotreroActual = ClavesInstalacion::IdDePotrero(clave);
            tvwGalpones->setSelectedItem(clave);
        }
        PopupMenu(MenusInstalaciones::compartido(), QStringLiteral("mnuPotrero"), clave,
                  clave.isEmpty() ? QString() : tvwGalpones->Text(clave));
    });
}

void frmPotreros::tvwGalpones_AfterLabelEdit(const QString& clave, const QString& nuevoTexto, bool& cancel)
{
    Trampa t(QStringLiteral("tvwGalpones_AfterLabelEdit"), Objeto);
    t.paso(1, [&] {
        const int32_t id = ClavesInstalacion::IdDePotrero(clave);
        auto ado = basFactories::ObtenerBaseDatos(0);
        // The installation and the association member kept under its id are renamed together.
        AccionUsuario accion(*ado);
        const QDateTime ahora = Fecha::ahora();
        if (!ado->Execute(QStringLiteral("UPDATE Potreros SET Nombre = ?, Modificado = ? WHERE IDPotrero = ?"), {nuevoTexto, ahora, id}))
            return;
        ado->Execute(QStringLiteral("UPDATE Persona SET Nombre = ?, Modificado = ? WHERE IDPersona = ?"), {nuevoTexto, ahora, id});
        accion.confirmar();
    });
}

int32_t frmPotreros::localizacionActual(int32_t id)
{
    int32_t resultado = 0;
    Trampa t(QStringLiteral("localizacionActual"), Objeto);
    t.paso(1, [&] { resultado = MovimientoPastoreo::localizacionActual(id); });
    return resultado;
}
