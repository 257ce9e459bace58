#include "lots/CGridTratamiento.h"

#include "common/RegistroEliminado.h"
#include "common/basCombos.h"
#include "data/AccionUsuario.h"
#include "data/CLoginInterno.h"
#include "data/Guid.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "events/DiaEvento.h"
#include "inventory/CKardexSalida.h"
#include "lots/SalidaTratamiento.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/ValueItems.h"

namespace {
const QString Modificado = QStringLiteral("Modificado");
} // namespace

CGridTratamiento::CGridTratamiento(Ficha ficha)
    : CGridRecargable(0), m_login(std::make_shared<CLoginInterno>()), m_ficha(std::move(ficha)),
      m_fecha(Fecha::hoy().date()), m_accion(m_ficha.objeto, 1)
{
}

CGridTratamiento::~CGridTratamiento() = default;

void CGridTratamiento::setGrid(QWidget* grilla)
{
    CGridBase::setGrid(grilla);
    grid::DataGrid* g = datos();
    if (!g)
        return;
    conectar(QObject::connect(g, &grid::DataGrid::BeforeColEdit, g, [this](int col, int tecla, bool&) { grdDatos_BeforeColEdit(col, tecla); }));
    conectar(QObject::connect(g, &grid::DataGrid::BeforeColUpdate, g, [this](int col, const Variant&, bool& cancelar) {
        if (!grdDatos_BeforeColUpdate(col))
            cancelar = true;
    }));
    conectar(QObject::connect(g, &grid::DataGrid::ComboSelect, g, [] { gComboSeleccionado = true; }));
    conectar(QObject::connect(g, &grid::DataGrid::OnAddNew, g, [this] { grdDatos_OnAddNew(); }));
    conectar(QObject::connect(g, &grid::DataGrid::BeforeUpdate, g, [this](bool& cancelar) {
        if (!grdDatos_BeforeUpdate())
            cancelar = true;
    }));
    conectar(QObject::connect(g, &grid::DataGrid::AfterUpdate, g, [this] { m_accion.terminar(true); }));
    conectar(QObject::connect(g, &grid::DataGrid::BeforeDelete, g, [this](bool& cancelar) {
        if (!grdDatos_BeforeDelete())
            cancelar = true;
    }));
    conectar(QObject::connect(g, &grid::DataGrid::AfterDelete, g, [this] { m_accion.terminar(true); }));
    conectar(QObject::connect(g, &grid::DataGrid::Error, g, [this](int numero, int& respuesta) { grdDatos_Error(numero, respuesta); }));
}

int32_t CGridTratamiento::entero(int col) const
{
    return static_cast<int32_t>(numero(col));
}

double CGridTratamiento::numero(int col) const
{
    const Variant v = datos()->Columns(col).Value();
    if (v.sinValor())
        return 0;
    if (v.esNumero())
        return v.toDouble();
    bool bien = false;
    const double n = v.toString().trimmed().toDouble(&bien);
    return bien ? n : 0;
}

QString CGridTratamiento::textoFecha(int col) const
{
    const Variant v = datos()->Columns(col).Value();
    if (v.sinValor())
        return {};
    if (v.tipo() == Variant::Tipo::Date)
        return DiaEvento::texto(v.toDate().date());
    const QDate dia = DiaEvento::dia(v.toString());
    return dia.isValid() ? DiaEvento::texto(dia) : v.toString();
}

void CGridTratamiento::cargarAnimales()
{
    basFunciones::CargarComboGrilla(*datos(), 1, QStringLiteral("Animales"), QStringLiteral("IDAnimal"), QStringLiteral("Nombre"), 1500,
                                    QStringLiteral("FechaDeSalida IS NULL AND EsPajilla = 0"), QStringLiteral("Nombre"), QString(), 0,
                                    grid::dbgSortedComboBox);
}

