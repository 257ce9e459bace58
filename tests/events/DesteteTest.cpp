// Litter and individual weanings: the checks of a litter weaning, one weaning row per litter, the
// open litter of a female, the piglets a litter still raises, when a female counts as weaned, and
// the individual weaning that sets the animal's weaning date and closes its dam's open litter.
#include "FincaEventos.h"
#include "FotoFinca.h"

#include "events/CDesteteCamada.h"
#include "events/CDesteteIndividual.h"
#include "platform/core/Fecha.h"

namespace {

class DesteteTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_cerda = hembra("Lola");
        parto(m_cerda, 1, dia(2024, 3, 1));
        m_camada = camada(m_cerda, 1, dia(2024, 3, 1), 10);
        for (int i = 1; i <= 3; ++i)
            m_crias.push_back(cria("L" + QString::number(i), m_cerda, m_camada));
    }
    int camada(int madre, int numero, const QDate& fecha, int vivos)
    {
        ejecutar("INSERT INTO Camada (IDAnimal, IDParto, FechaCamada, Nacidos, NacidosVivos) VALUES (?, ?, ?, ?, ?)",
                 {madre, numero, Fecha::crear(fecha), vivos, vivos});
        return static_cast<int>(conexion()->ultimoIdInsertado());
    }
    // A registered piglet of a litter.
    int cria(const QString& nombre, int madre, int idCamada)
    {
        const int id = macho(nombre, dia(2024, 3, 1), false);
        ejecutar("UPDATE Animales SET IDMadre = ? WHERE IDAnimal = ?", {madre, id});
        ejecutar("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (?, 1, ?)", {idCamada, id});
        return id;
    }
    int destetosCamada(int idCamada)
    {
        return static_cast<int>(contar("SELECT count(*) FROM DesteteCamada WHERE IDCamada = ?", {idCamada}));
    }
    int m_cerda = 0;
    int m_camada = 0;
    std::vector<int> m_crias;
};

TEST_F(DesteteTest, ValidarDesteteCamada)
{
    struct Caso {
        QString fecha;
        int madre, camada, lechones;
        double peso;
        QString error;
    };
    const Caso casos[] = {
        {"2024-03-28", 1, 1, 20, 0, ""},
        {"2024-03-28", 1, 1, 1, 20, ""},
        {"2024-03-28", 1, 1, 0, 5, "La cantidad de lechones a destetar es inválida.\r\n"},
        {"2024-03-28", 1, 1, 21, 5, "La cantidad de lechones a destetar es inválida.\r\n"},
        {"2024-03-28", 1, 1, 8, -0.5, "El peso de los lechones a destetar es inválido.\r\n"},
        {"2024-03-28", 1, 1, 8, 20.5, "El peso de los lechones a destetar es inválido.\r\n"},
        {"", 1, 1, 8, 5, "La fecha del destete de la camada es inválida.\r\n"},
        {"x", 0, -1, 0, 21,
         "La fecha del destete de la camada es inválida.\r\nLa madre de la camada es inválida.\r\n"
         "La camada a destetar es inválida.\r\nLa cantidad de lechones a destetar es inválida.\r\n"
         "El peso de los lechones a destetar es inválido.\r\n"},
    };
    for (const Caso& c : casos) {
        CDesteteCamada d;
        d.FechaDestete = c.fecha;
        d.IDAnimal = c.madre;
        d.IDCamada = c.camada;
        d.NumeroLechonesDestetos = c.lechones;
        d.PesoDestete = c.peso;
        EXPECT_EQ(d.ValidarDesteteCamada(), c.error.isEmpty()) << c.error.toStdString();
        EXPECT_EQ(d.Error, c.error);
    }
    CDesteteCamada invalido;
    EXPECT_FALSE(invalido.GuardarValidando());
    EXPECT_EQ(contar("SELECT count(*) FROM DesteteCamada"), 0);
}

TEST_F(DesteteTest, UnaFilaPorCamadaDestetada)
{
    CDesteteCamada d;
    d.IDAnimal = m_cerda;
    d.IDCamada = m_camada;
    d.FechaDestete = "2024-03-28";
    d.NumeroLechonesDestetos = 9;
    d.PesoDestete = 7.5;
    ASSERT_TRUE(d.GuardarValidando());
    EXPECT_GT(d.IDDestete, 0);
    EXPECT_EQ(contar("SELECT count(*) FROM DesteteCamada WHERE IDDestete = ? AND FechaDestete = '2024-03-28 00:00:00' "
                     "AND NumeroLechonesDestetos = 9 AND PesoDestete = 7.5 AND Modificado IS NOT NULL "
                     "AND GuidDesteteCamada LIKE '{%'",
                     {d.IDDestete}),
              1);
    // A second save of the litter, even from an object that was never loaded, changes its row.
    CDesteteCamada otra;
    otra.IDAnimal = m_cerda;
    otra.IDCamada = m_camada;
    otra.FechaDestete = "2024-03-29";
    otra.NumeroLechonesDestetos = 8;
    ASSERT_TRUE(otra.Guardar());
    EXPECT_EQ(otra.IDDestete, d.IDDestete);
    EXPECT_EQ(destetosCamada(m_camada), 1);
    EXPECT_EQ(contar("SELECT NumeroLechonesDestetos FROM DesteteCamada"), 8);

    CDesteteCamada cargada;
    cargada.Init(m_cerda);
    EXPECT_EQ(cargada.IDDestete, d.IDDestete);
    EXPECT_EQ(cargada.FechaDestete, "2024-03-29 00:00:00");
}

