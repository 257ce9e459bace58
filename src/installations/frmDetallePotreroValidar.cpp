// The checks of the installation record card's grids: each changed cell (a labour typed in
// becomes a new labour type), each completed row before the grid writes it, and the supplies
// exit that a stored labour row makes of the element it used.
#include "installations/frmDetallePotrero.h"

#include "common/ValoresSentencia.h"
#include "data/AccionUsuario.h"
#include "data/CLoginInterno.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "installations/BaseFinca.h"
#include "data/basLoginInterno.h"
#include "installations/EstadoInstalaciones.h"
#include "installations/SalidaKardexLabor.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QPushButton>

namespace {

const QString Objeto = QStringLiteral("frmDetallePotrero");

bool esFecha(const Variant& v)
{
    if (v.tipo() == Variant::Tipo::Date)
        return true;
    return v.tipo() == Variant::Tipo::String && basFunciones::LeerFechaTexto(v.toString()).isValid();
}

bool esNumero(const Variant& v)
{
    if (v.esNumero())
        return true;
    if (v.tipo() != Variant::Tipo::String)
        return false;
    bool ok = false;
    v.toString().trimmed().toDouble(&ok);
    return ok;
}

bool vacia(const Variant& v)
{
    return v.sinValor() || (v.tipo() == Variant::Tipo::String && v.toString().isEmpty());
}

void noEs(const QString& mensaje)
{
    dialogs::MsgBox(mensaje, dialogs::vbInformation);
}

} // namespace

void frmDetallePotrero::grdPotreros_BeforeColUpdate(int col, bool& cancel)
{
    Trampa t(QStringLiteral("grdPotreros_BeforeColUpdate"), Objeto);
    m_rechazo = false;
    t.paso(1, [&] {
        // A value picked from the list needs no check.
        if (gComboSeleccionado) {
            gComboSeleccionado = false;
            return;
        }
        const QString pestana = pestanaActual();
        if (pestana == QLatin1String("Labores"))
            ValidaLabores(col);
        else if (pestana == QLatin1String("Aforos"))
            ValidaAforos(col);
    });
    if (m_rechazo)
        cancel = true;
}

void frmDetallePotrero::ValidaLabores(int col)
{
    Trampa t(QStringLiteral("ValidaLabores"), Objeto);
    t.paso(1, [&] {
        grid::Column& c = grdPotreros->Columns(col);
        const Variant valor = c.Value();
        switch (col) {
        case 1:
            if (!esFecha(valor)) {
                noEs(QStringLiteral("No es fecha"));
                m_rechazo = true;
            }
            break;
        case 2: {
            // Text typed into the labour column is always a new labour type, even under the name
            // of one that exists.
            const QString texto = c.Text();
            if (dialogs::MsgBox(QStringLiteral("El registro no existe. Desea crearlo?."), dialogs::vbYesNo) != dialogs::vbYes) {
                m_rechazo = true;
                break;
            }
            BaseFinca::dao().Execute(QStringLiteral("INSERT INTO ListaLabores (Descripcion) VALUES (?)"), {texto},
                                db::BaseDatosDAO::dbFailOnError);
            c.setValue(Variant(AdicionaDatosCombo(QStringLiteral("ListaLabores"), col, 0, 1)));
            break;
        }
        case 3:
            // An emptied element is no typed value: a labour may use no element.
            if (!vacia(valor) && !esNumero(valor)) {
                noEs(QStringLiteral("No es numérico"));
                m_rechazo = true;
            }
            break;
        default:
            break;
        }
    });
}

void frmDetallePotrero::ValidaAforos(int col)
{
    Trampa t(QStringLiteral("ValidaAforos"), Objeto);
    t.paso(1, [&] {
        const Variant valor = grdPotreros->Columns(col).Value();
        if (col == 1 && !esFecha(valor)) {
            noEs(QStringLiteral("No es fecha"));
            m_rechazo = true;
        } else if (col == 2 && !vacia(valor) && !esNumero(valor)) {
            noEs(QStringLiteral("No es numérico"));
            m_rechazo = true;
        }
    });
}

void frmDetallePotrero::grdPotreros_BeforeUpdate(bool& cancel)
{
    Trampa t(QStringLiteral("grdPotreros_BeforeUpdate"), Objeto);
    const QString pestana = pestanaActual();
    const bool labores = pestana == QLatin1String("Labores");
    // The row and its supplies exit land together once the grid has written the row.
    if (labores) {
        m_accionFila.reset();
        m_accionFila = std::make_unique<AccionUsuario>();
    }
    t.paso(1, [&] {
        if (labores)
            ValidaFila(4, pestana);
        else if (pestana == QLatin1String("Aforos"))
            ValidaFila(3, pestana);
    });
    if (m_rechazo) {
        cancel = true;
        m_accionFila.reset();
    } else {
        cmdApply->setEnabled(true);
        // A row dropped by the user leaves nothing to write.
        if (!grdPotreros->DataChanged())
            m_accionFila.reset();
    }
    grdPotreros->setFocus();
}

void frmDetallePotrero::ValidaFila(int ultimaColumna, const QString& pestana)
{
    Trampa t(QStringLiteral("ValidaFila"), Objeto);
    bool perdida = false;
    if (!t.paso(1, [&] {
            grdPotreros->Columns(0).setValue(Variant(gIDPotreroActual));
            for (int col = 0; col <= ultimaColumna; ++col) {
                grid::Column& c = grdPotreros->Columns(col);
                if (!vacia(c.Value()))
                    continue;
                if (c.Caption() == QLatin1String("Modificado")) {
                    c.setValue(Variant(Fecha::ahora()));
                } else if (c.DataField().compare(QLatin1String("IDElemento"), Qt::CaseInsensitive) != 0) {
                    if (dialogs::MsgBox(QStringLiteral("Falta información columna ") + c.Caption()
                                            + QStringLiteral(". Quiere perder el registro que está modificando?"),
                                        dialogs::vbYesNo)
                        == dialogs::vbYes) {
                        // The row is dropped: the grid reads its rows from the table again.
                        grdPotreros->ReRead();
                        perdida = true;
                        return;
                    }
                    m_rechazo = true;
                    grdPotreros->setFocus();
                }
            }
        })
        || perdida)
        return;
    if (pestana != QLatin1String("Labores"))
        return;
    // The supplies exit: neither a refused login nor a refused exit holds the labour back.
    if (!t.paso(2, [&] {
            if (!basLoginInterno::ValidarLoginInterno(m_login)) {
                dialogs::MsgBox(QStringLiteral("No autorizado para ingresar datos de salida de kárdex."), dialogs::vbOKOnly);
                perdida = true;
            }
        })
        || perdida)
        return;
    t.paso(3, [&] {
        const Variant elemento = grdPotreros->Columns(QStringLiteral("IDElemento")).Value();
        if (vacia(elemento))
            return;
        const Variant cantidad = grdPotreros->Columns(QStringLiteral("Cantidad")).Value();
        const Variant cuenta = grdPotreros->Columns(QStringLiteral("IDListaCuentasKardex")).Value();
        QString error;
        const bool hecho = SalidaKardexLabor::CrearSalidaKardexDesdeElementos(
            elemento.toInt32(), grdPotreros->Columns(1).Text(), SalidaKardexLabor::MotivoLabor,
            vacia(cantidad) ? 0.0 : cantidad.toDouble(), vacia(cuenta) ? 0 : cuenta.toInt32(), 0,
            m_login ? m_login->Usuario() : QString(), error);
        if (!hecho && !error.isEmpty())
            dialogs::MsgBox(error, dialogs::vbOKOnly);
    });
}
