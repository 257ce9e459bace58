// The "Valorización" tab: the valuation price lists by sex and method in force at an end date,
// edited in a bound grid and drawn in a chart, the valuation method, the salvage values, and the
// start of a price list's file load.
#include "farm/frmParametros.h"

#include "common/DialogosArchivo.h"
#include "common/RegistroEliminado.h"
#include "common/frmSeleccionarEncabezado.h"
#include "data/CParametrosVarios.h"
#include "data/Guid.h"
#include "data/Trampa.h"
#include "data/VentanaModal.h"
#include "platform/controls/ControlesNombrados.h"
#include "farm/GraficaValorizacion.h"
#include "farm/ListasValorizacion.h"
#include "farm/VentanasVecinas.h"
#include "farm/frmParametrosControles.h"
#include "listings/VariablesListado.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmParametros");
constexpr int TablaParamValor = 128;

} // namespace

void frmParametros::crearPanelValorizacion(QWidget* panel)
{
    ControlesParametros& c = *m_c;
    c.tabSexo = new controls::TabStrip(panel);
    c.tabSexo->setObjectName(QStringLiteral("tabSexo"));
    c.tabSexo->TabsAdd(QStringLiteral("Macho"), QStringLiteral("Macho"));
    c.tabSexo->TabsAdd(QStringLiteral("Hembra"), QStringLiteral("Hembra"));
    connect(c.tabSexo, &controls::TabStrip::Click, this, &frmParametros::tabSexo_Click);

    auto* metodo = new QGroupBox(QStringLiteral("Método de valorización"), panel);
    metodo->setObjectName(QStringLiteral("Frame7"));
    c.OptEdad = new QRadioButton(QStringLiteral("Por edad"), metodo);
    c.OptEdad->setObjectName(QStringLiteral("OptEdad"));
    c.OptKilo = new QRadioButton(QStringLiteral("Por Kg."), metodo);
    c.OptKilo->setObjectName(QStringLiteral("OptKilo"));
    c.OptKilo->setChecked(true);
    auto* m = new QHBoxLayout(metodo);
    m->addWidget(c.OptEdad);
    m->addWidget(c.OptKilo);
    // An option that becomes the selected one runs its handler, by a click or by code.
    connect(c.OptEdad, &QRadioButton::toggled, this, [this](bool si) {
        if (si)
            OptEdad_Click();
    });
    connect(c.OptKilo, &QRadioButton::toggled, this, [this](bool si) {
        if (si)
            OptKilo_Click();
    });

    c.dtpValorizacion = new controls::DatePicker(panel);
    c.dtpValorizacion->setObjectName(QStringLiteral("dtpValorizacion"));
    c.dtpValorizacion->setFormat(QStringLiteral("dd/MMM/yyyy"));
    connect(c.dtpValorizacion, &controls::DatePicker::LostFocus, this, &frmParametros::dtpValorizacion_LostFocus);

    c.grdValoriza = new grid::DataGrid(panel);
    c.grdValoriza->setObjectName(QStringLiteral("grdValoriza"));
    connect(c.grdValoriza, &grid::DataGrid::BeforeUpdate, this, [this](bool& cancelar) {
        Trampa t(QStringLiteral("grdValoriza_BeforeUpdate"), Objeto);
        t.paso(0, [&] {
            if (!ValidaEntradaValorizacion()) {
                cancelar = true;
                return;
            }
            grid::DataGrid& g = *m_c->grdValoriza;
            g.Columns(3).setValue(m_c->tabSexo->SelectedKey() == QLatin1String("Hembra"));
            g.Columns(4).setValue(m_c->OptKilo->isChecked());
            g.Columns(5).setValue(Fecha::ahora());
            // The row knows its GUID from the start, so that it can be found and its deletion
            // recorded before the list is read again.
            if (g.AddNewMode() && g.Columns(6).Value().sinValor())
                g.Columns(6).setValue(basFunciones::GenerarGuid());
        });
    });
    connect(c.grdValoriza, &grid::DataGrid::BeforeDelete, this, [this](bool&) {
        QString guid = m_c->grdValoriza->Columns(6).Value().toString();
        basFunciones::RegistrarEliminado(TablaParamValor, guid, 0);
    });
    connect(c.grdValoriza, &grid::DataGrid::Error, this, [](int, int& respuesta) { respuesta = 0; });

    auto* vista = new QChartView(panel);
    vista->setObjectName(QStringLiteral("ChartValor"));
    vista->setRenderHint(QPainter::Antialiasing);
    vista->chart()->setMargins(QMargins(2, 2, 2, 2));
    c.ChartValor = vista;

    c.txtEdadSalvamento = controls::caja(QStringLiteral("txtEdadSalvamento"), panel);
    c.txtValorSalvamento = controls::caja(QStringLiteral("txtValorSalvamento"), panel);
    auto* subir = controls::boton(QStringLiteral("cmdSubirExcel"), QStringLiteral("Subir datos excel"), panel);
    connect(subir, &QPushButton::clicked, this, &frmParametros::cmdSubirExcel_Click);

    auto* izquierda = new QVBoxLayout();
    izquierda->addWidget(c.tabSexo);
    izquierda->addWidget(c.grdValoriza, 1);
    auto* fecha = new QHBoxLayout();
    fecha->addWidget(controls::etiqueta(QStringLiteral("lblFechaFinal"), QStringLiteral("Fecha final:"), panel));
    fecha->addWidget(c.dtpValorizacion);
    fecha->addStretch(1);
    izquierda->addLayout(fecha);
    auto* derecha = new QGridLayout();
    derecha->addWidget(metodo, 0, 0, 1, 2);
    derecha->addWidget(vista, 1, 0, 1, 2);
    derecha->setRowStretch(1, 1);
    derecha->addWidget(controls::etiqueta(QStringLiteral("lblEdadSalvamento"), QStringLiteral("Edad salvamento (Meses):"),
                                                panel),
                       2, 0);
    derecha->addWidget(c.txtEdadSalvamento, 2, 1);
    derecha->addWidget(controls::etiqueta(QStringLiteral("lblValorSalvamento"), QStringLiteral("Valor salvamento:"), panel),
                       3, 0);
    derecha->addWidget(c.txtValorSalvamento, 3, 1);
    derecha->addWidget(subir, 4, 0, 1, 2);
    auto* capa = new QHBoxLayout(panel);
    capa->addLayout(izquierda, 3);
    capa->addLayout(derecha, 2);
}

