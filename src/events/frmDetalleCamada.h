// The litter piglet picker ("Detalle crías camadas"): among the piglets of one litter the user
// ticks exactly those that a cross-fostering gives away, that died or that are weaned, with a
// weight (fostering, weaning) or a death certificate and remarks (deaths). The window writes no
// farm data; the caller reads `DialogResult` and, when it is 1, takes `ArrayResultado`.
#pragma once

#include <QDialog>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace db {
class Recordset;
}
namespace grid {
class DataGrid;
class XArrayDB;
} // namespace grid

class frmDetalleCamada : public QDialog {
    Q_OBJECT
public:
    // Kinds of grid.
    enum Tipo : int32_t { Atetes = 0, Muertes = 1, Destetes = 2 };

    explicit frmDetalleCamada(QWidget* padre = nullptr);
    ~frmDetalleCamada() override;

    // Set before the window is shown: how many piglets must be ticked, the kind and the litter
    // (for a cross-fostering, the giving one).
    int CantidadChequeable = 0;
    int32_t TipoGridCria = Atetes;
    int32_t IDCamada = 0;
    // 2 until OK passes its check, then 1.
    int32_t DialogResult = 2;
    // One row per listed piglet, with the user's ticks and typed values.
    std::shared_ptr<grid::XArrayDB> ArrayResultado;
    // The message of the last failed check, ending in CR LF.
    QString Error;

    grid::DataGrid* grdCrias;

    // Fills the grid for the current kind from the farm file (typed values are lost).
    void CargarGrid();
    void CargarGridDestetes();
    void CargarGridMuertes();
    void CargarGridAtetes();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // A column the user fills: its place, caption, width in twips and alignment.
    struct Columna {
        int indice;
        const char* titulo;
        int ancho;
        int alineacion;
    };
    // Shows the rows of a kind with its columns laid out.
    void disponer(const std::shared_ptr<db::Recordset>& filas, std::initializer_list<Columna> columnas, int sexo,
                  int marca, int idAnimal);
    // The column of the tick for the kind; -1 for an unknown kind.
    int columnaMarca() const;
    void mostrarArreglo(const std::shared_ptr<grid::XArrayDB>& arreglo);
    bool ValidarGrid(int columna);
    bool ValidarAceptar();
    void grdCrias_BeforeColUpdate(int columna, bool& cancelar);
    void cmdAceptar_Click();
};
