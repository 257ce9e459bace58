// Reading spreadsheets: a workbook saved by an office suite (texts, numbers, dates recognised
// from the cells' formats) and a hand-made one with the rarer parts of the format.
#include "NumeroError.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/sheet/FormatoNumero.h"
#include "platform/sheet/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString datos(const QString& nombre)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath("datos/" + nombre);
}


QDateTime fecha(int a, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    return Fecha::crear(a, m, d, h, mi, s);
}

} // namespace

// The fixture was converted from CSV by an office suite: it writes shared strings, numbers,
// and dates as numbers in cells whose style has a date format.
TEST(Workbook, LeeUnLibroEscritoPorOtroPrograma)
{
    auto libro = sheet::Workbook::abrir(datos("LibroImportacion.xlsx"));
    EXPECT_EQ(libro->nombreHoja(), "LibroImportacion");
    EXPECT_EQ(libro->valor(1, 1), Variant("Importación de animales"));
    EXPECT_TRUE(libro->valor(2, 1).esEmpty());
    EXPECT_EQ(libro->texto(3, 3), "Fecha Nacimiento");
    EXPECT_TRUE(libro->valor(3, 5).esEmpty());
    EXPECT_EQ(libro->valor(5, 2), Variant("Ñandú, la grande"));

    const Variant nacimiento = libro->valor(4, 3);
    ASSERT_EQ(nacimiento.tipo(), Variant::Tipo::Date);
    EXPECT_EQ(nacimiento.toDate(), fecha(2023, 1, 25));
    EXPECT_EQ(libro->valor(5, 3).toDate(), fecha(2020, 2, 29));
    EXPECT_EQ(libro->valor(7, 3).toDate(), fecha(2023, 3, 1, 10, 30, 0));
    EXPECT_EQ(libro->valor(8, 3).toDate(), fecha(1999, 12, 31));

    EXPECT_EQ(libro->valor(4, 4).tipo(), Variant::Tipo::Double);
    EXPECT_DOUBLE_EQ(libro->valor(4, 4).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(libro->valor(7, 4).toDouble(), -3.25);
    EXPECT_EQ(libro->texto(5, 4), "120");
    EXPECT_EQ(libro->texto(4, 3), "25/01/2023");
    EXPECT_EQ(libro->texto(7, 3), "01/03/2023 10:30:00");

    EXPECT_EQ(libro->texto(9, 69), "Ultima");
    EXPECT_EQ(libro->texto(9, 70), "Fuera");
    EXPECT_EQ(libro->ultimaFila(), 12);
    EXPECT_EQ(libro->ultimaColumna(), 70);
}

TEST(Workbook, LecturaLimitadaALasPrimerasFilas)
{
    auto libro = sheet::Workbook::abrir(datos("LibroImportacion.xlsx"), 10);
    EXPECT_EQ(libro->texto(10, 2), "Rosa");
    EXPECT_TRUE(libro->valor(11, 1).esEmpty());
    EXPECT_EQ(libro->ultimaFila(), 10);
}

// Rich text runs without their phonetic hints, escaped control characters, inline strings,
// booleans, error cells, formula results, cells without references, the 1904 date system, the
// first sheet by the workbook's order (not by file name), and formats that look like dates
// only in their literal text or colour.
TEST(Workbook, PartesMenosComunesDelFormato)
{
    auto libro = sheet::Workbook::abrir(datos("LibroManual1904.xlsx"));
    EXPECT_EQ(libro->nombreHoja(), "Datos");
    EXPECT_EQ(libro->valor(1, 1), Variant("Cerdo "));
    EXPECT_EQ(libro->valor(1, 2), Variant("Línea\rdos"));
    EXPECT_EQ(libro->valor(1, 3), Variant("En línea"));
    EXPECT_EQ(libro->valor(1, 4), Variant(true));
    EXPECT_EQ(libro->valor(1, 5), Variant(false));

    EXPECT_EQ(libro->valor(2, 1).toDate(), fecha(1904, 1, 1));
    EXPECT_EQ(libro->valor(2, 2).toDate(), fecha(2022, 1, 1));
    EXPECT_EQ(libro->valor(2, 3).toDate(), fecha(1904, 1, 2, 18, 0, 0));
    EXPECT_EQ(libro->valor(2, 4).tipo(), Variant::Tipo::Double);
    EXPECT_EQ(libro->valor(2, 5).tipo(), Variant::Tipo::Double);

    EXPECT_TRUE(libro->esError(3, 1));
    EXPECT_EQ(numeroDe([&] { libro->valor(3, 1); }), NumError::TiposNoCoinciden);
    EXPECT_EQ(numeroDe([&] { libro->texto(3, 1); }), NumError::TiposNoCoinciden);
    EXPECT_EQ(libro->texto(3, 2), "Cerdo x");
    EXPECT_TRUE(libro->valor(3, 3).esEmpty());
    EXPECT_DOUBLE_EQ(libro->valor(3, 4).toDouble(), 0.001);

    EXPECT_EQ(libro->texto(4, 1), "7");
    EXPECT_EQ(libro->texto(4, 2), "Cerdo ");
    EXPECT_EQ(libro->texto(6, 28), "28");
    EXPECT_EQ(libro->ultimaFila(), 6);
    EXPECT_EQ(libro->ultimaColumna(), 28);
}

TEST(Workbook, ArchivosQueNoSonLibros)
{
    QTemporaryDir dir;
    EXPECT_EQ(numeroDe([&] { sheet::Workbook::abrir(dir.filePath("no-existe.xlsx")); }), NumError::ArchivoNoEncontrado);

    QFile texto(dir.filePath("falso.xlsx"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("Codigo,Nombre\r\n");
    texto.close();
    EXPECT_EQ(numeroDe([&] { sheet::Workbook::abrir(texto.fileName()); }), 1004);
}

TEST(Workbook, NombresDeLibro)
{
    for (const char* n : {"a.xlsx", "A.XLSX", "b.xls", "C.XlS", "rarozxls"})
        EXPECT_TRUE(sheet::Workbook::esNombreDeLibro(n)) << n;
    for (const char* n : {"a.csv", "b.txt", "c.xlsm", "d.xls.bak", ""})
        EXPECT_FALSE(sheet::Workbook::esNombreDeLibro(n)) << n;
}

TEST(Workbook, FormatosDeFechaYSeries)
{
    struct Caso {
        int id;
        const char* codigo;
        bool fecha;
    };
    const Caso casos[] = {
        {14, "", true},          {22, "", true},           {0, "", false},
        {2, "", false},          {49, "", false},          {164, "General", false},
        {164, "dd/mm/yyyy", true}, {164, "[h]:mm", true},  {164, "mm:ss.0", true},
        {164, "#,##0 \"días\"", false}, {164, "[Red]0.00", false}, {164, "0\\d", false},
        {164, "[$-409]mmm-yy", true}, {164, "_(* #,##0_)", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(sheet::esFormatoFecha(c.id, c.codigo), c.fecha) << c.id << " " << c.codigo;

    EXPECT_EQ(sheet::fechaDeSerie(1, false), fecha(1900, 1, 1));
    EXPECT_EQ(sheet::fechaDeSerie(59, false), fecha(1900, 2, 28));
    EXPECT_EQ(sheet::fechaDeSerie(61, false), fecha(1900, 3, 1));
    EXPECT_EQ(sheet::fechaDeSerie(45000.25, false), fecha(2023, 3, 15, 6, 0, 0));
    EXPECT_EQ(sheet::fechaDeSerie(0.5, false), fecha(1899, 12, 30, 12, 0, 0));
    EXPECT_EQ(sheet::fechaDeSerie(0, true), fecha(1904, 1, 1));
    EXPECT_EQ(sheet::Workbook::textoDe(Variant(fecha(1899, 12, 30, 12, 0, 0))), "12:00:00");
}
