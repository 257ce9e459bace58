// The "Preventiva" tab: the preventive-health plan by age, by date and by days from a
// farrowing in three bound grids built afresh each time the tab is shown, and the button that
// adds a treatment to the catalogue.
#include "farm/frmParametros.h"

#include "common/RegistroEliminado.h"
#include "data/Guid.h"
#include "data/Trampa.h"
#include "platform/controls/ControlesNombrados.h"
#include "farm/PlanPreventivo.h"
#include "farm/frmParametrosControles.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const QString Objeto = QStringLiteral("frmParametros");
constexpr int TablaParamPreventiva = 106;

struct Grilla {
    const char* nombre;
    const char* titulo;
    const char* columna;  // the visible column besides the treatment
    int anchoTratamiento;
    int ancho;
};

const Grilla Grillas[] = {{"grdEdad", "Por edad", "Edad", 4314, 1500},
                          {"grdFecha", "Por fecha", "Fecha", 4314, 1500},
                          {"grdParto", "Días post-parto o pre-parto", "Dias", 4600, 930}};

void columnaTratamiento(grid::DataGrid& g, const std::vector<PlanPreventivo::Tratamiento>& tratamientos)
{
    grid::Column& c = g.Columns(QStringLiteral("IDTratamiento"));
    c.ValueItems().setTranslate(true);
    c.ValueItems().setPresentation(grid::dbgSortedComboBox);
    c.ValueItems().Clear();
    for (const auto& t : tratamientos)
        c.ValueItems().Add(t.id, t.descripcion);
}

} // namespace

void frmParametros::crearPanelPreventiva(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    grid::DataGrid** destinos[] = {&m_c->grdEdad, &m_c->grdFecha, &m_c->grdParto};
    for (int i = 0; i < 3; ++i) {
        const Grilla& k = Grillas[i];
        g->addWidget(controls::etiqueta(QStringLiteral("lbl") + QString::fromLatin1(k.nombre).mid(3),
                                              QString::fromUtf8(k.titulo), panel),
                     i == 2 ? 2 : 0, i == 2 ? 0 : i);
        auto* grilla = new grid::DataGrid(panel);
        grilla->setObjectName(QString::fromLatin1(k.nombre));
        g->addWidget(grilla, i == 2 ? 3 : 1, i == 2 ? 0 : i);
        *destinos[i] = grilla;
        const bool nuevasConSello = i < 2;
        const bool ambosSexos = i == 0;
        const QString procedimiento = QString::fromLatin1(k.nombre);
        connect(grilla, &grid::DataGrid::OnAddNew, this, [grilla, nuevasConSello, ambosSexos] {
            if (!nuevasConSello)
                return;
            const QDateTime ahora = Fecha::ahora();
            grilla->Columns(QStringLiteral("Modificado")).setValue(ahora);
            grilla->Columns(QStringLiteral("Creado")).setValue(ahora);
            grilla->Columns(QStringLiteral("GuidPreventivaParametros")).setValue(basFunciones::GenerarGuid());
            // Every row entered in the age schedule applies to both sexes.
            if (ambosSexos)
                grilla->Columns(QStringLiteral("Sexo")).setValue(2);
        });
        connect(grilla, &grid::DataGrid::BeforeUpdate, this, [grilla, procedimiento](bool&) {
            Trampa t(procedimiento + QStringLiteral("_BeforeUpdate"), Objeto);
            t.paso(0, [&] { grilla->Columns(QStringLiteral("Modificado")).setValue(Fecha::ahora()); });
        });
        connect(grilla, &grid::DataGrid::BeforeDelete, this, [grilla](bool&) {
            QString guid = grilla->Columns(QStringLiteral("GuidPreventivaParametros")).Value().toString();
            basFunciones::RegistrarEliminado(TablaParamPreventiva, guid, 0);
        });
        connect(grilla, &grid::DataGrid::Error, this, [](int, int& respuesta) { respuesta = 0; });
    }
    auto* nuevo = controls::boton(QStringLiteral("cmdNuevoTratamiento"), QStringLiteral("Nuevo Tratamiento"), panel);
    connect(nuevo, &QPushButton::clicked, this, &frmParametros::cmdNuevoTratamiento_Click);
    g->addWidget(nuevo, 3, 1, Qt::AlignBottom | Qt::AlignRight);
    g->setRowStretch(1, 1);
    g->setRowStretch(3, 1);
}

