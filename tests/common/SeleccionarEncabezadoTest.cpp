// The header-row chooser: previews of a workbook written by an office suite and of text files,
// what Accept and Cancel hand back, and failures that reach the caller.
#include "NumeroError.h"
#include "common/VistaPreviaImportacion.h"
#include "common/frmSeleccionarEncabezado.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString libroDePrueba(const QString& nombre = "LibroImportacion.xlsx")
{
    return QStringLiteral(HATORIS_DATOS_PRUEBA "/") + nombre;
}


struct Eventos {
    int aceptar = 0;
    int cancelar = 0;
    QString encabezados;
    int fila = -99;
    bool excel = false;
    void conectar(frmSeleccionarEncabezado& f)
    {
        QObject::connect(&f, &frmSeleccionarEncabezado::Aceptar, [this](const QString& h, int r, bool x) {
            ++aceptar;
            encabezados = h;
            fila = r;
            excel = x;
        });
        QObject::connect(&f, &frmSeleccionarEncabezado::Cancelar, [this] { ++cancelar; });
    }
};

class SeleccionarEncabezadoTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString escribir(const QString& nombre, const QByteArray& bytes)
    {
        QFile f(dir.filePath(nombre));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    void elegirFila(frmSeleccionarEncabezado& f, int fila)
    {
        f.lvwArchivo()->setCurrentItem(f.lvwArchivo()->topLevelItem(fila - 1));
    }
};

} // namespace

TEST_F(SeleccionarEncabezadoTest, VistaPreviaDeUnLibro)
{
    const QString ruta = dir.filePath("IMPORTAR.XLSX");  // upper-case extension: still a workbook
    ASSERT_TRUE(QFile::copy(libroDePrueba(), ruta));
    frmSeleccionarEncabezado f;
    EXPECT_EQ(f.windowTitle(), "Seleccion Encabezado");
    f.strFileName = ruta;
    f.LeerArchivo();
    EXPECT_TRUE(f.bExcel);

    QTreeWidget* lvw = f.findChild<QTreeWidget*>("lvwArchivo");
    ASSERT_NE(lvw, nullptr);
    EXPECT_EQ(f.findChild<QStackedWidget*>()->currentWidget(), lvw);
    ASSERT_EQ(lvw->columnCount(), 69);
    EXPECT_EQ(lvw->headerItem()->text(0), "A");
    EXPECT_EQ(lvw->headerItem()->text(26), "AA");
    EXPECT_EQ(lvw->headerItem()->text(68), "BQ");
    ASSERT_EQ(lvw->topLevelItemCount(), 10);
    EXPECT_EQ(lvw->topLevelItem(0)->data(0, Qt::UserRole).toString(), "k01");
    EXPECT_EQ(lvw->topLevelItem(9)->data(0, Qt::UserRole).toString(), "k10");
    EXPECT_TRUE(lvw->topLevelItem(0)->isSelected());
    EXPECT_EQ(lvw->topLevelItem(0)->text(0), "Importación de animales");
    EXPECT_EQ(lvw->topLevelItem(3)->text(2), "25/01/2023");  // a date as the program writes it
    EXPECT_EQ(lvw->topLevelItem(3)->text(3), "1.5");
    EXPECT_EQ(lvw->topLevelItem(8)->text(68), "Ultima");
    EXPECT_EQ(lvw->topLevelItem(9)->text(1), "Rosa");

    Eventos ev;
    ev.conectar(f);
    f.show();
    elegirFila(f, 3);
    f.findChild<QPushButton*>("cmdAceptar")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.bCancel);
    EXPECT_EQ(f.iHeaderRow, 3);
    EXPECT_EQ(f.strHeaders, "Codigo,Nombre,Fecha Nacimiento,Peso");
    EXPECT_EQ(ev.aceptar, 1);
    EXPECT_EQ(ev.cancelar, 0);
    EXPECT_EQ(ev.encabezados, f.strHeaders);
    EXPECT_EQ(ev.fila, 3);
    EXPECT_TRUE(ev.excel);
}

TEST_F(SeleccionarEncabezadoTest, EncabezadoTerminaEnLaPrimeraCeldaEnBlanco)
{
    frmSeleccionarEncabezado f;
    f.strFileName = libroDePrueba();
    f.LeerArchivo();
    elegirFila(f, 6);  // X, Y, Z, blank, W
    f.cmdAceptar_Click();
    EXPECT_EQ(f.strHeaders, "X,Y,Z");
    EXPECT_EQ(f.iHeaderRow, 6);

    f.LeerArchivo();
    elegirFila(f, 9);  // "Primera" in A, then blanks up to BQ
    f.cmdAceptar_Click();
    EXPECT_EQ(f.strHeaders, "Primera");

    // Nothing selected: the window stays open and hands back nothing.
    f.LeerArchivo();
    f.show();
    f.lvwArchivo()->clearSelection();
    Eventos ev;
    ev.conectar(f);
    f.cmdAceptar_Click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ev.aceptar, 0);
}

