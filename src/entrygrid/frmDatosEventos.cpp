// The grid's editing pipeline: a cell about to be edited, a value picked from a list, a cell
// about to be accepted, a row about to be written and after it, a row about to be deleted, a new
// row, the computed columns of the rows shown, the loss of focus, and the users' password
// button. While a grid controller serves the grid none of these does anything.
//
// A row and the records it implies are one user action: the action opens when the row is about
// to be written and is kept once the grid has written it; a refused row or a failed write undoes
// what its checks wrote.
#include "entrygrid/frmDatos.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/ReglasResena.h"
#include "animals/frmAnimal.h"
#include "common/RegistroEliminado.h"
#include "common/basCombos.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Guid.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "data/frmConfirmarPassword.h"
#include "data/VentanaModal.h"
#include "entrygrid/ColumnasCalculadas.h"
#include "entrygrid/HistoriaGrilla.h"
#include "entrygrid/ReglasGrilla.h"
#include "entrygrid/VariablesGrilla.h"
#include "entrygrid/RegistrosDerivados.h"
#include "farm/VentanasVecinas.h"
#include "events/CAtete.h"
#include "events/DiaEvento.h"
#include "inventory/basKardex.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

const QString Objeto = QStringLiteral("frmDatos");

// Synchronisation numbers of the tables whose grid rows leave a deletion record.
constexpr int TablaTolvaneDispositivo = 18;
constexpr int TablaCarbono = 26;
constexpr int TablaCapitalizacion = 27;
constexpr int TablaHistoricoDron = 51;
constexpr int TablaUsuario = 127;

// Marks a grid event as being handled for its duration.
class EnEvento {
public:
    explicit EnEvento(int& n) : m_n(n) { ++m_n; }
    ~EnEvento() { --m_n; }
    EnEvento(const EnEvento&) = delete;
    EnEvento& operator=(const EnEvento&) = delete;

private:
    int& m_n;
};

// The animals the grid's own rows save (piglets, weaned animals) are not the animal record the
// user saved in the animal window: the flag is as it was once the event is over.
class ConservarRegistroGrabado {
public:
    ConservarRegistroGrabado() : m_antes(gRegistroGrabado) {}
    ~ConservarRegistroGrabado() { gRegistroGrabado = m_antes; }
    ConservarRegistroGrabado(const ConservarRegistroGrabado&) = delete;
    ConservarRegistroGrabado& operator=(const ConservarRegistroGrabado&) = delete;

private:
    bool m_antes;
};

bool esUna(const QString& clave, std::initializer_list<const char*> claves)
{
    for (const char* c : claves)
        if (clave == QLatin1String(c))
            return true;
    return false;
}

} // namespace

void frmDatos::conectarGrilla()
{
    grid::DataGrid* g = grdDatos;
    connect(g, &grid::DataGrid::BeforeColEdit, this, &frmDatos::grdDatos_BeforeColEdit);
    connect(g, &grid::DataGrid::ComboSelect, this, &frmDatos::grdDatos_ComboSelect);
    connect(g, &grid::DataGrid::BeforeColUpdate, this, [this](int col, const Variant&, bool& cancel) { grdDatos_BeforeColUpdate(col, cancel); });
    connect(g, &grid::DataGrid::AfterColEdit, this, [] { gComboSeleccionado = false; });
    connect(g, &grid::DataGrid::BeforeUpdate, this, &frmDatos::grdDatos_BeforeUpdate);
    connect(g, &grid::DataGrid::AfterUpdate, this, &frmDatos::grdDatos_AfterUpdate);
    connect(g, &grid::DataGrid::AfterInsert, this, &frmDatos::grdDatos_AfterInsert);
    connect(g, &grid::DataGrid::BeforeDelete, this, &frmDatos::grdDatos_BeforeDelete);
    connect(g, &grid::DataGrid::AfterDelete, this, [this] { terminarAccionFila(true); });
    connect(g, &grid::DataGrid::OnAddNew, this, &frmDatos::grdDatos_OnAddNew);
    connect(g, &grid::DataGrid::UnboundColumnFetch, this, &frmDatos::grdDatos_UnboundColumnFetch);
    connect(g, &grid::DataGrid::LostFocus, this, &frmDatos::grdDatos_LostFocus);
    connect(g, &grid::DataGrid::ButtonClick, this, &frmDatos::grdDatos_ButtonClick);
    connect(g, &grid::DataGrid::DblClick, this, &frmDatos::grdDatos_DblClick);
    connect(g, &grid::DataGrid::Error, this, &frmDatos::grdDatos_Error);
}

