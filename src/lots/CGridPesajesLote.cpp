#include "lots/CGridPesajesLote.h"

#include "common/RegistroEliminado.h"
#include "common/basCombos.h"
#include "data/Guid.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "events/CPesaje.h"
#include "events/DiaEvento.h"
#include "lots/AnchoEncabezados.h"
#include "lots/CLote.h"
#include "lots/ILote.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/ValueItems.h"

namespace {
const QString Objeto = QStringLiteral("CGridPesajesLote");
constexpr int TablaPesajes = 102;
constexpr int AnchoColumna = 1500;
// The farm file's number for a row refused as a duplicate.
constexpr int FilaDuplicada = 3022;

QDate diaDe(const Variant& v)
{
    if (v.tipo() == Variant::Tipo::Date)
        return v.toDate().date();
    return v.sinValor() ? QDate() : DiaEvento::dia(v.toString());
}
} // namespace

CGridPesajesLote::CGridPesajesLote() : CGridRecargable(1), m_fecha(Fecha::hoy().date()) {}

CGridPesajesLote::~CGridPesajesLote() = default;

void CGridPesajesLote::setGrid(QWidget* grilla)
{
    CGridBase::setGrid(grilla);
    grid::DataGrid* g = datos();
    if (!g)
        return;
    conectar(QObject::connect(g, &grid::DataGrid::BeforeColEdit, g, [this](int col, int tecla, bool&) { grdDatos_BeforeColEdit(col, tecla); }));
    conectar(QObject::connect(g, &grid::DataGrid::BeforeColUpdate, g, [this](int col, const Variant&, bool&) { grdDatos_BeforeColUpdate(col); }));
    conectar(QObject::connect(g, &grid::DataGrid::ComboSelect, g, [] { gComboSeleccionado = true; }));
    conectar(QObject::connect(g, &grid::DataGrid::OnAddNew, g, [this] { grdDatos_OnAddNew(); }));
    conectar(QObject::connect(g, &grid::DataGrid::BeforeUpdate, g, [this](bool& cancelar) {
        if (!grdDatos_BeforeUpdate())
            cancelar = true;
    }));
    conectar(QObject::connect(g, &grid::DataGrid::BeforeDelete, g, [this](bool& cancelar) {
        if (!grdDatos_BeforeDelete())
            cancelar = true;
    }));
    conectar(QObject::connect(g, &grid::DataGrid::AfterDelete, g, [this] { m_accion.terminar(true); }));
    conectar(QObject::connect(g, &grid::DataGrid::Error, g, [this](int numero, int& respuesta) { grdDatos_Error(numero, respuesta); }));
}

int32_t CGridPesajesLote::loteAnfitrion() const
{
    const ILote* anfitrion = lote();
    return anfitrion ? anfitrion->IDLote() : 0;
}

QString CGridPesajesLote::ObtenerConsulta() const
{
    // The key, hidden last, lets a row be changed or deleted whatever else it holds.
    const QString campos = QStringLiteral("SELECT Fecha, IDAnimal, Peso, Edad, Modificado, GuidPesaje, IDPesaje FROM Pesajes ");
    return campos + (modo() == 1 ? QStringLiteral("WHERE IDAnimal = ? ORDER BY Fecha") : QStringLiteral("WHERE 1 = 0 ORDER BY Fecha"));
}

void CGridPesajesLote::AlistarRejilla()
{
    grid::DataGrid& g = *datos();
    Trampa t(QStringLiteral("AlistarRejilla"), Objeto);
    const int32_t idLote = loteAnfitrion();
    std::vector<Variant> valores;
    if (modo() == 1)
        valores.push_back(Variant(idLote));
    if (!enlazarGrilla(t, ObtenerConsulta(), valores))
        return;
    auto columna = [&](int i, const QString& titulo, int alineacion) {
        grid::Column& c = g.Columns(i);
        c.setWidth(AnchoColumna);
        if (!titulo.isEmpty())
            c.setCaption(titulo);
        c.setHeadAlignment(grid::dbgCenter);
        if (alineacion >= 0)
            c.setAlignment(alineacion);
        return &c;
    };
    if (!t.paso(0, [&] { columna(0, QString(), -1)->setNumberFormat(QStringLiteral("dd-MMM-yyyy")); }))
        return;
    if (!t.paso(0, [&] {
            grid::Column* lote = columna(1, QStringLiteral("Lote"), grid::dbgLeft);
            if (idLote > 0) {
                lote->setVisible(false);
                return;
            }
            // Without a lot of its own the host lets the user pick one, by name.
            basFunciones::CargarComboGrilla(g, 1, QStringLiteral("Lote"), QStringLiteral("IDLote"), QStringLiteral("Nombre"), AnchoColumna,
                                            QStringLiteral("1 = 1"), QStringLiteral("Nombre"), QString(), 0, grid::dbgSortedComboBox);
            lote->ValueItems().setAutoDropDown(true);
        }))
        return;
    if (!t.paso(0, [&] {
            columna(2, QStringLiteral("Peso prom. animal"), grid::dbgCenter);
            columna(3, QStringLiteral("Edad"), grid::dbgCenter)->setLocked(true);
            g.Columns(QStringLiteral("Modificado")).setVisible(false);
            g.Columns(QStringLiteral("GuidPesaje")).setVisible(false);
            g.Columns(QStringLiteral("IDPesaje")).setVisible(false);
            ensancharAEncabezados(g);
        }))
        return;
    permitirEdicion();
    conservarColumnas(t, 0);
}

