#include "lots/CGridBase.h"

#include "common/RegistroEliminado.h"
#include "common/ValoresSentencia.h"
#include "data/ConexionesAbiertas.h"
#include "data/Guid.h"
#include "data/Trampa.h"
#include "lots/ILote.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

namespace {
const QString Modificado = QStringLiteral("Modificado");
} // namespace

CGridBase::~CGridBase()
{
    for (const auto& c : m_conexiones)
        QObject::disconnect(c);
}

void CGridBase::setContext(QWidget* ventana)
{
    m_contexto = ventana;
}

void CGridBase::setGrid(QWidget* grilla)
{
    // A grid handed again is served once: its events are not answered twice.
    for (const auto& c : m_conexiones)
        QObject::disconnect(c);
    m_conexiones.clear();
    m_grilla = grilla;
}

void CGridBase::SetEditability(int modo)
{
    m_modo = modo;
}

ILote* CGridBase::lote() const
{
    return dynamic_cast<ILote*>(m_contexto.data());
}

grid::DataGrid* CGridBase::datos() const
{
    return qobject_cast<grid::DataGrid*>(m_grilla.data());
}

void CGridBase::sellarFilasNuevas(const QString& columnaGuid)
{
    grid::DataGrid* g = datos();
    conectar(QObject::connect(g, &grid::DataGrid::OnAddNew, g, [g, columnaGuid] {
        try {
            g->Columns(Modificado).setValue(Fecha::ahora());
            g->Columns(columnaGuid).setValue(basFunciones::GenerarGuid());
        } catch (const ErrorEjecucion&) {
        }
    }));
}

void CGridBase::sellarCeldasEditadas()
{
    grid::DataGrid* g = datos();
    conectar(QObject::connect(g, &grid::DataGrid::BeforeColUpdate, g,
                              [g](int, const Variant&, bool&) { g->Columns(Modificado).setValue(Fecha::ahora()); }));
}

void CGridBase::registrarEliminaciones(int numeroTabla, const QString& columnaGuid)
{
    grid::DataGrid* g = datos();
    conectar(QObject::connect(g, &grid::DataGrid::BeforeDelete, g, [g, numeroTabla, columnaGuid](bool& cancelar) {
        try {
            QString guid = g->Columns(columnaGuid).Value().toString();
            basFunciones::RegistrarEliminado(numeroTabla, guid, 0);
        } catch (const ErrorEjecucion&) {
            cancelar = true;
        }
    }));
}

void CGridBase::callarErrores()
{
    grid::DataGrid* g = datos();
    conectar(QObject::connect(g, &grid::DataGrid::Error, g, [](int, int& respuesta) { respuesta = 0; }));
}

bool CGridBase::enlazarGrilla(Trampa& t, const QString& sql, const std::vector<Variant>& valores)
{
    grid::DataGrid& g = *datos();
    return t.paso(1, [&] { basFunciones::LimpiarColumnasGrilla(g); })
           && t.paso(2, [&] { g.setDataSource(ConexionesAbiertas::ado().abrirRecordset(sql, valores)); });
}

void CGridBase::permitirEdicion()
{
    grid::DataGrid& g = *datos();
    g.setAllowAddNew(true);
    g.setAllowUpdate(true);
    g.setAllowDelete(true);
}

void CGridBase::conservarColumnas(Trampa& t, int paso)
{
    grid::DataGrid& g = *datos();
    t.paso(paso, [&] {
        g.HoldFields();
        g.ReBind();
    });
}
