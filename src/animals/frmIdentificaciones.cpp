// The identifications grid window (see the header).
#include "animals/frmIdentificaciones.h"

#include "common/basDisenoVentanas.h"
#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/Fecha.h"
#include "platform/core/Twips.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmIdentificaciones");
constexpr int ColumnaIDIdentificacion = 0;
constexpr int ColumnaIDAnimal = 1;

// What the user reads over the identification columns; a column that the farm added for an
// identification type of its own is headed by the type's name.
constexpr std::pair<const char*, const char*> Titulos[] = {
    {"Nombre", "Nombre"},
    {"Orejera", "Orejera"},
    {"IdentificacionNacional", "Identificación Nacional"},
    {"IdentificacionSanitaria", "Identificación Sanitaria"},
    {"CertificadoADN", "Certificado ADN"},
    {"Otra", "Otra"},
    {"Creado", "Creado"},
    {"Modificado", "Modificado"},
    {"GuidIdentificacion", "GUID"},
};

// Room around a caption or value so that neither touches the column's edges.
constexpr int MargenColumna = 12;
constexpr int AnchoMinimo = 1500;  // twips

} // namespace

frmIdentificaciones::frmIdentificaciones(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Administrador de Identificaciones"));
    grdIdentificaciones = new grid::DataGrid(this);
    grdIdentificaciones->setObjectName(QStringLiteral("grdIdentificaciones"));
    cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setAutoDefault(false);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(grdIdentificaciones);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cmdCerrar);
    capa->addLayout(pie);
    resize(980, 480);

    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
    connect(grdIdentificaciones, &grid::DataGrid::BeforeColUpdate, this,
            [this](int col, const Variant&, bool&) { grdIdentificaciones_BeforeColUpdate(col); });
    connect(grdIdentificaciones, &grid::DataGrid::BeforeUpdate, this,
            [this](bool& cancel) { grdIdentificaciones_BeforeUpdate(cancel); });
    connect(grdIdentificaciones, &grid::DataGrid::AfterUpdate, this, [this] { grdIdentificaciones_AfterUpdate(); });
    connect(grdIdentificaciones, &grid::DataGrid::HeadClick, this,
            [this](int col) { grdIdentificaciones_HeadClick(col); });
}

frmIdentificaciones::~frmIdentificaciones() = default;

void frmIdentificaciones::abrir(const QString& sql)
{
    m_sql = sql;
    m_rs = gConexionADO->abrirRecordset(sql);
}

void frmIdentificaciones::releer()
{
    Trampa t(QStringLiteral("releer"), Objeto);
    if (t.paso(1, [&] {
            abrir(m_sql);
            grdIdentificaciones->setDataSource(m_rs);
        }))
        AlistarRejilla();
}

void frmIdentificaciones::Form_Load()
{
    basFunciones::ModificarDisenoGrid(*grdIdentificaciones);
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    if (!t.paso(1, [&] { m_rs.reset(); }))
        return;
    if (!t.paso(2, [&] {
            abrir(QStringLiteral("SELECT * FROM Identificacion"));
            grdIdentificaciones->setDataSource(m_rs);
        }))
        return;
    if (!t.paso(3, [&] { AlistarRejilla(); }))
        return;
    int tipo = 1;
    if (!t.paso(4, [&] {
            auto rs = gConexionADO->abrirRecordset("SELECT Nombre, Valor FROM ParametrosVarios WHERE Nombre = ?",
                                                   {QStringLiteral("TipoIdentificacion")});
            if (rs->Eof()) {
                gConexionADO->Execute("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)",
                                      {QStringLiteral("TipoIdentificacion"), QStringLiteral("1")});
                tipo = 1;
            } else {
                tipo = static_cast<short>(rs->valor("Valor").toInt32());
            }
            rs->Close();
        }))
        return;
    t.paso(5, [&] {
        const Variant nombre = gConexionADO->conexion()->valorEscalar(
            "SELECT NombreTipoIdentificacion FROM TipoIdentificacion WHERE IDTipoIdentificacion = ?", {tipo});
        m_columnaNombre = nombre.esNull() ? QString() : nombre.toString();
    });
}

