// Deletion records written before synchronised rows are deleted, and table registration.
#include "FincaPrueba.h"

#include "common/RegistroEliminado.h"
#include "data/CListaGenerica.h"
#include "data/basFactories.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "sync/CatalogoTablas.h"

#include <QFile>

using namespace basFunciones;

class RegistroEliminadoTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
    db::Resultado registros()
    {
        return conexion()->consultar("SELECT NombreTabla, GuidRegistro, FechaModificacion FROM RegistroEliminado ORDER BY rowid");
    }
};

const QString Llaves = "{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}";

TEST_F(RegistroEliminadoTest, UnaFilaGuardaElGuidEntreLlaves)
{
    QString envuelto = "{guid {0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}}";
    RegistrarEliminado(91, envuelto, 1);
    EXPECT_EQ(envuelto, Llaves);   // the caller's variable holds the braced form
    QString llaves = Llaves;
    RegistrarEliminado(36, llaves, 0);
    const auto r = registros();
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_EQ(r.filas[0][0].toString(), "Lote");
    EXPECT_EQ(r.filas[0][1].toString(), Llaves);
    EXPECT_FALSE(r.filas[0][2].esNull());
    EXPECT_EQ(r.filas[1][0].toString(), "Destetes");
    EXPECT_EQ(r.filas[1][1].toString(), Llaves);
}

TEST_F(RegistroEliminadoTest, NumeroDesconocidoDejaNombreVacioSinMensaje)
{
    QString g = Llaves;
    RegistrarEliminado(94, g, 1);
    auto bd = basFactories::ObtenerBaseDatos(0);
    RegistrarEliminadosPorCondicion(73, "GuidX", "1 = 1", *bd);
    const auto r = registros();
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.filas[0][0].toString(), "");
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(RegistroEliminadoTest, DaoSinBaseUsaLaDeLaFincaYNormaliza)
{
    std::shared_ptr<db::BaseDatosDAO> base;
    QString envuelto = "{guid {0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}}";
    RegistrarEliminadoDAO(118, envuelto, &base);
    EXPECT_EQ(base, gBaseDatos);
    EXPECT_EQ(envuelto, Llaves);
    const auto r = registros();
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.filas[0][0].toString(), "ListaTemas");
    EXPECT_EQ(r.filas[0][1].toString(), Llaves);
}

TEST_F(RegistroEliminadoTest, PorCondicionUnRegistroPorFilaConLaMismaHora)
{
    auto bd = basFactories::ObtenerBaseDatos(1);
    for (int i = 0; i < 7; ++i)
        conexion()->ejecutar("INSERT INTO ListaDiagnosticos (Descripcion) VALUES (?)", {i < 5 ? "Par" : "Impar"});
    RegistrarEliminadosPorCondicion(66, "GuidListaDiagnostico", "Descripcion = ?", *bd, {"Ninguno"});
    EXPECT_EQ(registros().filas.size(), 0u);
    // The condition's value is bound, so a quote in it is only a value.
    RegistrarEliminadosPorCondicion(66, "GuidListaDiagnostico", "Descripcion = ?", *bd, {"Par' OR '1'='1"});
    EXPECT_EQ(registros().filas.size(), 0u);
    RegistrarEliminadosPorCondicion(66, "GuidListaDiagnostico", "Descripcion = ?", *bd, {"Par"});
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RegistroEliminado r JOIN ListaDiagnosticos d "
                                       "ON d.GuidListaDiagnostico = r.GuidRegistro WHERE d.Descripcion = 'Par' "
                                       "AND r.NombreTabla = 'ListaDiagnosticos'").toLong(), 5);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(DISTINCT FechaModificacion) FROM RegistroEliminado").toLong(), 1);
}

TEST_F(RegistroEliminadoTest, FalloAlEscribirNoDetieneNiMuestraNada)
{
    conexion()->ejecutar("DROP TABLE RegistroEliminado");
    QString g = Llaves;
    RegistrarEliminado(91, g, 1);
    RegistrarEliminadoDAO(91, g);
    auto bd = basFactories::ObtenerBaseDatos(1);
    RegistrarEliminadosPorCondicion(66, "GuidListaDiagnostico", "1 = 1", *bd);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(RegistroEliminadoTest, GenerarArchivoLogRegistraLaTablaComoNuncaEnviada)
{
    EXPECT_TRUE(GenerarArchivoLog("Carbono"));
    EXPECT_TRUE(GenerarArchivoLog("Carbono"));
    const auto r = conexion()->consultar(
        "SELECT NombreTabla, FechaUltimoEnvio, VersionUltimaDescarga, FechaUltimaDescarga, IDDatosCentralizacion "
        "FROM DatosCentralizacion");
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_EQ(r.filas[0][0].toString(), "Carbono");
    EXPECT_EQ(r.filas[0][1].toString(), "1800-01-01 00:00:00");
    EXPECT_EQ(r.filas[0][2].toLong(), 0);
    EXPECT_TRUE(r.filas[0][3].esNull());
    EXPECT_NE(r.filas[0][4], r.filas[1][4]);

    // A failing write goes to the handler; leave answers false.
    conexion()->ejecutar("DROP TABLE DatosCentralizacion");
    dialogs::Guion::responder(dialogs::vbAbort);
    EXPECT_FALSE(GenerarArchivoLog("Carbono"));
    dialogs::Guion::responder(dialogs::vbIgnore);
    EXPECT_TRUE(GenerarArchivoLog("Carbono"));
}

TEST(ListasYCatalogo, CadaListaRegistraConElNombreDelCatalogo)
{
    for (int lista = 1; lista <= 15; ++lista) {
        CListaGenerica l;
        l.setListaActual(lista);
        EXPECT_EQ(l.TablaRegistroEliminado(), basSincronizador::ObtenerNombreTabla(l.NumeroSincronizacion())) << lista;
    }
}
