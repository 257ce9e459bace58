// The life of two sows from farrowing to weaning: farrowings numbered by parity with their
// litters and counts, the piglets named in the farrowing detail created and linked, a fostering
// from one sow to the other that moves exactly the piglets ticked in the picker, a litter weaning
// and an individual weaning that close the open litters. Each save of an event that writes
// several records lands whole or not at all.
#include "FincaEventos.h"
#include "FotoFinca.h"

#include "events/CAtete.h"
#include "events/CCamada.h"
#include "events/CDesteteCamada.h"
#include "events/CDesteteIndividual.h"
#include "events/CParto.h"
#include "events/RegistroCamada.h"
#include "events/basCamada.h"
#include "events/frmDetalleCamada.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/XArrayDB.h"

#include <QPushButton>

using dialogs::Guion;

namespace {

class CicloCerdaTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_toro = macho("Verraco");
        m_aurora = hembra("Aurora");
        m_bruma = hembra("Bruma");
        servicio(m_aurora, dia(2024, 2, 8), m_toro);
        servicio(m_bruma, dia(2024, 2, 10), m_toro);
    }

    // A farrowing saved with its litter and the piglets of its detail (name, sex code, weight);
    // its parity is one more than the sow's highest.
    bool parir(int cerda, const QDate& fecha, int nacidos, int momias, int mortinatos,
               std::initializer_list<std::tuple<QString, int, QString>> crias, CCamada* camadaGuardada = nullptr)
    {
        CParto p;
        p.IDAnimal = cerda;
        p.idParto = static_cast<int>(contar("SELECT max(IDParto) FROM Partos WHERE IDAnimal = ?", {cerda})) + 1;
        p.Fecha = texto(fecha);
        CCamada c;
        c.nacidos = nacidos;
        c.Momias = momias;
        c.Mortinatos = mortinatos;
        c.NacidosVivos = nacidos - momias - mortinatos;
        c.IDPadre = m_toro;
        grid::XArrayDB detalle(0, static_cast<int>(crias.size()) - 1, 0, 2);
        int i = 0;
        for (const auto& [nombre, sexo, peso] : crias) {
            detalle.setValue(i, 0, nombre);
            detalle.setValue(i, 1, sexo);
            detalle.setValue(i++, 2, peso);
        }
        const bool guardado = RegistroCamada::GuardarParto(p, c, &detalle);
        if (camadaGuardada)
            *camadaGuardada = c;
        return guardado;
    }
    int camadaDe(int cerda, int parto)
    {
        return static_cast<int>(
            contar("SELECT IDCamada FROM Camada WHERE IDAnimal = ? AND IDParto = ?", {cerda, parto}));
    }
    // The animal of that name; 0 when there is none.
    int id(const QString& nombre)
    {
        return static_cast<int>(contar("SELECT coalesce(max(IDAnimal), 0) FROM Animales WHERE Nombre = ?", {nombre}));
    }
    // The picker of a litter, with the named piglets ticked (and weighed) as the user does.
    void elegir(frmDetalleCamada& f, int tipo, int idCamada, const std::map<QString, double>& crias)
    {
        f.TipoGridCria = tipo;
        f.IDCamada = idCamada;
        f.CantidadChequeable = static_cast<int>(crias.size());
        f.show();
        const auto& a = *f.ArrayResultado;
        for (int i = 0; i <= a.UpperBound(1); ++i) {
            const auto c = crias.find(a.Value(i, 0).toString());
            if (c == crias.end())
                continue;
            f.grdCrias->setRow(i);
            ASSERT_TRUE(f.grdCrias->alternarCasilla(basCamada::CriasMarcadas::Seleccionar));
            ASSERT_TRUE(f.grdCrias->editarCelda(basCamada::CriasMarcadas::Peso));
            ASSERT_TRUE(f.grdCrias->terminarCelda(c->second));
        }
        f.findChild<QPushButton*>("cmdAceptar")->click();
        ASSERT_EQ(f.DialogResult, 1) << f.Error.toStdString();
    }
    static QStringList listados(int tipo, int idCamada)
    {
        frmDetalleCamada f;
        f.TipoGridCria = tipo;
        f.IDCamada = idCamada;
        f.show();
        QStringList n;
        for (int i = 0; i <= f.ArrayResultado->UpperBound(1); ++i)
            n << f.ArrayResultado->Value(i, 0).toString();
        return n;
    }

    int m_toro = 0, m_aurora = 0, m_bruma = 0;
};

