// The tabs "Inteligencia Artificial" (the figures of the automatic analysis, each stored as its
// box is left), "Curvas" (the reference curves and sale prices in grids run by their
// controllers, and three prices and ages stored by "Aceptar") and "Plan alimentación" (the feed
// costs in a grid run by its controller, and the default feeding plan stored by "Aceptar").
#include "farm/frmParametros.h"

#include "common/TextoNumerico.h"
#include "common/VentanasAbiertas.h"
#include "common/basCombos.h"
#include "data/AccionUsuario.h"
#include "data/CParametrosVarios.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "farm/ControlesFinca.h"
#include "platform/controls/ControlesNombrados.h"
#include "farm/frmParametrosControles.h"
#include "platform/controls/ComboBox.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"
#include "web/CParamAnalisisAutomatico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmParametros");

struct Indicador {
    int id;  // the row of the automatic-analysis parameters, also the box's number
    const char* etiqueta;
};

const Indicador Indicadores[] = {
    {1, "% Materia Seca Carne"},     {3, "Edad a Mercado (Días)"}, {4, "Capacidad de carga (Hembras/mt2)"},
    {5, "Area para hembras"},        {6, "Peso Adulto Promedio"},  {7, "Peso a Edad de Apta"},
};

struct CajaCurvas {
    const char* caja;
    const char* etiqueta;
};

const CajaCurvas CajasCurvas[] = {
    {"txtCostoLechonEntrada", "Precio compra lechón desteto referencia"},
    {"txtPrecioVentaKg", "Precio de venta kg cerdo gordo por defecto"},
    {"txtEdadVenta", "Edad venta cerdo gordo (Días)"},
};

struct GrillaCurvas {
    const char* nombre;
    const char* etiqueta;
    int codigo;  // of the grid factory
};

const GrillaCurvas GrillasCurvas[] = {
    {"grdPesoNormal", "Curva de peso", 14},
    {"grdAlimentoNormal", "Curva de alimentación", 15},
    {"grdPrecioVentaLechon", "Precio venta kg cerdo gordo por edad", 17},
};

grid::DataGrid* grilla(const QString& nombre, QWidget* padre)
{
    auto* g = controls::nombrado<grid::DataGrid>(nombre, padre);
    // The controllers decide their columns; the user adds, changes and deletes rows.
    g->setAllowAddNew(true);
    g->setAllowDelete(true);
    return g;
}

int idIndicador(const QString& caja)
{
    bool ok = false;
    const int id = caja.mid(6).toInt(&ok);
    return ok ? id : 0;
}

} // namespace

void frmParametros::crearPanelAnalisis(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    g->addWidget(controls::etiqueta(QStringLiteral("lblPAA"),
                                          QStringLiteral("Ingrese los siguientes parámetros para análisis automático."), panel),
                 0, 0, 1, 3);
    int fila = 1;
    for (const Indicador& i : Indicadores) {
        g->addWidget(controls::etiqueta(QStringLiteral("lblPAA%1").arg(i.id), QString::fromUtf8(i.etiqueta), panel), fila, 0);
        auto* caja = controls::caja(QStringLiteral("txtPAA%1").arg(i.id), panel);
        caja->setMaximumWidth(120);
        caja->installEventFilter(this);
        g->addWidget(caja, fila, 1);
        ++fila;
    }
    g->setRowStretch(fila, 1);
    g->setColumnStretch(2, 1);
}

void frmParametros::CargarParamAnalisisAutomatico()
{
    auto p = CParamAnalisisAutomatico::Instancia();
    for (const Indicador& i : Indicadores)
        findChild<QLineEdit*>(QStringLiteral("txtPAA%1").arg(i.id))->setText(p->valor(i.id));
}

bool frmParametros::ValidaValorIndicador(QLineEdit& caja)
{
    if (caja.text().trimmed().isEmpty() || !TextoNumerico::esNumerico(caja.text())) {
        dialogs::MsgBox(QStringLiteral("Valor de indicador no válido "), dialogs::vbExclamation,
                        QStringLiteral("Parámetros de Análisis Automático"));
        return false;
    }
    return true;
}

bool frmParametros::validarIndicador(const QString& caja)
{
    auto* box = findChild<QLineEdit*>(caja);
    const int id = idIndicador(caja);
    if (!box || id < 1 || id > 7)
        return true;
    if (!ValidaValorIndicador(*box))
        return false;
    // Stored as typed, changed or not.
    CParamAnalisisAutomatico::Instancia()->setValor(id, box->text());
    return true;
}

