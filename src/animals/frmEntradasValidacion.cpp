// The checks of the mass exits and re-entries window: each cell as it is entered, each row as it
// is left, and the writes of a row that passes. The writes of a row (animal, stays, weighing) and
// the grid's own write of the row are one user action: opened when the row is checked, kept once
// the grid has written the row, undone when anything of it fails.
#include "animals/frmEntradas.h"

#include "animals/MovimientoAnimales.h"
#include "animals/RevisionMovimiento.h"
#include "common/TextoNumerico.h"
#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "events/DiaEvento.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

using dialogs::MsgBox;

namespace {

const QString Objeto = QStringLiteral("frmEntradas");

bool esLista(const grid::Column& c)
{
    const int p = c.ValueItems().Presentation();
    return p == grid::dbgComboBox || p == grid::dbgSortedComboBox;
}

QString textoDe(const Variant& v)
{
    return v.sinValor() ? QString() : v.toString();
}

} // namespace

QDate frmEntradas::fechaDeFila() const
{
    const Variant v = grdRegistro->Columns(ColFecha).Value();
    if (v.sinValor())
        return {};
    return v.tipo() == Variant::Tipo::Date ? v.toDate().date() : DiaEvento::dia(v.toString());
}

void frmEntradas::rechazar(const QString& mensaje)
{
    MsgBox(mensaje, dialogs::vbInformation);
    m_bRechazado = true;
}

void frmEntradas::grdRegistro_BeforeColUpdate(int col, bool& cancel)
{
    if (m_comboSeleccionado) {
        // Picked from the list: accepted as it is, once.
        m_comboSeleccionado = false;
        if (m_revisarIngreso) {
            m_revisarIngreso = false;
            revisarFechaIngreso();
        }
        return;
    }
    if (m_iTipoMovimiento == 1)
        ValidaSalida(col);
    else if (m_iTipoMovimiento == 2)
        ValidaReingreso(col);
    if (m_bRechazado) {
        cancel = true;
        m_bRechazado = false;
    }
}

void frmEntradas::grdRegistro_Error(int numero, int& respuesta)
{
    if (numero == grid::ErrorGrid::ActualizacionCancelada)
        // The file refused the row: nothing of it is kept.
        m_accion.reset();
}

QString frmEntradas::textoTecleado(int col) const
{
    // A typed name that is an entry of the list already holds the entry's value.
    const grid::Column& c = grdRegistro->Columns(col);
    const Variant v = c.Value();
    if (c.ValueItems().indiceDeValor(v) >= 0)
        return c.ValueItems().textoDe(v);
    return textoDe(v);
}

void frmEntradas::ValidaSalida(int col)
{
    m_bRechazado = false;
    Trampa t(QStringLiteral("ValidaSalida"), Objeto);
    grid::DataGrid& g = *grdRegistro;
    t.paso(1, [&] {
        grid::Column& c = g.Columns(col);
        if (esLista(c)) {
            if (col == ColLista)
                crearEnLista(col, QStringLiteral("ListaMotivosSalida"), QStringLiteral("NombreMotivo"), textoTecleado(col));
            else if (col == ColDestino)
                crearEnLista(col, QStringLiteral("ListaDestino"), QStringLiteral("Descripcion"), textoTecleado(col));
            else
                rechazar(QStringLiteral("Debe seleccionar un registro de la lista desplegable."));
            return;
        }
        switch (col) {
        case ColFecha: {
            const QDate dia = fechaDeFila();
            if (!dia.isValid()) {
                rechazar(QStringLiteral("No es fecha"));
                return;
            }
            if (dia > DiaEvento::hoy()) {
                rechazar(QStringLiteral("La fecha no puede ser mayor a hoy."));
                return;
            }
            c.setValue(DiaEvento::desde(dia));
            m_dUltimaFecha = dia;
            if (!g.Columns(ColAnimal).Text().trimmed().isEmpty())
                revisarFechaIngreso();
            return;
        }
        case ColAnimal:
            // Reached only when the column has no list to pick from.
            rechazar(QStringLiteral("Debe seleccionar un animal de la lista."));
            return;
        default: {
            const QString texto = textoDe(c.Value()).trimmed();
            if (!texto.isEmpty() && !TextoNumerico::esNumerico(texto))
                rechazar(QString::fromUtf8("Debe capturar un dato numérico."));
        }
        }
    });
}

void frmEntradas::ValidaReingreso(int col)
{
    m_bRechazado = false;
    Trampa t(QStringLiteral("ValidaReingreso"), Objeto);
    grid::DataGrid& g = *grdRegistro;
    t.paso(1, [&] {
        grid::Column& c = g.Columns(col);
        if (esLista(c)) {
            if (col == ColLista)
                crearEnLista(col, QStringLiteral("ListaOrigen"), QStringLiteral("Descripcion"), textoTecleado(col));
            else
                rechazar(QStringLiteral("Debe seleccionar un registro de la lista desplegable."));
            return;
        }
        if (col == ColFecha) {
            const QDate dia = fechaDeFila();
            if (!dia.isValid())
                rechazar(QString::fromUtf8("Debe capturar una fecha válida. Formato día/mes/año"));
            else if (dia > DiaEvento::hoy())
                rechazar(QStringLiteral("La fecha no puede ser mayor a hoy."));
            return;
        }
        if (col == ColAnimal)
            return;
        const QString texto = textoDe(c.Value()).trimmed();
        if (!texto.isEmpty() && !TextoNumerico::esNumerico(texto))
            rechazar(QString::fromUtf8("Debe capturar un dato numérico."));
    });
}