void frmIdentificaciones::AlistarRejilla()
{
    Trampa t(QStringLiteral("AlistarRejilla"), Objeto);
    if (!t.paso(1, [&] {
            grdIdentificaciones->setAllowAddNew(false);
            grdIdentificaciones->setAllowDelete(false);
        }))
        return;
    if (!t.paso(2, [&] { grdIdentificaciones->Columns(ColumnaIDIdentificacion).setVisible(false); }))
        return;
    if (!t.paso(3, [&] { grdIdentificaciones->Columns(ColumnaIDAnimal).setVisible(false); }))
        return;
    t.paso(3, [&] { rotularColumnas(); });
}

void frmIdentificaciones::rotularColumnas()
{
    grid::DataGrid& g = *grdIdentificaciones;
    for (int i = 0; i < g.ColumnsCount(); ++i) {
        grid::Column& columna = g.Columns(i);
        if (!columna.Visible())
            continue;
        for (const auto& [campo, titulo] : Titulos)
            if (columna.DataField() == QLatin1String(campo))
                columna.setCaption(QString::fromUtf8(titulo));
        // As wide as its caption and the values in view, and never narrower than the grid's
        // usual column, so that a short caption still leaves room to type an identification.
        g.resizeColumnToContents(i);
        columna.setWidth(std::max(AnchoMinimo, twips::desdePixeles(g.columnWidth(i) + MargenColumna)));
    }
}

void frmIdentificaciones::grdIdentificaciones_BeforeColUpdate(int col)
{
    // The field name must match exactly, letter case included.
    grid::Column& columna = grdIdentificaciones->Columns(col);
    if (m_columnaNombre.isEmpty() || columna.DataField() != m_columnaNombre)
        return;
    m_nombrePendiente = columna.Value().toString();
    m_animalPendiente = grdIdentificaciones->Columns(ColumnaIDAnimal).Value().toInt32();
}

void frmIdentificaciones::grdIdentificaciones_BeforeUpdate(bool& cancel)
{
    if (cancel)
        return;
    // An action left open by a row whose write failed holds nothing: it goes first.
    m_accion.reset();
    m_accion = std::make_unique<AccionUsuario>();
}

void frmIdentificaciones::grdIdentificaciones_AfterUpdate()
{
    Trampa t(QStringLiteral("grdIdentificaciones_AfterUpdate"), Objeto);
    auto escribir = [&] {
        if (!m_nombrePendiente.isEmpty()
            && !t.paso(0, [&] {
                   gConexionADO->Execute("UPDATE Animales SET Nombre = ?, Modificado = ? WHERE IDAnimal = ?",
                                         {m_nombrePendiente, Fecha::ahora(), m_animalPendiente});
               }))
            return false;
        // The row just written is stamped in the table itself: the grid's copy of the row would
        // otherwise take the stamp only with the row's next write.
        return t.paso(0, [&] {
            const Variant id = grdIdentificaciones->Columns(ColumnaIDIdentificacion).Value();
            gConexionADO->Execute("UPDATE Identificacion SET Modificado = ? WHERE IDIdentificacion = ?",
                                  {Fecha::ahora(), id});
        });
    };
    const bool escrito = escribir() && (!m_accion || m_accion->confirmar(t, 0));
    m_nombrePendiente.clear();
    m_animalPendiente = 0;
    if (escrito) {
        m_accion.reset();
        return;
    }
    // Left: the row goes back to what the file held, and the grid shows it so.
    m_accion.reset();
    releer();
}

void frmIdentificaciones::grdIdentificaciones_HeadClick(int col)
{
    Trampa t(QStringLiteral("grdIdentificaciones_HeadClick"), Objeto);
    // The order is a column of the table itself, quoted as an identifier.
    const QString campo = grdIdentificaciones->Columns(col).DataField();
    if (campo.isEmpty())
        return;
    const QString sql = QStringLiteral("SELECT * FROM Identificacion ORDER BY ") + db::citarIdentificador(campo);
    if (!t.paso(1, [&] {
            if (m_rs && m_rs->abierto())
                m_rs->Close();
        }))
        return;
    if (!t.paso(2, [&] { abrir(sql); }))
        return;
    if (!t.paso(3, [&] { grdIdentificaciones->setDataSource(m_rs); }))
        return;
    AlistarRejilla();
}

void frmIdentificaciones::done(int resultado)
{
    // A row left with edits is written as the window closes.
    grdIdentificaciones->confirmarFila();
    m_accion.reset();
    QDialog::done(resultado);
}