void CGridPesajesLote::grdDatos_BeforeColEdit(int col, int tecla)
{
    grid::DataGrid& g = *datos();
    g.Columns(QStringLiteral("Modificado")).setValue(Variant(Fecha::ahora()));
    m_fecha.edicion(g, col, tecla);
}

void CGridPesajesLote::grdDatos_BeforeColUpdate(int col)
{
    grid::DataGrid& g = *datos();
    if (col == 0 || col == 1) {
        Trampa t(QStringLiteral("grdDatos_BeforeColUpdate"), Objeto);
        t.paso(1, [&] {
            const Variant lote = g.Columns(1).Value();
            const int32_t idLote = lote.sinValor() ? 0 : lote.toInt32();
            const QDate dia = diaDe(g.Columns(0).Value());
            CLote registro;
            g.Columns(3).setValue(Variant(registro.ObtenerEdadPromedioEnFecha(idLote, dia)));
            if (dia.isValid())
                m_fecha.recordar(dia);
        });
    }
    gComboSeleccionado = false;
}

void CGridPesajesLote::grdDatos_OnAddNew()
{
    grid::DataGrid& g = *datos();
    g.Columns(QStringLiteral("Modificado")).setValue(Variant(Fecha::ahora()));
    const int32_t idLote = loteAnfitrion();
    if (idLote > 0)
        g.Columns(1).setValue(Variant(idLote));
    g.Columns(QStringLiteral("GuidPesaje")).setValue(Variant(basFunciones::GenerarGuid(false, true)));
    m_fecha.filaNueva(g);
}

void CGridPesajesLote::CargarPesaje()
{
    grid::DataGrid& g = *datos();
    if (!m_pesaje) {
        m_pesaje = std::make_unique<CPesaje>();
        m_pesaje->setTipoConexion(0);
    }
    auto numero = [&](int col) {
        const Variant v = g.Columns(col).Value();
        return v.sinValor() || v.toString().isEmpty() ? 0.0 : v.toDouble();
    };
    // The date as the records keep it; a cell that holds no date stays as typed, for the check.
    const Variant fecha = g.Columns(0).Value();
    const QDate dia = diaDe(fecha);
    m_pesaje->Fecha = dia.isValid() ? DiaEvento::texto(dia) : (fecha.sinValor() ? QString() : fecha.toString());
    m_pesaje->IDLote() = static_cast<int32_t>(numero(1));
    m_pesaje->Peso = numero(2);
    m_pesaje->Edad = numero(3);
}

bool CGridPesajesLote::grdDatos_BeforeUpdate()
{
    CargarPesaje();
    if (m_pesaje->ValidarPesajeLote())
        return true;
    dialogs::MsgBox(m_pesaje->Error, dialogs::vbInformation);
    return false;
}

bool CGridPesajesLote::grdDatos_BeforeDelete()
{
    try {
        if (dialogs::MsgBox(QStringLiteral("¿Está seguro que desea eliminar este pesaje?"), dialogs::vbYesNo) != dialogs::vbYes)
            return false;
        QString guid = datos()->Columns(QStringLiteral("GuidPesaje")).Value().toString();
        m_accion.abrir();
        basFunciones::RegistrarEliminado(TablaPesajes, guid, 0);
        return true;
    } catch (const ErrorEjecucion&) {
        m_accion.terminar(false);
        return false;
    }
}

void CGridPesajesLote::grdDatos_Error(int, int& respuesta)
{
    Trampa t(QStringLiteral("IGrid_Error"), Objeto);
    // A deletion the farm file refused takes its deletion record back.
    m_accion.terminar(false);
    t.paso(1, [&] {
        respuesta = 0;
        // A value the cell cannot take is already given up by the grid; a row the farm file
        // refuses as a second one of the day is told.
        if (datos()->ultimoNumeroError() == FilaDuplicada)
            dialogs::MsgBox(QStringLiteral("Ya existe un pesaje en la misma fecha."), dialogs::vbOKOnly);
        m_fecha.recordar(Fecha::hoy().date());
    });
}
