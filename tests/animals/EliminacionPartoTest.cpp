// Deleting a parity: its offspring and piglets of the day, her events from its farrowing up to
// the next one, its litters with what hangs on them and the farrowing row go, each after exactly
// one deletion record; other parities, other dams' animals and her abortions, weighings and
// body condition stay; a failure leaves the farm file as it was.
#include "FichaAnimalPrueba.h"

#include "animals/EliminacionParto.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QSet>

namespace {

using dialogs::Guion;

// The synchronised tables the deletion may reach, with their GUID columns.
const std::pair<const char*, const char*> Tablas[] = {
    {"Animales", "GuidAnimal"},           {"Partos", "GuidParto"},
    {"Camada", "GuidCamada"},             {"CamadaCria", "GuidCamadaCria"},
    {"DesteteCamada", "GuidDesteteCamada"}, {"MuerteCamada", "GuidMuerteCamada"},
    {"Atetes", "GuidAtete"},              {"AteteCria", "GuidAteteCria"},
    {"RazaCamada", "GuidRazaCamada"},     {"CaloresServicios", "GuidCalorServicio"},
    {"Palpaciones", "GuidPalpacion"},     {"ControlLechero", "GuidControlLechero"},
    {"Secado", "GuidSecado"},             {"Pesajes", "GuidPesaje"},
    {"CondicionCorporal", "GuidCondicionCorporal"}, {"Abortos", "GuidAborto"},
    {"RazaAnimales", "GuidAnimalRaza"},   {"Pastoreo", "GuidPastoreo"},
};

class EliminacionPartoTest : public FichaAnimalPrueba {
protected:
    void SetUp() override
    {
        FichaAnimalPrueba::SetUp();
        // Luna's parity 2 (2024-01-15) recorded two offspring; two more piglets of hers were born
        // that day, one the day before; another dam's piglet was born that day too.
        ejecutar("UPDATE Partos SET IDCria = 201, IDCria2 = 202 WHERE IDAnimal = 10 AND IDParto = 2");
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, IDMadre, Nacimiento) VALUES "
                 "(201, 'C1', -1, 10, '2024-01-15 00:00:00'), (202, 'C2', 0, 10, '2024-01-15 00:00:00'), "
                 "(203, 'C3', -1, 10, '2024-01-15 00:00:00'), (204, 'Ayer', -1, 10, '2024-01-14 00:00:00'), "
                 "(205, 'Ajena', -1, 30, '2024-01-15 00:00:00')");
        ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (201, '2024-01-15 00:00:00', 1.2), (10, '2024-02-01 00:00:00', 180)");
        for (const char* t : {"CaloresServicios", "Palpaciones", "ControlLechero", "Secado"})
            ejecutar(QString("INSERT INTO %1 (IDAnimal, Fecha) VALUES (10, '2023-03-01 00:00:00'), (10, '2024-01-14 00:00:00'), "
                             "(10, '2024-01-15 00:00:00'), (10, '2024-03-01 00:00:00')")
                         .arg(t));
        ejecutar("INSERT INTO Abortos (IDAnimal, Fecha) VALUES (10, '2024-04-01 00:00:00')");
        ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (10, '2024-04-01 00:00:00', 3)");
        // Two litters of the parity, one of parity 1; fosterings out of and into the parity's
        // litters and one of the earlier litter.
        ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, FechaCamada) VALUES (501, 10, 2, '2024-01-15 00:00:00'), "
                 "(502, 10, 2, '2024-01-20 00:00:00'), (400, 10, 1, '2023-02-01 00:00:00'), (600, 30, 1, '2024-01-10 00:00:00')");
        ejecutar("INSERT INTO CamadaCria (IDCamada, IDCria) VALUES (501, 201), (502, 203), (400, 204)");
        ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada) VALUES (10, 501), (10, 400)");
        ejecutar("INSERT INTO MuerteCamada (IDAnimal, IDCamada) VALUES (10, 502)");
        ejecutar("INSERT INTO RazaCamada (IDCamada, IDRaza1, Num1, Den1) VALUES (501, 1, 1, 1), (400, 1, 1, 1)");
        ejecutar("INSERT INTO Atetes (IDAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe) VALUES "
                 "(1, 10, 501, 30, 600), (2, 30, 600, 10, 502), (3, 10, 400, 30, 600)");
        ejecutar("INSERT INTO AteteCria (IDAtete, IDCria) VALUES (1, 201), (2, 205), (3, 204)");
    }
    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }

    // Every synchronised row as "table guid".
    QSet<QString> filas()
    {
        QSet<QString> r;
        for (const auto& [tabla, guid] : Tablas)
            for (const auto& f : conexion()->consultar(QString("SELECT %1 FROM %2").arg(guid, tabla)).filas)
                r << QString(tabla) + " " + f[0].toString();
        return r;
    }
    QStringList registros()
    {
        QStringList r;
        for (const auto& f : conexion()->consultar("SELECT NombreTabla, GuidRegistro FROM RegistroEliminado").filas)
            r << f[0].toString() + " " + f[1].toString();
        r.sort();
        return r;
    }
    QStringList fechas(const QString& tabla)
    {
        QStringList r;
        for (const auto& f : conexion()->consultar(QString("SELECT Fecha FROM %1 WHERE IDAnimal = 10 ORDER BY Fecha").arg(tabla)).filas)
            r << f[0].toDate().date().toString(Qt::ISODate);
        return r;
    }
    QStringList ids(const QString& sql)
    {
        QStringList r;
        for (const auto& f : conexion()->consultar(sql).filas)
            r << f[0].toString();
        return r;
    }
};

