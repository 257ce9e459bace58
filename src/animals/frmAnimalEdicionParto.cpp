// The parity event edit grid of the animal window and the drill-down of the parity panel: a
// label of the panel (or F2 in the milk list or the dry-off box) opens the grid over the panel
// with the records of its kind for the parity on show, laid out as `EdicionParto` describes
// them; the labels of the dam, the sire, the offspring and a piglet open that animal's record.
#include "animals/frmAnimal.h"

#include "animals/ControlesHistoria.h"
#include "animals/ControlesParto.h"
#include "animals/EdicionParto.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Ventana = QStringLiteral("frmAnimal");

// The labels of the panel that open the edit grid: the event that starts each, its kind, and
// whether the hourglass shows while it loads.
struct Apertura {
    const char* etiqueta;
    bool doble;
    const char* tipo;
    const char* procedimiento;
    bool reloj;
};
constexpr Apertura Aperturas[] = {
    {"lblServicios", true, "Servicios", "EditarDatosServicios", true},
    {"lblSemental", true, "Servicios", "EditarDatosServicios", true},
    {"lblRaza", true, "Servicios", "EditarDatosServicios", true},
    {"lblResponsable", true, "Servicios", "EditarDatosServicios", true},
    {"lblEstatus", true, "Palpaciones", "EditarDatosPartos", true},
    {"lblControlRep", true, "Palpaciones", "EditarDatosPartos", true},
    {"lblDiasGes", true, "Palpaciones", "EditarDatosPartos", true},
    {"lblTratamiento", true, "Palpaciones", "EditarDatosPartos", true},
    {"lblAbortos", false, "Abortos", "EditarDatosAbortos", true},
    {"lblObservaciones", false, "Abortos", "EditarDatosAbortos", true},
    {"lblPeso", true, "Peso", "EditarDatosPeso", false},
    {"lblFechaPeso", true, "Peso", "EditarDatosPeso", false},
    {"lblGananciaDia", true, "Peso", "EditarDatosPeso", false},
    {"lblCondicionCorp", true, "Condicion", "EditarDatosCondicion", false},
    {"lblFechaAborto", true, "Condicion", "EditarDatosCondicion", false},
    {"lblIdCamada", true, "Camada", "EditarDatosCamada", false},
    {"lblFechaCamada", true, "Camada", "EditarDatosCamada", false},
    {"lblRazaCamada", true, "Camada", "EditarDatosCamada", false},
    {"lblNacidos", true, "Camada", "EditarDatosCamada", false},
    {"lblNacidosVivos", true, "Camada", "EditarDatosCamada", false},
    {"lblMortinatos", true, "Camada", "EditarDatosCamada", false},
    {"lblMomias", true, "Camada", "EditarDatosCamada", false},
    {"lblPesoNacer", true, "Camada", "EditarDatosCamada", false},
    {"lblDestetosCamada", true, "CamadaDestetos", "EditarDestetes", false},
    {"lblFechaDestete", true, "CamadaDestetos", "EditarDestetes", false},
    {"lblEdadDestete", true, "CamadaDestetos", "EditarDestetes", false},
    {"lblPesoDestete", true, "CamadaDestetos", "EditarDestetes", false},
    {"lblPesoAjustado", true, "CamadaDestetos", "EditarDestetes", false},
    {"lblMuertosCamada", true, "CamadaMuertos", "lblMuertosCamada_DblClick", false},
    {"lblAtetesMas", true, "CamadaAtetes", "lblAtetesMas_DblClick", false},
    {"lblAtetesMenos", false, "CamadaAtetes", "lblAtetesMenos_Click", false},
};

} // namespace

void frmAnimal::EditarDatos(const QString& tipo, int parto, double idAnimal)
{
    ControlesHistoria& c = *m_historia;
    grid::DataGrid& g = *c.grdEditar;
    Trampa t(QStringLiteral("EditarDatos"), Ventana);
    const int32_t animal = static_cast<int32_t>(idAnimal);
    std::optional<EdicionParto::Diseno> diseno;
    bool conFilas = false;
    if (!t.paso(1, [&] {
            m_estado.m_sTipoDato = tipo;
            m_estado.camadaEditada = m_parto->txtIdCamada->text().trimmed();
            g.ClearFields();
            while (g.ColumnsCount() > 0)
                g.ColumnsRemove(0);
            diseno = EdicionParto::Edicion(tipo, animal, EdicionParto::VentanaDelParto(animal, parto), m_estado.camadaEditada);
            if (diseno)
                conFilas = tipo == QLatin1String("Secado")
                           || ConexionesAbiertas::ado()
                                      .conexion()
                                      ->valorEscalar(QStringLiteral("SELECT count(*) FROM (") + diseno->sql + QStringLiteral(")"),
                                                     diseno->parametros)
                                      .toLong()
                                  > 0;
        }))
        return;
    if (!conFilas) {
        t.paso(7, [&] {
            dialogs::MsgBox(QStringLiteral("No hay registros para editar en esta opción."), dialogs::vbInformation);
            cmdApply->setText(QStringLiteral("C&errar"));
            cmdApply_Click();
        });
        return;
    }
    if (!t.paso(8, [&] { EdicionParto::Aplicar(g, *diseno); }))
        return;
    t.paso(10, [&] {
        g.setAllowAddNew(true);
        g.setAllowDelete(true);
        g.setAllowUpdate(true);
        mostrarPanel(6);
        cmdApply->setText(QStringLiteral("C&errar"));
    });
}

