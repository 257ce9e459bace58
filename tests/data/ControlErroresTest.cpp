// The central error handler: fixed rules, the log row, the crash log and the answers.
#include "FincaPrueba.h"

#include "data/ControlErrores.h"
#include "data/Trampa.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"

#include <QDate>
#include <QFile>
#include <QLocale>

using dialogs::Guion;

namespace {

const QString Pregunta = "Error en los Datos Ingresados por el Usuario.";

class ControlErroresTest : public FincaPrueba {
protected:
    int filasRegistro() { return static_cast<int>(conexion()->valorEscalar("SELECT count(*) FROM RegistroErrores").toLong()); }
    QStringList lineasCriticas()
    {
        QFile f(fs::AppPaths::enCarpetaPrograma("ErrCrit.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString t = Cp1252::decodificar(f.readAll());
        EXPECT_TRUE(t.endsWith("\r\n"));
        t.chop(2);
        return t.split("\r\n");
    }
};

struct CasoFijo {
    int numero;
    const char* mensaje; // nullptr: none
    int respuesta;
};

TEST_F(ControlErroresTest, ReglasFijasConFincaAbiertaNoRegistranNada)
{
    abrirFincaNueva();
    const CasoFijo casos[] = {
        {91, nullptr, 5},
        {3021, nullptr, 5},
        {3061, nullptr, 5},
        {3075, nullptr, 5},
        {3076, nullptr, 5},
        {3371, nullptr, 5},
        {3376, nullptr, 5},
        {3705, nullptr, 5},
        {1004, nullptr, 5},
        {13, nullptr, 5},
        {53, "No se encontró el archivo", 3},
        {381, "Faltan Datos,(Por ejemplo los datos del Criador en el formualrio del botón de la casita!!)", 5},
        {5, "No se encontraron datos.  Repita la operación\ny si el problema persiste reinicie el programa.", 5},
        {3022, "Por Favor Revise Las Razas De los Animales Transferidos. Se Encontró Una Incompatibilidad Menor Entre Las Razas De Las Bases De Datos", 5},
        {6156, "Error en el dato o en el formato", 5},
        {3113, "Por Favor Borre  y Reingrese el Dato, Hubo una Incompatibilidad Menor.", 5},
    };
    for (const CasoFijo& c : casos) {
        Guion::limpiar();
        EXPECT_EQ(ManejoErrores(c.numero, "desc", "Proc", "Obj", 1, 7), c.respuesta) << c.numero;
        if (c.mensaje) {
            ASSERT_EQ(Guion::preguntas().size(), 1u) << c.numero;
            EXPECT_EQ(Guion::preguntas()[0].texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(Guion::preguntas()[0].estilo & 7, dialogs::vbOKOnly);
            EXPECT_EQ(Guion::preguntas()[0].titulo, dialogs::tituloPrograma());
        } else {
            EXPECT_TRUE(Guion::preguntas().empty()) << c.numero;
        }
    }
    EXPECT_EQ(filasRegistro(), 0);
}

TEST_F(ControlErroresTest, El380PreguntaSinRegistrar)
{
    abrirFincaNueva();
    Guion::responder(dialogs::vbRetry);
    EXPECT_EQ(ManejoErrores(380, "valor", "P", "O", 1, 0), 4);
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, Pregunta);
    EXPECT_EQ(filasRegistro(), 0);
}

TEST_F(ControlErroresTest, SinFincaAbiertaTodoPreguntaYNadaSeRegistra)
{
    for (int numero : {53, 91, 0, -1, 9999}) {
        Guion::limpiar();
        Guion::responder(dialogs::vbAbort);
        EXPECT_EQ(ManejoErrores(numero, "d", "P", "O", 1, 0), 3) << numero;
        ASSERT_EQ(Guion::preguntas().size(), 1u);
        const dialogs::Pregunta& p = Guion::preguntas()[0];
        EXPECT_EQ(p.texto, Pregunta);
        EXPECT_EQ(p.titulo, "Inconsistencias en la Información Ingresada");
        EXPECT_EQ(p.estilo, dialogs::vbAbortRetryIgnore | dialogs::vbInformation | dialogs::vbDefaultButton3);
    }
    EXPECT_FALSE(QFile::exists(fs::AppPaths::enCarpetaPrograma("ErrCrit.txt")));
}

TEST_F(ControlErroresTest, ErrorOrdinarioSeRegistraConSusTextosCortadosYPregunta)
{
    abrirFincaNueva();
    Guion::responder(dialogs::vbIgnore);
    const QString descripcion = QString(300, 'd');
    const QString procedimiento = QString(60, 'p');
    const QString objeto = QString(55, 'o');
    EXPECT_EQ(ManejoErrores(3043 + 1, descripcion, procedimiento, objeto, 12, 345), 5);
    const db::Resultado r = conexion()->consultar(
        "SELECT Numero, Descripcion, Objeto, Procedimiento, Paso, IDAnimal, Fecha_Hora FROM RegistroErrores");
    ASSERT_EQ(r.filas.size(), 1u);
    const auto& f = r.filas[0];
    EXPECT_EQ(f[0].toLong(), 3044);
    EXPECT_EQ(f[1].toString(), QString(255, 'd'));
    EXPECT_EQ(f[2].toString(), QString(50, 'o'));
    EXPECT_EQ(f[3].toString(), QString(50, 'p'));
    EXPECT_EQ(f[4].toLong(), 12);
    EXPECT_EQ(f[5].toLong(), 345);
    EXPECT_EQ(f[6].tipo(), Variant::Tipo::Date);
    EXPECT_EQ(Guion::preguntas().size(), 1u);
}

TEST_F(ControlErroresTest, CeroYNotaSeRegistranSinPreguntar)
{
    abrirFincaNueva();
    EXPECT_EQ(ManejoErrores(0, "ignorada", "P", "O", 9, 99), 3);
    EXPECT_EQ(ManejoErrores(-1, "columna sin calcular", "P", "O", 9, 99), 3);
    EXPECT_TRUE(Guion::preguntas().empty());
    const db::Resultado r = conexion()->consultar("SELECT Numero, Descripcion, Paso, IDAnimal FROM RegistroErrores ORDER BY Numero DESC");
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_EQ(r.filas[0][0].toLong(), 0);
    EXPECT_EQ(r.filas[0][1].toString(), "Falta un \"Exit Sub\" o un \"Exit Function\" en el procedimiento");
    EXPECT_EQ(r.filas[0][2].toLong(), 0);
    EXPECT_EQ(r.filas[0][3].toLong(), 0);
    EXPECT_EQ(r.filas[1][0].toLong(), -1);
    EXPECT_EQ(r.filas[1][1].toString(), "columna sin calcular");
}

TEST_F(ControlErroresTest, SinTablaDeRegistroEscribeDiezLineasCriticasYPregunta)
{
    abrirFincaNueva();
    conexion()->ejecutar("DROP TABLE RegistroErrores");
    Guion::responder(dialogs::vbAbort);
    EXPECT_EQ(ManejoErrores(7777, "fallo", "P", "O", 1, 42), 3);
    const QStringList lineas = lineasCriticas();
    ASSERT_EQ(lineas.size(), 12);
    // The header names the month in Spanish, and the whole file is in the one code page.
    const QDate hoy = QDate::currentDate();
    EXPECT_EQ(lineas[0], QString("Registro de errores críticos iniciado en: %1 %2 de %3")
                             .arg(QLocale(QLocale::Spanish).monthName(hoy.month()))
                             .arg(hoy.day())
                             .arg(hoy.year()));
    QFile archivo(fs::AppPaths::enCarpetaPrograma("ErrCrit.txt"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    EXPECT_TRUE(bytes.startsWith("Registro de errores cr\xEDticos iniciado en: "));
    EXPECT_EQ(Cp1252::codificar(Cp1252::decodificar(bytes)), bytes);
    EXPECT_FALSE(bytes.contains("\xC3")) << "no text in UTF-8";
    EXPECT_EQ(lineas[1], "COD.ERR    DESCRIPCION            OBJETO    PROCEDIMIENTO    PASO    IDANIMAL    FECHA-HORA");
    for (int i = 2; i < 12; ++i) {
        const QStringList campos = lineas[i].split(";    ");
        ASSERT_EQ(campos.size(), 7) << lineas[i].toStdString();
        EXPECT_EQ(campos[2], "ControlErrores");
        EXPECT_EQ(campos[3], "ManejoErrores");
        EXPECT_EQ(campos[4], "5");
        EXPECT_EQ(campos[5], "42");
    }
    EXPECT_EQ(lineasCriticas()[2].split(";    ")[0], "3078"); // the failed opening
    EXPECT_EQ(Guion::preguntas().size(), 1u);

    // Later failures append without the header.
    Guion::responder(dialogs::vbAbort);
    ManejoErrores(7777, "otra vez", "P", "O", 1, 42);
    EXPECT_EQ(lineasCriticas().size(), 22);
}

TEST_F(ControlErroresTest, BaseCerradaDuranteElRegistroPreguntaSinLineaCritica)
{
    abrirFincaNueva();
    conexion()->cerrar(); // the database object is no longer valid
    Guion::responder(dialogs::vbRetry);
    EXPECT_EQ(ManejoErrores(7777, "x", "P", "O", 1, 0), 4);
    EXPECT_FALSE(QFile::exists(fs::AppPaths::enCarpetaPrograma("ErrCrit.txt")));
    // A number 0 is logged under the same step as an ordinary error: the question as well.
    Guion::responder(dialogs::vbIgnore);
    EXPECT_EQ(ManejoErrores(0, "", "P", "O", 1, 0), 5);
    EXPECT_FALSE(QFile::exists(fs::AppPaths::enCarpetaPrograma("ErrCrit.txt")));
    EXPECT_EQ(Guion::preguntas().size(), 2u);
}

TEST_F(ControlErroresTest, BaseNoValidaNoEsFaltaDeFinca)
{
    // The database object is still there but no longer valid: the fixed rules keep applying,
    // and a note, which is not logged under the error steps, leaves its failures in the crash
    // log and answers leave without asking.
    abrirFincaNueva();
    conexion()->cerrar();
    EXPECT_EQ(ManejoErrores(91, "x", "P", "O", 1, 0), 5);
    EXPECT_EQ(ManejoErrores(53, "x", "P", "O", 1, 0), 3);
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, QString::fromUtf8("No se encontró el archivo"));

    EXPECT_EQ(ManejoErrores(-1, "nota", "P", "O", 1, 8), 3);
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    const QStringList lineas = lineasCriticas();
    ASSERT_EQ(lineas.size(), 12);
    EXPECT_EQ(lineas[2].split(";    ")[0], "3420");
    for (int i = 2; i < 12; ++i) {
        EXPECT_EQ(lineas[i].split(";    ")[4], "104") << lineas[i].toStdString();
        EXPECT_EQ(lineas[i].split(";    ")[5], "8") << "the caller's animal, though the row would hold 0";
    }
}

TEST_F(ControlErroresTest, TrampaReintentaIgnoraYSale)
{
    abrirFincaNueva();
    int intentos = 0;
    Guion::responder(dialogs::vbRetry);
    Trampa t("Paso", "Prueba");
    EXPECT_TRUE(t.paso(1, [&] {
        if (++intentos == 1)
            throw ErrorEjecucion(4444, "primera vez");
    }));
    EXPECT_EQ(intentos, 2);

    Guion::responder(dialogs::vbIgnore);
    bool despues = false;
    EXPECT_TRUE(t.paso(2, [&] { throw ErrorEjecucion(4444, "ignorado"); }));
    EXPECT_TRUE(t.paso(3, [&] { despues = true; }));
    EXPECT_TRUE(despues);

    Guion::responder(dialogs::vbAbort);
    EXPECT_FALSE(t.paso(4, [&] { throw ErrorEjecucion(4444, "salir"); }));
    EXPECT_TRUE(t.salio());
    EXPECT_FALSE(t.paso(5, [&] { ADD_FAILURE() << "a step after leave must not run"; }));
    const db::Resultado r = conexion()->consultar("SELECT Paso, Procedimiento, Objeto FROM RegistroErrores ORDER BY IDRegistroError");
    ASSERT_EQ(r.filas.size(), 3u);
    EXPECT_EQ(r.filas[0][0].toLong(), 1);
    EXPECT_EQ(r.filas[1][0].toLong(), 2);
    EXPECT_EQ(r.filas[2][0].toLong(), 4);
    EXPECT_EQ(r.filas[2][1].toString(), "Paso");
    EXPECT_EQ(r.filas[2][2].toString(), "Prueba");
}

} // namespace