TEST_F(EliminacionPartoTest, BorraElPartoConLoSuyoYUnRegistroPorFila)
{
    const QSet<QString> antes = filas();
    ASSERT_TRUE(EliminacionParto::Eliminar({10, 2, QDate(2024, 1, 15), "501"}));

    EXPECT_EQ(ids("SELECT IDParto FROM Partos WHERE IDAnimal = 10 ORDER BY IDParto"), QStringList({"0", "1"}));
    EXPECT_EQ(ids("SELECT IDAnimal FROM Animales WHERE IDAnimal > 200 ORDER BY IDAnimal"), QStringList({"204", "205"}))
        << "the offspring and her piglets of the day go; the day before and another dam's stay";
    for (const char* t : {"CaloresServicios", "Palpaciones", "ControlLechero", "Secado"})
        EXPECT_EQ(fechas(t), QStringList({"2023-03-01", "2024-01-14"})) << t;
    EXPECT_EQ(fechas("Abortos"), QStringList{"2024-04-01"});
    EXPECT_EQ(fechas("Pesajes"), QStringList{"2024-02-01"});
    EXPECT_EQ(fechas("CondicionCorporal"), QStringList{"2024-04-01"});
    EXPECT_EQ(ids("SELECT IDCamada FROM Camada ORDER BY IDCamada"), QStringList({"400", "600"}));
    EXPECT_EQ(ids("SELECT IDCamada FROM CamadaCria"), QStringList{"400"});
    EXPECT_EQ(ids("SELECT IDCamada FROM DesteteCamada"), QStringList{"400"});
    EXPECT_EQ(ids("SELECT count(*) FROM MuerteCamada"), QStringList{"0"});
    EXPECT_EQ(ids("SELECT IDCamada FROM RazaCamada"), QStringList{"400"});
    EXPECT_EQ(ids("SELECT IDAtete FROM Atetes"), QStringList{"3"}) << "the fostering of her earlier litter stays";
    EXPECT_EQ(ids("SELECT IDAtete FROM AteteCria"), QStringList{"3"});

    // One deletion record for every row that went, and none else.
    QStringList borradas = (antes - filas()).values();
    borradas.sort();
    EXPECT_EQ(registros(), borradas);
    EXPECT_EQ(borradas.size(), 24) << borradas.join("\n").toStdString();
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(EliminacionPartoTest, UnPartoAnteriorGuardaLosEventosDelSiguiente)
{
    ASSERT_TRUE(EliminacionParto::Eliminar({10, 1, QDate(2023, 2, 1), "400"}));
    for (const char* t : {"CaloresServicios", "Palpaciones", "ControlLechero", "Secado"})
        EXPECT_EQ(fechas(t), QStringList({"2024-01-15", "2024-03-01"})) << t << ": bounded by the next farrowing";
    EXPECT_EQ(ids("SELECT IDParto FROM Partos WHERE IDAnimal = 10 ORDER BY IDParto"), QStringList({"0", "2"}));
    EXPECT_EQ(ids("SELECT IDCamada FROM Camada ORDER BY IDCamada"), QStringList({"501", "502", "600"}));
    EXPECT_EQ(ids("SELECT IDAtete FROM Atetes ORDER BY IDAtete"), QStringList({"1", "2"}));
    EXPECT_EQ(ids("SELECT IDAnimal FROM Animales WHERE IDAnimal > 200 ORDER BY IDAnimal"),
              QStringList({"201", "202", "203", "204", "205"}))
        << "the piglet of 2023-02-01's litter was born another day";
}

TEST_F(EliminacionPartoTest, NadaCambiaSinPartoOAnteUnFallo)
{
    const QSet<QString> antes = filas();
    EXPECT_FALSE(EliminacionParto::Eliminar({10, 0, QDate(), ""})) << "the row every female carries";
    EXPECT_EQ(filas(), antes);

    // A farrowing row without a date keeps the dated steps out.
    ejecutar("UPDATE Partos SET Fecha = NULL WHERE IDAnimal = 10 AND IDParto = 2");
    ASSERT_TRUE(EliminacionParto::Eliminar({10, 2, QDate(), ""}));
    EXPECT_EQ(ids("SELECT IDAnimal FROM Animales WHERE IDAnimal > 200 ORDER BY IDAnimal"), QStringList({"203", "204", "205"}))
        << "the recorded offspring go, no piglet of a day";
    EXPECT_EQ(fechas("CaloresServicios").size(), 4);
    EXPECT_EQ(ids("SELECT IDCamada FROM Camada ORDER BY IDCamada"), QStringList({"400", "600"}));

    // A deletion the farm file refuses halfway: whatever the user answers, nothing changes.
    ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (10, 3, '2025-01-01 00:00:00')");
    ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto) VALUES (700, 10, 3)");
    ejecutar("CREATE TRIGGER rechazo BEFORE DELETE ON Camada BEGIN SELECT RAISE(ABORT, 'no'); END");
    for (int respuesta : {dialogs::vbAbort, dialogs::vbIgnore}) {
        const QSet<QString> previas = filas();
        const QStringList registrosPrevios = registros();
        Guion::responder(respuesta);
        EXPECT_FALSE(EliminacionParto::Eliminar({10, 3, QDate(2025, 1, 1), "700"})) << respuesta;
        EXPECT_EQ(filas(), previas) << respuesta;
        EXPECT_EQ(registros(), registrosPrevios) << respuesta;
    }
}

} // namespace
