// What the animal window does around the writes of its editable grids: the checks of a typed
// cell or row of the history grids, the count of written measures, the deletion records (and the
// supply or semen exits taken back) of a deleted row, the reopening of a stay whose exit date
// was cleared, and the modification stamp and the rules of the parity event edit grid. A row
// deleted through a grid lands together with what its deletion wrote before it.
#include "animals/frmAnimal.h"

#include "animals/ChequeosHistoria.h"
#include "animals/ControlesHistoria.h"
#include "animals/EdicionParto.h"
#include "animals/EstadoVentanaAnimal.h"
#include "common/RegistroEliminado.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"
#include "inventory/CKardexSalida.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Ventana = QStringLiteral("frmAnimal");

QString textoCelda(grid::DataGrid& g, int col)
{
    const Variant v = g.Columns(col).Value();
    return v.sinValor() ? QString() : v.toString();
}

// The completeness question of a row about to be written: false when the row stays in edit.
// Yes drops the row's pending changes.
bool completa(grid::DataGrid& g, int desde, int hasta, bool& invalido)
{
    for (int col = desde; col <= hasta; ++col) {
        if (!textoCelda(g, col).trimmed().isEmpty())
            continue;
        const int r = dialogs::MsgBox(ChequeosHistoria::FaltaInformacion(g.Columns(col).Caption()), dialogs::vbYesNo);
        if (r == dialogs::vbYes) {
            g.ReBind();
        } else {
            invalido = true;
            g.setFocus();
        }
        return false;
    }
    return true;
}

} // namespace

void frmAnimal::terminarBorrado(bool hecho)
{
    if (!m_borrado)
        return;
    std::unique_ptr<AccionUsuario> accion = std::move(m_borrado);
    if (hecho)
        accion->confirmar();
}

// The measures grid.

void frmAnimal::grdAlturaSacro_BeforeColUpdate(int columna, const Variant& anterior, bool& cancelar)
{
    grid::DataGrid& g = *m_historia->grdAlturaSacro;
    Trampa t(QStringLiteral("grdAlturaSacro_BeforeColUpdate"), Ventana);
    t.paso(1, [&] {
        m_estado.mValorInvalido = false;
        ChequeosHistoria::Resultado r;
        if (columna == 1)
            r = ChequeosHistoria::FechaMedida(g.Columns(1).Value());
        else if (columna == 2)
            r = ChequeosHistoria::NumeroMedida(g.Columns(2).Value());
        else
            return;
        if (!r.mensaje.isEmpty()) {
            dialogs::MsgBox(r.mensaje, dialogs::vbInformation);
            m_estado.mValorInvalido = true;
        } else if (columna == 1) {
            g.Columns(1).setValue(r.valor);
        }
    });
    if (m_estado.mValorInvalido)
        cancelar = true;
}

void frmAnimal::grdAlturaSacro_BeforeUpdate(bool& cancelar)
{
    grid::DataGrid& g = *m_historia->grdAlturaSacro;
    Trampa t(QStringLiteral("grdAlturaSacro_BeforeUpdate"), Ventana);
    t.paso(1, [&] {
        g.Columns(0).setValue(idSeleccionado());
        int visibles = 0;
        for (int i = 0; i < g.ColumnsCount(); ++i)
            visibles += g.Columns(i).Visible();
        bool invalido = false;
        if (!completa(g, 1, visibles - 1, invalido)) {
            if (invalido) {
                m_estado.mValorInvalido = true;
                cancelar = true;
            }
            return;
        }
        if (m_estado.mValorInvalido)
            cancelar = true;
        g.setFocus();
    });
}

void frmAnimal::grdAlturaSacro_AfterUpdate()
{
    Trampa t(QStringLiteral("grdAlturaSacro_AfterUpdate"), Ventana);
    t.paso(1, [&] {
        const int fila = m_historia->grdAlturaSacro->Row();
        if (fila + 1 > gFilasGrilla || fila < 0)
            ++gFilasGrilla;
        cmdApply->setEnabled(true);
    });
}

// The shared grid of treatments and fertility.

void frmAnimal::grdDatos_BeforeColEdit(int columna, int tecla, bool& cancelar)
{
    if (textoCelda(*m_historia->grdDatos, 0).isEmpty())
        cancelar = true;
}

void frmAnimal::grdDatos_BeforeColUpdate(int columna, const Variant& anterior, bool& cancelar)
{
    Trampa t(QStringLiteral("grdDatos_BeforeColUpdate"), Ventana);
    t.paso(1, [&] {
        if (tabHistoria->SelectedKey() == QLatin1String("Fertilidad"))
            ValidaFertilidad(columna);
        if (m_estado.mValorInvalido) {
            cancelar = true;
            m_estado.mValorInvalido = false;
        }
    });
}

