// The "Identificaciones" tab: the identification types (each one a column of the animals'
// identifications), the choice of the main and alternate types applied to the whole herd, the
// breed prefixes, and the breed panel reached from it.
#include "farm/frmParametros.h"

#include "common/RegistroEliminado.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "farm/ColumnasIdentificacion.h"
#include "farm/ControlesFinca.h"
#include "platform/controls/ControlesNombrados.h"
#include "farm/ParametroFinca.h"
#include "farm/frmParametrosControles.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>

namespace {

const QString Objeto = QStringLiteral("frmParametros");
constexpr int TablaPrefijo = 104;

bool esPredefinida(const QString& nombre)
{
    return nombre == QLatin1String("Nombre") || nombre == QLatin1String("Orejera")
           || nombre == QLatin1String("IdentificacionNacional") || nombre == QLatin1String("IdentificacionSanitaria");
}

void seleccionarPorDato(controls::ComboBox& combo, const std::optional<Variant>& valor)
{
    if (!valor || valor->sinValor())
        return;
    bool ok = false;
    const int id = valor->toString().trimmed().toInt(&ok);
    if (!ok)
        return;
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.ItemData(i) == id) {
            combo.setListIndex(i);
            return;
        }
}

} // namespace

void frmParametros::crearPanelIdentificaciones(QWidget* panel)
{
    ControlesParametros& c = *m_c;
    auto* tipos = new QVBoxLayout();
    tipos->addWidget(controls::etiqueta(QStringLiteral("lblTipos"), QStringLiteral("Tipos de identificaciones disponibles"),
                                              panel));
    c.grdTipoIdentificacion = controls::nombrado<grid::DataGrid>(QStringLiteral("grdTipoIdentificacion"), panel);
    tipos->addWidget(c.grdTipoIdentificacion, 1);
    auto* eleccion = new QVBoxLayout();
    eleccion->addWidget(controls::etiqueta(QStringLiteral("lblTipoIdentificacion"),
                                                 QStringLiteral("Tipo de identificación a utilizar:"), panel));
    c.cboTipoIdentificacion = ControlesFinca::lista(QStringLiteral("cboTipoIdentificacion"), false, panel);
    eleccion->addWidget(c.cboTipoIdentificacion);
    eleccion->addWidget(controls::etiqueta(QStringLiteral("lblIdentificacionAlterna"),
                                                 QStringLiteral("Identificación alterna:"), panel));
    c.cboIdentificacionAlterna = ControlesFinca::lista(QStringLiteral("cboIdentificacionAlterna"), false, panel);
    eleccion->addWidget(c.cboIdentificacionAlterna);
    auto* aplicar = controls::boton(QStringLiteral("cmdAplicarIdentificaciones"), QStringLiteral("Aplicar"), panel);
    connect(aplicar, &QPushButton::clicked, this, &frmParametros::cmdAplicarIdentificaciones_Click);
    eleccion->addWidget(aplicar, 0, Qt::AlignLeft);
    eleccion->addStretch(1);
    auto* prefijos = new QVBoxLayout();
    prefijos->addWidget(controls::etiqueta(QStringLiteral("lblPrefijos"), QStringLiteral("Prefijos por razas"), panel));
    c.grdPrefijRazas = controls::nombrado<grid::DataGrid>(QStringLiteral("grdPrefijRazas"), panel);
    prefijos->addWidget(c.grdPrefijRazas, 1);
    auto* razas = controls::boton(QStringLiteral("cmdEditarRazas"), QStringLiteral("Editar Razas"), panel);
    connect(razas, &QPushButton::clicked, this, &frmParametros::cmdEditarRazas_Click);
    prefijos->addWidget(razas, 0, Qt::AlignRight);
    auto* capa = new QHBoxLayout(panel);
    capa->addLayout(tipos, 2);
    capa->addLayout(eleccion, 1);
    capa->addLayout(prefijos, 2);

    // Types: the predefined names stay; a name is taken only when it can be a column.
    connect(c.grdTipoIdentificacion, &grid::DataGrid::OnAddNew, this, [this] { m_c->m_sNombreAnterior.clear(); });
    connect(c.grdTipoIdentificacion, &grid::DataGrid::BeforeColUpdate, this,
            [this](int col, const Variant& anterior, bool& cancelar) {
                const QString viejo = anterior.toString();
                if (esPredefinida(viejo)) {
                    dialogs::MsgBox(QStringLiteral("Las identificaciones predefinidas no pueden modificarse."));
                    cancelar = true;
                    return;
                }
                const QString nuevo = m_c->grdTipoIdentificacion->Columns(col).Value().toString();
                const QString motivo = ColumnasIdentificacion::motivoNoValido(nuevo, viejo);
                if (!motivo.isEmpty()) {
                    dialogs::MsgBox(QStringLiteral("El nombre \"%1\" no puede ser una identificación: %2.").arg(nuevo, motivo),
                                    dialogs::vbExclamation);
                    cancelar = true;
                    return;
                }
                m_c->m_sNombreAnterior = viejo;
                m_c->m_sNombreNuevo = nuevo;
            });
    connect(c.grdTipoIdentificacion, &grid::DataGrid::AfterUpdate, this, &frmParametros::grdTipoIdentificacion_AfterUpdate);

    // Prefixes: the chosen breed's id goes into the row; the row is stamped when written.
    connect(c.grdPrefijRazas, &grid::DataGrid::AfterColEdit, this, [this](int col) {
        Trampa t(QStringLiteral("grdPrefijRazas_AfterColEdit"), Objeto);
        t.paso(0, [&] {
            if (col != 0)
                return;
            grid::DataGrid& g = *m_c->grdPrefijRazas;
            const QString nombre = g.Columns(0).Value().toString();
            const auto& items = g.Columns(0).ValueItems();
            for (int i = 0; i < items.Count(); ++i)
                if (items.Item(i).Value.toString() == nombre)
                    g.Columns(1).setValue(
                        Variant(static_cast<long long>(m_c->grdPrefijRazas->property("razas").toMap().value(nombre).toLongLong())));
        });
    });
    connect(c.grdPrefijRazas, &grid::DataGrid::BeforeUpdate, this, [this](bool&) {
        Trampa t(QStringLiteral("grdPrefijRazas_BeforeUpdate"), Objeto);
        t.paso(0, [&] { m_c->grdPrefijRazas->Columns(3).setValue(Fecha::ahora()); });
    });
    connect(c.grdPrefijRazas, &grid::DataGrid::BeforeDelete, this, [this](bool&) {
        QString guid = ConexionesAbiertas::dao()
                           .conexion()
                           ->valorEscalar(QStringLiteral("SELECT GuidPrefijo FROM Prefijo WHERE IDPrefijo = ?"),
                                          {m_c->grdPrefijRazas->Columns(4).Value()})
                           .toString();
        basFunciones::RegistrarEliminado(TablaPrefijo, guid, 0);
    });
}

