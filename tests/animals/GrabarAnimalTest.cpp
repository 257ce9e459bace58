// Saving an animal without its window.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"
#include "animals/EstadoVentanaAnimal.h"
#include "data/basDatosRaza.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

namespace {

class GrabarAnimalTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, TipoInstalacion) VALUES (1, 'Granja', 1)");
        gMicrochipModificado = false;
        gRegistroGrabado = false;
    }
    Variant uno(const QString& sql, const db::Parametros& p = {}) { return conexion()->valorEscalar(sql, p); }
};

TEST_F(GrabarAnimalTest, AnimalNuevoConTodosSusRegistros)
{
    CAnimal a;
    a.NombreAnimal = "Luna";
    a.NombreFamiliar = "OR-1";
    a.Sexo = true;
    a.idMotivoIngreso = 2;
    a.setFechaNacimiento(Fecha::crear(2023, 5, 1));
    a.setFechaIngresoGranja(Fecha::crear(2023, 6, 1));
    a.setFechaEntrada(Fecha::crear(2023, 6, 1));
    a.IDRaza[0] = 3;
    a.Num[0] = 1;
    a.Den[0] = 1;
    ASSERT_TRUE(a.GrabarAnimal());
    EXPECT_EQ(a.IDAnimal, 1) << "the first animal of an empty table is number 1";
    EXPECT_EQ(uno("SELECT Nombre || '|' || Sexo || '|' || Nacimiento || '|' || Presente FROM Animales WHERE IDAnimal = 1").toString(),
              "Luna|-1|2023-05-01 00:00:00|-1");
    EXPECT_EQ(uno("SELECT count(*) || '|' || Fecha || '|' || IDMotivoEntrada FROM EntradaAnimales WHERE IDAnimal = 1").toString(),
              "1|2023-06-01 00:00:00|2");
    EXPECT_EQ(uno("SELECT Nombre || '|' || Orejera FROM Identificacion WHERE IDAnimal = 1").toString(), "Luna|OR-1");
    EXPECT_EQ(uno("SELECT IDPotrero || '|' || FechaEntrada FROM Pastoreo WHERE IDAnimal = 1").toString(),
              "1|2023-06-01 00:00:00");
    EXPECT_EQ(uno("SELECT count(*) FROM Partos WHERE IDAnimal = 1 AND IDParto = 0 AND Fecha IS NULL").toLong(), 1);
    EXPECT_EQ(uno("SELECT IDRaza1 || '|' || Num1 || '|' || Den1 FROM RazaAnimales WHERE IDAnimal = 1").toString(), "3|1.0|1.0");
    EXPECT_TRUE(gRegistroGrabado);
    EXPECT_EQ(gTipoMovimiento, 1);

    CAnimal b;
    b.NombreAnimal = "Sol";
    ASSERT_TRUE(b.GrabarAnimal());
    EXPECT_EQ(b.IDAnimal, 1001);
    EXPECT_EQ(b.NombreFamiliar, "Sol") << "an empty ear tag takes the name in the object";
    EXPECT_TRUE(uno("SELECT Orejera FROM Identificacion WHERE IDAnimal = 1001").toString().isEmpty());
    EXPECT_EQ(uno("SELECT count(*) FROM Partos WHERE IDAnimal = 1001").toLong(), 0) << "a male gets no parity rows";
    EXPECT_EQ(uno("SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = 1001").toLong(), 0) << "no entry motive, no entry";
    EXPECT_EQ(uno("SELECT Puntaje FROM Animales WHERE IDAnimal = 1001").toString(), "0");
}

TEST_F(GrabarAnimalTest, NombreExistenteActualizaEseAnimal)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (5000, 'Luna', -1)");
    CAnimal a;
    a.NombreAnimal = "Luna";
    a.Color = "Negro";
    ASSERT_TRUE(a.GrabarAnimal());
    EXPECT_EQ(a.IDAnimal, 5000);
    EXPECT_EQ(uno("SELECT count(*) FROM Animales").toLong(), 1);
    EXPECT_EQ(uno("SELECT Color FROM Animales WHERE IDAnimal = 5000").toString(), "Negro");
}