void frmAnimal::grdDatos_BeforeUpdate(bool& cancelar)
{
    Trampa t(QStringLiteral("grdDatos_BeforeUpdate"), Ventana);
    t.paso(1, [&] {
        if (tabHistoria->SelectedKey() == QLatin1String("Fertilidad"))
            ValidaFila(2);
        if (m_estado.mValorInvalido) {
            cancelar = true;
            m_estado.mValorInvalido = false;
        }
    });
}

void frmAnimal::grdDatos_ButtonClick(int columna)
{
    Trampa t(QStringLiteral("grdDatos_ButtonClick"), Ventana);
    t.paso(1, [&] {
        grid::DataGrid& g = *m_historia->grdDatos;
        // A stored row keeps its treatment: its list no longer drops down.
        if (g.Row() + 1 < gFilasGrilla)
            g.Columns(columna).ValueItems().setPresentation(grid::dbgNormal);
    });
}

void frmAnimal::grdDatos_BeforeDelete(bool& cancelar)
{
    grid::DataGrid& g = *m_historia->grdDatos;
    const bool preventiva = m_estado.m_sTipoDato == QLatin1String("SaludPreventiva");
    if (!preventiva && m_estado.m_sTipoDato != QLatin1String("SaludCurativa"))
        return;
    m_borrado = std::make_unique<AccionUsuario>();
    Trampa t(QStringLiteral("grdDatos_BeforeDelete"), Ventana);
    const auto valor = [&](const char* nombre) { return g.Columns(QString::fromLatin1(nombre)).Value(); };
    const bool hecho = t.paso(1, [&] {
        const Variant cuenta = valor("IDListaCuentasKardex");
        CKardexSalida salida;
        salida.EliminarSalidaKardexDesdePreventiva(valor(preventiva ? "IDPreventiva" : "IDTratamiento").toInt32(),
                                                   Fecha::aTexto(valor("Fecha").toDate()), preventiva ? 3 : 2,
                                                   valor("Valor").sinValor() ? 0.0 : valor("Valor").toDouble(),
                                                   cuenta.sinValor() || cuenta.toString().trimmed().isEmpty() ? 0 : cuenta.toInt32());
    }) && t.paso(2, [&] {
        QString guid = valor(preventiva ? "GuidPreventivaAplicada" : "GuidCurativa").toString();
        basFunciones::RegistrarEliminado(preventiva ? 105 : 33, guid, 0);
    });
    if (!hecho) {
        // Given up: the row stays with its exit.
        m_borrado.reset();
        cancelar = true;
    }
}

// The stays grid.

void frmAnimal::grdLocaliza_BeforeDelete(bool& cancelar)
{
    m_borrado = std::make_unique<AccionUsuario>();
    try {
        QString guid = textoCelda(*m_historia->grdLocaliza, 7);
        basFunciones::RegistrarEliminado(98, guid, 0);
    } catch (const ErrorEjecucion&) {
        m_borrado.reset();
        cancelar = true;
    }
}

void frmAnimal::grdLocaliza_Error(int error, int& respuesta)
{
    grid::DataGrid& g = *m_historia->grdLocaliza;
    Trampa t(QStringLiteral("grdLocaliza_Error"), Ventana);
    if (!textoCelda(g, 2).isEmpty())
        return;
    if (m_estado.mEstanciaReabierta) {
        AlistaRejillaLocalizacion();
        return;
    }
    // The exit date was cleared and the grid could not write it: the stay is reopened directly.
    t.paso(3, [&] {
        const QDate entrada = g.Columns(1).Value().sinValor() ? QDate() : g.Columns(1).Value().toDate().date();
        AccionUsuario accion;
        ConexionesAbiertas::dao().Execute(QStringLiteral("UPDATE Pastoreo SET FechaSalida = NULL, Modificado = ? WHERE IDPotrero = ? "
                                                         "AND IDAnimal = ? AND FechaEntrada >= ? AND FechaEntrada < ?"),
                                          {Fecha::ahora(), g.Columns(0).Value(), txtNumero->text().toLongLong(), DiaEvento::desde(entrada),
                                           DiaEvento::hasta(entrada)});
        accion.confirmar();
    });
    t.paso(4, [&] { tabHistoria->setSelectedKey(QStringLiteral("Localiza")); });
    t.paso(5, [&] { g.Refresh(); });
    m_estado.mEstanciaReabierta = true;
    respuesta = 0;
}