void frmParametros::crearPanelRazas(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    g->addWidget(controls::etiqueta(QStringLiteral("lblRazas"), QStringLiteral("Razas disponibles"), panel), 0, 0);
    m_c->grdRazas = controls::nombrado<grid::DataGrid>(QStringLiteral("grdRazas"), panel);
    g->addWidget(m_c->grdRazas, 1, 0);
    auto* regresar = controls::boton(QStringLiteral("cmdRegresarId"), QStringLiteral("Regresar"), panel);
    connect(regresar, &QPushButton::clicked, this, &frmParametros::cmdRegresarId_Click);
    g->addWidget(regresar, 2, 0, Qt::AlignRight);
    connect(m_c->grdRazas, &grid::DataGrid::BeforeUpdate, this, [this](bool&) {
        Trampa t(QStringLiteral("grdRazas_BeforeUpdate"), Objeto);
        t.paso(0, [&] { m_c->grdRazas->Columns(QStringLiteral("Modificado")).setValue(Fecha::ahora()); });
    });
}

void frmParametros::CargarTiposIdentificacion()
{
    ControlesParametros& c = *m_c;
    c.m_rsTipos = ConexionesAbiertas::ado().abrirRecordset(QStringLiteral("SELECT * FROM TipoIdentificacion"));
    c.grdTipoIdentificacion->ClearFields();
    c.grdTipoIdentificacion->setDataSource(c.m_rsTipos);
    c.grdTipoIdentificacion->setAllowAddNew(true);
    AlistaRejillaTipoIdentificacion();
    CargarComboIdentificacion();
    // The breed's name is shown, never stored: an expression, so that no write reaches `Razas`.
    c.m_rsPrefijos = ConexionesAbiertas::ado().abrirRecordset(
        QStringLiteral("SELECT (SELECT r.Nombre FROM Razas r WHERE r.IDRaza = p.IDRaza) || '' AS raza, p.IDRaza, p.Prefijo, "
                       "p.Modificado, p.IDPrefijo FROM Prefijo p ORDER BY p.Prefijo"));
    c.grdPrefijRazas->ClearFields();
    c.grdPrefijRazas->setDataSource(c.m_rsPrefijos);
    c.grdPrefijRazas->setAllowAddNew(true);
    c.grdPrefijRazas->setAllowDelete(true);
    AlistaRejillaPrefijoRazas();
}