// --- cells of the current row ----------------------------------------------------------------

Variant frmDatos::valor(int col) const
{
    return grdDatos->Columns(col).Value();
}

Variant frmDatos::valor(const QString& nombre) const
{
    return grdDatos->Columns(nombre).Value();
}

QString frmDatos::texto(int col) const
{
    return grdDatos->Columns(col).Text();
}

void frmDatos::poner(int col, const Variant& v)
{
    grdDatos->Columns(col).setValue(v);
}

void frmDatos::poner(const QString& nombre, const Variant& v)
{
    grdDatos->Columns(nombre).setValue(v);
}

bool frmDatos::vacia(int col) const
{
    const Variant v = valor(col);
    return v.sinValor() || v.toString().isEmpty();
}

QDate frmDatos::fecha(int col) const
{
    const Variant v = valor(col);
    if (v.tipo() == Variant::Tipo::Date)
        return v.toDate().date();
    if (v.tipo() == Variant::Tipo::String)
        return DiaEvento::dia(v.toString());
    return {};
}

int32_t frmDatos::entero(int col) const
{
    const Variant v = valor(col);
    if (v.sinValor())
        return 0;
    if (v.esNumero() || v.tipo() == Variant::Tipo::Long || v.tipo() == Variant::Tipo::Double)
        return v.toInt32();
    return static_cast<int32_t>(DiaEvento::numero(v.toString()));
}

void frmDatos::bloquear(int col, bool bloqueada)
{
    grdDatos->Columns(col).setLocked(bloqueada);
}

bool frmDatos::esLista(int col) const
{
    const grid::ValueItems& items = grdDatos->Columns(col).ValueItems();
    return items.Translate()
        && (items.Presentation() == grid::dbgComboBox || items.Presentation() == grid::dbgSortedComboBox);
}

bool frmDatos::ocupada() const
{
    return m_enEvento > 0 || m_accionFila.abierta() || grdDatos->EditActive() || grdDatos->DataChanged();
}

void frmDatos::enfocar()
{
    if (isVisible())
        grdDatos->setFocus();
}

void frmDatos::terminarAccionFila(bool escrita)
{
    m_accionFila.terminar(escrita);
}

// --- edit start and picks ----------------------------------------------------------------------

void frmDatos::grdDatos_BeforeColEdit(int col, int tecla, bool& cancel)
{
    const EnEvento enEvento(m_enEvento);
    if (TieneGridExterno())
        return;
    Trampa t(QStringLiteral("grdDatos_BeforeColEdit"), Objeto);
    // A pick belongs to the edit it was made in.
    gComboSeleccionado = false;
    m_colSeleccion = -1;
    t.paso(1, [&] {
        if (esLista(col))
            grdDatos->Columns(col).ValueItems().setAutoDropDown(true);
    });
    const QString kind = clave();
    t.paso(2, [&] {
        if (kind == QStringLiteral("Atetes") && col == 0) {
            poner(1, Variant::null());
            poner(3, Variant::null());
        } else if (kind == QStringLiteral("MuerteCamada") && col == 0) {
            poner(1, Variant::null());
        } else if ((kind == QStringLiteral("Leche") && col >= 3 && col <= 6) || (kind == QStringLiteral("Mastitis") && col == 6)
                   || (kind == QStringLiteral("Secado") && col == 2)) {
            // Figures the picks and the fetch compute are not typed.
            cancel = true;
        } else if (kind == QStringLiteral("Visitas") || kind == QStringLiteral("Mercado")) {
            m_estado.bDialogoAbierto = true;
        } else if (esUna(kind, {"Insumos", "Eventos", "Capitalizacion", "Proveedores"})) {
            poner(QStringLiteral("Modificado"), Variant(Fecha::ahora()));
            if (kind == QStringLiteral("Insumos"))
                m_estado.sInsumoActual = valor(QStringLiteral("Descripcion")).toString();
            else if (kind == QStringLiteral("Eventos"))
                m_estado.sInsumoActual = valor(QStringLiteral("DescripcionTratamiento")).toString();
        }
    });
    if (!cancel && col == 0)
        m_estado.iTeclaInicioEdicion = tecla;
    if (m_estado.fechaFila.edicion(*grdDatos, col, cancel ? 0 : tecla))
        m_estado.iTeclaInicioEdicion = -1;
}