void frmEntradas::crearEnLista(int col, const QString& tabla, const QString& campo, const QString& texto)
{
    if (MsgBox(QStringLiteral("El registro no existe. Desea crearlo?."), dialogs::vbYesNo) != dialogs::vbYes) {
        m_bRechazado = true;
        return;
    }
    // Stored as typed: the user was told and agreed.
    gBaseDatos->conexion()->ejecutar("INSERT INTO " + tabla + " (" + campo + ") VALUES (?)", {texto});
    const int32_t id = AdicionaDatosCombo(tabla, col, 0, 1);
    grdRegistro->Columns(col).setValue(id);
}

void frmEntradas::revisarFechaIngreso()
{
    Trampa t(QStringLiteral("grdRegistro_ComboSelect"), Objeto);
    grid::DataGrid& g = *grdRegistro;
    t.paso(1, [&] {
        const QDate dia = fechaDeFila();
        const Variant animal = g.Columns(ColAnimal).Value();
        if (!dia.isValid() || animal.sinValor())
            return;
        // An animal without an entry date is not checked.
        const QDate ingreso = MovimientoAnimales::FechaIngreso(animal.toInt32());
        if (!ingreso.isValid() || dia >= ingreso)
            return;
        MsgBox(QStringLiteral("La fecha de salida es anterior a la de ingreso"), dialogs::vbExclamation);
        g.Columns(ColFecha).setValue(DiaEvento::desde(ingreso));
        g.setCol(ColFecha);
    });
}

void frmEntradas::grdRegistro_BeforeUpdate(bool& cancel)
{
    if (cancel)
        return;
    ValidaFila(ColLista);
    if (m_bRechazado) {
        cancel = true;
        m_bRechazado = false;
        m_accion.reset();
    }
    const QDate dia = fechaDeFila();
    if (dia.isValid())
        m_dUltimaFecha = dia;
    grdRegistro->setFocus();
}

void frmEntradas::ValidaFila(int ultimaRequerida)
{
    m_bRechazado = false;
    m_accion.reset();
    Trampa t(QStringLiteral("ValidaFila"), Objeto);
    grid::DataGrid& g = *grdRegistro;
    bool completa = true;
    if (!t.paso(1, [&] {
            if (m_iTipoMovimiento == 1 && textoDe(g.Columns(ColDestino).Value()).trimmed().isEmpty())
                g.Columns(ColDestino).setValue(0);
            for (int col = 0; col <= ultimaRequerida && completa; ++col) {
                if (!textoDe(g.Columns(col).Value()).trimmed().isEmpty())
                    continue;
                completa = false;
                const int r = MsgBox(QString::fromUtf8("Falta información columna ") + g.Columns(col).Caption() +
                                         ". Quiere perder el registro que está modificando?",
                                     dialogs::vbYesNo);
                m_bRechazado = true;
                if (r == dialogs::vbYes)
                    g.cancelarEdicion();  // the row being edited is dropped
            }
        })) {
        m_bRechazado = true;
        return;
    }
    if (!completa)
        return;

    FilaMovimiento fila;
    QString razon;
    if (!t.paso(2, [&] {
            fila.fecha = fechaDeFila();
            fila.idAnimal = g.Columns(ColAnimal).Value().toInt32();
            fila.idLista = g.Columns(ColLista).Value().toInt32();
            if (m_iTipoMovimiento == 1) {
                fila.destino = g.Columns(ColDestino).Value().toInt32();
                fila.peso = textoDe(g.Columns(ColPesoSalida).Value());
                fila.valor = textoDe(g.Columns(ColValorSalida).Value());
                razon = RevisionMovimiento::Salida(fila.idAnimal, fila.fecha);
            } else {
                fila.peso = textoDe(g.Columns(ColPesoReingreso).Value());
                fila.valor = textoDe(g.Columns(ColPesoSalida).Value());
                razon = RevisionMovimiento::Reingreso(fila.idAnimal, fila.fecha);
            }
        })
        || t.fallos() > 0) {
        m_bRechazado = true;
        return;
    }
    if (!razon.isEmpty()) {
        // Nothing is written; the row stays for correction.
        rechazar(razon);
        return;
    }
    m_accion = std::make_unique<AccionUsuario>();
    const bool escrito = m_iTipoMovimiento == 1 ? MovimientoAnimales::EscribirSalida(fila, t)
                                                : MovimientoAnimales::EscribirReingreso(fila, t);
    if (!escrito) {
        // A write that failed undoes the others, and the grid does not write the row.
        m_bRechazado = true;
        m_accion.reset();
    }
}

void frmEntradas::grdRegistro_AfterUpdate()
{
    if (!m_accion)
        return;
    Trampa t(QStringLiteral("grdRegistro_AfterUpdate"), Objeto);
    const bool guardado = m_accion->confirmar(t, 1);
    m_accion.reset();
    if (!guardado) {
        // The row's writes were undone: the grid shows what the file holds.
        grdRegistro->ReRead();
    }
}