void frmAnimal::editarTipo(const QString& tipo, const QString& procedimiento, bool reloj)
{
    // The opener's own name goes to the handler, with the hourglass where it shows.
    Trampa t(procedimiento, Ventana);
    if (reloj)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    t.paso(0, [&] { EditarDatos(tipo, partoSeleccionado(), idSeleccionado()); });
    if (reloj)
        QApplication::restoreOverrideCursor();
}

void frmAnimal::EditarDatosAbortos() { editarTipo(QStringLiteral("Abortos"), QStringLiteral("EditarDatosAbortos"), true); }
void frmAnimal::EditarDatosPeso() { editarTipo(QStringLiteral("Peso"), QStringLiteral("EditarDatosPeso"), false); }
void frmAnimal::EditarDatosCondicion() { editarTipo(QStringLiteral("Condicion"), QStringLiteral("EditarDatosCondicion"), false); }
void frmAnimal::EditarDatosPalpaciones() { editarTipo(QStringLiteral("Palpaciones"), QStringLiteral("EditarDatosPartos"), true); }
void frmAnimal::EditarDatosServicios() { editarTipo(QStringLiteral("Servicios"), QStringLiteral("EditarDatosServicios"), true); }
void frmAnimal::EditarDestetes() { editarTipo(QStringLiteral("CamadaDestetos"), QStringLiteral("EditarDestetes"), false); }
void frmAnimal::EditarDatosCamada() { editarTipo(QStringLiteral("Camada"), QStringLiteral("EditarDatosCamada"), false); }

void frmAnimal::instalarFiltrosParto()
{
    for (const Apertura& a : Aperturas)
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(a.etiqueta)))
            w->installEventFilter(this);
    for (const char* nombre : {"lblMadre", "lblPadre", "lblCrias", "lblCria", "txtSecado", "cboLeche"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(nombre)))
            w->installEventFilter(this);
}

bool frmAnimal::filtroPanelParto(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    const QString nombre = objeto->objectName();
    if (tipo == QEvent::KeyRelease && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2
        && (nombre == QLatin1String("txtSecado") || nombre == QLatin1String("cboLeche"))) {
        const bool secado = nombre == QLatin1String("txtSecado");
        editarTipo(secado ? QStringLiteral("Secado") : QStringLiteral("Leche"),
                   secado ? QStringLiteral("txtSecado_KeyUp") : QStringLiteral("cboLeche_KeyUp"), secado);
        return true;
    }
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick)
        return false;
    const bool doble = tipo == QEvent::MouseButtonDblClick;
    for (const Apertura& a : Aperturas)
        if (nombre == QLatin1String(a.etiqueta) && doble == a.doble) {
            editarTipo(QString::fromLatin1(a.tipo), QString::fromLatin1(a.procedimiento), a.reloj);
            return true;
        }
    if (nombre == QLatin1String("lblMadre") && !doble)
        abrirPariente(cboMadre);
    else if (nombre == QLatin1String("lblPadre") && doble)
        abrirPariente(cboPadre);
    else if (nombre == QLatin1String("lblCrias") && doble)
        abrirCria();
    else if (nombre == QLatin1String("lblCria") && doble)
        abrirLechon();
    else
        return false;
    return true;
}

void frmAnimal::abrirPariente(controls::ComboBox* lista)
{
    const int i = lista->ListIndex();
    if (i < 0)
        return;
    seleccionarAnimal(lista->ItemData(i));
    tabHistoria->setFocus();
    cboIdentifica_LostFocus();
}

void frmAnimal::abrirCria()
{
    controls::ComboBox* crias = m_parto->cboCrias;
    const int i = crias->ListIndex();
    if (crias->ListCount() == 0 || i < 0)
        return;
    const int32_t id = crias->ItemData(i);
    LeeIdentificaciones();
    cboIdentifica->setListIndex(-1);
    seleccionarAnimal(id);
    tabHistoria->setSelectedIndex(0);
}

void frmAnimal::abrirLechon()
{
    ControlesParto& c = *m_parto;
    const QString nombre = !c.cboCriaParto->isHidden() ? c.cboCriaParto->Text() : c.txtCriaParto->text();
    const Variant id = ConexionesAbiertas::dao().conexion()->valorEscalar(
        QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ? ORDER BY IDAnimal"), {nombre});
    if (id.sinValor())
        return;
    const auto elegir = [&] {
        for (int k = 0; k < cboIdentifica->ListCount(); ++k)
            if (cboIdentifica->ItemData(k) == id.toInt32()) {
                cboIdentifica->setListIndex(k);
                return true;
            }
        return false;
    };
    if (!elegir()) {
        LeeIdentificaciones();
        if (!elegir())
            return;
    }
    tabHistoria->setFocus();
    cboIdentifica_LostFocus();
}