TEST_F(CicloCerdaTest, DeLosPartosALosDestetes)
{
    // Aurora's first farrowing: 6 born, one mummified and one stillborn; the detail names the four
    // born alive, one of which is marked absent.
    CCamada camadaA;
    ASSERT_TRUE(
        parir(m_aurora, dia(2024, 6, 1), 6, 1, 1,
              {{"Aurora.1.1", 0, "1.4"}, {"Aurora.1.2", -1, "1.3"}, {"Aurora.1.3", 5, ""}, {"Aurora.1.4", -1, ""}},
              &camadaA));
    ASSERT_TRUE(parir(m_bruma, dia(2024, 6, 3), 3, 0, 0,
                      {{"Bruma.1.1", -1, "1.5"}, {"Bruma.1.2", 0, "1.6"}, {"Bruma.1.3", 0, ""}}));
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 1 AND Fecha = '2024-06-01 00:00:00'",
                     {m_aurora}),
              1);
    EXPECT_EQ(
        contar("SELECT Nacidos * 1000 + Momias * 100 + Mortinatos * 10 + NacidosVivos FROM Camada WHERE IDCamada = ?",
               {camadaA.IDCamada}),
        6114);
    EXPECT_EQ(contar("SELECT count(*) FROM Camada WHERE IDCamada = ? AND IDAnimal = ? AND IDParto = 1 "
                     "AND FechaCamada = '2024-06-01 00:00:00' AND IDPadre = ?",
                     {camadaA.IDCamada, m_aurora, m_toro}),
              1);
    // Three of Aurora's piglets became animals, each linked to her first litter.
    EXPECT_EQ(contar("SELECT count(*) FROM Animales a JOIN CamadaCria cc ON cc.IDCria = a.IDAnimal "
                     "WHERE a.IDMadre = ? AND a.IDPadre = ? AND cc.IDCamada = ? AND cc.IDParto = 1",
                     {m_aurora, m_toro, camadaA.IDCamada}),
              3);
    EXPECT_EQ(id("Aurora.1.3"), 0) << "an absent piglet is no animal";
    const int a1 = id("Aurora.1.1"), a2 = id("Aurora.1.2"), a4 = id("Aurora.1.4");
    const int camadaB = camadaDe(m_bruma, 1);

    // Aurora gives two piglets to Bruma: exactly the two ticked move.
    frmDetalleCamada picker;
    elegir(picker, frmDetalleCamada::Atetes, camadaA.IDCamada, {{"Aurora.1.2", 2.1}, {"Aurora.1.4", 2.4}});
    CAtete atete;
    atete.FechaAtete = "2024-06-05";
    atete.IDAnimalEntrega = m_aurora;
    atete.IDCamadaEntrega = camadaA.IDCamada;
    atete.IDAnimalRecibe = m_bruma;
    atete.IDCamadaRecibe = camadaB;
    atete.NumeroLechones = 2;
    ASSERT_TRUE(RegistroCamada::GuardarAtete(atete, picker.ArrayResultado.get()));
    EXPECT_EQ(contar("SELECT count(*) FROM AteteCria WHERE IDAtete = ? AND IDCria IN (?, ?)", {atete.IDAtete, a2, a4}),
              2);
    EXPECT_EQ(contar("SELECT count(*) FROM AteteCria"), 2);
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes WHERE Fecha = '2024-06-05 00:00:00'"), 2);
    EXPECT_EQ(listados(frmDetalleCamada::Atetes, camadaA.IDCamada), QStringList{"Aurora.1.1"});
    EXPECT_EQ(listados(frmDetalleCamada::Destetes, camadaB),
              QStringList({"Aurora.1.2", "Aurora.1.4", "Bruma.1.1", "Bruma.1.2", "Bruma.1.3"}));
    CDesteteCamada consultas;
    EXPECT_EQ(consultas.BuscarLechonesADestetar(m_aurora, camadaA.IDCamada), 2);
    EXPECT_EQ(consultas.BuscarLechonesADestetar(m_bruma, camadaB), 5);

    // Bruma's litter is weaned with all five piglets, which take the weaning date and weight.
    frmDetalleCamada destete;
    elegir(destete, frmDetalleCamada::Destetes, camadaB,
           {{"Aurora.1.2", 6.1}, {"Aurora.1.4", 6.4}, {"Bruma.1.1", 6.5}, {"Bruma.1.2", 6.6}, {"Bruma.1.3", 6.3}});
    CDesteteCamada dc;
    dc.IDAnimal = m_bruma;
    dc.IDCamada = camadaB;
    dc.FechaDestete = "2024-06-28";
    dc.NumeroLechonesDestetos = consultas.BuscarLechonesADestetar(m_bruma, camadaB);
    dc.PesoDestete = 6.4;
    ASSERT_TRUE(RegistroCamada::GuardarDesteteCamada(dc, destete.ArrayResultado.get())) << dc.Error.toStdString();
    EXPECT_EQ(contar("SELECT count(*) FROM Animales WHERE FechaDestete = '2024-06-28 00:00:00'"), 5);
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes WHERE Fecha = '2024-06-28 00:00:00'"), 5);
    EXPECT_EQ(consultas.BuscarIDCamadaActual(m_bruma, "2024-06-29"), 0) << "Bruma's litter is closed";
    EXPECT_TRUE(CDesteteCamada::EsDesteta(m_bruma, dia(2024, 6, 29)));
    EXPECT_EQ(consultas.BuscarIDCamadaActual(m_aurora, "2024-06-29"), camadaA.IDCamada) << "Aurora's is still open";

    // Aurora's remaining piglet weaned on its own closes her litter with the two she still raised.
    CDesteteIndividual individual;
    individual.IDAnimal = a1;
    individual.Fecha = "2024-06-30";
    ASSERT_TRUE(individual.GuardarValidando());
    EXPECT_EQ(
        contar("SELECT count(*) FROM DesteteCamada WHERE IDAnimal = ? AND IDCamada = ? AND NumeroLechonesDestetos = 2 "
               "AND PesoDestete = 0 AND FechaDestete = '2024-06-30 00:00:00'",
               {m_aurora, camadaA.IDCamada}),
        1);
    EXPECT_EQ(consultas.BuscarIDCamadaActual(m_aurora, "2024-07-01"), 0);

    // Aurora's next farrowing is her second parity, with a litter of its own.
    servicio(m_aurora, dia(2024, 7, 20), m_toro);
    ASSERT_TRUE(parir(m_aurora, dia(2024, 11, 11), 2, 0, 0, {{"Aurora.2.1", 0, ""}, {"Aurora.2.2", -1, ""}}));
    const auto partos =
        conexion()
            ->consultar("SELECT IDParto, Fecha FROM Partos WHERE IDAnimal = ? ORDER BY IDParto", {m_aurora})
            .filas;
    ASSERT_EQ(partos.size(), 3u);
    EXPECT_EQ(partos[0][0].toLong() * 100 + partos[1][0].toLong() * 10 + partos[2][0].toLong(), 12);
    EXPECT_TRUE(partos[0][1].sinValor()) << "the placeholder keeps no date";
    EXPECT_EQ(contar("SELECT count(*) FROM CamadaCria WHERE IDCamada = ? AND IDParto = 2", {camadaDe(m_aurora, 2)}), 2);
    CParto p;
    EXPECT_EQ(p.BuscarIdPartoPorFecha(m_aurora, "2024-12-01"), 2);
    EXPECT_EQ(consultas.BuscarIDCamadaActual(m_aurora, "2024-12-01"), camadaDe(m_aurora, 2));
    EXPECT_FALSE(CDesteteCamada::EsDesteta(m_aurora, dia(2024, 12, 1)));
}