void frmParametros::AlistaRejillaTipoIdentificacion()
{
    Trampa t(QStringLiteral("AlistaRejillaTipoIdentificacion"), Objeto);
    t.paso(0, [&] {
        grid::DataGrid& g = *m_c->grdTipoIdentificacion;
        g.Columns(0).setVisible(false);
        g.Columns(1).setVisible(true);
        g.Columns(1).setWidth(3000);
        g.Columns(1).setCaption(QStringLiteral("Identificación"));
        for (int i = 2; i < g.ColumnsCount(); ++i)
            g.Columns(i).setVisible(false);
    });
}

void frmParametros::CargarComboIdentificacion()
{
    Trampa t(QStringLiteral("CargarComboIdentificacion"), Objeto);
    t.paso(0, [&] {
        ControlesParametros& c = *m_c;
        c.cboTipoIdentificacion->Clear();
        c.cboIdentificacionAlterna->Clear();
        const auto tipos = ConexionesAbiertas::ado().conexion()->consultar(
            QStringLiteral("SELECT IDTipoIdentificacion, NombreTipoIdentificacion FROM TipoIdentificacion"));
        for (controls::ComboBox* combo : {c.cboTipoIdentificacion, c.cboIdentificacionAlterna})
            for (const auto& f : tipos.filas) {
                combo->AddItem(f[1].toString());
                combo->setItemData(combo->NewIndex(), static_cast<int>(f[0].toLong()));
            }
        seleccionarPorDato(*c.cboTipoIdentificacion, ParametroFinca::leer(QStringLiteral("TipoIdentificacion")));
        const auto alterna = ParametroFinca::leer(QStringLiteral("IdentificacionAlterna"));
        if (!alterna)
            ParametroFinca::insertar(QStringLiteral("IdentificacionAlterna"), Variant::null());
        seleccionarPorDato(*c.cboIdentificacionAlterna, alterna);
    });
}

void frmParametros::AlistaRejillaPrefijoRazas()
{
    grid::DataGrid& g = *m_c->grdPrefijRazas;
    const char* titulos[] = {"Raza", "IDRaza", "Prefijo", "Modificado", "IDPrefijo"};
    for (int i = 0; i < g.ColumnsCount() && i < 5; ++i)
        g.Columns(i).setCaption(QString::fromLatin1(titulos[i]));
    g.Columns(0).setWidth(1500);
    g.Columns(1).setVisible(false);
    g.Columns(2).setWidth(1000);
    CargarComboRazas();
    g.Columns(3).setVisible(false);
    g.Columns(4).setVisible(false);
}

