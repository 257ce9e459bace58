// The piglets of a litter turned into records: the piglets of a farrowing created as animals
// linked to their litter (from the import's piglet list and from the farrowing detail), and the
// weaning, death and fostering of exactly the ticked piglets. Each call writes all its piglets or
// none.
#include "FincaEventos.h"
#include "FotoFinca.h"

#include "animals/CAnimal.h"
#include "events/basCamada.h"
#include "platform/core/Fecha.h"
#include "platform/grid/XArrayDB.h"

#include <initializer_list>

namespace {

using basCamada::DiccionarioCrias;

class CriasTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_toro = macho("Verraco");
        m_cerda = hembra("A12");
        // Served 114 days before the farrowing of 1 June 2024: the litter's sire is the boar.
        servicio(m_cerda, dia(2024, 2, 8), m_toro);
        parto(m_cerda, 3, dia(2024, 6, 1));
        ejecutar(
            "INSERT INTO Camada (IDCamada, IDAnimal, IDParto, FechaCamada) VALUES (7, ?, 3, '2024-06-01 00:00:00')",
            {m_cerda});
    }
    // The farrowing detail: one row per piglet (name, sex code, weight).
    static grid::XArrayDB detalle(std::initializer_list<std::tuple<QString, Variant, Variant>> filas)
    {
        grid::XArrayDB a(0, static_cast<int>(filas.size()) - 1, 0, 2);
        int i = 0;
        for (const auto& [nombre, sexo, peso] : filas) {
            a.setValue(i, 0, nombre);
            a.setValue(i, 1, sexo);
            a.setValue(i, 2, peso);
            ++i;
        }
        return a;
    }
    // Registered piglets of the litter, as the picker lists them (kinds 0 and 2, or deaths).
    int cria(const QString& nombre, bool hembra = false)
    {
        const int id = hembra ? this->hembra(nombre, dia(2024, 6, 1)) : macho(nombre, dia(2024, 6, 1), false);
        ejecutar("UPDATE Animales SET IDMadre = ? WHERE IDAnimal = ?", {m_cerda, id});
        ejecutar("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (7, 3, ?)", {id});
        return id;
    }
    static grid::XArrayDB marcadas(std::initializer_list<std::tuple<int, QString, bool, double>> filas)
    {
        grid::XArrayDB a(0, static_cast<int>(filas.size()) - 1, 0, 4);
        int i = 0;
        for (const auto& [id, nombre, marcada, peso] : filas) {
            a.setValue(i, basCamada::CriasMarcadas::Nombre, nombre);
            a.setValue(i, basCamada::CriasMarcadas::Sexo, 0);
            a.setValue(i, basCamada::CriasMarcadas::Peso, peso);
            a.setValue(i, basCamada::CriasMarcadas::Seleccionar, marcada);
            a.setValue(i, basCamada::CriasMarcadas::IDAnimal, id);
            ++i;
        }
        return a;
    }
    int id(const QString& nombre)
    {
        return conexion()->valorEscalar("SELECT IDAnimal FROM Animales WHERE Nombre = ?", {nombre}).toInt32();
    }
    int m_toro = 0;
    int m_cerda = 0;
};

TEST_F(CriasTest, LasCriasDeLaImportacion)
{
    const DiccionarioCrias crias = {
        {"Cria1", {"L1", "M", "1.4"}}, {"Cria2", {"L2", "H", ""}}, {"Cria3", {"", "M", "1.2"}}};
    ASSERT_TRUE(basCamada::CrearCriasCamada(m_cerda, dia(2024, 6, 1), crias, 7, 3));
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE IDMadre = ?", {m_cerda}), 2)
        << "the entry without a name is passed over";
    const auto filas =
        conexion()
            ->consultar("SELECT a.Nombre, a.Sexo, a.IDPadre, a.Nacimiento, a.FechaIngresoGranja, "
                        "a.Motivodeingreso, cc.IDCamada, cc.IDParto, "
                        "(SELECT Peso FROM Pesajes p WHERE p.IDAnimal = a.IDAnimal AND p.Fecha = a.Nacimiento) "
                        "FROM Animales a JOIN CamadaCria cc ON cc.IDCria = a.IDAnimal "
                        "WHERE a.IDMadre = ? ORDER BY a.Nombre",
                        {m_cerda})
            .filas;
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0][0].toString(), "L1");
    EXPECT_FALSE(filas[0][1].toBool());
    EXPECT_EQ(filas[0][8].toDouble(), 1.4);
    EXPECT_EQ(filas[1][0].toString(), "L2");
    EXPECT_TRUE(filas[1][1].toBool());
    EXPECT_TRUE(filas[1][8].sinValor()) << "no weight, no weighing";
    for (const auto& f : filas) {
        EXPECT_EQ(f[2].toLong(), m_toro) << "the sire of the dam's last service";
        EXPECT_EQ(f[3].toString(), "2024-06-01 00:00:00");
        EXPECT_EQ(f[4].toDate().date(), QDate::currentDate()) << "the import enters the piglets today";
        EXPECT_EQ(f[5].toLong(), 1);
        EXPECT_EQ(f[6].toLong() * 10 + f[7].toLong(), 73);
    }
    // Only the female piglet carries the parity-0 row.
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 0", {id("L2")}), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE IDAnimal = ?", {id("L1")}), 0);
}

