#include "animals/frmTrazabilidad.h"

#include "animals/CTrazabilidad.h"
#include "common/IDocumentoPrincipal.h"
#include "common/basDisenoVentanas.h"
#include "data/Trampa.h"
#include "platform/controls/ComboBox.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmTrazabilidad");

struct ColumnaRuta {
    const char* campo;
    const char* titulo;  // none: the column is hidden
    int ancho;
    bool fecha;
};

constexpr ColumnaRuta Columnas[] = {
    {"IDAnimal", nullptr, 0, false},
    {"NombreFinca", "Finca", 1500, false},
    {"NombreBaseDatos", "Base De Datos", 1500, false},
    {"Departamento", "Departamento", 1500, false},
    {"Municipio", "Municipio", 2000, false},
    {"Vereda", "Vereda", 1500, false},
    {"FechaEntrada", "Fecha Entrada", 1500, true},
    {"FechaSalida", "Fecha Salida", 1500, true},
};

} // namespace

frmTrazabilidad::frmTrazabilidad(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Trazabilidad"));
    auto* lbl = new QLabel(QStringLiteral("Animal:"), this);
    lbl->setObjectName(QStringLiteral("lblAnimal"));
    cboAnimal = new controls::ComboBox(this);
    cboAnimal->setObjectName(QStringLiteral("cboAnimal"));
    cboAnimal->setMinimumWidth(220);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    grdTrazabilidad = new grid::DataGrid(Frame1);
    grdTrazabilidad->setObjectName(QStringLiteral("grdTrazabilidad"));
    cmdCerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setAutoDefault(false);

    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lbl);
    arriba->addWidget(cboAnimal);
    arriba->addStretch();
    capa->addLayout(arriba);
    auto* marco = new QVBoxLayout(Frame1);
    marco->addWidget(grdTrazabilidad);
    capa->addWidget(Frame1, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cmdCerrar);
    capa->addLayout(pie);
    resize(900, 360);

    connect(cboAnimal, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_cargando)
            cboAnimal_Click();
    });
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::close);
}

frmTrazabilidad::~frmTrazabilidad() = default;

frmTrazabilidad* frmTrazabilidad::mostrarAnimal(const QString& textoAnimal)
{
    auto* f = new frmTrazabilidad;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Form_Load();
    f->seleccionarAnimal(textoAnimal);
    IDocumentoPrincipal::mostrarEnPrincipal(f);
    return f;
}

void frmTrazabilidad::Form_Load()
{
    AlistaRejillaTrazabilidad(-1);
    CargaAnimales();
}

bool frmTrazabilidad::seleccionarAnimal(const QString& texto)
{
    const int i = cboAnimal->findText(texto, Qt::MatchExactly);
    if (i < 0)
        return false;
    cboAnimal->setCurrentIndex(i);
    return true;
}

void frmTrazabilidad::CargaAnimales()
{
    Trampa t(QStringLiteral("CargaAnimales"), Objeto);
    m_cargando = true;
    t.paso(1, [&] {
        cboAnimal->Clear();
        for (const auto& [id, nombre] : CTrazabilidad::Animales()) {
            cboAnimal->AddItem(nombre);
            cboAnimal->setItemData(cboAnimal->NewIndex(), id);
        }
        cboAnimal->setCurrentIndex(-1);
    });
    m_cargando = false;
}

void frmTrazabilidad::AlistaRejillaTrazabilidad(int32_t idAnimal)
{
    Trampa t(QStringLiteral("AlistaRejillaTrazabilidad"), Objeto);
    grid::DataGrid& g = *grdTrazabilidad;
    if (!t.paso(1, [&] { m_rs = CTrazabilidad::Ruta(idAnimal); }))
        return;
    if (!t.paso(2, [&] {
            g.ClearFields();
            g.setDataSource(m_rs);
            g.setAllowAddNew(false);
            g.setAllowUpdate(false);
            g.setAllowDelete(false);
        }))
        return;
    t.paso(3, [&] {
        for (int i = 0; i < g.ColumnsCount() && i < static_cast<int>(std::size(Columnas)); ++i) {
            const ColumnaRuta& c = Columnas[i];
            grid::Column& col = g.Columns(i);
            if (!c.titulo) {
                col.setVisible(false);
                continue;
            }
            col.setCaption(QString::fromUtf8(c.titulo));
            col.setWidth(c.ancho);
            col.setHeadAlignment(grid::dbgCenter);
            if (c.fecha) {
                col.setNumberFormat(QStringLiteral("dd-MM-yyyy"));
                col.setAlignment(grid::dbgRight);
            } else if (QLatin1String(c.campo) == QLatin1String("Departamento")) {
                col.setAlignment(grid::dbgLeft);
            }
        }
    });
}

void frmTrazabilidad::cboAnimal_Click()
{
    const int i = cboAnimal->ListIndex();
    if (i < 0)
        return;
    AlistaRejillaTrazabilidad(cboAnimal->ItemData(i));
    setWindowTitle("Trazabilidad animal " + cboAnimal->List(i));
    basFunciones::ModificarDisenoGrid(*grdTrazabilidad);
}