TEST_F(CicloCerdaTest, UnPartoNoValidoNoSeGuarda)
{
    const auto antes = fotoFinca(*conexion());
    CParto futuro;
    futuro.IDAnimal = m_aurora;
    futuro.idParto = 1;
    futuro.Fecha = texto(QDate::currentDate().addDays(3));
    CCamada c;
    EXPECT_FALSE(RegistroCamada::GuardarParto(futuro, c, nullptr));
    EXPECT_EQ(futuro.Error, "La fecha no puede ser mayor a hoy.\r\n");
    CDesteteCamada sinLechones;
    sinLechones.IDAnimal = m_aurora;
    sinLechones.IDCamada = 1;
    sinLechones.FechaDestete = "2024-06-28";
    EXPECT_FALSE(RegistroCamada::GuardarDesteteCamada(sinLechones, nullptr));
    EXPECT_EQ(sinLechones.Error, "La cantidad de lechones a destetar es inválida.\r\n");
    EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "");
}

// A later statement of each save fails: whatever the save wrote before is undone.
TEST_F(CicloCerdaTest, CadaGuardadoEsTodoONada)
{
    ASSERT_TRUE(
        parir(m_bruma, dia(2024, 6, 3), 3, 0, 0, {{"Bruma.1.1", -1, ""}, {"Bruma.1.2", 0, ""}, {"Bruma.1.3", 0, ""}}));
    const int camadaB = camadaDe(m_bruma, 1);
    ejecutar("INSERT INTO Camada (IDAnimal, IDParto, FechaCamada) VALUES (?, 1, '2024-06-01 00:00:00')", {m_aurora});
    const int camadaA = static_cast<int>(conexion()->ultimoIdInsertado());
    grid::XArrayDB marcadas(0, 1, 0, 4);
    for (int i = 0; i < 2; ++i) {
        marcadas.setValue(i, basCamada::CriasMarcadas::Nombre, "Bruma.1." + QString::number(i + 1));
        marcadas.setValue(i, basCamada::CriasMarcadas::Peso, 2.0);
        marcadas.setValue(i, basCamada::CriasMarcadas::Seleccionar, true);
        marcadas.setValue(i, basCamada::CriasMarcadas::IDAnimal, id("Bruma.1." + QString::number(i + 1)));
    }

    struct Caso {
        const char* nombre;
        const char* sabotaje;
        std::function<bool()> guardar;
    };
    const Caso casos[] = {
        {"farrowing: the third piglet's link",
         "CREATE TRIGGER s BEFORE INSERT ON CamadaCria WHEN (SELECT count(*) FROM CamadaCria) >= 5 "
         "BEGIN SELECT RAISE(ABORT, 'no'); END",
         [&] {
             return parir(m_aurora, dia(2024, 6, 1), 3, 0, 0,
                          {{"Aurora.1.1", 0, "1.4"}, {"Aurora.1.2", -1, "1.3"}, {"Aurora.1.3", -1, ""}});
         }},
        {"fostering: the second piglet's link",
         "CREATE TRIGGER s BEFORE INSERT ON AteteCria WHEN (SELECT count(*) FROM AteteCria) >= 1 "
         "BEGIN SELECT RAISE(ABORT, 'no'); END",
         [&] {
             CAtete a;
             a.FechaAtete = "2024-06-05";
             a.IDAnimalEntrega = m_bruma;
             a.IDCamadaEntrega = camadaB;
             a.IDAnimalRecibe = m_aurora;
             a.IDCamadaRecibe = camadaA;
             a.NumeroLechones = 2;
             return RegistroCamada::GuardarAtete(a, &marcadas);
         }},
        {"litter weaning: the second piglet's weighing",
         "CREATE TRIGGER s BEFORE INSERT ON Pesajes WHEN (SELECT count(*) FROM Pesajes) >= 1 "
         "BEGIN SELECT RAISE(ABORT, 'no'); END",
         [&] {
             CDesteteCamada d;
             d.IDAnimal = m_bruma;
             d.IDCamada = camadaB;
             d.FechaDestete = "2024-06-28";
             d.NumeroLechonesDestetos = 3;
             return RegistroCamada::GuardarDesteteCamada(d, &marcadas);
         }},
    };
    for (const Caso& c : casos) {
        ejecutar(c.sabotaje);
        const auto antes = fotoFinca(*conexion());
        EXPECT_FALSE(c.guardar()) << c.nombre;
        EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "") << c.nombre;
        EXPECT_EQ(conexion()->accionesAbiertas(), 0) << c.nombre;
        ejecutar("DROP TRIGGER s");
    }

    // A failure that reaches the handler (the second piglet's entry record), answered "leave":
    // the whole farrowing is undone, and nothing more is asked.
    ejecutar("CREATE TRIGGER s BEFORE INSERT ON EntradaAnimales WHEN (SELECT count(*) FROM EntradaAnimales) >= 4 "
             "BEGIN SELECT RAISE(ABORT, 'no'); END");
    const auto antes = fotoFinca(*conexion());
    Guion::limpiar();
    Guion::responder(dialogs::vbAbort);
    EXPECT_FALSE(parir(m_aurora, dia(2024, 6, 1), 2, 0, 0, {{"Aurora.1.1", 0, "1.4"}, {"Aurora.1.2", -1, "1.3"}}));
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "");
    EXPECT_EQ(conexion()->accionesAbiertas(), 0);
}

} // namespace