void frmDatos::grdDatos_ComboSelect(int col)
{
    if (TieneGridExterno())
        return;
    // The picked value reaches the cell when the grid accepts it: the checks of the pick run
    // then (they read it from the cell), in place of the cell's own checks.
    gFilaInvalida = false;
    gComboSeleccionado = true;
    m_colSeleccion = col;
}

void frmDatos::chequearSeleccion(int col)
{
    Trampa t(QStringLiteral("grdDatos_ComboSelect"), Objeto);
    gFilaInvalida = false;
    const QString kind = clave();
    t.paso(2, [&] {
        if (kind == QStringLiteral("Calores"))
            seleccionCalores(col);
        else if (kind == QStringLiteral("Palpaciones"))
            seleccionPalpaciones(col);
        else if (kind == QStringLiteral("PartosCamada") || kind == QStringLiteral("Partos"))
            seleccionPartos(col);
        else if (esUna(kind, {"Atetes", "MuerteCamada", "DesteteCamada", "Destetes"}))
            seleccionCamadas(col);
        else if (esUna(kind, {"Ordeno", "Leche", "Secado"}))
            seleccionLeche(col);
        else if (kind == QStringLiteral("Mercado"))
            QCoreApplication::processEvents();
    });
}

// --- cell update ------------------------------------------------------------------------------

void frmDatos::grdDatos_BeforeColUpdate(int col, bool& cancel)
{
    const EnEvento enEvento(m_enEvento);
    const ConservarRegistroGrabado conservar;
    if (TieneGridExterno())
        return;
    Trampa t(QStringLiteral("grdDatos_BeforeColUpdate"), Objeto);
    const QString kind = clave();
    if (gComboSeleccionado) {
        gComboSeleccionado = false;
        chequearSeleccion(m_colSeleccion >= 0 ? m_colSeleccion : col);
        m_colSeleccion = -1;
    } else {
        t.paso(3, [&] {
            if (kind == QStringLiteral("Atetes")) {
                if (col == 5)
                    ValidarCamada();
                ValidarCriasAAtetar(col);
            } else if (kind == QStringLiteral("DesteteCamada")) {
                validarDesteteCamada(col);
                if (!gFilaInvalida)
                    ValidarCriasADestetar(col);
            } else if (kind == QStringLiteral("MuerteCamada")) {
                validarMuerteCamada(col);
                ValidarCriasMuertas(col);
            } else if (esUna(kind, {"Calores", "Palpaciones", "PartosCamada", "Partos", "Castraciones", "Transferencia"})) {
                ValidaReproduccion(col);
            } else if (esUna(kind, {"Leche", "CondicionCorporal", "Destetes", "Secado", "Ordeno"})) {
                ValidaProduccion(col);
            } else if (kind == QStringLiteral("Mastitis")) {
                ValidaSalud(col);
            } else if (kind == QStringLiteral("Visitas")) {
                ValidaVisita(col);
            } else if (kind == QStringLiteral("Mercado")) {
                ValidaMercado(col);
            } else if (kind == QStringLiteral("DesteteIndividual")) {
                ValidarDesteteIndividual(col);
            }
        });
    }
    if (gFilaInvalida) {
        cancel = true;
        gFilaInvalida = false;
    }
    enfocar();
}

