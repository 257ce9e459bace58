#include "platform/grid/ArrayModel.h"

#include "platform/grid/XArrayDB.h"

namespace grid {

ArrayModel::ArrayModel(std::shared_ptr<XArrayDB> arreglo, QObject* parent)
    : ModeloGrid(parent), m_arreglo(arreglo ? std::move(arreglo) : std::make_shared<XArrayDB>())
{
    tomarFilas();
    columnasDesdeCampos();
}

int ArrayModel::camposFuente() const
{
    return m_arreglo->Count(2);
}

QString ArrayModel::nombreCampo(int campo) const
{
    return QString();
}

int ArrayModel::filasFuente() const
{
    return m_arreglo->Count(1);
}

Variant ArrayModel::leer(int fila, int campo) const
{
    return m_arreglo->Value(m_arreglo->LowerBound(1) + fila, m_arreglo->LowerBound(2) + campo);
}

void ArrayModel::escribir(int fila, const std::vector<Variant>& valores, const std::vector<bool>& cambiados)
{
    XArrayDB& a = *m_arreglo;
    if (fila < 0) {
        a.ReDim(a.LowerBound(1), a.UpperBound(1) + 1, a.LowerBound(2), a.UpperBound(2));
        fila = a.Count(1) - 1;
    }
    for (size_t c = 0; c < valores.size(); ++c)
        if (cambiados[c])
            a.setValue(a.LowerBound(1) + fila, a.LowerBound(2) + static_cast<int>(c), valores[c]);
}

void ArrayModel::quitarFila(int fila)
{
    m_arreglo->DeleteRows(m_arreglo->LowerBound(1) + fila);
}

} // namespace grid