TEST_F(CriasTest, SoloMYMachoEnMayusculasSonMachos)
{
    DiccionarioCrias crias;
    const QStringList textos = {"M", "MACHO", "m", "Macho", "macho", ""};
    for (int i = 0; i < textos.size(); ++i)
        crias.push_back({"Cria" + QString::number(i + 1), {"S" + QString::number(i), textos[i], ""}});
    ASSERT_TRUE(basCamada::CrearCriasCamada(m_cerda, dia(2024, 6, 1), crias, 7, 3));
    for (int i = 0; i < textos.size(); ++i)
        EXPECT_EQ(contar("SELECT Sexo FROM Animales WHERE Nombre = ?", {"S" + QString::number(i)}) != 0, i >= 2)
            << textos[i].toStdString();
}

TEST_F(CriasTest, UnNombreQueYaExisteActualizaEseAnimal)
{
    CAnimal guardada;
    guardada.NombreAnimal = "L1";
    guardada.Sexo = true;
    guardada.idMotivoIngreso = 2;
    ASSERT_TRUE(guardada.GrabarAnimal());
    const int existente = static_cast<int>(guardada.IDAnimal);
    const qint64 animales = contar("SELECT count(*) FROM Animales");
    const DiccionarioCrias crias = {{"Cria1", {"L1", "MACHO", "1.5"}}};
    ASSERT_TRUE(basCamada::CrearCriasCamada(m_cerda, dia(2024, 6, 1), crias, 7, 3));
    EXPECT_EQ(contar("SELECT count(*) FROM Animales"), animales);
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE IDAnimal = ? AND Sexo = 0 AND IDMadre = ? AND IDPadre = ? "
                     "AND Nacimiento = '2024-06-01 00:00:00'",
                     {existente, m_cerda, m_toro}),
              1);
    EXPECT_EQ(contar("SELECT count(*) FROM CamadaCria WHERE IDCria = ?", {existente}), 1);
}

TEST_F(CriasTest, ElDetalleDelPartoCreaSoloMachosYHembras)
{
    const auto crias = detalle({{"A12.3.1", 0, "1.4"},
                                {"A12.3.2", -1, ""},
                                {"A12.3.3", basCamada::DetalleParto::Momia, "0.4"},
                                {"A12.3.4", basCamada::DetalleParto::Mortinato, ""},
                                {"A12.3.5", basCamada::DetalleParto::NoPresente, ""},
                                {"", -1, ""}});
    ASSERT_TRUE(basCamada::CrearCriasCamadaArray(m_cerda, m_toro, dia(2024, 6, 1), 7, 3, &crias));
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE IDMadre = ?", {m_cerda}), 2)
        << "mummified, stillborn and absent piglets stay counts of the litter";
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE Nombre = 'A12.3.1' AND Sexo = 0 AND IDPadre = ? "
                     "AND FechaIngresoGranja = '2024-06-01 00:00:00'",
                     {m_toro}),
              1)
        << "the detail enters the piglets on their birth day";
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE Nombre = 'A12.3.2' AND Sexo <> 0"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes WHERE IDAnimal = ? AND Peso = 1.4", {id("A12.3.1")}), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM CamadaCria WHERE IDCamada = 7"), 2);

    const grid::XArrayDB vacio;
    EXPECT_TRUE(basCamada::CrearCriasCamadaArray(m_cerda, m_toro, dia(2024, 6, 1), 7, 3, &vacio));
    EXPECT_TRUE(basCamada::CrearCriasCamadaArray(m_cerda, m_toro, dia(2024, 6, 1), 7, 3, nullptr));
    EXPECT_EQ(contar("SELECT count(*) FROM CamadaCria"), 2);
}