void frmDatos::validarDesteteCamada(int col)
{
    if (col == 0) {
        CargarComboGeneral(QStringLiteral("MuerteCamada"), 1, 0, 1, QStringLiteral("Nombre"), fecha(0));
    } else if (col == 3) {
        const int esperados = HistoriaGrilla::ValidarLechonesDestetos(entero(1), entero(2));
        const int destetados = entero(3);
        if (destetados == 0) {
            if (dialogs::MsgBox(QStringLiteral("Se murieron todos los lechones de la camada?."), dialogs::vbYesNo) == dialogs::vbYes) {
                poner(4, Variant(0));
                bloquear(4, true);
            } else {
                poner(4, Variant::null());
                bloquear(4, false);
                gFilaInvalida = true;
            }
        } else if (destetados != esperados) {
            const QString pregunta = QStringLiteral("El número de lechones destetos es diferente al esperado. El valor esperado es ")
                + QString::number(esperados) + QStringLiteral(". Desea continuar?");
            if (dialogs::MsgBox(pregunta, dialogs::vbYesNo, QStringLiteral("Lechones destetos")) != dialogs::vbYes) {
                poner(3, Variant::null());
                poner(4, Variant::null());
                bloquear(4, false);
                gFilaInvalida = true;
            }
        }
    } else if (col == 4) {
        const double peso = DiaEvento::numero(valor(4).toString());
        if (DiaEvento::numero(valor(3).toString()) > 0 && (peso <= 0 || peso > 20)) {
            dialogs::MsgBox(QStringLiteral("El peso no puede ser menor a 0 o mayor a 20."), dialogs::vbInformation);
            gFilaInvalida = true;
        }
    }
}

void frmDatos::validarMuerteCamada(int col)
{
    if (col == 0) {
        CargarComboGeneral(QStringLiteral("MuerteCamada"), 1, 0, 1, QStringLiteral("Nombre"), fecha(0));
    } else if (col == 3) {
        // A motive typed instead of picked: offered as a new diagnosis.
        const QString textoMotivo = texto(3);
        if (dialogs::MsgBox(QStringLiteral("El registro no existe. Desea crearlo?."), dialogs::vbYesNo) != dialogs::vbYes) {
            gFilaInvalida = true;
            return;
        }
        AccionUsuario accion;
        Trampa t(QStringLiteral("grdDatos_BeforeColUpdate"), Objeto);
        if (!t.paso(4, [&] {
                RegistrosDerivados::AgregarALista(QStringLiteral("INSERT INTO ListaDiagnosticos (Descripcion) VALUES (?)"), textoMotivo);
                poner(3, Variant(AdicionaDatosCombo(QStringLiteral("ListaDiagnosticos"), 3, 0, 1)));
            })
            || !accion.confirmar(t, 4))
            gFilaInvalida = true;
    }
}

// --- row update -------------------------------------------------------------------------------

void frmDatos::grdDatos_BeforeUpdate(bool& cancel)
{
    const EnEvento enEvento(m_enEvento);
    const ConservarRegistroGrabado conservar;
    if (TieneGridExterno())
        return;
    // A write left open by an earlier failure is undone before this row's action begins.
    m_accionFila.abrir();
    m_cerdaParaFicha = 0;
    Trampa t(QStringLiteral("grdDatos_BeforeUpdate"), Objeto);
    const QString kind = clave();
    static const QHash<QString, int> columnas = {
        {"Calores", 3},      {"Palpaciones", 2},  {"PartosCamada", 8}, {"Partos", 8},        {"Atetes", 5},
        {"MuerteCamada", 4}, {"Castraciones", 1}, {"Transferencia", 5}, {"Ordeno", 2},      {"Leche", 2},
        {"Secado", 2},       {"Mastitis", 5},     {"Visitas", 1},       {"DesteteCamada", 4}, {"DesteteIndividual", 2},
    };
    t.paso(2, [&] {
        if (kind == QStringLiteral("Destetes"))
            ValidaFila(entero(3) == 1 ? 4 : 2);
        else if (columnas.contains(kind))
            ValidaFila(columnas.value(kind));
    });
    if (kind == QStringLiteral("Destetes") && !gFilaInvalida) {
        // The weaned animal takes its weaning date, and its weight a weighing of that day.
        if (!t.paso(3, [&] {
                const Variant dia = DiaEvento::desde(fecha(0));
                ConexionesAbiertas::ado().Execute(QStringLiteral("UPDATE Animales SET FechaDestete = ? WHERE IDAnimal = ?"),
                                                  {dia, valor(1)});
                if (DiaEvento::numero(valor(2).toString()) > 0)
                    ConexionesAbiertas::ado().Execute(
                        QStringLiteral("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, ?)"),
                        {valor(1), dia, DiaEvento::numero(valor(2).toString())});
            }))
            gFilaInvalida = true;
    }
    if (gFilaInvalida || AccionUsuario::abandonada()) {
        cancel = true;
        gFilaInvalida = false;
        terminarAccionFila(false);
    } else if (fecha(0).isValid()) {
        m_estado.fechaFila.recordar(fecha(0));
    }
    enfocar();
}

