#include "platform/grid/RecordsetModel.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Recordset.h"

namespace grid {

RecordsetModel::RecordsetModel(std::shared_ptr<db::Recordset> rs, QObject* parent) : ModeloGrid(parent), m_rs(std::move(rs))
{
    if (!m_rs)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto no establecida");
    leerMarcas();
    tomarFilas();
    columnasDesdeCampos();
}

void RecordsetModel::leerMarcas()
{
    m_marcas.clear();
    m_lector = m_rs->Clone();
    const int n = m_lector->RecordCount();
    m_marcas.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            m_lector->Move(1);
        m_marcas.push_back(m_lector->Bookmark());
    }
}

bool RecordsetModel::actualizable() const
{
    return m_rs->actualizable();
}

void RecordsetModel::posicionar(int fila)
{
    if (fila >= 0 && fila < static_cast<int>(m_marcas.size()))
        m_rs->setBookmark(m_marcas[static_cast<size_t>(fila)]);
}

int RecordsetModel::marca(int fila) const
{
    if (fila < 0 || fila >= static_cast<int>(m_marcas.size()))
        throw ErrorEjecucion(NumError::BookmarkInvalido, "Marcador no válido.");
    return m_marcas[static_cast<size_t>(fila)];
}

int RecordsetModel::filaDeMarca(int m) const
{
    for (size_t i = 0; i < m_marcas.size(); ++i)
        if (m_marcas[i] == m)
            return static_cast<int>(i);
    throw ErrorEjecucion(NumError::BookmarkInvalido, "Marcador no válido.");
}

int RecordsetModel::camposFuente() const
{
    return m_rs->FieldsCount();
}

QString RecordsetModel::nombreCampo(int campo) const
{
    return m_rs->columna(campo).nombre;
}

int RecordsetModel::tipoCampo(int campo) const
{
    return db::codigoTipoDAO(m_rs->columna(campo).tipoDeclarado, Variant());
}

int RecordsetModel::tamanoCampo(int campo) const
{
    const QString t = m_rs->columna(campo).tipoDeclarado;
    const int a = t.indexOf('(');
    const int b = t.indexOf(')');
    return (a >= 0 && b > a) ? t.mid(a + 1, b - a - 1).trimmed().toInt() : 0;
}

int RecordsetModel::filasFuente() const
{
    return static_cast<int>(m_marcas.size());
}

Variant RecordsetModel::leer(int fila, int campo) const
{
    try {
        m_lector->setBookmark(m_marcas[static_cast<size_t>(fila)]);
    } catch (const ErrorEjecucion& e) {
        // A row just deleted is still shown while the view is told of its removal.
        if (e.numero() == NumError::BookmarkInvalido)
            return Variant();
        throw;
    }
    return m_lector->valor(campo);
}

void RecordsetModel::escribir(int fila, const std::vector<Variant>& valores, const std::vector<bool>& cambiados)
{
    db::Recordset& rs = *m_rs;
    if (fila < 0)
        rs.AddNew();
    else {
        rs.setBookmark(m_marcas[static_cast<size_t>(fila)]);
        rs.Edit();
    }
    try {
        for (size_t c = 0; c < valores.size(); ++c)
            if (cambiados[c])
                rs.asignar(static_cast<int>(c), valores[c]);
        rs.Update();
    } catch (...) {
        // The grid keeps the edit; the recordset goes back to its rows as read.
        rs.CancelUpdate();
        throw;
    }
    if (fila < 0)
        m_marcas.push_back(rs.Bookmark());
}

void RecordsetModel::borrar(int fila)
{
    m_rs->setBookmark(m_marcas[static_cast<size_t>(fila)]);
    m_rs->Delete();
}

void RecordsetModel::quitarFila(int fila)
{
    m_marcas.erase(m_marcas.begin() + fila);
}

void RecordsetModel::recargar()
{
    m_rs->Requery();
    leerMarcas();
}

void RecordsetModel::alRefrescar()
{
    leerMarcas();
}

} // namespace grid