TEST_F(DesteteTest, CuandoCuentaComoDesteta)
{
    const int nulipara = hembra("Nulípara");
    destete(nulipara, dia(2024, 1, 1));
    EXPECT_FALSE(CDesteteCamada::EsDesteta(nulipara, dia(2024, 2, 1))) << "no farrowing before: never weaned";

    destete(m_cerda, dia(2024, 3, 28));
    struct Caso {
        QDate fecha;
        bool desteta;
    };
    parto(m_cerda, 2, dia(2024, 7, 20));
    const Caso casos[] = {
        {dia(2024, 3, 28), false}, // the day of the weaning itself
        {dia(2024, 3, 29), true},
        {dia(2024, 7, 20), true}, // up to and including the next farrowing's day
        {dia(2024, 7, 21), false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CDesteteCamada::EsDesteta(m_cerda, c.fecha), c.desteta) << texto(c.fecha).toStdString();

    const int mismoDia = hembra("Mismo día");
    parto(mismoDia, 1, dia(2024, 5, 1));
    destete(mismoDia, dia(2024, 5, 1));
    EXPECT_FALSE(CDesteteCamada::EsDesteta(mismoDia, dia(2024, 6, 1))) << "weaned on the farrowing's day";
}

TEST_F(DesteteTest, CamadaAbiertaYLechonesPorDestetar)
{
    CDesteteCamada d;
    EXPECT_EQ(d.BuscarIDCamadaActual(m_cerda, "2024-03-01"), m_camada) << "a litter of the day itself";
    EXPECT_EQ(d.BuscarIDCamadaActual(m_cerda, "2024-02-29"), 0);
    EXPECT_EQ(d.BuscarLechonesADestetar(m_cerda, m_camada), 10);
    EXPECT_EQ(d.BuscarLechonesADestetar(m_cerda, 9999), 0) << "a litter the query does not list";

    // Fostering in and out, deaths: the litter still raises 10 + 2 - 3 - 1 = 8.
    const int otra = hembra("Otra");
    const int suya = camada(otra, 1, dia(2024, 3, 2), 9);
    ejecutar("INSERT INTO Atetes (FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe, "
             "NumeroLechones) VALUES ('2024-03-05 00:00:00', ?, ?, ?, ?, 2), ('2024-03-06 00:00:00', ?, ?, ?, ?, 3)",
             {otra, suya, m_cerda, m_camada, m_cerda, m_camada, otra, suya});
    ejecutar("INSERT INTO MuerteCamada (FechaMuerte, IDAnimal, IDCamada, NumeroLechonesMuertos) VALUES "
             "('2024-03-07 00:00:00', ?, ?, 1)",
             {m_cerda, m_camada});
    EXPECT_EQ(d.BuscarLechonesADestetar(m_cerda, m_camada), 8);
    EXPECT_EQ(d.BuscarLechonesADestetar(otra, suya), 10);

    destete(m_cerda, dia(2024, 3, 28));
    ejecutar("UPDATE DesteteCamada SET IDCamada = ?", {m_camada});
    EXPECT_EQ(d.BuscarIDCamadaActual(m_cerda, "2024-04-01"), 0) << "every litter of hers is weaned";
}

TEST_F(DesteteTest, ElPrimerLechonDestetadoCierraLaCamadaDeSuMadre)
{
    auto& camadas = CDesteteCamada::Predeterminado();
    // Its own weaning is not stored yet: nothing.
    EXPECT_TRUE(camadas.DestetarCamada(m_crias[0], "2024-03-28", "6.5"));
    EXPECT_EQ(destetosCamada(m_camada), 0);

    ejecutar("UPDATE Animales SET FechaDestete = '2024-03-28 00:00:00' WHERE IDAnimal IN (?, ?)",
             {m_crias[0], m_crias[1]});
    EXPECT_TRUE(camadas.DestetarCamada(m_crias[0], "2024-03-28", "6.5"));
    EXPECT_EQ(
        contar("SELECT count(*) FROM DesteteCamada WHERE IDAnimal = ? AND IDCamada = ? AND NumeroLechonesDestetos = 10 "
               "AND PesoDestete = 6.5 AND FechaDestete = '2024-03-28 00:00:00'",
               {m_cerda, m_camada}),
        1)
        << "the whole litter, with the piglets it still raised and the piglet's weight";
    EXPECT_TRUE(camadas.DestetarCamada(m_crias[1], "2024-03-28", "peso"));
    EXPECT_EQ(destetosCamada(m_camada), 1) << "the litter is already closed";

    // Unknown animal, no dam, a dam without an open litter: nothing.
    const int huerfano = macho("Huérfano");
    ejecutar("UPDATE Animales SET FechaDestete = '2024-03-28 00:00:00' WHERE IDAnimal = ?", {huerfano});
    EXPECT_TRUE(camadas.DestetarCamada(huerfano, "2024-03-28", "0"));
    EXPECT_TRUE(camadas.DestetarCamada(55555, "2024-03-28", "0"));
    EXPECT_EQ(contar("SELECT count(*) FROM DesteteCamada"), 1);
}

TEST_F(DesteteTest, DesteteIndividual)
{
    CDesteteIndividual vacio;
    EXPECT_FALSE(vacio.GuardarValidando());
    EXPECT_EQ(vacio.Error, "Fecha destete inválida.\r\nAnimal a destetar inválido.\r\n");
    EXPECT_EQ(contar("SELECT count(*) FROM Destetes"), 0);

    // The first piglet weaned: its row, its weaning date and its dam's litter weaning, weight 0.
    CDesteteIndividual d;
    d.IDAnimal = m_crias[0];
    d.Fecha = "2024-03-28";
    ASSERT_TRUE(d.GuardarValidando());
    EXPECT_TRUE(d.Error.isEmpty());
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE IDAnimal = ? AND FechaDestete = '2024-03-28 00:00:00'",
                     {m_crias[0]}),
              1);
    EXPECT_EQ(
        contar(
            "SELECT count(*) FROM DesteteCamada WHERE IDCamada = ? AND PesoDestete = 0 AND NumeroLechonesDestetos = 10",
            {m_camada}),
        1);
    const QString creado = conexion()->valorEscalar("SELECT Creado FROM Destetes").toString();

    // Saved again on another day: one row, the later day.
    CDesteteIndividual otraVez;
    otraVez.IDAnimal = m_crias[0];
    otraVez.Fecha = "2024-03-30";
    ASSERT_TRUE(otraVez.Guardar());
    EXPECT_EQ(
        contar("SELECT count(*) FROM Destetes WHERE IDAnimal = ? AND Fecha = '2024-03-30 00:00:00'", {m_crias[0]}), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Destetes"), 1);
    EXPECT_EQ(conexion()->valorEscalar("SELECT Creado FROM Destetes").toString(), creado);

    // A second piglet: no further litter weaning.
    CDesteteIndividual segundo;
    segundo.IDAnimal = m_crias[1];
    segundo.Fecha = "2024-03-28";
    ASSERT_TRUE(segundo.Guardar());
    EXPECT_EQ(destetosCamada(m_camada), 1);

    // Deleting it: deletion record, no row, no weaning date; the litter stays closed.
    CDesteteIndividual cargado;
    cargado.Init(m_crias[0]);
    const QString guid = cargado.GuidDestete;
    ASSERT_FALSE(guid.isEmpty());
    ASSERT_TRUE(cargado.Eliminar());
    EXPECT_EQ(contar("SELECT count(*) FROM Destetes WHERE IDAnimal = ?", {m_crias[0]}), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE IDAnimal = ? AND FechaDestete IS NULL", {m_crias[0]}), 1);
    EXPECT_EQ(
        contar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Destetes' AND GuidRegistro = ?", {guid}),
        1);
    EXPECT_EQ(destetosCamada(m_camada), 1);
}

TEST_F(DesteteTest, UnDesteteIndividualSinCamadaAbiertaSoloMarcaElAnimal)
{
    const int sinMadre = macho("Sin madre");
    CDesteteIndividual d;
    d.IDAnimal = sinMadre;
    d.Fecha = "2024-03-28";
    ASSERT_TRUE(d.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM Destetes"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM DesteteCamada"), 0);

    // A piglet whose dam's litter is dated after the weaning: no open litter then.
    CDesteteIndividual temprano;
    temprano.IDAnimal = m_crias[2];
    temprano.Fecha = "2024-02-01";
    ASSERT_TRUE(temprano.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM DesteteCamada"), 0);
}

// The three writes of an individual weaning land together or not at all.
TEST_F(DesteteTest, UnDesteteIndividualQueFallaNoDejaNada)
{
    ejecutar("CREATE TRIGGER sin_cierre BEFORE INSERT ON DesteteCamada BEGIN SELECT RAISE(ABORT, 'no'); END");
    const auto antes = fotoFinca(*conexion());
    CDesteteIndividual d;
    d.IDAnimal = m_crias[0];
    d.Fecha = "2024-03-28";
    EXPECT_FALSE(d.Guardar());
    EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "");
    EXPECT_EQ(conexion()->accionesAbiertas(), 0);
}

} // namespace