void frmParametros::ArmarGrillasPreventiva()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid::DataGrid* grillas[] = {m_c->grdEdad, m_c->grdFecha, m_c->grdParto};
    std::shared_ptr<db::Recordset>* recordsets[] = {&m_c->m_rsPreventivaEdad, &m_c->m_rsPreventivaFecha,
                                                    &m_c->m_rsPreventivaParto};
    const PlanPreventivo::Programa programas[] = {PlanPreventivo::Programa::PorEdad, PlanPreventivo::Programa::PorFecha,
                                                  PlanPreventivo::Programa::PorParto};
    for (grid::DataGrid* g : grillas)
        while (g->ColumnsCount() > 0)
            g->ColumnsRemove(0);
    const auto tratamientos = PlanPreventivo::tratamientos();
    for (int i = 0; i < 3; ++i) {
        grid::DataGrid& g = *grillas[i];
        *recordsets[i] = PlanPreventivo::abrir(programas[i]);
        g.ClearFields();
        g.setDataSource(*recordsets[i]);
        g.setAllowAddNew(true);
        g.setAllowDelete(true);
        const QString visible = QString::fromLatin1(Grillas[i].columna);
        for (int k = 0; k < g.ColumnsCount(); ++k) {
            grid::Column& c = g.Columns(k);
            c.setVisible(c.DataField() == QLatin1String("IDTratamiento") || c.DataField() == visible);
        }
        g.Columns(QStringLiteral("IDTratamiento")).setCaption(QStringLiteral("Tratamiento"));
        g.Columns(QStringLiteral("IDTratamiento")).setWidth(Grillas[i].anchoTratamiento);
        g.Columns(visible).setWidth(Grillas[i].ancho);
        columnaTratamiento(g, tratamientos);
    }
    for (grid::DataGrid* g : {m_c->grdEdad, m_c->grdFecha}) {
        grid::Column& sexo = g->Columns(QStringLiteral("Sexo"));
        sexo.ValueItems().setTranslate(true);
        sexo.ValueItems().setPresentation(grid::dbgSortedComboBox);
        sexo.ValueItems().Clear();
        sexo.ValueItems().Add(0, QStringLiteral("Macho"));
        sexo.ValueItems().Add(1, QStringLiteral("Hembra"));
        sexo.ValueItems().Add(2, QStringLiteral("Ambos"));
    }
    QApplication::restoreOverrideCursor();
}

void frmParametros::cmdNuevoTratamiento_Click()
{
    Trampa t(QStringLiteral("cmdNuevoTratamiento_Click"), Objeto);
    const QString nombre = dialogs::InputBox(QStringLiteral("Escriba el nombre del nuevo tratamiento"), QStringLiteral("Adicionar"));
    if (nombre.isEmpty())
        return;
    bool agregado = false;
    if (!t.paso(0, [&] { agregado = PlanPreventivo::agregarTratamiento(nombre); }))
        return;
    if (!agregado) {
        dialogs::MsgBox(QStringLiteral("Ese tratamiento ya está registrado"), dialogs::vbOKOnly, QStringLiteral("Error"));
        return;
    }
    // The drop-down lists of the three grids offer it at once; their rows are not read again.
    t.paso(0, [&] {
        const auto tratamientos = PlanPreventivo::tratamientos();
        for (grid::DataGrid* g : {m_c->grdEdad, m_c->grdFecha, m_c->grdParto})
            if (g->ColumnsCount() > 0)
                columnaTratamiento(*g, tratamientos);
    });
}