void frmDatos::grdDatos_AfterUpdate()
{
    const EnEvento enEvento(m_enEvento);
    if (TieneGridExterno()) {
        terminarAccionFila(true);
        return;
    }
    Trampa t(QStringLiteral("grdDatos_AfterUpdate"), Objeto);
    const QString kind = clave();
    // Supplies and events are twin catalogues tied by their names.
    t.paso(1, [&] {
        if (kind == QStringLiteral("Insumos"))
            basFunciones::ActualizarTratamiento(m_estado.sInsumoActual, valor(QStringLiteral("Descripcion")).toString());
        else if (kind == QStringLiteral("Eventos"))
            basFunciones::ActualizarElemento(m_estado.sInsumoActual, valor(QStringLiteral("DescripcionTratamiento")).toString());
    });
    terminarAccionFila(true);
    m_estado.oArrayCrias.reset();
    if (m_cerdaParaFicha) {
        // Her farrowing is in: the record saved in the animal window has had its row.
        gRegistroGrabado = false;
        mostrarEnFicha(m_cerdaParaFicha);
        m_cerdaParaFicha = 0;
    }
}

void frmDatos::mostrarEnFicha(int32_t cerda)
{
    frmAnimal* ficha = frmAnimal::abierta();
    auto* selector = ficha ? ficha->findChild<controls::ComboBox*>(QStringLiteral("cboIdentifica")) : nullptr;
    if (!selector)
        return;
    ficha->LeeIdentificaciones();
    for (int i = 0; i < selector->ListCount(); ++i)
        if (selector->ItemData(i) == cerda) {
            selector->setListIndex(i);
            ficha->cboIdentifica_LostFocus();
            return;
        }
}

void frmDatos::grdDatos_AfterInsert()
{
    const EnEvento enEvento(m_enEvento);
    if (TieneGridExterno())
        return;
    if (clave() == QStringLiteral("Insumos"))
        basFunciones::CrearElementosFaltantes();
}

void frmDatos::grdDatos_Error(int, int& respuesta)
{
    // The grid's own messages stay unseen: the window's checks have said what the user needs.
    respuesta = 0;
    m_cerdaParaFicha = 0;
    // The row or the deletion did not reach the farm file: what its checks wrote goes too.
    terminarAccionFila(false);
}

// --- deletion ---------------------------------------------------------------------------------

void frmDatos::grdDatos_BeforeDelete(bool& cancel)
{
    const EnEvento enEvento(m_enEvento);
    if (TieneGridExterno())
        return;
    m_accionFila.abrir();
    const QString kind = clave();
    auto lapida = [this](int tabla, const QString& campoGuid) {
        QString guid = valor(campoGuid).toString();
        basFunciones::RegistrarEliminado(tabla, guid, 0);
    };
    if (kind == QStringLiteral("Calores")) {
        Trampa t(QStringLiteral("grdDatos_BeforeDelete"), Objeto);
        t.paso(1, [&] { RegistrosDerivados::EliminarSalidaSemen(entero(2), fecha(0)); });
    } else if (kind == QStringLiteral("Insumos")) {
        cancel = !basKardex::EliminarInsumoDesdeElementos(valor(QStringLiteral("Descripcion")).toString());
    } else if (kind == QStringLiteral("Eventos")) {
        cancel = !basKardex::EliminarInsumoDesdeEventos(valor(QStringLiteral("DescripcionTratamiento")).toString());
    } else if (kind == QStringLiteral("Capitalizacion")) {
        lapida(TablaCapitalizacion, QStringLiteral("GuidCapitalizacion"));
    } else if (kind == QStringLiteral("RegistroDispositivo")) {
        lapida(TablaTolvaneDispositivo, QStringLiteral("GuidTolvaneDispositivo"));
    } else if (kind == QStringLiteral("Usuarios")) {
        lapida(TablaUsuario, QStringLiteral("GuidUsuario"));
    } else if (esUna(kind, {"DatosDronBromatologico", "DatosDronAforo", "DatosDronMinerales"})) {
        lapida(TablaHistoricoDron, QStringLiteral("GuidHistoricoDron"));
    } else if (kind == QStringLiteral("DatosDronCarbono")) {
        lapida(TablaCarbono, QStringLiteral("GuidCarbono"));
    }
    if (cancel || AccionUsuario::abandonada()) {
        cancel = true;
        terminarAccionFila(false);
    }
}

