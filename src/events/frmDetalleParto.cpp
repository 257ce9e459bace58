#include "events/frmDetalleParto.h"

#include "data/ConexionesAbiertas.h"
#include "events/BotonesDialogo.h"
#include "events/DiaEvento.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/XArrayDB.h"

#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

frmDetalleParto::frmDetalleParto(QWidget* padre) : QDialog(padre), MyArray(std::make_shared<grid::XArrayDB>())
{
    setObjectName("frmDetalleParto");
    setWindowTitle(QStringLiteral("Detalle partos"));
    setModal(true);
    grdPartos = new grid::DataGrid(this);
    grdPartos->setObjectName("grdPartos");
    auto* botones = BotonesDialogo::fila(this, {{"cmdAceptar", "Aceptar"}});
    cmdAceptar = findChild<QPushButton*>("cmdAceptar");
    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addWidget(grdPartos);
    cuerpo->addLayout(botones);
    resize(420, 300);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmDetalleParto::cmdAceptar_Click);
    setNumeroHijos(0);
}

void frmDetalleParto::setNumeroHijos(int hijos)
{
    MyArray->ReDim(0, hijos - 1, 0, 2);
    for (int i = 0; i < hijos; ++i)
        MyArray->setValue(i, 0, Variant(NombreMadre + "." + QString::number(NumeroParto) + "." + QString::number(i + 1)));
    grdPartos->setArray(MyArray);
    grdPartos->setAllowUpdate(true);
    const char* const titulos[] = {"Nombre", "Sexo", "Peso"};
    for (int c = 0; c < grdPartos->ColumnsCount() && c < 3; ++c) {
        grdPartos->Columns(c).setCaption(QString::fromLatin1(titulos[c]));
        grdPartos->Columns(c).setWidth(c == 0 ? 2400 : 1300);
    }
    if (grdPartos->ColumnsCount() > 1) {
        grid::ValueItems& sexo = grdPartos->Columns(1).ValueItems();
        sexo.Clear();
        sexo.setTranslate(true);
        sexo.setPresentation(grid::dbgComboBox);
        sexo.Add(Variant(0), QStringLiteral("Macho"));
        sexo.Add(Variant(-1), QStringLiteral("Hembra"));
        sexo.Add(Variant(3), QStringLiteral("Momia"));
        sexo.Add(Variant(4), QStringLiteral("Mortinato"));
        sexo.Add(Variant(5), QStringLiteral("No Presente"));
    }
}

basCamada::ArregloCrias frmDetalleParto::resultado() const
{
    basCamada::ArregloCrias filas;
    for (int i = 0; i < MyArray->Count(1); ++i)
        filas.push_back({MyArray->Value(i, 0), MyArray->Value(i, 1), MyArray->Value(i, 2)});
    return filas;
}

void frmDetalleParto::cmdAceptar_Click()
{
    grdPartos->confirmarFila();
    QSet<QString> vistos;
    for (int i = 0; i < MyArray->Count(1); ++i) {
        const QString nombre = MyArray->Value(i, 0).toString();
        // A name already taken, by the farm or by another row, would make two animals of one.
        const bool existe = !ConexionesAbiertas::dao()
                                 .OpenRecordset(QStringLiteral("SELECT 1 FROM Animales WHERE Nombre = ?"), {nombre})
                                 ->Eof();
        if (existe || vistos.contains(nombre.toUpper())) {
            dialogs::MsgBox(QStringLiteral("Ya Existe un animal con el nombre ") + nombre + QStringLiteral(" en la finca."));
            return;
        }
        vistos.insert(nombre.toUpper());
        if (MyArray->Value(i, 1).sinValor() || MyArray->Value(i, 1).toString().isEmpty()) {
            dialogs::MsgBox(QStringLiteral("Debe seleccionar el sexo del animal ") + nombre);
            return;
        }
        const QString peso = MyArray->Value(i, 2).toString().trimmed();
        if (!peso.isEmpty() && DiaEvento::numero(peso) <= 0) {
            dialogs::MsgBox(QStringLiteral("El peso del animal ") + nombre + QStringLiteral(" debe ser mayor que 0"));
            return;
        }
    }
    m_resultado = 1;
    accept();
}
