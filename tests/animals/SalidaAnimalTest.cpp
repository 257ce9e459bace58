// The exit record: loading an animal's exit, one exit row per animal, the stays and the animal
// written with it as one action; and what the farm file says against an exit or a re-entry.
#include "FincaSalidas.h"
#include "FotoFinca.h"

#include "animals/CSalidaAnimal.h"
#include "animals/RevisionMovimiento.h"
#include "data/ConexionFinca.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

using dialogs::Guion;

namespace {

class SalidaAnimalTest : public FincaSalidas {};

TEST_F(SalidaAnimalTest, InitLeeLaFilaDeSalidaOElRegistroDelAnimal)
{
    const int conFila = animal("Luna");
    ejecutar("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (4, 'Frigorífico')");
    ejecutar("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida, IDDiagnostico, Destino, GuiaMovilizacion, "
             "ActaDefuncion, Observaciones, Peso, Valor) VALUES (?, '2024-03-05 00:00:00', 1, NULL, NULL, 'G-1', '', 'x', 98.5, 300)",
             {conFila});
    CSalidaAnimal a;
    a.Init(conFila);
    EXPECT_EQ(a.Fecha, "05/03/2024");
    EXPECT_EQ(a.IDMotivoSalida, 1);
    EXPECT_EQ(a.MotivoSalida(), "Venta");
    EXPECT_EQ(a.IDDiagnostico, -1) << "a missing cause loads as -1";
    EXPECT_EQ(a.Destino, -1);
    EXPECT_EQ(a.GuiaMovilizacion, "G-1");
    EXPECT_DOUBLE_EQ(a.Peso, 98.5);
    EXPECT_DOUBLE_EQ(a.Valor, 300);
    EXPECT_EQ(a.GuidAnimalSalida.size(), 38);

    // No exit row: the exit date and motive on the animal's record.
    const int sinFila = animal("Bruma");
    ejecutar("UPDATE Animales SET Fechadesalida = '2024-02-01 00:00:00', MotivoSalida = 3 WHERE IDAnimal = ?", {sinFila});
    CSalidaAnimal b;
    b.Init(sinFila);
    EXPECT_EQ(b.Fecha, "01/02/2024");
    EXPECT_EQ(b.IDAnimal, sinFila);
    EXPECT_EQ(b.IDMotivoSalida, 3);

    // Neither: no date.
    CSalidaAnimal c;
    c.Init(animal("Coral"));
    EXPECT_EQ(c.Fecha, "");
}

TEST_F(SalidaAnimalTest, LosNombresSeBuscanSinDistinguirMayusculas)
{
    ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (31, 'Neumonía')");
    ejecutar("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (7, 'Feria')");
    CSalidaAnimal s;
    s.setMotivoSalida("muerte");
    EXPECT_EQ(s.IDMotivoSalida, 2);
    s.setDiagnostico("NEUMONía");
    EXPECT_EQ(s.IDDiagnostico, 31);
    s.setDestinoDescripcion("feria");
    EXPECT_EQ(s.Destino, 7);
    EXPECT_EQ(s.DestinoDescripcion(), "Feria");
    s.setMotivoSalida("Sacrificio");
    EXPECT_EQ(s.IDMotivoSalida, 0);
    EXPECT_EQ(s.MotivoSalida(), "");
    EXPECT_EQ(s.BuscarMotivoSalida("robo"), 3);
    EXPECT_EQ(s.BuscarMotivoSalida("nada"), 0);
}

// One exit row per animal: the first save adds it with its defaults, a later one rewrites every
// stored column in place.
TEST_F(SalidaAnimalTest, GuardarMantieneUnaFilaPorAnimal)
{
    const int id = animal("Luna");
    CSalidaAnimal s;
    s.IDAnimal = id;
    s.Fecha = "05/03/2024";
    s.IDMotivoSalida = 1;
    s.Observaciones = "Vendida a Don José's";
    s.ActaDefuncion = "A'1";
    s.Peso = 110;
    s.Valor = 450;
    ASSERT_TRUE(s.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ?", {id}), 1);
    EXPECT_EQ(uno("SELECT Observaciones || '|' || ActaDefuncion || '|' || Fecha || '|' || Peso || '|' || Valor || '|' || "
                  "length(GuidAnimalSalida) FROM SalidaAnimales WHERE IDAnimal = ?",
                  {id})
                  .toString(),
              "Vendida a Don José's|A'1|2024-03-05 00:00:00|110.0|450.0|38");

    CSalidaAnimal otra;
    otra.IDAnimal = id;
    otra.Fecha = "06/03/2024";
    otra.IDMotivoSalida = 3;
    ASSERT_TRUE(otra.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ?", {id}), 1);
    EXPECT_EQ(uno("SELECT Fecha || '|' || IDMotivoSalida || '|' || Observaciones || '|' || Peso || '|' || Valor "
                  "FROM SalidaAnimales WHERE IDAnimal = ?",
                  {id})
                  .toString(),
              "2024-03-06 00:00:00|3||0.0|0.0")
        << "weight and value not set are stored as 0";
}

// Exits recorded by the mass grid add rows: the record reads and rewrites the latest one only,
// so two exits never become two copies of one.
TEST_F(SalidaAnimalTest, ConVariasSalidasUsaLaUltima)
{
    const int id = animal("Luna");
    ejecutar("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (?, '2023-05-01 00:00:00', 1), "
             "(?, '2024-02-01 00:00:00', 3)",
             {id, id});
    CSalidaAnimal s;
    s.Init(id);
    EXPECT_EQ(s.Fecha, "01/02/2024");
    EXPECT_EQ(s.IDMotivoSalida, 3);
    s.Fecha = "03/02/2024";
    s.IDMotivoSalida = 6;
    ASSERT_TRUE(s.Guardar());
    EXPECT_EQ(uno("SELECT group_concat(Fecha || '/' || IDMotivoSalida, '|') FROM (SELECT * FROM SalidaAnimales "
                  "WHERE IDAnimal = ? ORDER BY Fecha)",
                  {id})
                  .toString(),
              "2023-05-01 00:00:00/1|2024-02-03 00:00:00/6");
}

TEST_F(SalidaAnimalTest, GuardarSalidaPastoreoCierraCadaEstanciaAbiertaYMarcaAlAnimal)
{
    const int id = animal("Luna", dia(2023, 1, 1), dia(2023, 1, 1));
    ejecutar("UPDATE Pastoreo SET FechaSalida = '2023-06-01 00:00:00' WHERE IDAnimal = ?", {id});
    estancia(id, 2, dia(2023, 6, 1));
    estancia(id, 1, dia(2023, 8, 1));
    const int otro = animal("Otra");
    CSalidaAnimal s;
    s.IDAnimal = id;
    s.Fecha = "10/03/2024";
    s.IDMotivoSalida = 2;
    ASSERT_TRUE(s.GuardarSalidaPastoreo());
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida = '2024-03-10 00:00:00'", {id}), 2);
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida = '2023-06-01 00:00:00'", {id}), 1)
        << "a stay already ended keeps its date";
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida IS NULL", {otro}), 1);
    EXPECT_EQ(uno("SELECT Presente || '|' || Fechadesalida || '|' || MotivoSalida FROM Animales WHERE IDAnimal = ?", {id})
                  .toString(),
              "0|2024-03-10 00:00:00|2");
    EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ? AND IDMotivoSalida = 2", {id}), 1);
}

// A write late in the action fails and the user leaves: the exit row and the ended stays go too.
TEST_F(SalidaAnimalTest, UnaSalidaAbandonadaDejaLaFincaComoEstaba)
{
    for (const char* tabla : {"SalidaAnimales", "Pastoreo", "Animales"}) {
        ConexionFinca::cerrar();
        SetUp();
        const int id = animal("Luna");
        sabotear(QStringLiteral("UPDATE"), tabla);
        const auto antes = fotoFinca(*conexion());
        Guion::responder(dialogs::vbAbort);
        CSalidaAnimal s;
        s.IDAnimal = id;
        s.Fecha = "10/03/2024";
        s.IDMotivoSalida = 1;
        EXPECT_FALSE(s.GuardarSalidaPastoreo()) << tabla;
        EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "") << tabla;
        EXPECT_EQ(Guion::pendientes(), 0) << tabla << ": the failure was reported once";
    }
}

// A failure passed over leaves the exit unfinished: the save says so.
TEST_F(SalidaAnimalTest, UnFalloIgnoradoNoEsUnaSalidaGuardada)
{
    const int id = animal("Luna");
    sabotear(QStringLiteral("UPDATE"), QStringLiteral("Pastoreo"));
    Guion::responder(dialogs::vbIgnore);
    CSalidaAnimal s;
    s.IDAnimal = id;
    s.Fecha = "10/03/2024";
    s.IDMotivoSalida = 1;
    EXPECT_FALSE(s.GuardarSalidaPastoreo());
}

struct CasoRevision {
    const char* nombre;
    const char* preparar;  // run with the animal's id bound to every ?
    QDate dia;
    const char* razon;     // empty: allowed
};

TEST_F(SalidaAnimalTest, LoQueImpideUnaSalida)
{
    // Born 1 Jan 2023, entered 1 Mar 2023.
    const CasoRevision casos[] = {
        {"the day of its last record", "INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, '2024-05-10 00:00:00', 80)",
         QDate(2024, 5, 10), ""},
        {"before birth", "", QDate(2022, 12, 31), "La fecha de salida es anterior al nacimiento del animal Luna."},
        {"before entry", "", QDate(2023, 2, 28), "La fecha de salida es anterior a la de ingreso del animal Luna."},
        {"before a weighing", "INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, '2024-05-10 00:00:00', 80)",
         QDate(2024, 5, 9), "La fecha de salida es anterior al último evento del animal Luna (10/05/2024)."},
        {"before a service", "INSERT INTO CaloresServicios (IDAnimal, Fecha, IDToro) VALUES (?, '2024-04-02 00:00:00', 0)",
         QDate(2024, 4, 1), "La fecha de salida es anterior al último evento del animal Luna (02/04/2024)."},
        {"before a service she gave as sire",
         "INSERT INTO CaloresServicios (IDAnimal, Fecha, IDToro) VALUES (99, '2024-04-02 00:00:00', ?)", QDate(2024, 4, 1),
         "La fecha de salida es anterior al último evento del animal Luna (02/04/2024)."},
        {"before a farrowing", "INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, 1, '2024-04-20 00:00:00')",
         QDate(2024, 4, 1), "La fecha de salida es anterior al último evento del animal Luna (20/04/2024)."},
        {"before the start of a stay", "INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (2, ?, '2024-01-15 00:00:00')",
         QDate(2024, 1, 14), "La fecha de salida es anterior al último evento del animal Luna (15/01/2024)."},
        {"already gone", "UPDATE Animales SET Presente = 0 WHERE IDAnimal = ?", QDate(2024, 5, 1),
         "El animal Luna ya salió de la finca."},
    };
    for (const CasoRevision& c : casos) {
        ConexionFinca::cerrar();
        SetUp();
        const int id = animal("Luna", dia(2023, 1, 1), dia(2023, 3, 1));
        if (*c.preparar)
            ejecutar(QString::fromUtf8(c.preparar), {id});
        EXPECT_EQ(RevisionMovimiento::Salida(id, c.dia), QString::fromUtf8(c.razon)) << c.nombre;
    }
    EXPECT_EQ(RevisionMovimiento::Salida(123456, dia(2024, 1, 1)), "No hay un animal seleccionado.");
}

TEST_F(SalidaAnimalTest, LoQueImpideUnReingreso)
{
    const int fuera = animalFuera("Bruma", dia(2024, 3, 10));
    EXPECT_EQ(RevisionMovimiento::Reingreso(fuera, dia(2024, 3, 10)), "") << "on the day it left";
    EXPECT_EQ(RevisionMovimiento::Reingreso(fuera, dia(2024, 3, 9)),
              "La fecha de reingreso es anterior a la salida del animal Bruma (10/03/2024).");
    EXPECT_EQ(RevisionMovimiento::Reingreso(animal("Luna"), dia(2024, 3, 9)), QString::fromUtf8("El animal Luna ya está presente en la finca."));
}

} // namespace