TEST_F(GrabarAnimalTest, NoNuevoSinFilaFalla)
{
    CAnimal a;
    a.IDAnimal = 77;
    a.EsNuevoAnimal = false;
    a.NombreAnimal = "Fantasma";
    dialogs::Guion::alInesperado([](const dialogs::Pregunta&) {});
    // The update finds no row; the identification of a missing animal is stored all the same
    // only when its number is known, so the save asks nothing but creates no animal.
    EXPECT_FALSE(a.GrabarAnimal()) << "the stored row could not be read";
    EXPECT_EQ(uno("SELECT count(*) FROM Animales").toLong(), 0);
    dialogs::Guion::alInesperado([](const dialogs::Pregunta& p) { ADD_FAILURE() << p.texto.toStdString(); });
}

TEST_F(GrabarAnimalTest, SalidaYReingreso)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente, MotivoSalida) VALUES (10, 'Vaca', -1, 0)");
    CAnimal b;
    auto a = b.BuscarAnimal(10, false);
    a->IDMotivoSalida = 3;
    ASSERT_TRUE(a->GrabarAnimal());
    EXPECT_EQ(uno("SELECT MotivoSalida || '|' || Presente || '|' || coalesce(Fechadesalida, '-') FROM Animales WHERE IDAnimal = 10")
                  .toString(),
              "3|0|-");
    EXPECT_TRUE(gRegistroGrabado);

    conexion()->ejecutar("UPDATE Animales SET Fechadesalida = '2024-02-01 00:00:00' WHERE IDAnimal = 10");
    auto c = b.BuscarAnimal(10, false);
    c->IDMotivoSalida = 0;
    ASSERT_TRUE(c->GrabarAnimal());
    EXPECT_TRUE(c->sFechaSalidaGranja.isEmpty());
    EXPECT_EQ(uno("SELECT coalesce(MotivoSalida, 0) || '|' || Presente || '|' || coalesce(Fechadesalida, '-') FROM Animales "
                  "WHERE IDAnimal = 10")
                  .toString(),
              "0|-1|-");
}

TEST_F(GrabarAnimalTest, PartoDadoPadresYEmbrion)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1, 'Padre'), (2, 'Madre')");
    conexion()->ejecutar("UPDATE Animales SET Familia = 'F-M' WHERE IDAnimal = 2");
    CAnimal a;
    a.NombreAnimal = "Hija";
    a.Sexo = true;
    a.IDPadre = 1;
    a.IDMadre = 2;
    a.NumeroAsociacionPadre = "AS-P";
    a.NumeroAsociacionMadre = "AS-M";
    a.Familia = "Propia";
    a.NumeroParto = "3";
    a.setFechaParto(Fecha::crear(2020, 3, 12));
    a.EsEmbrion = true;
    a.IdMadreReceptora = 2;
    a.EdadEmbrion = "7";
    gMicrochipModificado = true;
    a.Microchip = "CHIP";
    ASSERT_TRUE(a.GrabarAnimal());
    const QString id = QString::number(a.IDAnimal);
    EXPECT_EQ(uno("SELECT IDParto || '|' || Fecha FROM Partos WHERE IDAnimal = ?", {a.IDAnimal}).toString(), "3|2020-03-12 00:00:00");
    EXPECT_EQ(uno("SELECT NumAsoc FROM Animales WHERE IDAnimal = 1").toString(), "AS-P");
    EXPECT_EQ(uno("SELECT NumAsoc FROM Animales WHERE IDAnimal = 2").toString(), "AS-M");
    EXPECT_EQ(uno("SELECT Familia FROM Animales WHERE IDAnimal = ?", {a.IDAnimal}).toString(), "F-M") << "the dam's family wins";
    EXPECT_EQ(uno("SELECT MadreReceptora || '|' || EdadEmbrion FROM Animales WHERE IDAnimal = ?", {a.IDAnimal}).toString(), "2|7");
    EXPECT_FALSE(uno("SELECT FechaAsignMicro FROM Animales WHERE IDAnimal = ?", {a.IDAnimal}).esNull());

    a.EsNuevoAnimal = false; // a caller saving again works on the stored animal
    a.Microchip.clear();
    a.EsEmbrion = false;
    a.IDPadre = 0;
    ASSERT_TRUE(a.GrabarAnimal());
    EXPECT_TRUE(uno("SELECT FechaAsignMicro FROM Animales WHERE IDAnimal = ?", {a.IDAnimal}).esNull());
    EXPECT_EQ(uno("SELECT MadreReceptora || '|' || EdadEmbrion || '|' || IDPadre FROM Animales WHERE IDAnimal = ?", {a.IDAnimal})
                  .toString(),
              "0|0|0");
    EXPECT_EQ(uno("SELECT NumAsoc FROM Animales WHERE IDAnimal = 1").toString(), "AS-P") << "sire 0 leaves sire rows alone";
}

