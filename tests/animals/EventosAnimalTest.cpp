// The latest events of an animal as the multi-event windows show them: stay, farrowing, heat
// or service, pregnancy check, open litter, weighing with daily gain, open days.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"
#include "platform/core/Fecha.h"

namespace {

class EventosAnimalTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento) VALUES (1, 'Cerda', -1, ?), "
                             "(2, 'Verraco', 0, NULL), (3, 'Otra', -1, NULL)",
                             {dia(-400)});
        conexion()->ejecutar("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (5, 'Galpón 1'), (6, 'Galpón 2')");
    }
    // Today plus some days, as stored.
    static QDateTime dia(int dias) { return Fecha::hoy().addDays(dias); }
    static QString texto(int dias) { return Fecha::hoy().addDays(dias).toString("dd/MM/yyyy"); }
    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }
    std::unique_ptr<CAnimal> animal(int id)
    {
        CAnimal buscador;
        return buscador.BuscarAnimal(id, false);
    }
};

TEST_F(EventosAnimalTest, SinEventosTodoVacio)
{
    auto a = animal(3);
    const QStringList tres{"", "", ""};
    EXPECT_EQ(a->BuscarLocalizacionActual(), tres);
    EXPECT_EQ(a->BuscarUltimoParto(), tres);
    EXPECT_EQ(a->BuscarUltimoCalorServicio(), tres);
    EXPECT_EQ(a->BuscarUltimaPalpacion(), tres);
    EXPECT_EQ(a->BuscarUltimoPesaje(), tres);
    EXPECT_EQ(a->BuscarCamadaVigente(texto(0)), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(a->BuscarDiasAbiertos(), -1) << "no fit date: no birth date";
    EXPECT_EQ(animal(2)->BuscarDiasAbiertos(), -1) << "a male";
}

TEST_F(EventosAnimalTest, EstanciaAbiertaHastaHoy)
{
    ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (5, 1, ?, ?), (6, 1, ?, NULL)",
             {dia(-30), dia(-10), dia(-10)});
    EXPECT_EQ(animal(1)->BuscarLocalizacionActual(), QStringList({"Galpón 2", texto(-10), ""}));
    ejecutar("UPDATE Pastoreo SET FechaEntrada = ? WHERE IDPotrero = 6", {dia(1)});
    EXPECT_EQ(animal(1)->BuscarLocalizacionActual(), QStringList({"", "", ""})) << "an open stay from tomorrow is not current";
}

TEST_F(EventosAnimalTest, PartoCaloresYPalpaciones)
{
    auto a = animal(1);
    ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 0, NULL)");
    EXPECT_EQ(a->BuscarUltimoParto(), QStringList({"0", "", ""})) << "only the parity-0 row";
    ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 1, ?), (1, 2, ?)", {dia(-200), dia(-50)});
    EXPECT_EQ(a->BuscarUltimoParto(), QStringList({"2", texto(-50), ""}));

    ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha) VALUES (1, 2, ?), (1, NULL, ?), (1, 2, ?)",
             {dia(-40), dia(-20), dia(3)});
    EXPECT_EQ(a->BuscarUltimoCalorServicio(), QStringList({"Calor no servido", texto(-20), ""}))
        << "a heat without sire; the future one is ignored";
    ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha) VALUES (1, 2, ?)", {dia(0)});
    EXPECT_EQ(a->BuscarUltimoCalorServicio(), QStringList({"Verraco", texto(0), ""})) << "today counts";
    ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha) VALUES (1, 999, ?)", {dia(0).addSecs(3600)});
    EXPECT_EQ(a->BuscarUltimoCalorServicio()[0], "Calor no servido") << "a sire that is not stored";

    const struct {
        const char* dias;
        const char* hallazgo;
    } palpaciones[] = {{"0", "Vacía"}, {"", "Vacía"}, {"1", "Preñada"}, {"35", "Preñada"}};
    int n = 0;
    for (const auto& p : palpaciones) {
        ++n;
        ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, ?, ?)",
                 {dia(-20 + n), QString(p.dias).isEmpty() ? Variant::null() : Variant(QString(p.dias).toInt())});
        EXPECT_EQ(a->BuscarUltimaPalpacion(), QStringList({QString::fromUtf8(p.hallazgo), texto(-20 + n), ""})) << p.dias;
    }
    ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, ?, 0)", {dia(2)});
    EXPECT_EQ(a->BuscarUltimaPalpacion()[0], "Preñada") << "a check after today is ignored";
}