// --- new rows, computed columns, focus --------------------------------------------------------

void frmDatos::grdDatos_OnAddNew()
{
    const EnEvento enEvento(m_enEvento);
    if (TieneGridExterno())
        return;
    Trampa t(QStringLiteral("grdDatos_OnAddNew"), Objeto);
    const QString kind = clave();
    // The piglets chosen for another row are not this row's.
    m_estado.oArrayCrias.reset();
    if (kind == QStringLiteral("PartosCamada")) {
        filaNuevaParto(t);
        return;
    }
    t.paso(1, [&] {
        if (kind == QStringLiteral("Visitas")) {
            // A visit begun past the technician and member repeats those of the last visit.
            const int col = grdDatos->Col();
            if (col != 0 && col != 1) {
                poner(0, Variant(m_estado.iUltimoTecnico));
                poner(1, Variant(m_estado.iUltimoSocio));
            }
            QCoreApplication::processEvents();
        } else if (kind == QStringLiteral("Mercado")) {
            for (int col = 6; col <= 30; ++col)
                poner(col, Variant(0));
            QCoreApplication::processEvents();
        } else if (kind == QStringLiteral("Atetes")) {
            poner(QStringLiteral("IDAtete"), Variant(CAtete::ObtenerSiguienteID()));
        } else if (kind == QStringLiteral("Usuarios")) {
            poner(QStringLiteral("Modificado"), Variant(Fecha::ahora()));
            poner(QStringLiteral("GuidUsuario"), Variant(basFunciones::GenerarGuid(false, true)));
        } else if (ReglasGrilla::llevaFechaFija(kind)) {
            fechaFilaNueva();
        }
    });
}

void frmDatos::fechaFilaNueva()
{
    if (m_estado.fechaFila.filaNueva(*grdDatos))
        m_estado.iTeclaInicioEdicion = -1;
}

void frmDatos::filaNuevaParto(Trampa& t)
{
    if (!t.paso(2, [] {}))
        return;
    if (!gRegistroGrabado) {
        t.paso(2, [&] { fechaFilaNueva(); });
        return;
    }
    // Just after the animal window saved a sow: her expected farrowing (today when she has none)
    // and the parity that follows her latest.
    frmAnimal* ficha = frmAnimal::abierta();
    QDate dia;
    if (!t.paso(3, [&] {
            const auto* esperada = ficha ? ficha->findChild<QLineEdit*>(QStringLiteral("txtFechaEsperada")) : nullptr;
            const QString texto = esperada ? esperada->text().trimmed() : QString();
            dia = texto.isEmpty() ? QDate() : ReglasResena::LeerFecha(texto);
            if (!dia.isValid())
                dia = Fecha::hoy().date();
            poner(0, Variant(Fecha::crear(dia)));
        }))
        return;
    if (!t.paso(6, [&] { CargarComboIDhembra(1, 0, 1, QStringLiteral("Nombre"), fecha(0)); }))
        return;
    t.paso(7, [&] {
        const auto* selector = ficha ? ficha->findChild<controls::ComboBox*>(QStringLiteral("cboIdentifica")) : nullptr;
        if (!selector || selector->ListIndex() < 0)
            return;
        const Variant cerda(static_cast<int>(selector->ItemData(selector->ListIndex())));
        const auto rs = ConexionesAbiertas::dao().OpenRecordset(
            QStringLiteral("SELECT IDParto FROM Partos WHERE IDAnimal = ? ORDER BY IDParto DESC"), {cerda});
        if (!rs->Eof())
            gNumeroPartoNuevo = rs->valor(0).toInt32() + 1;
    });
}

