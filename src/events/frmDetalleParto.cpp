#include "events/frmDetalleParto.h"

#include "common/basDisenoVentanas.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "events/BotonesDialogo.h"
#include "events/ColumnaCrias.h"
#include "events/DiaEvento.h"
#include "events/basCamada.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/XArrayDB.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmDetalleParto");

// The sex list in the order it is built: the word shown and the code stored.
const std::pair<int, const char*> Sexos[] = {
    {basCamada::DetalleParto::Macho, "Macho"},
    {basCamada::DetalleParto::Hembra, "Hembra"},
    {basCamada::DetalleParto::Momia, "Momia"},
    {basCamada::DetalleParto::Mortinato, "Mortinato"},
    {basCamada::DetalleParto::NoPresente, "No Presente"},
};

} // namespace

frmDetalleParto::frmDetalleParto(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle("Detalle partos");
    setModal(true);

    grdPartos = new grid::DataGrid(this);
    grdPartos->setObjectName("grdPartos");
    grdPartos->setAllowAddNew(false);
    // Rows are not removed: the check walks every row the window built.
    grdPartos->setAllowDelete(false);

    auto* botones = BotonesDialogo::fila(this, {{"cmdAceptar", "Aceptar"}});
    connect(findChild<QPushButton*>("cmdAceptar"), &QPushButton::clicked, this, &frmDetalleParto::cmdAceptar_Click);
    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addWidget(grdPartos, 1);
    cuerpo->addLayout(botones);
    resize(twips::aPixeles(5400), twips::aPixeles(3600));

    setNumeroHijos(1);
    basFunciones::ModificarDisenoGrid(*grdPartos);
}

frmDetalleParto::~frmDetalleParto() = default;

void frmDetalleParto::setNumeroHijos(int32_t numero)
{
    m_numeroHijos = numero;
    MyArray = std::make_shared<grid::XArrayDB>(0, numero - 1, 0, 2);
    for (int fila = 0; fila < numero; ++fila)
        MyArray->setValue(fila, basCamada::DetalleParto::Nombre,
                          NombreMadre + "." + QString::number(NumeroParto) + "." + QString::number(fila + 1));
    grdPartos->ClearFields();
    grdPartos->setArray(MyArray);
    using namespace basCamada::DetalleParto;
    ColumnaCrias::disponer(*grdPartos, Nombre, "NombreCria", 1800, grid::dbgGeneral, false);
    ColumnaCrias::disponer(*grdPartos, Sexo, "Sexo", 1400, grid::dbgGeneral, false);
    ColumnaCrias::disponer(*grdPartos, Peso, "Peso", 1200, grid::dbgGeneral, false);
    grid::ValueItems& lista = grdPartos->Columns(Sexo).ValueItems();
    lista.setTranslate(true);
    lista.setPresentation(grid::dbgComboBox);
    for (const auto& [codigo, palabra] : Sexos)
        lista.Add(Variant(codigo), palabra);
    grdPartos->Columns(Sexo).setButton(true);
    ColumnaCrias::ajustarVentana(*grdPartos);
}

bool frmDetalleParto::ValidarNombreCria(int fila, const QString& nombre)
{
    bool existe = true;
    Trampa t("ValidarNombreCria", Objeto);
    t.paso(1, [&] {
        auto filas =
            ConexionesAbiertas::dao().OpenRecordset("SELECT count(*) FROM Animales WHERE Nombre = ?", {nombre});
        existe = filas->valor(0).toLong() > 0;
        filas->Close();
    });
    if (existe) {
        dialogs::MsgBox("Ya Existe un animal con el nombre " + nombre + " en la finca.", dialogs::vbInformation);
        return false;
    }
    // Two piglets of the farrowing cannot share a name: the piglets are created by their names.
    for (int otra = 0; otra < fila; ++otra)
        if (MyArray->Value(otra, basCamada::DetalleParto::Nombre).toString() == nombre) {
            dialogs::MsgBox("El nombre " + nombre + QString::fromUtf8(" está repetido en el detalle."),
                            dialogs::vbInformation);
            return false;
        }
    return true;
}

bool frmDetalleParto::ValidarDetalle()
{
    using namespace basCamada::DetalleParto;
    for (int fila = 0; fila < m_numeroHijos; ++fila) {
        const QString nombre = MyArray->Value(fila, Nombre).toString();
        if (!ValidarNombreCria(fila, nombre))
            return false;
        if (MyArray->Value(fila, Sexo).sinValor() || MyArray->Value(fila, Sexo).toString().isEmpty()) {
            dialogs::MsgBox("Debe seleccionar el sexo del animal " + nombre);
            return false;
        }
        const QString peso = MyArray->Value(fila, Peso).toString().trimmed();
        if (!peso.isEmpty() && DiaEvento::numero(peso) <= 0) {
            dialogs::MsgBox("El peso del animal " + nombre + " debe ser mayor que 0");
            return false;
        }
    }
    return true;
}

void frmDetalleParto::cmdAceptar_Click()
{
    // The row being edited goes into the table before it is checked.
    grdPartos->cerrarCelda();
    grdPartos->confirmarFila();
    if (!ValidarDetalle())
        return;
    DialogResult = 1;
    accept();
}

void frmDetalleParto::reject()
{
    DialogResult = 2;
    QDialog::reject();
}