void frmParametros::CargarRecordSets()
{
    Trampa t(QStringLiteral("CargarRecordSets"), Objeto);
    t.paso(0, [&] {
        const QDate fin = m_c->dtpValorizacion->date();
        for (auto* rs : {&m_c->m_rsMachosKilo, &m_c->m_rsHembrasKilo, &m_c->m_rsMachosEdad, &m_c->m_rsHembrasEdad})
            if (*rs && (*rs)->abierto())
                (*rs)->Close();
        m_c->m_rsMachosKilo = ListasValorizacion::abrir(false, true, fin);
        m_c->m_rsHembrasKilo = ListasValorizacion::abrir(true, true, fin);
        m_c->m_rsMachosEdad = ListasValorizacion::abrir(false, false, fin);
        m_c->m_rsHembrasEdad = ListasValorizacion::abrir(true, false, fin);
    });
}

std::shared_ptr<db::Recordset> frmParametros::listaValorizacion() const
{
    const bool hembras = m_c->tabSexo->SelectedKey() == QLatin1String("Hembra");
    if (m_c->OptKilo->isChecked())
        return hembras ? m_c->m_rsHembrasKilo : m_c->m_rsMachosKilo;
    return hembras ? m_c->m_rsHembrasEdad : m_c->m_rsMachosEdad;
}

void frmParametros::AlistaValorizacion(bool hembras)
{
    Trampa t(QStringLiteral("AlistaValorizacion"), Objeto);
    t.paso(0, [&] {
        auto parametros = CParametrosVarios::Instancia();
        m_c->txtEdadSalvamento->setText(parametros->EdadDeSalvamento());
        m_c->txtValorSalvamento->setText(parametros->ValorDeSalvamento());
    });
    t.paso(0, [&] {
        const bool kilo = m_c->OptKilo->isChecked();
        auto lista = hembras ? (kilo ? m_c->m_rsHembrasKilo : m_c->m_rsHembrasEdad)
                             : (kilo ? m_c->m_rsMachosKilo : m_c->m_rsMachosEdad);
        if (!lista)
            return;
        m_c->grdValoriza->setDataSource(lista);
        GraficarValorizacion(*lista, kilo ? QStringLiteral("Peso") : QStringLiteral("Edad"),
                             *static_cast<QChartView*>(m_c->ChartValor)->chart());
    });
}