void frmParametros::CargarComboRazas()
{
    grid::Column& c = m_c->grdPrefijRazas->Columns(0);
    c.ValueItems().Clear();
    c.ValueItems().setTranslate(false);
    c.ValueItems().setPresentation(grid::dbgComboBox);
    QVariantMap ids;
    for (const auto& f : ConexionesAbiertas::ado()
                             .conexion()
                             ->consultar(QStringLiteral("SELECT IDRaza, Nombre FROM Razas ORDER BY Nombre"))
                             .filas) {
        c.ValueItems().Add(f[1], f[1].toString());
        ids.insert(f[1].toString(), QVariant::fromValue(static_cast<qlonglong>(f[0].toLong())));
    }
    m_c->grdPrefijRazas->setProperty("razas", ids);
}

void frmParametros::grdTipoIdentificacion_AfterUpdate()
{
    Trampa t(QStringLiteral("grdTipoIdentificacion_AfterUpdate"), Objeto);
    ControlesParametros& c = *m_c;
    if (c.m_sNombreAnterior.isEmpty()) {
        if (!t.paso(2, [&] { ColumnasIdentificacion::agregar(c.m_sNombreNuevo); }))
            return;
    } else if (c.m_sNombreAnterior != c.m_sNombreNuevo) {
        if (!t.paso(3, [&] { ColumnasIdentificacion::renombrar(c.m_sNombreAnterior, c.m_sNombreNuevo); }))
            return;
    }
    CargarComboIdentificacion();
}

void frmParametros::cmdAplicarIdentificaciones_Click()
{
    ControlesParametros& c = *m_c;
    if (c.cboTipoIdentificacion->ListIndex() < 0 || c.cboIdentificacionAlterna->ListIndex() < 0) {
        dialogs::MsgBox(QStringLiteral("Debe seleccionar la identificación alterna"));
        return;
    }
    GrabarTipoIdentificacion();
}

void frmParametros::GrabarTipoIdentificacion()
{
    Trampa t(QStringLiteral("GrabarTipoIdentificacion"), Objeto);
    t.paso(1, [&] {
        ControlesParametros& c = *m_c;
        const int p = c.cboTipoIdentificacion->ListIndex();
        const int a = c.cboIdentificacionAlterna->ListIndex();
        ColumnasIdentificacion::aplicarTipos(c.cboTipoIdentificacion->ItemData(p), c.cboTipoIdentificacion->List(p),
                                             c.cboIdentificacionAlterna->ItemData(a), c.cboIdentificacionAlterna->List(a));
    });
}

void frmParametros::cmdEditarRazas_Click()
{
    Trampa t(QStringLiteral("cmdEditarRazas_Click"), Objeto);
    if (!t.paso(1, [&] { mostrarPanel(m_c->picrazas); }))
        return;
    AlistarRazas();
}

void frmParametros::AlistarRazas()
{
    Trampa t(QStringLiteral("AlistarRazas"), Objeto);
    t.paso(1, [&] {
        ControlesParametros& c = *m_c;
        c.m_rsRazas = ConexionesAbiertas::ado().abrirRecordset(QStringLiteral("SELECT * FROM Razas"));
        grid::DataGrid& g = *c.grdRazas;
        g.ClearFields();
        g.setDataSource(c.m_rsRazas);
        g.setAllowAddNew(true);
        const QStringList titulos = {"ID", "Raza", "Nombre corto", "Modificado"};
        for (int i = 0; i < g.ColumnsCount(); ++i) {
            if (i < titulos.size())
                g.Columns(i).setCaption(titulos[i]);
            g.Columns(i).setVisible(i == 1 || i == 2);
        }
    });
}

void frmParametros::cmdRegresarId_Click()
{
    CargarTiposIdentificacion();
    mostrarPanel(ObtenerPictureBoxPorTag(m_c->tabParam->SelectedKey()));
}
