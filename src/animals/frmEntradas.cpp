// The mass exits and re-entries window: its two layouts, the value lists of its columns, the
// defaults of a new row and the values shown beside stored rows (see the header). The cell and
// row checks and the writes are in frmEntradasValidacion.cpp.
#include "animals/frmEntradas.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/MovimientoAnimales.h"
#include "common/basDisenoVentanas.h"
#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "events/DiaEvento.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SalidaAnimalGrabado gSalidaAnimalGrabado;

namespace {

const QString Objeto = QStringLiteral("frmEntradas");

void columna(grid::Column& c, const QString& titulo, int ancho, bool centrarTexto)
{
    if (!titulo.isEmpty())
        c.setCaption(titulo);
    c.setWidth(ancho);
    c.setHeadAlignment(grid::dbgCenter);
    if (centrarTexto)
        c.setAlignment(grid::dbgCenter);
    c.setVisible(true);
}

} // namespace

frmEntradas::frmEntradas(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Salida de animales"));
    tabDatos = new controls::TabStrip(this);
    tabDatos->setObjectName(QStringLiteral("tabDatos"));
    tabDatos->TabsAdd(QStringLiteral("Movimiento"), QStringLiteral("Salidas"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    grdRegistro = new grid::DataGrid(Frame1);
    grdRegistro->setObjectName(QStringLiteral("grdRegistro"));
    grdRegistro->setAllowAddNew(true);
    cmdApply = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdCancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The window is closed with "Cerrar" only.
    cmdCancel->setEnabled(false);
    for (QPushButton* b : {cmdApply, cmdCancel})
        b->setAutoDefault(false);

    // The tab strip across the top, the grid filling the frame below it, the buttons at the
    // bottom right: the controls follow the window's size.
    auto* marco = new QVBoxLayout(Frame1);
    marco->setContentsMargins(8, 8, 8, 8);
    marco->addWidget(grdRegistro);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(8, 8, 8, 8);
    capa->setSpacing(0);
    tabDatos->setExpanding(false);
    capa->addWidget(tabDatos, 0, Qt::AlignLeft);
    capa->addWidget(Frame1, 1);
    auto* pie = new QHBoxLayout;
    pie->setContentsMargins(0, 8, 0, 0);
    pie->addStretch();
    pie->addWidget(cmdCancel);
    pie->addWidget(cmdApply);
    capa->addLayout(pie);
    resize(620, 400);

    connect(cmdApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tabDatos, &controls::TabStrip::Click, this, [this] { CargarRejilla(); });
    connect(grdRegistro, &grid::DataGrid::BeforeColEdit, this,
            [this](int col, int, bool&) { grdRegistro_BeforeColEdit(col); });
    connect(grdRegistro, &grid::DataGrid::ComboSelect, this, [this](int col) { grdRegistro_ComboSelect(col); });
    connect(grdRegistro, &grid::DataGrid::OnAddNew, this, [this] { grdRegistro_OnAddNew(); });
    connect(grdRegistro, &grid::DataGrid::UnboundColumnFetch, this,
            [this](int marca, int col, Variant& valor) { grdRegistro_UnboundColumnFetch(marca, col, valor); });
    connect(grdRegistro, &grid::DataGrid::BeforeColUpdate, this,
            [this](int col, const Variant&, bool& cancel) { grdRegistro_BeforeColUpdate(col, cancel); });
    connect(grdRegistro, &grid::DataGrid::BeforeUpdate, this, [this](bool& cancel) { grdRegistro_BeforeUpdate(cancel); });
    connect(grdRegistro, &grid::DataGrid::AfterUpdate, this, [this] { grdRegistro_AfterUpdate(); });
    connect(grdRegistro, &grid::DataGrid::Error, this,
            [this](int numero, int& respuesta) { grdRegistro_Error(numero, respuesta); });
}

frmEntradas::~frmEntradas() = default;

void frmEntradas::Form_Load()
{
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    if (!t.paso(1, [&] {
            grdRegistro->ClearFields();
            while (grdRegistro->ColumnsCount() > 0)
                grdRegistro->ColumnsRemove(0);
        }))
        return;
    CargarRejilla();
    m_dUltimaFecha = DiaEvento::hoy();
}

void frmEntradas::CargarRejilla()
{
    Trampa t(QStringLiteral("CargarRejilla"), Objeto);
    m_iTipoMovimiento = gTipoMovimiento;
    if (m_iTipoMovimiento == 1) {
        AlistarRejillaSalidas();
        tabDatos->setTabText(0, QStringLiteral("Salidas"));
    } else if (m_iTipoMovimiento == 2) {
        AlistarRejillaReingresos();
        tabDatos->setTabText(0, QStringLiteral("Entradas"));
    }
    t.paso(1, [&] { basFunciones::ModificarDisenoGrid(*grdRegistro); });
}

bool frmEntradas::abrirRegistro(Trampa& t, const QString& titulo, const QString& sql)
{
    // Every build starts from a grid without columns: a rebuild (of either kind) never keeps a
    // column of the layout before it.
    return t.paso(1, [&] {
        m_accion.reset();
        grdRegistro->ClearFields();
        while (grdRegistro->ColumnsCount() > 0)
            grdRegistro->ColumnsRemove(0);
        m_rsClon.reset();
        m_rsRegistro.reset();
        setWindowTitle(titulo);
    }) && t.paso(2, [&] {
        m_rsRegistro = gConexionADO->abrirRecordset(sql);
        grdRegistro->setDataSource(m_rsRegistro);
        m_rsClon = m_rsRegistro->Clone();
    });
}

void frmEntradas::AlistarRejillaSalidas()
{
    Trampa t(QStringLiteral("AlistarRejillaSalidas"), Objeto);
    if (!abrirRegistro(t, QStringLiteral("Salida de animales"),
                       "SELECT Fecha, IDAnimal, IDMotivoSalida,Destino FROM SalidaAnimales WHERE IDAnimal IS NULL"))
        return;
    if (!t.paso(3, [&] {
            grid::DataGrid& g = *grdRegistro;
            // Wide enough for a whole date, the destination's caption and a weight with decimals.
            columna(g.Columns(ColFecha), QString(), 1500, false);
            g.Columns(ColFecha).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
            columna(g.Columns(ColAnimal), QStringLiteral("ID Animal"), 1500, false);
            CargarComboGeneral(QStringLiteral("Animales"), ColAnimal, 0, 1, QStringLiteral("Nombre"));
            columna(g.Columns(ColLista), QStringLiteral("Motivo Salida"), 1500, false);
            CargarComboGeneral(QStringLiteral("ListaMotivosSalida"), ColLista, 0, 1, QStringLiteral("NombreMotivo"));
            columna(g.Columns(ColDestino), QStringLiteral("Destino/Cliente"), 1800, true);
            CargarComboGeneral(QStringLiteral("ListaDestino"), ColDestino, 0, 1, QStringLiteral("Descripcion"));
        }))
        return;
    if (!t.paso(4, [&] {
            columna(grdRegistro->ColumnsAdd(ColPesoSalida), QStringLiteral("Peso"), 900, true);
            grid::Column& valor = grdRegistro->ColumnsAdd(ColValorSalida);
            columna(valor, QStringLiteral("Valor Salida"), 1200, true);
            valor.setNumberFormat(QStringLiteral("Currency"));
        }))
        return;
    t.paso(5, [&] {
        grdRegistro->HoldFields();
        grdRegistro->ReBind();
    });
}

void frmEntradas::AlistarRejillaReingresos()
{
    Trampa t(QStringLiteral("AlistarRejillaReingresos"), Objeto);
    if (!abrirRegistro(t, QStringLiteral("Reingreso de animales"),
                       "SELECT Fecha, IDAnimal, IDMotivoEntrada FROM EntradaAnimales WHERE IDAnimal IS NULL"))
        return;
    // The re-entry headings keep the grid's own alignment.
    auto ajustar = [](grid::Column& c, const QString& titulo, int ancho) {
        c.setCaption(titulo);
        c.setWidth(ancho);
        c.setVisible(true);
    };
    if (!t.paso(3, [&] {
            grid::DataGrid& g = *grdRegistro;
            ajustar(g.Columns(ColFecha), QStringLiteral("Fecha"), 1500);
            g.Columns(ColFecha).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
            ajustar(g.Columns(ColAnimal), QStringLiteral("ID Animal"), 1500);
            CargarComboGeneral(QStringLiteral("Animales"), ColAnimal, 0, 1, QStringLiteral("Nombre"));
            // Bound to the entry motive, but it offers and stores an origin.
            ajustar(g.Columns(ColLista), QStringLiteral("Origen"), 1500);
            CargarComboGeneral(QStringLiteral("ListaOrigen"), ColLista, 0, 1, QStringLiteral("Descripcion"));
        }))
        return;
    if (!t.paso(4, [&] {
            ajustar(grdRegistro->ColumnsAdd(ColPesoReingreso), QStringLiteral("Peso"), 1000);
            grid::Column& valor = grdRegistro->ColumnsAdd(ColValorReingreso);
            ajustar(valor, QStringLiteral("Valor"), 1000);
            valor.setNumberFormat(QStringLiteral("Currency"));
        }))
        return;
    t.paso(5, [&] {
        grdRegistro->HoldFields();
        grdRegistro->ReBind();
    });
}

void frmEntradas::CargarComboGeneral(const QString& tabla, int col, int posValor, int posTexto, const QString& orden)
{
    Trampa t(QStringLiteral("CargarComboGeneral"), Objeto);
    grid::ValueItems& lista = grdRegistro->Columns(col).ValueItems();
    if (!t.paso(1, [&] {
            lista.Clear();
            lista.setTranslate(true);
            lista.setPresentation(grid::dbgSortedComboBox);
        }))
        return;
    QString sql;
    if (tabla == QLatin1String("Animales")) {
        // The animals that the kind can move: those on the farm leave, those that left (semen
        // straws aside) come back.
        sql = m_iTipoMovimiento == 2
                  ? QStringLiteral("SELECT IDAnimal, Nombre FROM Animales WHERE coalesce(Presente, 0) = 0 AND "
                                   "coalesce(EsPajilla, 0) = 0 AND Fechadesalida IS NOT NULL ORDER BY Nombre")
                  : QStringLiteral("SELECT IDAnimal, Nombre FROM Animales WHERE coalesce(Presente, 0) <> 0 ORDER BY Nombre");
    } else {
        sql = "SELECT * FROM " + tabla + " ORDER BY " + orden;
    }
    t.paso(2, [&] {
        const db::Resultado r = gBaseDatos->conexion()->consultar(sql);
        for (const auto& fila : r.filas) {
            const Variant& texto = fila[static_cast<size_t>(posTexto)];
            lista.Add(fila[static_cast<size_t>(posValor)], texto.sinValor() ? QString() : texto.toString());
        }
    });
}

int32_t frmEntradas::AdicionaDatosCombo(const QString& tabla, int col, int posValor, int posTexto)
{
    int32_t id = 0;
    Trampa t(QStringLiteral("AdicionaDatosCombo"), Objeto);
    t.paso(1, [&] {
        // The newest row is the one just added: the table numbers its rows upwards.
        const db::Resultado r = gBaseDatos->conexion()->consultar("SELECT * FROM " + tabla + " ORDER BY 1");
        if (r.filas.empty())
            return;
        const auto& ultima = r.filas.back();
        const Variant& texto = ultima[static_cast<size_t>(posTexto)];
        grdRegistro->Columns(col).ValueItems().Add(ultima[static_cast<size_t>(posValor)],
                                                   texto.sinValor() ? QString() : texto.toString());
        id = ultima[static_cast<size_t>(posValor)].toInt32();
    });
    return id;
}

void frmEntradas::grdRegistro_BeforeColEdit(int col)
{
    grid::ValueItems& lista = grdRegistro->Columns(col).ValueItems();
    if (lista.Presentation() == grid::dbgComboBox || lista.Presentation() == grid::dbgSortedComboBox) {
        lista.setAutoDropDown(true);
        m_comboSeleccionado = false;
    }
}

void frmEntradas::grdRegistro_ComboSelect(int col)
{
    m_comboSeleccionado = true;
    // The picked animal is checked against the row's date once the cell holds it.
    m_revisarIngreso = col == ColAnimal;
}

void frmEntradas::grdRegistro_OnAddNew()
{
    Trampa t(QStringLiteral("grdRegistro_OnAddNew"), Objeto);
    grid::DataGrid& g = *grdRegistro;
    if (m_iTipoMovimiento == 1 && gRegistroGrabado && gSalidaAnimalGrabado.idAnimal > 0) {
        // The animal saved last in the animal window, with its exit date and motive.
        t.paso(1, [&] {
            const QDate dia = DiaEvento::dia(gSalidaAnimalGrabado.fecha);
            g.Columns(ColFecha).setValue(dia.isValid() ? DiaEvento::desde(dia) : Variant::null());
            g.Columns(ColAnimal).setValue(gSalidaAnimalGrabado.idAnimal);
            g.Columns(ColLista).setValue(gSalidaAnimalGrabado.idMotivoSalida);
            g.Refresh();
        });
        return;
    }
    t.paso(2, [&] {
        if (g.Columns(ColFecha).Value().sinValor() || g.Columns(ColFecha).Text().trimmed().isEmpty())
            g.Columns(ColFecha).setValue(DiaEvento::desde(m_dUltimaFecha.isValid() ? m_dUltimaFecha : DiaEvento::hoy()));
    });
}

void frmEntradas::grdRegistro_UnboundColumnFetch(int marca, int col, Variant& valor)
{
    if (!m_rsClon)
        return;
    Trampa t(QStringLiteral("grdRegistro_UnboundColumnFetch"), Objeto);
    t.paso(1, [&] {
        m_rsClon->setBookmark(marca);
        const Variant id = m_rsClon->valor(QStringLiteral("IDAnimal"));
        const Variant fecha = m_rsClon->valor(QStringLiteral("Fecha"));
        if (id.sinValor())
            return;
        const int32_t animal = id.toInt32();
        const QDate dia = fecha.sinValor() ? QDate() : DiaEvento::dia(fecha.toString());
        Variant v;
        if (m_iTipoMovimiento == 1 && col == ColPesoSalida)
            v = MovimientoAnimales::PesoDelDia(animal, dia);
        else if (m_iTipoMovimiento == 1 && col == ColValorSalida)
            v = MovimientoAnimales::ValorSalida(animal);
        else if (m_iTipoMovimiento == 2 && col == ColPesoReingreso)
            v = MovimientoAnimales::PesoDelDia(animal, dia);
        else if (m_iTipoMovimiento == 2 && col == ColValorReingreso)
            v = MovimientoAnimales::ValorIngreso(animal);
        else
            return;
        if (!v.sinValor())
            valor = v;
    });
}

void frmEntradas::done(int resultado)
{
    // A row left with edits is checked and written as the window closes.
    grdRegistro->confirmarFila();
    m_accion.reset();
    QDialog::done(resultado);
}
