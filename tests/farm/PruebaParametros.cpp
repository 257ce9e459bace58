#include "PruebaParametros.h"

#include "data/CParametrosVarios.h"
#include "data/ConexionFinca.h"
#include "lots/RegistroLotes.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/TreeView.h"
#include "platform/grid/DataGrid.h"

#include <QCoreApplication>
#include <QMouseEvent>

void PruebaParametros::TearDown()
{
    delete f;
    CParametrosVarios::NullInstancia();
    gModoFinca = 0;
    PruebaFinca::TearDown();
}

void PruebaParametros::abrir(bool ceba)
{
    gModoFinca = ceba ? 1 : 0;
    // The grid controllers of the curves and feed costs, as the program registers them.
    lotes::registrarFabricas();
    f = new frmParametros;
    f->Form_Load();
}

controls::TabStrip* PruebaParametros::pestanas() const
{
    return control<controls::TabStrip>("tabParam");
}

void PruebaParametros::elegir(const QString& clave, bool comoUsuario)
{
    controls::TabStrip* t = pestanas();
    const int i = t->indiceDeClave(clave);
    ASSERT_GE(i, 0) << clave.toStdString();
    if (!comoUsuario) {
        t->setSelectedIndex(i);
        return;
    }
    // A click on the tab, with the leaving of the tab before it.
    f->show();
    const QPoint punto = t->tabRect(i).center();
    QMouseEvent pulsar(QEvent::MouseButtonPress, punto, t->mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(t, &pulsar);
    QMouseEvent soltar(QEvent::MouseButtonRelease, punto, t->mapToGlobal(punto), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(t, &soltar);
}

QStringList PruebaParametros::clavesPestanas() const
{
    QStringList r;
    for (int i = 0; i < pestanas()->count(); ++i)
        r << pestanas()->Key(i);
    return r;
}

grid::DataGrid* PruebaParametros::grilla(const QString& nombre) const
{
    return control<grid::DataGrid>(nombre);
}

controls::TreeView* PruebaParametros::arbol(const QString& nombre) const
{
    return control<controls::TreeView>(nombre);
}

controls::ComboBox* PruebaParametros::combo(const QString& nombre) const
{
    return control<controls::ComboBox>(nombre);
}