TEST_F(GrabarAnimalTest, PajillaSinEstanciaYSentenciaPendiente)
{
    gSQLRazaPendiente.sql = "UPDATE Animales SET Comentarios = ? WHERE IDAnimal = ?";
    CAnimal a;
    a.NombreAnimal = "Toro";
    a.EsPajilla = true;
    gSQLRazaPendiente.valores = {"pendiente", 1};
    ASSERT_TRUE(a.GrabarAnimal());
    EXPECT_EQ(uno("SELECT count(*) FROM Pastoreo").toLong(), 0);
    EXPECT_TRUE(gSQLRazaPendiente.vacia());
    EXPECT_EQ(uno("SELECT Comentarios FROM Animales WHERE IDAnimal = 1").toString(), "pendiente")
        << "the pending statement runs after the save's own update";
}

TEST_F(GrabarAnimalTest, CambioDeMotivoDeIngresoDeUnAnimalGuardado)
{
    // Without an entry record one is written; with one, the newest takes the motive and date.
    for (const bool conEntrada : {false, true}) {
        conexion()->ejecutar("DELETE FROM Animales");
        conexion()->ejecutar("DELETE FROM EntradaAnimales");
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente, Motivodeingreso) VALUES (10, 'Vaca', -1, 1)");
        if (conEntrada)
            conexion()->ejecutar("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) "
                                 "VALUES (10, '2023-01-01 00:00:00', 1), (10, '2023-05-01 00:00:00', 5)");
        CAnimal b;
        auto a = b.BuscarAnimal(10, false);
        a->idMotivoIngreso = 2;
        a->setFechaIngresoGranja(Fecha::crear(2023, 6, 1));
        ASSERT_TRUE(a->GrabarAnimal()) << conEntrada;
        EXPECT_EQ(uno("SELECT group_concat(Fecha || '/' || IDMotivoEntrada, '|') FROM (SELECT * FROM EntradaAnimales "
                      "WHERE IDAnimal = 10 ORDER BY IDEntradaAnimales)")
                      .toString(),
                  conEntrada ? "2023-01-01 00:00:00/1|2023-06-01 00:00:00/2" : "2023-06-01 00:00:00/2")
            << conEntrada;
        EXPECT_EQ(uno("SELECT Motivodeingreso FROM Animales WHERE IDAnimal = 10").toLong(), 2);
    }
}

