// Grid model over a two-dimensional array (unbound grids): array row i is grid row i, array
// column j is grid column j; a row added in the grid extends the array by one row.
#pragma once

#include "platform/grid/ModeloGrid.h"

namespace grid {

class XArrayDB;

class ArrayModel : public ModeloGrid {
    Q_OBJECT
public:
    explicit ArrayModel(std::shared_ptr<XArrayDB> arreglo, QObject* parent = nullptr);
    std::shared_ptr<XArrayDB> arreglo() const { return m_arreglo; }

    int camposFuente() const override;
    QString nombreCampo(int campo) const override;

protected:
    int filasFuente() const override;
    Variant leer(int fila, int campo) const override;
    void escribir(int fila, const std::vector<Variant>& valores, const std::vector<bool>& cambiados) override;
    void borrar(int fila) override {}
    void quitarFila(int fila) override;
    bool enlazaPorPosicion() const override { return true; }

private:
    std::shared_ptr<XArrayDB> m_arreglo;
};

} // namespace grid
