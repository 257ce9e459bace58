// The cross-fostering record and its piglet links: the number proposed for a new fostering, a new
// fostering taking the number its table gives it, a loaded one changing in place, and a link per
// moved piglet.
#include "FincaEventos.h"

#include "events/CAtete.h"
#include "events/CAteteCria.h"

namespace {

class AteteTest : public FincaEventos {
protected:
    CAtete nuevo()
    {
        CAtete a;
        a.FechaAtete = "2024-03-05";
        a.IDAnimalEntrega = 1001;
        a.IDCamadaEntrega = 11;
        a.IDAnimalRecibe = 1002;
        a.IDCamadaRecibe = 12;
        a.NumeroLechones = 2;
        a.NuevaCamada = true;
        return a;
    }
};

TEST_F(AteteTest, SiguienteNumero)
{
    EXPECT_EQ(CAtete::ObtenerSiguienteID(), 1);
    ejecutar("INSERT INTO Atetes (IDAtete, NumeroLechones) VALUES (41, 1)");
    EXPECT_EQ(CAtete::ObtenerSiguienteID(), 42);
}

TEST_F(AteteTest, UnAteteNuevoTomaElNumeroDeLaTablaYElCargadoCambiaEnSuSitio)
{
    ejecutar("INSERT INTO Atetes (IDAtete, NumeroLechones) VALUES (41, 1)");
    CAtete a = nuevo();
    a.IDAtete = CAtete::ObtenerSiguienteID() + 5; // proposed, not stored
    ASSERT_TRUE(a.Guardar());
    EXPECT_EQ(a.IDAtete, 42);
    const auto fila =
        conexion()
            ->consultar("SELECT FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe, "
                        "NumeroLechones, NuevaCamada, Modificado, Creado, GuidAtete FROM Atetes "
                        "WHERE IDAtete = 42")
            .filas;
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(fila[0][0].toString(), "2024-03-05 00:00:00");
    EXPECT_EQ(fila[0][1].toLong() * 100 + fila[0][2].toLong(), 100111);
    EXPECT_EQ(fila[0][3].toLong() * 100 + fila[0][4].toLong(), 100212);
    EXPECT_EQ(fila[0][5].toLong(), 2);
    EXPECT_TRUE(fila[0][6].toBool());
    EXPECT_EQ(fila[0][7].toDate().date(), QDate::currentDate());
    EXPECT_FALSE(fila[0][8].sinValor());
    EXPECT_TRUE(fila[0][9].toString().startsWith('{'));

    // Saved again, the same object changes its row.
    a.NumeroLechones = 3;
    ASSERT_TRUE(a.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM Atetes"), 2);

    CAtete cargado;
    cargado.Init(42);
    EXPECT_EQ(cargado.NumeroLechones, 3);
    EXPECT_TRUE(cargado.NuevaCamada);
    EXPECT_EQ(cargado.FechaAtete, "2024-03-05 00:00:00");
    cargado.IDCamadaRecibe = 13;
    ASSERT_TRUE(cargado.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM Atetes"), 2);
    EXPECT_EQ(contar("SELECT IDCamadaRecibe FROM Atetes WHERE IDAtete = 42"), 13);
}

TEST_F(AteteTest, CargarFilasIncompletas)
{
    CAtete ninguno = nuevo();
    ninguno.Init(77);
    EXPECT_EQ(ninguno.IDAtete, 77);
    EXPECT_EQ(ninguno.NumeroLechones, 2) << "nothing loaded: the rest stays";

    ejecutar("INSERT INTO Atetes (IDAtete, NumeroLechones) VALUES (5, 1)");
    CAtete incompleto = nuevo();
    incompleto.Init(5);
    EXPECT_EQ(incompleto.IDCamadaEntrega, -1) << "an empty number loads as -1";
    EXPECT_TRUE(incompleto.FechaAtete.isEmpty());
}

TEST_F(AteteTest, UnEnlacePorCriaMovida)
{
    CAteteCria enlace;
    enlace.IDAtete = 3;
    enlace.IDCria = 3001;
    ASSERT_TRUE(enlace.Guardar());
    EXPECT_GT(enlace.IDAteteCria, 0);
    const auto fila =
        conexion()->consultar("SELECT IDAtete, IDCria, Creado, Modificado, GuidAteteCria FROM AteteCria").filas;
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(fila[0][0].toLong() * 10000 + fila[0][1].toLong(), 33001);
    EXPECT_EQ(fila[0][2].toDate().date(), QDate::currentDate());
    EXPECT_EQ(fila[0][3].toDate().date(), QDate::currentDate());
    EXPECT_TRUE(fila[0][4].toString().startsWith('{'));

    CAteteCria cargado;
    cargado.Init(enlace.IDAteteCria);
    EXPECT_EQ(cargado.IDCria, 3001);
    cargado.IDCria = 3002;
    ASSERT_TRUE(cargado.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM AteteCria WHERE IDCria = 3002"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM AteteCria"), 1);
}

} // namespace