// A piglet that cannot be written undoes the piglets written before it.
TEST_F(CriasTest, UnaCriaQueNoSeEscribeDeshaceLasAnteriores)
{
    ejecutar("CREATE TRIGGER tercera BEFORE INSERT ON CamadaCria WHEN (SELECT count(*) FROM CamadaCria) >= 2 "
             "BEGIN SELECT RAISE(ABORT, 'no'); END");
    const auto antes = fotoFinca(*conexion());
    const auto crias = detalle({{"A12.3.1", 0, "1.4"}, {"A12.3.2", -1, "1.2"}, {"A12.3.3", -1, ""}});
    EXPECT_FALSE(basCamada::CrearCriasCamadaArray(m_cerda, m_toro, dia(2024, 6, 1), 7, 3, &crias));
    EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "");
    EXPECT_EQ(conexion()->accionesAbiertas(), 0);
}

TEST_F(CriasTest, DesteteDeLasCriasMarcadas)
{
    const int l1 = cria("L1"), l2 = cria("L2"), l3 = cria("L3");
    ejecutar("UPDATE Animales SET NumAsoc = 'R-1', Puntaje = 5, Rep = -1 WHERE IDAnimal = ?", {l1});
    const auto crias = marcadas({{l1, "L1", true, 0}, {l2, "L2", true, 6.5}, {l3, "L3", false, 7}});
    ASSERT_TRUE(basCamada::CrearDesteteCamadaArray("2024-06-28", 7, &crias));
    EXPECT_EQ(
        contar("SELECT count(*) FROM Animales WHERE IDAnimal = ? AND NumAsoc = 'R-1' AND Puntaje = 5 AND Rep <> 0",
               {l1}),
        1)
        << "only the weaning date changes";
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE IDAnimal IN (?, ?) AND FechaDestete = '2024-06-28 00:00:00'",
                     {l1, l2}),
              2);
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE IDAnimal = ? AND FechaDestete IS NULL", {l3}), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes WHERE Fecha = '2024-06-28 00:00:00'"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes WHERE IDAnimal = ? AND Peso = 6.5", {l2}), 1);
}

TEST_F(CriasTest, MuerteDeLasCriasMarcadas)
{
    const int l1 = cria("L1"), l2 = cria("L2");
    ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (1, ?, '2024-06-01 00:00:00'), "
             "(1, ?, '2024-06-01 00:00:00')",
             {l1, l2});
    grid::XArrayDB crias(0, 1, 0, 5);
    using namespace basCamada::CriasMuertas;
    for (int i = 0; i < 2; ++i) {
        crias.setValue(i, Nombre, i ? "L2" : "L1");
        crias.setValue(i, ActaDefuncion, i ? "" : "AD-17");
        crias.setValue(i, Observaciones, i ? "" : "aplastado");
        crias.setValue(i, Seleccionar, i == 0 ? Variant(-1) : Variant(0));
        crias.setValue(i, IDAnimal, i ? l2 : l1);
    }
    ASSERT_TRUE(basCamada::CrearMuerteCamadaArray("2024-06-10", 21, &crias));
    EXPECT_EQ(
        contar(
            "SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ? AND Fecha = '2024-06-10 00:00:00' "
            "AND IDMotivoSalida = 2 AND IDDiagnostico = 21 AND ActaDefuncion = 'AD-17' AND Observaciones = 'aplastado'",
            {l1}),
        1);
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE IDAnimal = ? AND Presente = 0 AND MotivoSalida = 2 "
                     "AND Fechadesalida = '2024-06-10 00:00:00'",
                     {l1}),
              1);
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida = '2024-06-10 00:00:00'", {l1}),
              1);
    EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ?", {l2}), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE IDAnimal = ? AND Presente <> 0", {l2}), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida IS NULL", {l2}), 1);
}

TEST_F(CriasTest, AteteDeLasCriasMarcadas)
{
    const int l1 = cria("L1"), l2 = cria("L2"), l3 = cria("L3");
    const auto crias = marcadas({{l1, "L1", true, 2.5}, {l2, "L2", false, 0}, {l3, "L3", true, 0}});
    ASSERT_TRUE(basCamada::CrearCriasAtetarArray(9, "2024-06-05", &crias));
    EXPECT_EQ(contar("SELECT count(*) FROM AteteCria WHERE IDAtete = 9"), 2);
    EXPECT_EQ(contar("SELECT count(*) FROM AteteCria WHERE IDCria = ?", {l2}), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes WHERE IDAnimal = ? AND Fecha = '2024-06-05 00:00:00' AND Peso = 2.5",
                     {l1}),
              1);
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes"), 1);

    const auto ninguna = marcadas({{l2, "L2", false, 3}});
    ASSERT_TRUE(basCamada::CrearCriasAtetarArray(10, "2024-06-05", &ninguna));
    EXPECT_EQ(contar("SELECT count(*) FROM AteteCria WHERE IDAtete = 10"), 0);
}

} // namespace
