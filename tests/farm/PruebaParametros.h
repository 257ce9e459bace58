// The fixture of the parameters window's tests: a farm file from the template and the window,
// loaded as its command opens it, with readers of its controls.
#pragma once

#include "PruebaFinca.h"

#include "farm/frmParametros.h"

#include <QLineEdit>
#include <QPointer>

namespace controls {
class TabStrip;
class TreeView;
class ComboBox;
}
namespace grid {
class DataGrid;
}

class PruebaParametros : public PruebaFinca {
protected:
    void TearDown() override;
    // Makes and loads the window (in lot mode when asked).
    void abrir(bool ceba = false);
    template <class T = QLineEdit>
    T* control(const QString& nombre) const
    {
        T* c = f->findChild<T*>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    controls::TabStrip* pestanas() const;
    // Chooses a tab by code (its loader runs); `comoUsuario` also runs the leaving of the tab
    // that a click makes.
    void elegir(const QString& clave, bool comoUsuario = false);
    QStringList clavesPestanas() const;
    grid::DataGrid* grilla(const QString& nombre) const;
    controls::TreeView* arbol(const QString& nombre) const;
    controls::ComboBox* combo(const QString& nombre) const;
    QString parametro(const QString& nombre) { return valor("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {nombre}).toString(); }
    bool hayParametro(const QString& nombre)
    {
        return cuenta("SELECT count(*) FROM ParametrosVarios WHERE Nombre = ?", {nombre}) > 0;
    }

    QPointer<frmParametros> f;
};