bool CGridTratamiento::validarFecha()
{
    const Variant v = datos()->Columns(0).Value();
    const QDate dia = v.tipo() == Variant::Tipo::Date ? v.toDate().date() : (v.sinValor() ? QDate() : DiaEvento::dia(v.toString()));
    if (!dia.isValid()) {
        dialogs::MsgBox(QStringLiteral("Debe capturar una fecha válida. Formato de fecha yyyy/mm/dd"), dialogs::vbInformation);
        return false;
    }
    if (dia > Fecha::hoy().date()) {
        dialogs::MsgBox(QStringLiteral("La fecha no puede ser mayor a hoy."), dialogs::vbInformation);
        return false;
    }
    cargarAnimales();
    m_fecha.recordar(dia);
    return true;
}

void CGridTratamiento::grdDatos_BeforeColEdit(int col, int tecla)
{
    datos()->Columns(Modificado).setValue(Variant(Fecha::ahora()));
    m_fecha.edicion(*datos(), col, tecla);
}

bool CGridTratamiento::grdDatos_BeforeColUpdate(int col)
{
    // A value picked from a list needs no check; it is in the cell now.
    if (gComboSeleccionado) {
        gComboSeleccionado = false;
        alElegir(col);
        return true;
    }
    bool aceptada = false;
    Trampa t(QStringLiteral("grdDatos_BeforeColUpdate"), m_ficha.objeto);
    t.paso(1, [&] { aceptada = col == 0 ? validarFecha() : validarCelda(col); });
    return aceptada;
}

void CGridTratamiento::grdDatos_OnAddNew()
{
    grid::DataGrid& g = *datos();
    g.Columns(Modificado).setValue(Variant(Fecha::ahora()));
    g.Columns(m_ficha.columnaGuid).setValue(Variant(basFunciones::GenerarGuid(false, true)));
    m_fecha.filaNueva(g);
}

bool CGridTratamiento::grdDatos_BeforeUpdate()
{
    m_accion.abrir();
    CKardexSalida salida;
    QString mensaje;
    try {
        SalidaTratamiento::cargar(salida, entero(m_ficha.columnaSalida));
        mensaje = procesarFila(salida);
    } catch (const ErrorEjecucion& e) {
        mensaje = e.descripcion();
    }
    if (!mensaje.isEmpty() || AccionUsuario::abandonada()) {
        m_accion.terminar(false);
        if (!mensaje.isEmpty())
            dialogs::MsgBox(mensaje, dialogs::vbInformation);
        return false;
    }
    // The row carries the link to its exit (0 while supply exits are not recorded).
    datos()->Columns(m_ficha.columnaSalida).setValue(Variant(salida.IDSalidaKardex));
    return true;
}

bool CGridTratamiento::grdDatos_BeforeDelete()
{
    m_accion.terminar(false);
    try {
        grid::DataGrid& g = *datos();
        CKardexSalida salida;
        const int32_t idSalida = entero(m_ficha.columnaSalida);
        SalidaTratamiento::cargar(salida, idSalida);
        const QString cerrada = SalidaTratamiento::refusarEliminacion(salida);
        if (!cerrada.isEmpty()) {
            dialogs::MsgBox(cerrada, dialogs::vbInformation);
            return false;
        }
        if (dialogs::MsgBox(m_ficha.preguntaEliminar + QStringLiteral("\r\n\r\nEliminará todo registro de kárdex asociado"),
                            dialogs::vbYesNo)
            != dialogs::vbYes)
            return false;
        m_accion.abrir();
        QString error;
        if (!SalidaTratamiento::eliminar(idSalida, error)) {
            m_accion.terminar(false);
            dialogs::MsgBox(error, dialogs::vbInformation);
            return false;
        }
        QString guid = g.Columns(m_ficha.columnaGuid).Value().toString();
        basFunciones::RegistrarEliminado(m_ficha.tablaSincronizacion, guid, 0);
        return true;
    } catch (const ErrorEjecucion&) {
        m_accion.terminar(false);
        return false;
    }
}

void CGridTratamiento::grdDatos_Error(int, int& respuesta)
{
    respuesta = 0;
    // The row or the deletion did not reach the farm file: its exit goes too.
    m_accion.terminar(false);
    // A value the cell cannot take is already given up by the grid.
    m_fecha.recordar(Fecha::hoy().date());
}
