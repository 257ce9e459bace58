// Grid model over a recordset read whole into memory: one row per record, fields as the source
// of the columns, and rows written back through the recordset (updatable on the ADO side). The
// recordset's current record follows the grid's current row.
#pragma once

#include "platform/grid/ModeloGrid.h"

namespace db {
class Recordset;
}

namespace grid {

class RecordsetModel : public ModeloGrid {
    Q_OBJECT
public:
    explicit RecordsetModel(std::shared_ptr<db::Recordset> rs, QObject* parent = nullptr);
    std::shared_ptr<db::Recordset> recordset() const { return m_rs; }

    bool actualizable() const override;
    void posicionar(int fila) override;
    int marca(int fila) const override;
    int filaDeMarca(int marca) const override;

    int camposFuente() const override;
    QString nombreCampo(int campo) const override;
    int tipoCampo(int campo) const override;
    int tamanoCampo(int campo) const override;

protected:
    int filasFuente() const override;
    Variant leer(int fila, int campo) const override;
    void escribir(int fila, const std::vector<Variant>& valores, const std::vector<bool>& cambiados) override;
    void borrar(int fila) override;
    void quitarFila(int fila) override;
    void recargar() override;
    void alRefrescar() override;

private:
    void leerMarcas();

    std::shared_ptr<db::Recordset> m_rs;
    // A second cursor over the same rows, for reading without moving the recordset.
    std::shared_ptr<db::Recordset> m_lector;
    std::vector<int> m_marcas;
};

} // namespace grid