void frmParametros::AlistaRejillaValor()
{
    Trampa t(QStringLiteral("AlistaRejillaValor"), Objeto);
    t.paso(0, [&] {
        grid::DataGrid& g = *m_c->grdValoriza;
        g.setAllowAddNew(true);
        g.setAllowDelete(true);
        g.setAllowUpdate(true);
        struct Col {
            const char* titulo;
            bool visible;
            const char* formato;
            bool casilla;
            int ancho;
        };
        const Col columnas[] = {{"Fecha", true, "dd-MMM-yyyy", false, 1500},     {"Edad (Meses)", true, "", false, 1500},
                                {"Valor", true, "Currency", false, 1500},        {"Sexo", false, "", true, 1500},
                                {"Por Kilo", false, "", true, 1500},             {"Modificado", false, "dd-MMM-yyyy", false, 1000},
                                {"GuidValorizacionParametro", false, "", false, 0}};
        for (int i = 0; i < g.ColumnsCount() && i < 7; ++i) {
            const Col& k = columnas[i];
            grid::Column& c = g.Columns(i);
            c.setCaption(QString::fromUtf8(k.titulo));
            c.setVisible(k.visible);
            c.setNumberFormat(QString::fromLatin1(k.formato));
            if (k.casilla)
                c.ValueItems().setPresentation(grid::dbgCheckBox);
            if (k.ancho > 0)
                c.setWidth(k.ancho);
        }
    });
}

void frmParametros::tabSexo_Click()
{
    Trampa t(QStringLiteral("tabSexo_Click"), Objeto);
    const QString clave = m_c->tabSexo->SelectedKey();
    if (clave != QLatin1String("Macho") && clave != QLatin1String("Hembra"))
        return;
    AlistaValorizacion(clave == QLatin1String("Hembra"));
    AlistaRejillaValor();
}

void frmParametros::seleccionarMetodo(bool porKilo)
{
    // Selecting an option that is not selected yet runs its handler.
    (porKilo ? m_c->OptKilo : m_c->OptEdad)->setChecked(true);
}

namespace {

void guardarMetodo(db::Recordset& rs, const QString& valor)
{
    rs.asignar(QStringLiteral("Valor"), valor);
    rs.asignar(QStringLiteral("Modificado"), Fecha::ahora());
    rs.Update();
    rs.MoveLast();
}

} // namespace

void frmParametros::OptEdad_Click()
{
    metodoElegido(QStringLiteral("Animal"), QStringLiteral("OptEdad_Click"));
}

void frmParametros::OptKilo_Click()
{
    metodoElegido(QStringLiteral("Kilo"), QStringLiteral("OptKilo_Click"));
}

void frmParametros::metodoElegido(const QString& metodo, const QString& procedimiento)
{
    Trampa t(procedimiento, Objeto);
    if (!t.paso(0, [&] {
            if (m_c->m_rsValorizacion)
                guardarMetodo(*m_c->m_rsValorizacion, metodo);
        }))
        return;
    t.paso(0, [&] {
        if (auto lista = listaValorizacion())
            m_c->grdValoriza->setDataSource(lista);
        AlistaRejillaValor();
    });
}

void frmParametros::dtpValorizacion_LostFocus()
{
    Trampa t(QStringLiteral("dtpValorizacion_LostFocus"), Objeto);
    if (m_c->dtpValorizacion->date() > QDate::currentDate()) {
        m_c->dtpValorizacion->setDate(QDate::currentDate());
        dialogs::MsgBox(QStringLiteral("La fecha no debe ser mayor a la fecha actual"), dialogs::vbOKOnly,
                        QStringLiteral("Economia"));
        return;
    }
    CargarRecordSets();
    AlistaValorizacion(m_c->tabSexo->SelectedKey() != QLatin1String("Macho"));
    AlistaRejillaValor();
}

bool frmParametros::ValidaEntradaValorizacion()
{
    grid::DataGrid& g = *m_c->grdValoriza;
    QString mensaje;
    const int col = ListasValorizacion::columnaNoValida(g.Columns(0).Value().toString(), g.Columns(1).Value().toString(),
                                                       g.Columns(2).Value().toString(), mensaje);
    if (col < 0)
        return true;
    dialogs::MsgBox(mensaje, dialogs::vbOKOnly, QStringLiteral("Valorización"));
    g.setCol(col);
    return false;
}

void frmParametros::cmdSubirExcel_Click()
{
    Trampa t(QStringLiteral("cmdSubirExcel_Click"), Objeto);
    QString ruta;
    if (!t.paso(1, [&] { ruta = basFunciones::SeleccionarArchivoImportacion(); }) || ruta.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    t.paso(1, [&] {
        frmSeleccionarEncabezado encabezado(this);
        encabezado.strFileName = ruta;
        encabezado.LeerArchivo();
        VentanaModal::mostrar(encabezado);
        if (encabezado.bCancel)
            return;
        gFormatoExcel = encabezado.bExcel;
        VentanasVecinas::abrir(QStringLiteral("frmCargaValorizacion"),
                               {{QStringLiteral("bExcel"), gFormatoExcel},
                                {QStringLiteral("strFileName"), ruta},
                                {QStringLiteral("strHeaders"), encabezado.strHeaders},
                                {QStringLiteral("iHeaderRow"), encabezado.iHeaderRow}});
    });
    QApplication::restoreOverrideCursor();
}
