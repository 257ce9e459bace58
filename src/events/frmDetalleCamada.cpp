#include "events/frmDetalleCamada.h"

#include "common/basDisenoVentanas.h"
#include "common/basGrillas.h"
#include "events/BotonesDialogo.h"
#include "events/ColumnaCrias.h"
#include "events/CriasCamada.h"
#include "events/basCamada.h"
#include "platform/core/Twips.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/XArrayDB.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmDetalleCamada");
const QString Fin = QStringLiteral("\r\n");
// Designed size of the fostering and weaning grids; the deaths grid is 7000 twips wide.
constexpr int AnchoDiseno = 6600;
constexpr int AltoDiseno = 4200;
constexpr int AnchoMuertes = 7000;

} // namespace

frmDetalleCamada::frmDetalleCamada(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QString::fromUtf8("Detalle crías camadas"));
    setModal(true);

    grdCrias = new grid::DataGrid(this);
    grdCrias->setObjectName("grdCrias");
    grdCrias->setAllowAddNew(false);
    grdCrias->setAllowDelete(false);
    connect(grdCrias, &grid::DataGrid::BeforeColUpdate, this,
            [this](int columna, const Variant&, bool& cancelar) { grdCrias_BeforeColUpdate(columna, cancelar); });

    auto* botones = BotonesDialogo::fila(this, {{"cmdAceptar", "Aceptar"}, {"cmdCancelar", "Cancelar"}});
    connect(findChild<QPushButton*>("cmdAceptar"), &QPushButton::clicked, this, &frmDetalleCamada::cmdAceptar_Click);
    connect(findChild<QPushButton*>("cmdCancelar"), &QPushButton::clicked, this, &QDialog::reject);

    // The grid stretches both ways; the buttons stay at the bottom right.
    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addWidget(grdCrias, 1);
    cuerpo->addLayout(botones);
    resize(twips::aPixeles(AnchoDiseno), twips::aPixeles(AltoDiseno));
}

frmDetalleCamada::~frmDetalleCamada() = default;

void frmDetalleCamada::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (evento->spontaneous())
        return;
    CargarGrid();
    basFunciones::CentrarFormulario(this);
}

int frmDetalleCamada::columnaMarca() const
{
    switch (TipoGridCria) {
    case Atetes:
    case Destetes:
        return basCamada::CriasMarcadas::Seleccionar;
    case Muertes:
        return basCamada::CriasMuertas::Seleccionar;
    default:
        return -1;
    }
}

void frmDetalleCamada::CargarGrid()
{
    switch (TipoGridCria) {
    case Atetes:
        CargarGridAtetes();
        break;
    case Muertes:
        resize(twips::aPixeles(AnchoMuertes), height());
        CargarGridMuertes();
        break;
    case Destetes:
        CargarGridDestetes();
        break;
    default:
        // Any other kind: a grid without columns, and checks that pass.
        mostrarArreglo(std::make_shared<grid::XArrayDB>());
        break;
    }
}

void frmDetalleCamada::mostrarArreglo(const std::shared_ptr<grid::XArrayDB>& arreglo)
{
    ArrayResultado = arreglo;
    grdCrias->ClearFields();
    grdCrias->setArray(arreglo);
}

void frmDetalleCamada::disponer(const std::shared_ptr<db::Recordset>& filas, std::initializer_list<Columna> columnas,
                                int sexo, int marca, int idAnimal)
{
    if (!filas)
        return;
    auto arreglo = basFunciones::ObtenerXArrayDeRecordset(*filas);
    if (!arreglo)
        return;
    mostrarArreglo(arreglo);
    // The name and the sex are shown only; the typed values and the tick are the user's.
    ColumnaCrias::disponer(*grdCrias, 0, "ID Animal", 1500, grid::dbgGeneral, true);
    ColumnaCrias::disponerSexo(*grdCrias, sexo);
    for (const Columna& c : columnas)
        ColumnaCrias::disponer(*grdCrias, c.indice, QString::fromUtf8(c.titulo), c.ancho, c.alineacion, false);
    grdCrias->Columns(marca).ValueItems().setPresentation(grid::dbgCheckBox);
    grdCrias->Columns(idAnimal).setVisible(false);
    grdCrias->Columns(idAnimal).setLocked(true);
    ColumnaCrias::ajustarVentana(*grdCrias);
}