TEST_F(EventosAnimalTest, CamadaVigente)
{
    ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, FechaCamada, NacidosVivos) VALUES "
             "(10, 1, 1, ?, 11), (11, 1, 2, ?, 9), (12, 1, 3, ?, 12), (13, 3, 1, ?, 8)",
             {dia(-200), dia(-60), dia(-5).addSecs(7200), dia(-1)});
    ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada) VALUES (1, 11)");
    auto a = animal(1);
    EXPECT_EQ(a->BuscarCamadaVigente(texto(0)), QStringList({"12", "3", texto(-5), "12", ""}));
    EXPECT_EQ(a->BuscarCamadaVigente(texto(-5)), QStringList({"10", "1", texto(-200), "11", ""}))
        << "a litter of the evaluation day is not open; the weaned one never is";
    ejecutar("UPDATE Camada SET FechaCamada = ? WHERE IDCamada = 10", {dia(-3)});
    EXPECT_EQ(a->BuscarCamadaVigente(texto(0))[0], "12") << "the higher litter number wins even if older";
    EXPECT_EQ(a->BuscarCamadaVigente(texto(-300)), QStringList({"", "", "", "", ""}));
}

TEST_F(EventosAnimalTest, PesajeYGanancia)
{
    auto a = animal(1);
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1, ?, 100)", {dia(-12)});
    EXPECT_EQ(a->BuscarUltimoPesaje(), QStringList({"100.0", texto(-12), ""})) << "a single weighing: no gain";
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1, ?, 102.5), (1, ?, 0), (1, ?, 130)",
             {dia(-2), dia(-1), dia(0)});
    EXPECT_EQ(a->BuscarUltimoPesaje(), QStringList({"102.5", texto(-2), "0.25"}))
        << "weight 0 and today's weighing skipped";
    ejecutar("UPDATE Pesajes SET Peso = 97 WHERE Peso = 102.5");
    EXPECT_EQ(a->BuscarUltimoPesaje(), QStringList({"97.0", texto(-2), "-0.30"}));
    ejecutar("UPDATE Pesajes SET Peso = 105.25 WHERE Peso = 97");
    EXPECT_EQ(a->BuscarUltimoPesaje()[0], "105.25");
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1, ?, 106)", {dia(-2)});
    EXPECT_EQ(a->BuscarUltimoPesaje()[2], "") << "two weighings of one day give no gain";
}

TEST_F(EventosAnimalTest, DiasAbiertos)
{
    auto a = animal(1);
    ejecutar("UPDATE Animales SET Nacimiento = ? WHERE IDAnimal = 1", {dia(-40)});
    EXPECT_EQ(a->BuscarDiasAbiertos(), 40) << "a gilt fit 40 days ago (fit age 0) and not conceived";
    ejecutar("UPDATE Animales SET Nacimiento = ? WHERE IDAnimal = 1", {dia(1)});
    EXPECT_EQ(a->BuscarDiasAbiertos(), -1) << "fit tomorrow";
    ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('EdadAptaNovillas', '8')");
    QDate nacimiento = QDate::currentDate().addMonths(-8).addDays(-10);
    // Days 29 to 31 would let month arithmetic differ between the engine and this test.
    if (nacimiento.day() > 28)
        nacimiento = nacimiento.addDays(-4);
    const int esperado = static_cast<int>(nacimiento.addMonths(8).daysTo(QDate::currentDate()));
    ejecutar("UPDATE Animales SET Nacimiento = ? WHERE IDAnimal = 1", {Fecha::crear(nacimiento)});
    EXPECT_EQ(a->BuscarDiasAbiertos(), esperado) << "fit at the farm's age for gilts";
    // A gilt that conceived: from her fit date to the conception (the day before the check).
    ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, ?, 1)", {dia(-1)});
    EXPECT_EQ(a->BuscarDiasAbiertos(), esperado - 2);
    ejecutar("DELETE FROM Palpaciones");

    ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 0, NULL), (1, 1, ?)", {dia(0)});
    EXPECT_EQ(a->BuscarDiasAbiertos(), esperado) << "a farrowing dated today does not count yet";
    ejecutar("UPDATE Partos SET Fecha = ? WHERE IDParto = 1", {dia(-30)});
    EXPECT_EQ(a->BuscarDiasAbiertos(), 30) << "farrowed 30 days ago, not conceived";
    ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, ?, 5)", {dia(0)});
    EXPECT_EQ(a->BuscarDiasAbiertos(), 25) << "conceived 25 days after her farrowing";
    ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (1, ?, 40)", {dia(-35)});
    EXPECT_EQ(a->BuscarDiasAbiertos(), 25) << "a check before her farrowing belongs to the earlier period";
}

} // namespace