TEST(VistaPreviaImportacion, EncabezadoDeFila)
{
    QStringList celdas;
    for (int i = 1; i <= 69; ++i)
        celdas << QString("c%1").arg(i);
    QStringList esperado = celdas.mid(0, 50);
    EXPECT_EQ(VistaPreviaImportacion::encabezadoDeFila(celdas), esperado.join(","));  // A to AX at most
    celdas[3] = "   ";
    EXPECT_EQ(VistaPreviaImportacion::encabezadoDeFila(celdas), "c1,c2,c3");
    EXPECT_EQ(VistaPreviaImportacion::encabezadoDeFila({"", "b", "c ", ""}), ",b,c ");  // kept as they stand
}

TEST_F(SeleccionarEncabezadoTest, ArchivoCsvDeTresLineas)
{
    const QByteArray bytes = Cp1252::codificar("\"Código\",\"Nombre\";Peso\r\nA1,\"Ñandú, la grande\",3\r\nA2,Lola,4\r\n");
    frmSeleccionarEncabezado f;
    f.strFileName = escribir("animales.csv", bytes);
    f.LeerArchivo();
    EXPECT_FALSE(f.bExcel);
    QListWidget* lst = f.findChild<QListWidget*>("lstArchivo");
    EXPECT_EQ(f.findChild<QStackedWidget*>()->currentWidget(), lst);
    ASSERT_EQ(lst->count(), 3);
    EXPECT_EQ(lst->item(1)->text(), "A1,\"Ñandú, la grande\",3");
    EXPECT_EQ(lst->currentRow(), 0);

    Eventos ev;
    ev.conectar(f);
    f.cmdAceptar_Click();
    EXPECT_EQ(f.iHeaderRow, 0);
    EXPECT_EQ(f.strHeaders, "\"Código\",\"Nombre\";Peso");
    EXPECT_FALSE(f.bCancel);
    EXPECT_EQ(ev.aceptar, 1);
    EXPECT_FALSE(ev.excel);

    lst->setCurrentRow(2);
    f.cmdAceptar_Click();
    EXPECT_EQ(f.iHeaderRow, 2);
    EXPECT_EQ(f.strHeaders, "A2,Lola,4");
}

TEST_F(SeleccionarEncabezadoTest, ArchivoDeTextoLargoYFinesDeLinea)
{
    QByteArray veinte;
    for (int i = 1; i <= 20; ++i)
        veinte += "linea " + QByteArray::number(i) + "\r\n";
    frmSeleccionarEncabezado f;
    f.strFileName = escribir("largo.txt", veinte);
    f.LeerArchivo();
    ASSERT_EQ(f.lstArchivo()->count(), 10);
    EXPECT_EQ(f.lstArchivo()->item(9)->text(), "linea 10");

    // A carriage return ends a line with or without a line feed; a line feed alone does not.
    const QStringList lineas = VistaPreviaImportacion::lineasDeTexto(escribir("mixto.txt", "uno\rdos\r\n\r\ntres\ncuatro"));
    EXPECT_EQ(lineas, QStringList({"uno", "dos", "", "tres\ncuatro"}));
    EXPECT_TRUE(VistaPreviaImportacion::lineasDeTexto(escribir("vacio.csv", "")).isEmpty());
}

TEST_F(SeleccionarEncabezadoTest, CancelarOCerrarLaVentana)
{
    for (const bool porCierre : {false, true}) {
        frmSeleccionarEncabezado f;
        f.strFileName = escribir("a.csv", "x,y\r\n");
        f.LeerArchivo();
        Eventos ev;
        ev.conectar(f);
        f.show();
        if (porCierre)
            f.close();
        else
            f.findChild<QPushButton*>("cmdCancelar")->click();
        EXPECT_TRUE(f.bCancel) << porCierre;
        EXPECT_EQ(ev.cancelar, 1) << porCierre;
        EXPECT_EQ(ev.aceptar, 0) << porCierre;
        EXPECT_FALSE(f.isVisible()) << porCierre;
    }
}

TEST_F(SeleccionarEncabezadoTest, FallasDeLecturaLleganAlLlamador)
{
    frmSeleccionarEncabezado f;
    f.LeerArchivo();  // no name: nothing
    EXPECT_EQ(f.lstArchivo()->count(), 0);
    EXPECT_EQ(f.lvwArchivo()->topLevelItemCount(), 0);

    f.strFileName = escribir("falso.xlsx", "no es un libro");
    EXPECT_EQ(numeroDe([&] { f.LeerArchivo(); }), 1004);
    f.strFileName = dir.filePath("no-existe.csv");
    EXPECT_EQ(numeroDe([&] { f.LeerArchivo(); }), NumError::ArchivoNoEncontrado);
    f.strFileName = libroDePrueba("LibroManual1904.xlsx");  // holds an error value in A3
    EXPECT_EQ(numeroDe([&] { f.LeerArchivo(); }), NumError::TiposNoCoinciden);
}
