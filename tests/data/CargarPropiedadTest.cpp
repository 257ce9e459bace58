// Loading properties from fields with the null rule, on both sides, and the GUID texts.
#include "FincaPrueba.h"

#include "data/CargarPropiedad.h"
#include "data/Guid.h"
#include "data/IDataBase.h"
#include "data/basFactories.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QRegularExpression>
#include <QSet>

using basFunciones::CargarPropiedad;

class CargarPropiedadTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("CREATE TABLE Tipos (Orden INTEGER, Largo INTEGER, Texto VARCHAR(20), Fecha DATETIME, "
                             "Doble REAL, SiNo BOOLEAN, Byte TINYINT, Foto BLOB)");
        conexion()->ejecutar("INSERT INTO Tipos (Orden) VALUES (1)");
        conexion()->ejecutar("INSERT INTO Tipos VALUES (2, 42, 'texto', ?, 2.5, -1, 7, ?)",
                             {Fecha::crear(2024, 3, 5, 10, 30), QByteArray("abc")});
    }
    // A data-access object of a side on the row with that order.
    std::unique_ptr<IDataBase> fila(int tipoConexion, int orden)
    {
        auto bd = basFactories::ObtenerBaseDatos(tipoConexion);
        bd->OpenRecordset("SELECT * FROM Tipos WHERE Orden = ?", {orden});
        return bd;
    }
};

TEST_F(CargarPropiedadTest, NulosSegunLaClaseDelCampoEnAmbosLados)
{
    for (int tipo : {1, 0}) {
        SCOPED_TRACE(tipo == 1 ? "DAO" : "ADO");
        auto bd = fila(tipo, 1);
        int largo = 5;
        QString texto = "x";
        QString fechaTexto = "x";
        QString numeroTexto = "x";
        double doble = 5;
        CargarPropiedad(largo, *bd, "Largo");
        CargarPropiedad(texto, *bd, "Texto");
        CargarPropiedad(fechaTexto, *bd, "Fecha");
        CargarPropiedad(numeroTexto, *bd, "Largo");
        CargarPropiedad(doble, *bd, "Doble");
        EXPECT_EQ(largo, -1);
        EXPECT_EQ(texto, "");
        EXPECT_EQ(fechaTexto, "");            // a date is text-like: null gives empty text
        EXPECT_EQ(numeroTexto, "-1");         // -1 written into a text property
        EXPECT_EQ(doble, -1.0);

        // A null date into a date property is a type mismatch: ignored, the property unchanged.
        QDateTime fecha = Fecha::crear(2000, 1, 1);
        CargarPropiedad(fecha, *bd, "Fecha");
        EXPECT_EQ(fecha, Fecha::crear(2000, 1, 1));
        // A long binary field is outside the three classes on the DAO side and text-like on the
        // ADO side.
        Variant foto = "sin cambio";
        CargarPropiedad(foto, *bd, "Foto");
        EXPECT_EQ(foto, Variant(tipo == 1 ? "sin cambio" : ""));
    }
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(CargarPropiedadTest, ValoresEnAmbosLados)
{
    for (int tipo : {1, 0}) {
        SCOPED_TRACE(tipo == 1 ? "DAO" : "ADO");
        auto bd = fila(tipo, 2);
        int largo = 0;
        QString texto;
        QString fechaTexto;
        QDateTime fecha;
        double doble = 0;
        bool siNo = false;
        CargarPropiedad(largo, *bd, "Largo");
        CargarPropiedad(texto, *bd, "Texto");
        CargarPropiedad(fechaTexto, *bd, "Fecha");
        CargarPropiedad(fecha, *bd, "Fecha");
        CargarPropiedad(doble, *bd, "Doble");
        CargarPropiedad(siNo, *bd, "SiNo");
        EXPECT_EQ(largo, 42);
        EXPECT_EQ(texto, "texto");
        EXPECT_EQ(fechaTexto, "2024-03-05 10:30:00");
        EXPECT_EQ(fecha, Fecha::crear(2024, 3, 5, 10, 30));
        EXPECT_EQ(doble, 2.5);
        EXPECT_TRUE(siNo);
    }
}

TEST_F(CargarPropiedadTest, ByteSeCargaEnDaoYNoEnAdo)
{
    int dao = 0;
    CargarPropiedad(dao, *fila(1, 2), "Byte");
    EXPECT_EQ(dao, 7);
    int ado = 99;
    CargarPropiedad(ado, *fila(0, 2), "Byte");   // unsigned tiny integer: outside the classes
    EXPECT_EQ(ado, 99);
    int adoNulo = 99;
    CargarPropiedad(adoNulo, *fila(0, 1), "Byte");
    EXPECT_EQ(adoNulo, 99);
}

TEST_F(CargarPropiedadTest, BooleanoNuloVaAlManejadorDeErrores)
{
    // A null boolean is written without a test: invalid use of Null, logged and asked.
    dialogs::Guion::responder(dialogs::vbIgnore);
    bool siNo = true;
    CargarPropiedad(siNo, *fila(1, 1), "SiNo");
    EXPECT_TRUE(siNo);
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RegistroErrores WHERE Numero = 94 AND "
                                       "Procedimiento = 'CargarPropiedad'").toLong(), 1);
}

TEST(Guid, GenerarGuidTieneLaFormaDeUnGuidAleatorio)
{
    const QRegularExpression forma("^\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}$");
    QSet<QString> vistos;
    for (int i = 0; i < 200; ++i) {
        const QString g = basFunciones::GenerarGuid();
        ASSERT_TRUE(forma.match(g).hasMatch()) << g.toStdString();
        vistos.insert(g);
    }
    EXPECT_EQ(vistos.size(), 200);
    const QString minusculas = basFunciones::GenerarGuid(true, false);
    EXPECT_EQ(minusculas.size(), 36);
    EXPECT_EQ(minusculas, minusculas.toLower());
}

TEST(Guid, NormalizarGuid)
{
    const QString llaves = "{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}";
    EXPECT_EQ(basFunciones::NormalizarGuid("{guid {0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}}"), llaves);
    EXPECT_EQ(basFunciones::NormalizarGuid(llaves), llaves);
    EXPECT_EQ(basFunciones::NormalizarGuid("otro texto"), "otro texto");
}