TEST_F(GrabarAnimalTest, SalidaMovidaYSalidaDeshecha)
{
    auto preparar = [&] {
        for (const char* tabla : {"Animales", "SalidaAnimales", "Pastoreo", "RegistroEliminado"})
            conexion()->ejecutar(QString("DELETE FROM ") + tabla);
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente, MotivoSalida, Fechadesalida) "
                             "VALUES (10, 'Vaca', 0, 3, '2024-02-01 00:00:00')");
        conexion()->ejecutar("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (10, '2024-02-01 00:00:00', 3)");
        conexion()->ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) "
                             "VALUES (1, 10, '2023-01-01 00:00:00', '2024-02-01 00:00:00')");
    };

    // Same motive, another date: the exit record, the stay it closed and the row move with it.
    preparar();
    CAnimal b;
    auto movida = b.BuscarAnimal(10, false);
    movida->IDMotivoSalida = 3;
    movida->setFechaSalidaGranja(Fecha::crear(2024, 2, 10));
    ASSERT_TRUE(movida->GrabarAnimal());
    EXPECT_EQ(uno("SELECT Fecha FROM SalidaAnimales WHERE IDAnimal = 10").toString(), "2024-02-10 00:00:00");
    EXPECT_EQ(uno("SELECT FechaSalida FROM Pastoreo WHERE IDAnimal = 10").toString(), "2024-02-10 00:00:00");
    EXPECT_EQ(uno("SELECT Fechadesalida || '|' || MotivoSalida || '|' || Presente FROM Animales WHERE IDAnimal = 10").toString(),
              "2024-02-10 00:00:00|3|0");

    // Exit motive 0: the exit record goes (announced first), the stay opens, the animal is back.
    preparar();
    const QString guid = uno("SELECT GuidAnimalSalida FROM SalidaAnimales").toString();
    auto deshecha = b.BuscarAnimal(10, false);
    deshecha->IDMotivoSalida = 0;
    ASSERT_TRUE(deshecha->GrabarAnimal());
    EXPECT_TRUE(deshecha->sFechaSalidaGranja.isEmpty());
    EXPECT_EQ(uno("SELECT count(*) FROM SalidaAnimales").toLong(), 0);
    EXPECT_EQ(uno("SELECT NombreTabla || '|' || GuidRegistro FROM RegistroEliminado").toString(), "SalidaAnimales|" + guid);
    EXPECT_TRUE(uno("SELECT FechaSalida FROM Pastoreo WHERE IDAnimal = 10").esNull());
    EXPECT_EQ(uno("SELECT coalesce(Fechadesalida, '-') || '|' || MotivoSalida || '|' || Presente FROM Animales "
                  "WHERE IDAnimal = 10")
                  .toString(),
              "-|0|-1");
}

TEST_F(GrabarAnimalTest, NumeroDePartoSinFechaDeUnaHembraSinCambios)
{
    struct Caso {
        const char* nombre;
        bool yaTieneParto2;
        const char* comentarioGuardado;  // differs from the object's empty text: a change
        const char* partos;
    };
    const Caso casos[] = {
        {"unchanged", false, nullptr, "0/-|2/-"},
        {"parity already stored", true, nullptr, "0/-|2/2022-01-01 00:00:00"},
        {"changed", false, "otro", "0/-"},
    };
    for (const Caso& c : casos) {
        conexion()->ejecutar("DELETE FROM Animales");
        conexion()->ejecutar("DELETE FROM Partos");
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente, Nacimiento, Comentarios) "
                             "VALUES (10, 'Cerda', -1, 0, '2021-01-01 00:00:00', ?)",
                             {c.comentarioGuardado ? Variant(QString(c.comentarioGuardado)) : Variant::null()});
        if (c.yaTieneParto2)
            conexion()->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (10, 2, '2022-01-01 00:00:00')");
        CAnimal b;
        auto a = b.BuscarAnimal(10, false);
        a->Comentarios.clear();
        a->NumeroParto = "2";
        ASSERT_TRUE(a->GrabarAnimal()) << c.nombre;
        EXPECT_EQ(uno("SELECT group_concat(IDParto || '/' || coalesce(Fecha, '-'), '|') FROM (SELECT * FROM Partos "
                      "WHERE IDAnimal = 10 ORDER BY IDParto)")
                      .toString(),
                  c.partos)
            << c.nombre;
    }
}

} // namespace
