// The farm's own dated events ("Eventos"): one editable grid over the table `Evento`, in which the
// user adds, changes and deletes events in place; the indicator animation shows their names on
// its chart. A row needs a date and a name; every row written carries a new change stamp, and a
// deleted row leaves its deletion record so that the synchronisation hears of it.
#pragma once

#include <QWidget>

class QPushButton;
namespace grid {
class DataGrid;
}

class frmEventos : public QWidget {
    Q_OBJECT
public:
    explicit frmEventos(QWidget* padre = nullptr);

    // Binds the grid to the events and lays its columns out.
    void Form_Load();

    grid::DataGrid* grdEventos;
    QPushButton* cmdCerrar;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void AlistarRejilla();
    void Form_Resize();
    // The row check before the grid writes a row: a date and a name.
    bool validarFila();
    void grdEventos_BeforeUpdate(bool& cancel);
    void grdEventos_BeforeDelete(bool& cancel);
};
