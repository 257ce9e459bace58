#include "lots/CGridAlimentoCosto.h"

#include "common/TextoNumerico.h"
#include "common/basCombos.h"
#include "data/CListaGenerica.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "lots/CAlimentoCosto.h"
#include "lots/CeldasBanda.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "statistics/CRegresion.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("CGridAlimentoCosto");
constexpr int TablaAlimentoCosto = 3;
constexpr int ColPlan = 0;
constexpr int ColReferencia = 1;
constexpr int ColEdadInicial = 3;
constexpr int ColEdadFinal = 4;
constexpr int ColPesoInicial = 5;
constexpr int ColPesoFinal = 6;

} // namespace

CGridAlimentoCosto::CGridAlimentoCosto() : CGridBase(0) {}

CGridAlimentoCosto::~CGridAlimentoCosto() = default;

void CGridAlimentoCosto::setGrid(QWidget* grilla)
{
    CGridBase::setGrid(grilla);
    grid::DataGrid* g = datos();
    if (!g)
        return;
    conectar(QObject::connect(g, &grid::DataGrid::BeforeColUpdate, g,
                              [this](int col, const Variant&, bool&) { grdDatos_BeforeColUpdate(col); }));
    conectar(QObject::connect(g, &grid::DataGrid::ComboSelect, g, [this](int col) {
        m_eligioDeLista = true;
        // The feeds are offered again once a plan is picked.
        if (col == ColPlan)
            CargarComboReferencia();
    }));
    conectar(QObject::connect(g, &grid::DataGrid::BeforeUpdate, g, [this](bool& cancelar) {
        if (!grdDatos_BeforeUpdate())
            cancelar = true;
    }));
    registrarEliminaciones(TablaAlimentoCosto, QStringLiteral("GuidAlimentoCosto"));
    // A value that does not fit its column has already left the cell as it was.
    callarErrores();
    sellarFilasNuevas(QStringLiteral("GuidAlimentoCosto"));
    // The layout needs no host.
    AlistarRejilla();
}

void CGridAlimentoCosto::AlistarRejilla()
{
    grid::DataGrid& g = *datos();
    Trampa t(QStringLiteral("AlistarRejilla"), Objeto);
    if (!enlazarGrilla(t, QStringLiteral("SELECT IDPlanAlimentacion, IDReferencia, Costo, EdadInicial, EdadFinal, KilosInicial, "
                                         "KilosFinal, GuidAlimentoCosto, Modificado, IDAlimentoCosto FROM AlimentoCosto")))
        return;
    const auto lista = [&](int col, const char* titulo) {
        grid::Column& c = g.Columns(col);
        c.setCaption(QString::fromLatin1(titulo));
        c.setHeadAlignment(grid::dbgCenter);
        c.ValueItems().setAutoDropDown(true);
        // A name typed instead of picked is kept for the offer to create it.
        c.ValueItems().setTextoLibre(true);
        c.setDataWidth(255);
    };
    if (!t.paso(3, [&] {
            lista(ColPlan, "Plan");
            basFunciones::CargarComboGrilla(g, ColPlan, QStringLiteral("PlanAlimentacion"), QStringLiteral("IDPlanAlimentacion"),
                                            QStringLiteral("Nombre"), 1190, QStringLiteral("1 = 1"), QStringLiteral("Nombre"),
                                            QString(), 0, grid::dbgSortedComboBox);
        }))
        return;
    if (!t.paso(4, [&] {
            lista(ColReferencia, "Referencia");
            CargarComboReferencia();
        }))
        return;
    const struct {
        int col;
        const char* titulo;
        int ancho;
    } columnas[] = {// The age and weight captions want a little more than their classic widths here.
                    {2, "Costo/Kg", 1000},
                    {ColEdadInicial, "Edad Ini.(Días)", 1500},
                    {ColEdadFinal, "Edad Fin.(Días)", 1500},
                    {ColPesoInicial, "Peso Ini.(kg)", 1300},
                    {ColPesoFinal, "Peso Fin.(kg)", 1300}};
    for (const auto& k : columnas)
        if (!t.paso(5, [&] {
                grid::Column& c = g.Columns(k.col);
                c.setWidth(k.ancho);
                c.setCaption(QString::fromUtf8(k.titulo));
                c.setHeadAlignment(grid::dbgCenter);
                if (k.col == 2)
                    c.setNumberFormat(QStringLiteral("Currency"));
                // The weights come from the reference curve, never from the user.
                c.setLocked(k.col == ColPesoInicial || k.col == ColPesoFinal);
            }))
            return;
    if (!t.paso(8, [&] {
            for (const char* oculta : {"GuidAlimentoCosto", "Modificado", "IDAlimentoCosto"})
                g.Columns(QString::fromLatin1(oculta)).setVisible(false);
        }))
        return;
    conservarColumnas(t, 9);
}

