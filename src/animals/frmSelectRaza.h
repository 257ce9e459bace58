// A small drop-down window holding one breed grid, `grdRazas`, with the program's grid look.
// It closes itself as soon as it loses the focus; it lists nothing and reports no choice.
#pragma once

#include <QDialog>

namespace grid {
class DataGrid;
}

class frmSelectRaza : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectRaza(QWidget* parent = nullptr);

    grid::DataGrid* grdRazas() const { return m_grdRazas; }

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    grid::DataGrid* m_grdRazas;
};
