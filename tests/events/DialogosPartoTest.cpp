// The farrowing detail (proposed names, the checks of each piglet on OK, the close box), the
// foetal age of an abortion (only digits and "/" typed, a whole number to accept) and the parity
// picker of the milk charts; and the layout of the three windows.
#include "Capturas.h"
#include "FincaEventos.h"
#include "RevisionDiseno.h"

#include "events/basCamada.h"
#include "events/frmDatosAborto.h"
#include "events/frmDetalleParto.h"
#include "events/frmPartoNumero.h"
#include "platform/controls/ListBox.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/XArrayDB.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dialogs::Guion;

namespace {

class DialogosPartoTest : public FincaEventos {
protected:
    // The farrowing detail of the dam A12's third farrowing with so many piglets.
    static void preparar(frmDetalleParto& f, int hijos)
    {
        f.NombreMadre = "A12";
        f.NumeroParto = 3;
        f.setNumeroHijos(hijos);
        f.show();
    }
    // Types a value into a cell of a row, as the user does.
    static void escribir(frmDetalleParto& f, int fila, int columna, const Variant& valor)
    {
        f.grdPartos->setRow(fila);
        ASSERT_TRUE(f.grdPartos->editarCelda(columna));
        ASSERT_TRUE(f.grdPartos->terminarCelda(valor));
    }
    static void aceptar(QWidget& f, const char* boton = "cmdAceptar") { f.findChild<QPushButton*>(boton)->click(); }
    static QString ultimoMensaje() { return Guion::preguntas().empty() ? QString() : Guion::preguntas().back().texto; }
};

TEST_F(DialogosPartoTest, ElDetalleProponeLosNombresYSeCompletaPorFila)
{
    frmDetalleParto f;
    EXPECT_EQ(f.NumeroHijos(), 1);
    preparar(f, 3);
    EXPECT_EQ(f.windowTitle(), "Detalle partos");
    ASSERT_EQ(f.MyArray->Count(1), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.MyArray->Value(i, 0).toString(), "A12.3." + QString::number(i + 1));
    EXPECT_EQ(f.DialogResult, 0);

    // The sex is chosen by its word and kept as its code; a name can be changed.
    escribir(f, 0, basCamada::DetalleParto::Sexo, "Macho");
    escribir(f, 1, basCamada::DetalleParto::Sexo, "Momia");
    escribir(f, 1, basCamada::DetalleParto::Peso, "0.4");
    escribir(f, 2, basCamada::DetalleParto::Nombre, "Manchas");
    escribir(f, 2, basCamada::DetalleParto::Sexo, "Hembra");
    escribir(f, 2, basCamada::DetalleParto::Peso, " 1.25 ");
    Guion::limpiar();
    aceptar(f);
    EXPECT_TRUE(Guion::preguntas().empty()) << ultimoMensaje().toStdString();
    EXPECT_EQ(f.DialogResult, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.MyArray->Value(0, 1).toLong(), 0);
    EXPECT_EQ(f.MyArray->Value(1, 1).toLong(), basCamada::DetalleParto::Momia) << "counts as a chosen sex";
    EXPECT_EQ(f.MyArray->Value(2, 0).toString(), "Manchas");
    EXPECT_EQ(f.MyArray->Value(2, 1).toLong(), -1);
}

TEST_F(DialogosPartoTest, ElDetalleSeRevisaFilaPorFila)
{
    hembra("A12.3.2");
    struct Caso {
        const char* nombre;
        QString sexo0, peso0, nombre1;
        QString mensaje;
    };
    const Caso casos[] = {
        {"sin sexo", "", "", "A12.3.9", "Debe seleccionar el sexo del animal A12.3.1"},
        {"peso cero", "Macho", "0", "A12.3.9", "El peso del animal A12.3.1 debe ser mayor que 0"},
        {"peso negativo", "Macho", "-3", "A12.3.9", "El peso del animal A12.3.1 debe ser mayor que 0"},
        {"peso sin número", "Macho", "kilo", "A12.3.9", "El peso del animal A12.3.1 debe ser mayor que 0"},
        {"nombre tomado", "Macho", "", "A12.3.2", "Ya Existe un animal con el nombre A12.3.2 en la finca."},
        {"nombre repetido", "Macho", "12.5", "A12.3.1", "El nombre A12.3.1 está repetido en el detalle."},
    };
    for (const Caso& c : casos) {
        frmDetalleParto f;
        preparar(f, 2);
        escribir(f, 0, basCamada::DetalleParto::Sexo, c.sexo0);
        escribir(f, 0, basCamada::DetalleParto::Peso, c.peso0);
        escribir(f, 1, basCamada::DetalleParto::Nombre, c.nombre1);
        escribir(f, 1, basCamada::DetalleParto::Sexo, "Hembra");
        Guion::limpiar();
        aceptar(f);
        ASSERT_EQ(Guion::preguntas().size(), 1u) << c.nombre << ": the first failing row stops the check";
        EXPECT_EQ(ultimoMensaje(), c.mensaje) << c.nombre;
        EXPECT_EQ(f.DialogResult, 0) << c.nombre;
        EXPECT_TRUE(f.isVisible()) << c.nombre << ": the window stays with what was typed";
    }
}

TEST_F(DialogosPartoTest, SinCriasOCerradoPorElTitulo)
{
    frmDetalleParto vacio;
    preparar(vacio, 0);
    aceptar(vacio);
    EXPECT_EQ(vacio.DialogResult, 1);
    EXPECT_EQ(vacio.MyArray->Count(1), 0);

    frmDetalleParto cerrado;
    preparar(cerrado, 2);
    cerrado.close();
    EXPECT_EQ(cerrado.DialogResult, 2);
    EXPECT_FALSE(cerrado.isVisible());
}

TEST_F(DialogosPartoTest, EdadDelAborto)
{
    frmDatosAborto f;
    f.lblMensaje->setText("Edad calculada 45 días. Introduzca la edad del feto.");
    f.txtEdadAborto->setText("45");
    f.show();
    f.txtEdadAborto->setFocus();
    f.txtEdadAborto->end(false);
    // Only "/" and the digits reach the box: letters, a point and backspace are dropped.
    for (const QString& tecla : {"a", ".", "\b", "1", "/", "3"}) {
        const int codigo = tecla == "\b" ? Qt::Key_Backspace : 0;
        QKeyEvent pulsada(QEvent::KeyPress, codigo, Qt::NoModifier, tecla);
        QApplication::sendEvent(f.txtEdadAborto, &pulsada);
    }
    EXPECT_EQ(f.txtEdadAborto->text(), "451/3");
    aceptar(f);
    EXPECT_TRUE(f.isVisible()) << "not a whole number: the window stays, without a message";
    f.txtEdadAborto->setText("45");
    f.txtObservaciones->setText("feto momificado");
    aceptar(f);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.txtEdadAborto->text(), "45");