void CGridAlimentoCosto::CargarComboReferencia()
{
    basFunciones::CargarComboGrilla(*datos(), ColReferencia, QStringLiteral("ListaElementos"), QStringLiteral("IDElemento"),
                                    QStringLiteral("Descripcion"), 1500, QStringLiteral("1 = 1"), QString(), QString(), 0,
                                    grid::dbgSortedComboBox);
}

void CGridAlimentoCosto::grdDatos_BeforeColUpdate(int col)
{
    grid::DataGrid& g = *datos();
    // A pick from a list neither offers a creation nor stamps the row.
    if (m_eligioDeLista) {
        m_eligioDeLista = false;
        return;
    }
    if (col == ColPlan) {
        basDatos::CrearListaNueva(CListaGenerica::PlanAlimentacion, QStringLiteral("el plan de alimentación"),
                                  g.Columns(ColPlan).Text(), g, ColPlan);
    } else if (col == ColReferencia) {
        CrearReferenciaNueva();
    } else if (col == ColEdadInicial || col == ColEdadFinal) {
        // An age that is no number leaves its weight as it was.
        const Variant edad = g.Columns(col).Value();
        if (edad.esNumero() || TextoNumerico::esNumerico(edad.toString()))
            g.Columns(col == ColEdadInicial ? ColPesoInicial : ColPesoFinal).setValue(ObtenerPesoNormal(CeldasBanda::numero(edad)));
    }
    g.Columns(QStringLiteral("Modificado")).setValue(Fecha::ahora());
}

void CGridAlimentoCosto::CrearReferenciaNueva()
{
    grid::DataGrid& g = *datos();
    const QString texto = g.Columns(ColReferencia).Text();
    if (dialogs::MsgBox(QStringLiteral("¿Desea crear la referencia ") + texto + QStringLiteral("?"), dialogs::vbYesNo)
        != dialogs::vbYes)
        return;
    CListaGenerica elemento;
    bool guardado = false;
    Trampa t(QStringLiteral("CrearReferenciaNueva"), Objeto);
    t.paso(1, [&] {
        elemento.setTipoConexion(0);
        elemento.setListaActual(CListaGenerica::Elementos);
        elemento.Init(texto, 0);
        guardado = elemento.Guardar();
    });
    if (!guardado) {
        dialogs::MsgBox(QStringLiteral("No se pudo crear la referencia."));
        return;
    }
    const int id = basDatos::AgregarUltimoItemGrilla(QStringLiteral("ListaElementos"), ColReferencia, 0, 1, g,
                                                    QStringLiteral("IDElemento"));
    g.Columns(ColReferencia).setValue(id);
}

double CGridAlimentoCosto::ObtenerPesoNormal(double edad)
{
    const double peso = CRegresion::ObtenerRegresionNormalPeso(1)->EvaluatePolynomial(edad);
    return std::round(peso * 100.0) / 100.0;
}

void CGridAlimentoCosto::CargarAlimentoCosto()
{
    grid::DataGrid& g = *datos();
    m_banda = std::make_unique<CAlimentoCosto>();
    m_banda->Costo = CeldasBanda::numero(g.Columns(2).Value());
    m_banda->EdadFinal = CeldasBanda::entero(g.Columns(ColEdadFinal).Value());
    m_banda->EdadInicial = CeldasBanda::entero(g.Columns(ColEdadInicial).Value());
    m_banda->GuidAlimentoCosto = g.Columns(QStringLiteral("GuidAlimentoCosto")).Value().toString();
    m_banda->IDAlimentoCosto = CeldasBanda::entero(g.Columns(QStringLiteral("IDAlimentoCosto")).Value());
    m_banda->IDPlanAlimentacion = CeldasBanda::entero(g.Columns(ColPlan).Value());
    m_banda->IDReferencia = CeldasBanda::entero(g.Columns(ColReferencia).Value());
}

bool CGridAlimentoCosto::grdDatos_BeforeUpdate()
{
    CargarAlimentoCosto();
    if (m_banda->Validar())
        return true;
    dialogs::MsgBox(m_banda->Error());
    return false;
}
