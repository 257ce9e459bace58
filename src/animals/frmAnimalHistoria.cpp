// The history tabs of the animal window: the measures page (weights with their daily gain, hip
// height, scrotal perimeter) with its chart, and the lists page (stays, preventive and curative
// treatments, fertility evaluations); each grid bound to the animal's rows and laid out as
// `EdicionParto::Historia` describes it.
#include "animals/frmAnimal.h"

#include "animals/ControlesHistoria.h"
#include "animals/EdicionParto.h"
#include "animals/EstadoVentanaAnimal.h"
#include "data/Trampa.h"
#include "platform/charts/ChartControl.h"
#include "platform/core/Twips.h"
#include "platform/controls/ComboBox.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString Ventana = QStringLiteral("frmAnimal");

// Heights of the shared grid on the treatment tabs, in twips.
constexpr int AltoPreventiva = 1815;
constexpr int AltoCurativa = 3975;

} // namespace

void frmAnimal::conectarHistoria()
{
    ControlesHistoria& c = *m_historia;
    connect(c.grdEditar, &grid::DataGrid::AfterColEdit, this, &frmAnimal::grdEditar_AfterColEdit);
    connect(c.grdEditar, &grid::DataGrid::BeforeColEdit, this, &frmAnimal::grdEditar_BeforeColEdit);
    connect(c.grdEditar, &grid::DataGrid::BeforeDelete, this, &frmAnimal::grdEditar_BeforeDelete);
    connect(c.grdAlturaSacro, &grid::DataGrid::BeforeColUpdate, this, &frmAnimal::grdAlturaSacro_BeforeColUpdate);
    connect(c.grdAlturaSacro, &grid::DataGrid::BeforeUpdate, this, &frmAnimal::grdAlturaSacro_BeforeUpdate);
    connect(c.grdAlturaSacro, &grid::DataGrid::AfterUpdate, this, &frmAnimal::grdAlturaSacro_AfterUpdate);
    connect(c.grdDatos, &grid::DataGrid::BeforeColEdit, this, &frmAnimal::grdDatos_BeforeColEdit);
    connect(c.grdDatos, &grid::DataGrid::BeforeColUpdate, this, &frmAnimal::grdDatos_BeforeColUpdate);
    connect(c.grdDatos, &grid::DataGrid::BeforeUpdate, this, &frmAnimal::grdDatos_BeforeUpdate);
    connect(c.grdDatos, &grid::DataGrid::ComboSelect, this, [this] { m_estado.mValorInvalido = false; });
    connect(c.grdDatos, &grid::DataGrid::ButtonClick, this, &frmAnimal::grdDatos_ButtonClick);
    connect(c.grdDatos, &grid::DataGrid::BeforeDelete, this, &frmAnimal::grdDatos_BeforeDelete);
    connect(c.grdLocaliza, &grid::DataGrid::BeforeDelete, this, &frmAnimal::grdLocaliza_BeforeDelete);
    connect(c.grdLocaliza, &grid::DataGrid::Error, this, &frmAnimal::grdLocaliza_Error);
    connect(c.grdLocaliza, &grid::DataGrid::RowColChange, this, [this] { m_estado.mEstanciaReabierta = false; });
    // A deletion's records land with the deletion, or go when the grid could not delete.
    for (grid::DataGrid* g : {c.grdEditar, c.grdDatos, c.grdLocaliza}) {
        connect(g, &grid::DataGrid::AfterDelete, this, [this] { terminarBorrado(true); });
        connect(g, &grid::DataGrid::Error, this, [this] { terminarBorrado(false); });
    }
    connect(c.ChartPerimetro, &charts::ChartControl::DblClick, this, &frmAnimal::ChartPerimetro_DblClick);
    connect(c.cmdGrafSalud, &QPushButton::clicked, this, &frmAnimal::cmdGrafSalud_Click);
}

void frmAnimal::historiaHabilitada()
{
    grid::DataGrid& g = *m_historia->grdDatos;
    g.setEnabled(true);
    g.setAllowAddNew(true);
    g.setAllowDelete(true);
    g.setAllowUpdate(true);
}

