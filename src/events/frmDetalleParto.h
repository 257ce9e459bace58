// The farrowing detail ("Detalle partos"): one row per piglet born alive, with a proposed name
// (dam, parity and row number), a sex to choose and an optional birth weight. "Aceptar" checks
// the rows; the caller reads `DialogResult` and, when it is 1, takes `MyArray` as the farrowing's
// piglets. The window writes no farm data.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

namespace grid {
class DataGrid;
class XArrayDB;
} // namespace grid

class frmDetalleParto : public QDialog {
    Q_OBJECT
public:
    explicit frmDetalleParto(QWidget* padre = nullptr);
    ~frmDetalleParto() override;

    // Set in this order: the dam's name and parity first, then the number of piglets, which
    // builds the rows.
    QString NombreMadre;
    int32_t NumeroParto = 0;
    int32_t NumeroHijos() const { return m_numeroHijos; }
    void setNumeroHijos(int32_t numero);

    // Rows 0 to NumeroHijos - 1: name, sex code, weight as typed.
    std::shared_ptr<grid::XArrayDB> MyArray;
    // 0 while open, 1 accepted, 2 closed by its title bar.
    int32_t DialogResult = 0;

    grid::DataGrid* grdPartos;

    // Checks the rows in order; the first that fails shows its message and the check stops.
    bool ValidarDetalle();

    void reject() override;

private:
    bool ValidarNombreCria(int fila, const QString& nombre);
    void cmdAceptar_Click();

    int32_t m_numeroHijos = 1;
};
