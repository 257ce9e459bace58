// The piglets born alive of a farrowing ("Detalle partos"), one row each: a name (the dam's
// name, the parity and the piglet's number by default), its sex or condition and its weight.
// "Aceptar" takes the rows only when every name is new and unique, every piglet has a sex or
// condition and every weight given is above 0; the close box gives them up.
#pragma once

#include "events/basCamada.h"

#include <QDialog>
#include <memory>

namespace grid {
class DataGrid;
class XArrayDB;
} // namespace grid
class QPushButton;

class frmDetalleParto : public QDialog {
    Q_OBJECT
public:
    explicit frmDetalleParto(QWidget* padre = nullptr);

    QString NombreMadre;
    int NumeroParto = 0;
    // Sizes the rows and fills their default names.
    void setNumeroHijos(int hijos);
    // 1 accepted, 2 otherwise.
    int DialogResult() const { return m_resultado; }
    // The rows as the piglet routines read them.
    basCamada::ArregloCrias resultado() const;

    grid::DataGrid* grdPartos;
    QPushButton* cmdAceptar;
    std::shared_ptr<grid::XArrayDB> MyArray;

private:
    void cmdAceptar_Click();
    int m_resultado = 2;
};