void frmAnimal::EliminarSalidaSemen(int32_t idElemento, const QDate& fecha)
{
    Trampa t(QStringLiteral("EliminarSalidaSemen"), Ventana);
    t.paso(1, [&] {
        const db::Resultado r = ConexionesAbiertas::ado().conexion()->consultar(
            QStringLiteral("SELECT IDSalidaSemen, GuidSemenSalida FROM SalidasSemen WHERE IDElemento = ? AND Fecha >= ? AND Fecha < ? "
                           "ORDER BY IDSalidaSemen"),
            {idElemento, DiaEvento::desde(fecha), DiaEvento::hasta(fecha)});
        if (r.filas.empty())
            return;
        QString guid = r.filas.front()[1].toString();
        basFunciones::RegistrarEliminado(116, guid, 0);
        ConexionesAbiertas::ado().Execute(QStringLiteral("DELETE FROM SalidasSemen WHERE IDSalidaSemen = ?"), {r.filas.front()[0]});
    });
}

// The checks of the fertility tab.

void frmAnimal::ValidaFertilidad(int columna)
{
    if (columna != 1)
        return;
    grid::DataGrid& g = *m_historia->grdDatos;
    Trampa t(QStringLiteral("ValidaFertilidad"), Ventana);
    t.paso(1, [&] {
        const auto r = ChequeosHistoria::FechaFertilidad(g.Columns(1).Value(), Fecha::hoy().date());
        if (!r.mensaje.isEmpty()) {
            dialogs::MsgBox(r.mensaje, dialogs::vbInformation);
            m_estado.mValorInvalido = true;
            return;
        }
        g.Columns(1).setValue(r.valor);
        m_estado.mValorInvalido = false;
    });
}

void frmAnimal::ValidaFila(int ultimaColumna)
{
    grid::DataGrid& g = *m_historia->grdDatos;
    Trampa t(QStringLiteral("ValidaFila"), Ventana);
    m_estado.mValorInvalido = false;
    t.paso(2, [&] {
        if (tabHistoria->SelectedKey() == QLatin1String("Fertilidad"))
            g.Columns(0).setValue(idSeleccionado());
    });
    t.paso(3, [&] {
        bool invalido = false;
        completa(g, 0, ultimaColumna, invalido);
        m_estado.mValorInvalido = invalido;
    });
}

// The parity event edit grid.

void frmAnimal::grdEditar_AfterColEdit(int columna)
{
    grid::DataGrid& g = *m_historia->grdEditar;
    Trampa t(QStringLiteral("grdEditar_AfterColEdit"), Ventana);
    t.paso(0, [&] {
        for (int i = 0; i < g.ColumnsCount(); ++i)
            if (g.Columns(i).Caption() == QLatin1String("Modificado")) {
                g.Columns(i).setValue(Fecha::ahora());
                return;
            }
    });
}

void frmAnimal::grdEditar_BeforeColEdit(int columna, int tecla, bool& cancelar)
{
    if (textoCelda(*m_historia->grdEditar, 0).isEmpty())
        cancelar = true;
}

void frmAnimal::grdEditar_BeforeDelete(bool& cancelar)
{
    grid::DataGrid& g = *m_historia->grdEditar;
    const EdicionParto::Borrado borrado = EdicionParto::BorradoDe(m_estado.m_sTipoDato);
    if (borrado.numeroTabla < 0)
        return;
    m_borrado = std::make_unique<AccionUsuario>();
    Trampa t(QStringLiteral("grdEditar_BeforeDelete"), Ventana);
    bool hecho = true;
    if (borrado.salidaSemen) {
        hecho = t.paso(0, [&] {
            const Variant fecha = g.Columns(0).Value();
            EliminarSalidaSemen(g.Columns(2).Value().sinValor() ? 0 : g.Columns(2).Value().toInt32(),
                                fecha.sinValor() ? QDate() : fecha.toDate().date());
        });
    }
    if (hecho && borrado.criasCamada) {
        // The litter's piglet links go with it, each after its record.
        hecho = t.paso(0, [&] {
            std::unique_ptr<IDataBase> bd = basFactories::ObtenerBaseDatos(1);
            const db::Parametros camada{m_estado.camadaEditada.toLongLong()};
            basFunciones::RegistrarEliminadosPorCondicion(21, QStringLiteral("GuidCamadaCria"), QStringLiteral("IDCamada = ?"), *bd, camada);
            bd->Execute(QStringLiteral("DELETE FROM CamadaCria WHERE IDCamada = ?"), camada);
        });
    }
    hecho = hecho && t.paso(0, [&] {
        QString guid = textoCelda(g, borrado.columnaGuid);
        basFunciones::RegistrarEliminado(borrado.numeroTabla, guid, 0);
    });
    if (!hecho) {
        m_borrado.reset();
        cancelar = true;
    }
}
