// Reading spreadsheets: a workbook saved by an office suite (texts, numbers, dates recognised
// from the cells' formats) and a hand-made one with the rarer parts of the format.
#include "NumeroError.h"
#include "PaqueteZipPrueba.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/sheet/FormatoNumero.h"
#include "platform/sheet/LectorXlsx.h"
#include "platform/sheet/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString datos(const QString& nombre)
{
    return QStringLiteral(HATORIS_DATOS_PRUEBA "/") + nombre;
}


// The error that opening the workbook raised: its number and its text, 0 when it opened.
std::pair<int, QString> falloAlAbrir(const QString& ruta)
{
    try {
        sheet::Workbook::abrir(ruta);
    } catch (const ErrorEjecucion& e) {
        return {e.numero(), e.descripcion()};
    }
    return {0, QString()};
}

// A workbook of the given parts written into the folder; its path.
QString escribirLibro(const QTemporaryDir& dir, const std::vector<prueba::ParteZip>& partes)
{
    const QString ruta = dir.filePath("libro.xlsx");
    EXPECT_TRUE(prueba::escribirArchivo(ruta, prueba::paqueteZip(partes)));
    return ruta;
}

QByteArray celda(const QByteArray& ref, const QByteArray& texto)
{
    return "<c" + (ref.isEmpty() ? QByteArray() : " r=\"" + ref + "\"") + " t=\"inlineStr\"><is><t>" + texto + "</t></is></c>";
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

// The reader decompresses a part as it reads it: a sheet far longer than one read, and the
// preview that stops after its first rows.
TEST(Workbook, UnaHojaLargaSeLeePorPartes)
{
    QByteArray filas;
    for (int i = 1; i <= 20000; ++i)
        filas += "<row r=\"" + QByteArray::number(i) + "\">" + celda("A" + QByteArray::number(i), "Cerda " + QByteArray::number(i)) +
                 "<c r=\"B" + QByteArray::number(i) + "\"><v>" + QByteArray::number(i * 1.5) + "</v></c></row>";
    QTemporaryDir dir;
    const QString ruta = escribirLibro(dir, prueba::libroMinimo(prueba::hojaConFilas(filas)));

    auto libro = sheet::Workbook::abrir(ruta);
    EXPECT_EQ(libro->nombreHoja(), "Hoja");
    EXPECT_EQ(libro->ultimaFila(), 20000);
    EXPECT_EQ(libro->ultimaColumna(), 2);
    EXPECT_EQ(libro->texto(1, 1), "Cerda 1");
    EXPECT_EQ(libro->texto(12345, 1), "Cerda 12345");
    EXPECT_DOUBLE_EQ(libro->valor(20000, 2).toDouble(), 30000);

    auto vista = sheet::Workbook::abrir(ruta, 10);
    EXPECT_EQ(vista->ultimaFila(), 10);
    EXPECT_TRUE(vista->valor(11, 1).esEmpty());
}

// A package of about a kilobyte may claim any size for a part: the reader must refuse the
// claim before reserving anything, and refuse a part whose data do not match its claim.
TEST(Workbook, PartesQueNoTienenElTamanoQueDeclaran)
{
    const QByteArray hoja = prueba::hojaConFilas("<row r=\"1\">" + celda("A1", "Cerda") + "</row>");
    const struct {
        const char* caso;
        quint64 tamano;
        const char* motivo;
    } casos[] = {
        {"un terabyte", quint64(1) << 40, "demasiado grande"},
        {"uno más que el máximo", sheet::LectorXlsx::TamanoMaximoParte + 1, "demasiado grande"},
        {"más de lo que tiene", 100000, "parte ilegible"},
        {"menos de lo que tiene", 20, ""},  // the XML ends where the claim does
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<prueba::ParteZip> partes = prueba::libroMinimo(hoja);
        partes.back().tamanoDeclarado = c.tamano;
        QTemporaryDir dir;
        const QString ruta = escribirLibro(dir, partes);
        EXPECT_LT(QFileInfo(ruta).size(), 2000);
        const auto [numero, descripcion] = falloAlAbrir(ruta);
        EXPECT_EQ(numero, 1004);
        EXPECT_TRUE(descripcion.contains(c.motivo)) << descripcion.toStdString();
    }
    // The same package with its true sizes opens.
    QTemporaryDir dir;
    EXPECT_EQ(sheet::Workbook::abrir(escribirLibro(dir, prueba::libroMinimo(hoja)))->texto(1, 1), "Cerda");
}

// Columns end at XFD (16384) and rows at 1048576. A reference beyond them, or one that is not
// letters and a row number, would put its value on another cell (CRXQ1 landed on A1) or
// overflow: the workbook is refused.
TEST(Workbook, ReferenciasFueraDelFormatoSeRechazan)
{
    const QByteArray a1 = celda("A1", "a");
    const struct {
        const char* caso;
        QByteArray filas;
    } casos[] = {
        {"columna CRXQ", "<row r=\"1\">" + a1 + celda("CRXQ1", "b") + "</row>"},
        {"columna XFE", "<row r=\"1\">" + a1 + celda("XFE1", "b") + "</row>"},
        {"letras sin fin", "<row r=\"1\">" + celda("ZZZZZZZZZZZZZZZZ1", "b") + "</row>"},
        {"fila 1048577", "<row>" + celda("A1048577", "b") + "</row>"},
        {"fila 0", "<row>" + celda("A0", "b") + "</row>"},
        {"sin letras", "<row>" + celda("11", "b") + "</row>"},
        {"letra no latina", "<row>" + celda("\xc3\x91" "1", "b") + "</row>"},
        {"signo", "<row>" + celda("A-1", "b") + "</row>"},
        {"blanco", "<row>" + celda("A 1", "b") + "</row>"},
        {"letra tras la fila", "<row>" + celda("A1B", "b") + "</row>"},
        {"fila de más dígitos", "<row>" + celda("A99999999999999999999", "b") + "</row>"},
        {"fila r=0", "<row r=\"0\">" + a1 + "</row>"},
        {"fila r no numérica", "<row r=\"x\">" + celda("", "b") + "</row>"},
        {"fila r más allá", "<row r=\"1048577\">" + celda("", "b") + "</row>"},
        {"fila sin r tras la última", "<row r=\"1048576\"/><row>" + celda("", "b") + "</row>"},
        {"celda sin r tras XFD", "<row r=\"1\">" + celda("XFD1", "b") + celda("", "c") + "</row>"},
        {"celda sin r fuera de fila", celda("", "b")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir dir;
        const auto [numero, descripcion] = falloAlAbrir(escribirLibro(dir, prueba::libroMinimo(prueba::hojaConFilas(c.filas))));
        EXPECT_EQ(numero, 1004) << descripcion.toStdString();
    }

    // The last column and row themselves are cells like any other, and a column number past
    // the format's end is just an empty cell.
    QTemporaryDir dir;
    const QByteArray ultimas = "<row r=\"1\">" + a1 + celda("xfd1", "fin de fila") + "</row><row r=\"1048576\">" +
                               celda("XFD1048576", "esquina") + "</row>";
    auto libro = sheet::Workbook::abrir(escribirLibro(dir, prueba::libroMinimo(prueba::hojaConFilas(ultimas))));
    EXPECT_EQ(libro->texto(1, 1), "a");
    EXPECT_EQ(libro->texto(1, 16384), "fin de fila");
    EXPECT_EQ(libro->texto(1048576, 16384), "esquina");
    EXPECT_EQ(libro->ultimaFila(), 1048576);
    EXPECT_EQ(libro->ultimaColumna(), 16384);
    EXPECT_TRUE(libro->valor(1, 65537).esEmpty());
}