void frmDetalleCamada::CargarGridAtetes()
{
    using namespace basCamada::CriasMarcadas;
    disponer(CriasCamada::ParaAtetar(IDCamada),
             {{Peso, "Peso", 1000, grid::dbgGeneral}, {Seleccionar, "Atetar", 1000, grid::dbgCenter}}, Sexo,
             Seleccionar, IDAnimal);
}

void frmDetalleCamada::CargarGridDestetes()
{
    using namespace basCamada::CriasMarcadas;
    disponer(CriasCamada::ParaDestetar(IDCamada),
             {{Peso, "Peso", 1200, grid::dbgCenter}, {Seleccionar, "Seleccionar", 800, grid::dbgCenter}}, Sexo,
             Seleccionar, IDAnimal);
}

void frmDetalleCamada::CargarGridMuertes()
{
    using namespace basCamada::CriasMuertas;
    disponer(CriasCamada::ParaMuerte(IDCamada),
             {{ActaDefuncion, "Acta Defunción", 1200, grid::dbgCenter},
              {Observaciones, "Observaciones", 1500, grid::dbgGeneral},
              {Seleccionar, "Seleccionar", 800, grid::dbgCenter}},
             Sexo, Seleccionar, IDAnimal);
}

bool frmDetalleCamada::ValidarGrid(int columna)
{
    Error.clear();
    if (TipoGridCria != Atetes && TipoGridCria != Muertes)
        return true;
    const int marca = columnaMarca();
    if (columna != marca || !ArrayResultado)
        return true;
    // The ticks as they would stand after this edit: the other rows' stored ticks and this cell.
    int cuenta = CriasCamada::ObtenerCriasSeleccionadas(*ArrayResultado, marca);
    if (CriasCamada::EstaMarcada(ArrayResultado->Value(grdCrias->Row(), marca)))
        --cuenta;
    if (CriasCamada::EstaMarcada(grdCrias->Columns(marca).Value()))
        ++cuenta;
    if (cuenta <= CantidadChequeable)
        return true;
    Error = (TipoGridCria == Muertes ? QString::fromUtf8("Seleccionó más crías de las definidas en la muerte.")
                                     : QString::fromUtf8("Seleccionó más crías de las definidas en el atete."))
            + Fin;
    return false;
}

void frmDetalleCamada::grdCrias_BeforeColUpdate(int columna, bool& cancelar)
{
    if (ValidarGrid(columna))
        return;
    // The grid keeps the cell and its old value.
    cancelar = true;
    QCoreApplication::processEvents();
    dialogs::MsgBox(Error, dialogs::vbOKOnly);
}

bool frmDetalleCamada::ValidarAceptar()
{
    Error.clear();
    const int marca = columnaMarca();
    if (marca < 0 || !ArrayResultado)
        return true;
    // With a single piglet or none, a weaning is taken as it stands.
    if (TipoGridCria == Destetes && ArrayResultado->UpperBound(1) <= 0)
        return true;
    if (CriasCamada::ObtenerCriasSeleccionadas(*ArrayResultado, marca) == CantidadChequeable)
        return true;
    Error =
        "Debe seleccionar " + QString::number(CantidadChequeable)
        + (TipoGridCria == Atetes ? QString::fromUtf8(" cría(s) para ser atetada(s).") : QString::fromUtf8(" cría(s)."))
        + Fin;
    return false;
}

void frmDetalleCamada::cmdAceptar_Click()
{
    // The row being edited goes into the array before the ticks are counted.
    grdCrias->cerrarCelda();
    grdCrias->confirmarFila();
    if (!ValidarAceptar()) {
        dialogs::MsgBox(Error, dialogs::vbOKOnly);
        return;
    }
    DialogResult = 1;
    accept();
}
