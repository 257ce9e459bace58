// The litter record and its piglet links: a new litter takes a new number, a loaded one changes in
// place, a litter opened at a date takes the parity before that day and the farm's default birth
// weight, and a female has a litter from her first real farrowing on.
#include "FincaEventos.h"
#include "FotoFinca.h"

#include "events/CCamada.h"
#include "events/CCamadaCria.h"

namespace {

class CamadaTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_cerda = hembra("Lola");
        parto(m_cerda, 1, dia(2023, 1, 10));
        parto(m_cerda, 2, dia(2023, 6, 1));
    }
    CCamada nueva(int idParto = 2)
    {
        CCamada c;
        c.IDAnimal = m_cerda;
        c.idParto = idParto;
        c.nacidos = 12;
        c.NacidosVivos = 10;
        c.Momias = 1;
        c.Mortinatos = 1;
        c.PesoAlNacer = 14.5;
        c.FechaCamada = "2023-06-01";
        c.IDPadre = -1;
        return c;
    }
    int m_cerda = 0;
};

TEST_F(CamadaTest, UnaCamadaNuevaTomaUnNumeroNuevoYLaCargadaCambiaEnSuSitio)
{
    ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto) VALUES (40, 1, 1)");
    CCamada c = nueva();
    c.IDCamada = 57; // names no row: a new one is made all the same
    ASSERT_TRUE(c.Guardar());
    EXPECT_EQ(c.IDCamada, 41);
    const auto fila =
        conexion()
            ->consultar("SELECT IDAnimal, IDParto, Nacidos, NacidosVivos, Momias, Mortinatos, PesoAlNacer, "
                        "FechaCamada, IDPadre, Modificado, GuidCamada FROM Camada WHERE IDCamada = 41")
            .filas;
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(fila[0][0].toLong(), m_cerda);
    EXPECT_EQ(fila[0][1].toLong(), 2);
    EXPECT_EQ(fila[0][2].toLong() * 100 + fila[0][3].toLong(), 1210);
    EXPECT_EQ(fila[0][4].toLong() + fila[0][5].toLong(), 2);
    EXPECT_EQ(fila[0][6].toDouble(), 14.5);
    EXPECT_EQ(fila[0][7].toString(), "2023-06-01 00:00:00");
    EXPECT_EQ(fila[0][8].toLong(), -1);
    EXPECT_EQ(fila[0][9].toDate().date(), QDate::currentDate());
    EXPECT_TRUE(fila[0][10].toString().startsWith('{'));

    CCamada cargada;
    cargada.Init(41);
    EXPECT_EQ(cargada.NacidosVivos, 10);
    EXPECT_EQ(cargada.FechaCamada, "2023-06-01 00:00:00");
    cargada.NacidosVivos = 9;
    ASSERT_TRUE(cargada.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM Camada"), 2);
    EXPECT_EQ(contar("SELECT NacidosVivos FROM Camada WHERE IDCamada = 41"), 9);

    CCamada ninguna;
    ninguna.nacidos = 3;
    ninguna.Init(999);
    EXPECT_EQ(ninguna.IDCamada, 0);
    EXPECT_EQ(ninguna.nacidos, 3);
}

TEST_F(CamadaTest, UnInsertoRechazadoNoTocaOtraCamada)
{
    CCamada c = nueva();
    ASSERT_TRUE(c.Guardar());
    ejecutar("CREATE TRIGGER sin_camadas BEFORE INSERT ON Camada BEGIN SELECT RAISE(ABORT, 'no'); END");
    const auto antes = fotoFinca(*conexion());
    CCamada otra = nueva(1);
    EXPECT_FALSE(otra.Guardar());
    EXPECT_EQ(otra.IDCamada, 0);
    EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "");
}

TEST_F(CamadaTest, CrearNuevaCamadaTomaElPartoAnteriorYElPesoDeLaFinca)
{
    struct Caso {
        QString peso;  // farm parameter PesoNacimientoLechones
        QString fecha; // litter date
        int parto;
        double pesoGuardado;
    };
    const Caso casos[] = {
        {"1.456", "2023-06-01", 1, 1.46},                           // the farrowing of the same day does not count
        {"1.2", "2023-06-02", 2, 1.2},    {"", "2023-03-01", 1, 0}, // no parameter: the weight stays 0
        {"ligero", "2023-03-01", 1, 0},   {"1.5", "2022-12-01", -1, 1.5}, // no farrowing before: parity -1
    };
    for (const Caso& c : casos) {
        parametro("PesoNacimientoLechones", c.peso);
        CCamada camada;
        camada.IDAnimal = m_cerda;
        camada.FechaCamada = c.fecha;
        camada.nacidos = 4;
        const int id = camada.CrearNuevaCamada();
        ASSERT_GT(id, 0) << c.fecha.toStdString();
        EXPECT_EQ(id, camada.IDCamada);
        const auto fila =
            conexion()->consultar("SELECT IDParto, PesoAlNacer, Nacidos FROM Camada WHERE IDCamada = ?", {id}).filas;
        EXPECT_EQ(fila[0][0].toLong(), c.parto) << c.fecha.toStdString();
        EXPECT_DOUBLE_EQ(fila[0][1].toDouble(), c.pesoGuardado) << c.peso.toStdString();
        EXPECT_EQ(fila[0][2].toLong(), 4);
    }
}

TEST_F(CamadaTest, TieneCamadaDesdeSuPrimerParto)
{
    const int nulipara = hembra("Nulípara");
    EXPECT_FALSE(CCamada::TieneCamada(nulipara, dia(2030, 1, 1))) << "only the placeholder";
    EXPECT_FALSE(CCamada::TieneCamada(m_cerda, dia(2023, 1, 9)));
    EXPECT_TRUE(CCamada::TieneCamada(m_cerda, dia(2023, 1, 10)));
    EXPECT_TRUE(CCamada::TieneCamada(m_cerda, dia(2024, 1, 1)));
}

TEST_F(CamadaTest, CadaEnlaceNuevoDeUnaCriaEsUnaFila)
{
    for (int i = 0; i < 2; ++i) {
        CCamadaCria enlace;
        enlace.IDCamada = 5;
        enlace.idParto = 2;
        enlace.IDCria = 3001;
        ASSERT_TRUE(enlace.Guardar());
        EXPECT_GT(enlace.IDCamadaCria, 0);
    }
    EXPECT_EQ(contar("SELECT count(*) FROM CamadaCria WHERE IDCria = 3001 AND IDCamada = 5 AND IDParto = 2 "
                     "AND Creado IS NOT NULL AND Modificado IS NOT NULL"),
              2)
        << "saving a piglet twice with new objects gives two links";

    CCamadaCria cargado;
    cargado.Init(conexion()->valorEscalar("SELECT max(IDCamadaCria) FROM CamadaCria").toInt32());
    EXPECT_EQ(cargado.IDCria, 3001);
    cargado.IDCamada = 6;
    ASSERT_TRUE(cargado.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM CamadaCria"), 2) << "a loaded link changes in place";
    EXPECT_EQ(contar("SELECT count(*) FROM CamadaCria WHERE IDCamada = 6"), 1);
}

} // namespace