void frmDatos::grdDatos_UnboundColumnFetch(int marca, int col, Variant& resultado)
{
    if (TieneGridExterno() || !m_estado.oRsClon)
        return;
    Trampa t(QStringLiteral("grdDatos_UnboundColumnFetch"), Objeto);
    const QString kind = clave();
    ColumnasCalculadas::Campos fila;
    if (!t.paso(1, [&] {
            // A bookmark the clone cannot take leaves it where it stood.
            try {
                m_estado.oRsClon->setBookmark(marca);
            } catch (const ErrorEjecucion& e) {
                if (e.numero() != NumError::BookmarkInvalido)
                    throw;
            }
        }))
        return;
    if (!t.paso(1, [&] {
            db::Recordset& rs = *m_estado.oRsClon;
            fila.reserve(static_cast<size_t>(rs.FieldsCount()));
            for (int i = 0; i < rs.FieldsCount(); ++i)
                fila.push_back(rs.valor(i));
        }))
        return;
    t.paso(7, [&] { ColumnasCalculadas::calcular(kind, col, fila, resultado); });
}

void frmDatos::grdDatos_LostFocus()
{
    if (TieneGridExterno() || m_estado.bDialogoAbierto)
        return;
    // Only a move to another control of this window lays the kind out again; a dialog or
    // another window taking the focus does not. A row still being typed is kept: it is neither
    // written nor lost behind the user's back.
    QWidget* foco = QApplication::focusWidget();
    if (QApplication::activeModalWidget() || !foco || foco->window() != this || ocupada())
        return;
    QTimer::singleShot(0, this, [this] {
        if (ocupada() || TieneGridExterno() || m_estado.bDialogoAbierto)
            return;
        grdDatos->ReBind();
        tabDatos_Click();
    });
}

// --- buttons ----------------------------------------------------------------------------------

void frmDatos::grdDatos_ButtonClick(int)
{
    const EnEvento enEvento(m_enEvento);
    if (TieneGridExterno())
        return;
    Trampa t(QStringLiteral("grdDatos_ButtonClick"), Objeto);
    t.paso(1, [&] {
        if (clave() == QStringLiteral("Usuarios"))
            ConfirmarPasswordUsuario();
    });
}

void frmDatos::ConfirmarPasswordUsuario()
{
    fConfirmPassword = new frmConfirmarPassword(this);
    fConfirmPassword->setAttribute(Qt::WA_DeleteOnClose);
    fConfirmPassword->setUsuario(valor(QStringLiteral("Usuario")).toString());
    connect(fConfirmPassword, &frmConfirmarPassword::Aceptar, this, &frmDatos::fConfirmPassword_Aceptar);
    m_estado.bDialogoAbierto = true;
    VentanaModal::mostrar(*fConfirmPassword);
}

void frmDatos::fConfirmPassword_Aceptar(QString& pPassword)
{
    // Only the protected form reaches the row; the typed text is not kept.
    poner(QStringLiteral("Password"), Variant(crypto::PasswordHash::proteger(pPassword)));
    pPassword.fill(QChar(' '));
    pPassword.clear();
}

void frmDatos::grdDatos_DblClick()
{
    if (TieneGridExterno() || clave() != QStringLiteral("Mercado"))
        return;
    Trampa t(QStringLiteral("grdDatos_DblClick"), Objeto);
    // On a saved invoice its key goes along; on the add-new line the window opens empty.
    QVariantMap argumentos;
    if (grdDatos->RecordCount() > grdDatos->Row() && !valor(0).sinValor())
        argumentos.insert(QStringLiteral("IDMercado"), static_cast<int>(valor(0).toLong()));
    t.paso(1, [&] { VentanasVecinas::abrir(QStringLiteral("frmMercadoLeche"), argumentos); });
}