    frmDatosAborto cerrado;
    cerrado.txtEdadAborto->setText("30");
    cerrado.txtObservaciones->setText("x");
    cerrado.show();
    cerrado.close();
    EXPECT_TRUE(cerrado.txtEdadAborto->text().isEmpty()) << "closed by its title bar: no age, no remarks";
    EXPECT_TRUE(cerrado.txtObservaciones->text().isEmpty());
}

TEST_F(DialogosPartoTest, PartosParaLaGraficaDeLeche)
{
    const int cerda = hembra("Lola");
    parto(cerda, 1, dia(2023, 1, 10));
    parto(cerda, 3, dia(2024, 1, 10));
    parto(cerda, 2, dia(2023, 7, 10));
    frmPartoNumero f;
    f.lIDAnimal = cerda;
    f.CargarDatos();
    f.show();
    ASSERT_EQ(f.ListPartos->ListCount(), 3) << "the parity-0 row is not listed";
    EXPECT_EQ(f.ListPartos->List(0) + f.ListPartos->List(1) + f.ListPartos->List(2), "123");

    Guion::limpiar();
    aceptar(f, "CmdOK");
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "Debe seleccionar un parto de la lista");
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Error");
    EXPECT_TRUE(f.isVisible());
    f.ListPartos->setSelected(0, true);
    f.ListPartos->setSelected(2, true);
    aceptar(f, "CmdOK");
    EXPECT_TRUE(f.bAceptar);
    EXPECT_FALSE(f.isVisible());

    frmPartoNumero sinPartos;
    sinPartos.lIDAnimal = hembra("Nulípara");
    sinPartos.CargarDatos();
    EXPECT_EQ(sinPartos.ListPartos->ListCount(), 0);
    sinPartos.bAceptar = true;
    sinPartos.show();
    aceptar(sinPartos, "cmdCancel");
    EXPECT_FALSE(sinPartos.bAceptar);
    sinPartos.bAceptar = true;
    sinPartos.show();
    sinPartos.close();
    EXPECT_FALSE(sinPartos.bAceptar) << "the title bar's close is a cancel";
}

TEST_F(DialogosPartoTest, DisenoDeLasVentanas)
{
    const int cerda = hembra("Lola");
    parto(cerda, 1, dia(2023, 1, 10));
    frmDetalleParto detalle;
    preparar(detalle, 4);
    EXPECT_TRUE(disenoCorrecto(&detalle));
    MostrarYCapturar(detalle, "frmDetalleParto");

    frmDatosAborto aborto;
    aborto.lblMensaje->setText("Edad calculada 45 días. Introduzca la edad del feto.");
    aborto.txtEdadAborto->setText("45");
    EXPECT_TRUE(disenoCorrecto(&aborto));
    MostrarYCapturar(aborto, "frmDatosAborto");

    frmPartoNumero numero;
    numero.lIDAnimal = cerda;
    numero.CargarDatos();
    EXPECT_TRUE(disenoCorrecto(&numero));
    MostrarYCapturar(numero, "frmPartoNumero");
}

} // namespace