void frmAnimal::mostrarMedidas(const QString& clave)
{
    ControlesHistoria& c = *m_historia;
    QString tabla, columna;
    if (clave == QLatin1String("Peso")) {
        AlistaRejillaPeso();
        tabla = QStringLiteral("Pesajes");
        columna = QStringLiteral("Peso");
    } else if (clave == QLatin1String("AlturaSacro")) {
        AlistaRejillaAlturaSacro();
        tabla = QStringLiteral("ASacro");
        columna = QStringLiteral("Altura");
    } else {
        AlistaRejillaPEscrotal();
        tabla = QStringLiteral("PEscrotal");
        columna = QStringLiteral("PEscrotal");
    }
    const bool conDatos = GraficaMacho(tabla, columna, c.ChartPerimetro);
    c.ChartPerimetro->setVisible(conDatos);
    c.LabelNoGraf->setVisible(!conDatos);
}

void frmAnimal::mostrarListas(const QString& clave)
{
    ControlesHistoria& c = *m_historia;
    if (clave == QLatin1String("Localiza")) {
        AlistaRejillaLocalizacion();
        c.grdLocaliza->setEnabled(true);
        c.grdLocaliza->setAllowAddNew(true);
        c.grdLocaliza->setAllowDelete(true);
        c.grdLocaliza->setAllowUpdate(true);
        c.cmdGrafSalud->hide();
    } else if (clave == QLatin1String("Preventiva")) {
        AlistaRejillaSaludPreventiva();
        c.grdDatos->setAllowAddNew(false);
        c.grdDatos->setFixedHeight(twips::aPixeles(AltoPreventiva));
        c.cmdGrafSalud->show();
    } else if (clave == QLatin1String("Curativa")) {
        AlistaRejillaSaludCurativa();
        c.grdDatos->setAllowAddNew(true);
        c.grdDatos->setFixedHeight(twips::aPixeles(AltoCurativa));
        c.cmdGrafSalud->show();
    } else {
        AlistaRejillaFertilidad();
        c.grdDatos->setFixedHeight(twips::aPixeles(AltoCurativa));
        c.cmdGrafSalud->hide();
    }
}

void frmAnimal::mostrarGrillaListas(bool estancias)
{
    ControlesHistoria& c = *m_historia;
    c.grdLocaliza->setVisible(estancias);
    c.grdDatos->setVisible(!estancias);
    (estancias ? c.grdLocaliza : c.grdDatos)->raise();
}

namespace {

// Loads a history grid under the procedure's own name.
void alistar(const QString& procedimiento, grid::DataGrid& g, const QString& clave, int32_t idAnimal)
{
    Trampa t(procedimiento, Ventana);
    t.paso(1, [&] { EdicionParto::Aplicar(g, EdicionParto::Historia(clave, idAnimal)); });
}

} // namespace

void frmAnimal::AlistaRejillaPeso()
{
    alistar(QStringLiteral("AlistaRejillaPeso"), *m_historia->grdAlturaSacro, QStringLiteral("Peso"), idSeleccionado());
}

void frmAnimal::AlistaRejillaAlturaSacro()
{
    alistar(QStringLiteral("AlistaRejillaAlturaSacro"), *m_historia->grdAlturaSacro, QStringLiteral("AlturaSacro"), idSeleccionado());
}

void frmAnimal::AlistaRejillaPEscrotal()
{
    alistar(QStringLiteral("AlistaRejillaPEscrotal"), *m_historia->grdAlturaSacro, QStringLiteral("Perimetro"), idSeleccionado());
}

void frmAnimal::AlistaRejillaFertilidad()
{
    alistar(QStringLiteral("AlistaRejillaFertilidad"), *m_historia->grdDatos, QStringLiteral("Fertilidad"), idSeleccionado());
}

void frmAnimal::AlistaRejillaLocalizacion()
{
    if (cboIdentifica->ListIndex() == 0) {
        dialogs::MsgBox(QStringLiteral("Debe seleccionar un animal."), dialogs::vbInformation);
        return;
    }
    alistar(QStringLiteral("AlistaRejillaLocalizacion"), *m_historia->grdLocaliza, QStringLiteral("Localiza"), idSeleccionado());
}

void frmAnimal::AlistaRejillaSaludPreventiva()
{
    m_estado.m_sTipoDato = QStringLiteral("SaludPreventiva");
    alistar(QStringLiteral("AlistaRejillaSaludPreventiva"), *m_historia->grdDatos, QStringLiteral("Preventiva"), idSeleccionado());
}

void frmAnimal::AlistaRejillaSaludCurativa()
{
    // The curative rows follow the current animal, whichever window set it last.
    m_estado.m_sTipoDato = QStringLiteral("SaludCurativa");
    alistar(QStringLiteral("AlistaRejillaSaludCurativa"), *m_historia->grdDatos, QStringLiteral("Curativa"), gIDAnimalActual);
    m_historia->grdDatos->setAllowUpdate(false);
}