void frmParametros::crearPanelCurvas(QWidget* panel)
{
    auto* marco = new QGroupBox(QStringLiteral("Datos normales"), panel);
    marco->setObjectName(QStringLiteral("fraDatosNormales"));
    auto* g = new QGridLayout(marco);
    int col = 0;
    for (const GrillaCurvas& k : GrillasCurvas) {
        g->addWidget(controls::etiqueta(QStringLiteral("lbl") + QString::fromLatin1(k.nombre).mid(3),
                                              QString::fromUtf8(k.etiqueta), marco),
                     0, col);
        g->addWidget(grilla(QString::fromLatin1(k.nombre), marco), 1, col);
        ++col;
    }
    g->setRowStretch(1, 1);
    auto* cajas = new QGridLayout();
    int fila = 0;
    for (const CajaCurvas& k : CajasCurvas) {
        cajas->addWidget(controls::etiqueta(QStringLiteral("lbl") + QString::fromLatin1(k.caja).mid(3),
                                                  QString::fromUtf8(k.etiqueta), panel),
                         fila, 0);
        auto* caja = controls::caja(QString::fromLatin1(k.caja), panel);
        caja->setMaximumWidth(140);
        // Every change, typed or loaded, empties the box being typed into when it holds no number.
        connect(caja, &QLineEdit::textChanged, this, [] { basFunciones::LimpiarSiNoNumerico(); });
        cajas->addWidget(caja, fila, 1);
        ++fila;
    }
    cajas->setColumnStretch(2, 1);
    auto* capa = new QVBoxLayout(panel);
    capa->addWidget(marco, 1);
    capa->addLayout(cajas);
}

void frmParametros::CargarDatosCrecimiento()
{
    Trampa t(QStringLiteral("CargarDatosCrecimiento"), Objeto);
    if (!t.paso(1, [&] {
            auto p = CParametrosVarios::Instancia();
            findChild<QLineEdit*>(QStringLiteral("txtCostoLechonEntrada"))->setText(p->CostoLechonEntrada());
            findChild<QLineEdit*>(QStringLiteral("txtPrecioVentaKg"))->setText(p->PrecioVentaKgCerdo());
            findChild<QLineEdit*>(QStringLiteral("txtEdadVenta"))->setText(p->EdadVentaCerdo());
        }))
        return;
    std::shared_ptr<IGrid>* controladores[] = {&m_c->m_grdPesoNormal, &m_c->m_grdAlimentoNormal, &m_c->m_grdPrecioVentaLechon};
    for (size_t i = 0; i < 3; ++i) {
        const GrillaCurvas& k = GrillasCurvas[i];
        // A new controller lays its grid out anew and reads its rows again.
        if (!t.paso(1, [&] {
                controladores[i]->reset();
                *controladores[i] = basFactories::ObtenerGrilla(k.codigo, findChild<grid::DataGrid*>(QString::fromLatin1(k.nombre)));
            }))
            return;
    }
}

void frmParametros::GrabarDatosCrecimiento()
{
    auto p = CParametrosVarios::Instancia();
    AccionUsuario accion;
    p->setCostoLechonEntrada(findChild<QLineEdit*>(QStringLiteral("txtCostoLechonEntrada"))->text());
    p->setPrecioVentaKgCerdo(findChild<QLineEdit*>(QStringLiteral("txtPrecioVentaKg"))->text());
    p->setEdadVentaCerdo(findChild<QLineEdit*>(QStringLiteral("txtEdadVenta"))->text());
    accion.confirmar();
}

void frmParametros::crearPanelAlimentacion(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    g->addWidget(controls::etiqueta(QStringLiteral("lblPlanAlimentacion"),
                                          QStringLiteral("Plan de alimentación por defecto"), panel),
                 0, 0);
    m_c->cboPlanAlimentacion = ControlesFinca::lista(QStringLiteral("cboPlanAlimentacion"), false, panel);
    m_c->cboPlanAlimentacion->setMinimumWidth(220);
    g->addWidget(m_c->cboPlanAlimentacion, 0, 1);
    g->addWidget(controls::etiqueta(QStringLiteral("lblCostoAlimento"), QStringLiteral("Plan de alimentación"), panel), 1, 0,
                 1, 3);
    g->addWidget(grilla(QStringLiteral("grdCostoAlimento"), panel), 2, 0, 1, 3);
    g->setRowStretch(2, 1);
    g->setColumnStretch(2, 1);
}

void frmParametros::CargarCostoAlimento()
{
    Trampa t(QStringLiteral("CargarCostoAlimento"), Objeto);
    if (!t.paso(1, [&] {
            m_c->m_grdCostoAlimento.reset();
            m_c->m_grdCostoAlimento = basFactories::ObtenerGrilla(16, findChild<grid::DataGrid*>(QStringLiteral("grdCostoAlimento")));
        }))
        return;
    controls::ComboBox& c = *m_c->cboPlanAlimentacion;
    if (!t.paso(1, [&] {
            basFunciones::CargarComboGral(c, QStringLiteral("PlanAlimentacion"), QStringLiteral("Nombre"),
                                          QStringLiteral("IDPlanAlimentacion"), QStringLiteral("Nombre"), true, QStringLiteral("1 = 1"));
        }))
        return;
    t.paso(1, [&] {
        const QString defecto = CParametrosVarios::Instancia()->PlanAlimentacionDefecto().trimmed();
        bool ok = false;
        const double id = defecto.toDouble(&ok);
        // A stored default that is no number selects nothing: the handler passes over it quietly.
        if (!ok)
            throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
        basFunciones::fncSelListaById(c, id);
    });
}

void frmParametros::GrabarCostoAlimento()
{
    controls::ComboBox& c = *m_c->cboPlanAlimentacion;
    // Nothing chosen, or the empty entry: no default plan.
    const int id = c.ListIndex() >= 0 ? c.ItemData(c.ListIndex()) : 0;
    CParametrosVarios::Instancia()->setPlanAlimentacionDefecto(QString::number(id));
}
