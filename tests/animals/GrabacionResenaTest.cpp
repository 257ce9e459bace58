// Saving an animal's review without its window: a new animal with every record it gets, a
// stored one updated, its exit removed, moved or handed to the exit window, its number moved,
// a female's parity rows, a semen record; the first stay, the identification row and the
// birthplaces that the save relies on.
#include "FichaAnimalPrueba.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/GrabacionResena.h"
#include "animals/IdentificacionResena.h"
#include "animals/LocalizacionInicial.h"
#include "animals/LugaresNacimiento.h"
#include "animals/ReglasResena.h"
#include "data/AccionUsuario.h"
#include "data/basDatosRaza.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

namespace {

using dialogs::Guion;

class GrabacionResenaTest : public FichaAnimalPrueba {
protected:
    // The review of a stored animal as its window shows it after loading.
    DatosResena comoGuardada(int32_t id)
    {
        const db::Resultado r = conexion()->consultar(
            "SELECT Nombre, Sexo, Nacimiento, FechaIngresoGranja, IngresoSistema, Motivodeingreso, Fechadesalida, MotivoSalida, "
            "Presente, Familia, Puntaje, Color, Comentarios, IDPadre, IDMadre, EsPajilla, Rep FROM Animales WHERE IDAnimal = ?",
            {id});
        const auto& f = r.filas.at(0);
        auto dia = [](const Variant& v) { return v.sinValor() ? QDate() : v.toDate().date(); };
        DatosResena d;
        d.indiceSelector = 1;
        d.idSeleccionado = id;
        d.numero = QString::number(id);
        d.nombre = f[0].toString();
        d.sexo = f[1].toBool() ? 2 : 1;
        d.nacimiento = dia(f[2]);
        d.ingresoGranja = dia(f[3]);
        d.ingresoSistema = dia(f[4]);
        d.motivoIngreso = f[5].sinValor() ? 1 : f[5].toInt32();
        d.textoMotivoIngreso = "Compra";
        d.fechaSalida = ReglasResena::TextoFecha(dia(f[6]));
        d.fechaSalidaOriginal = f[6].sinValor() ? Variant::null() : Variant(f[6].toDate());
        if (!f[7].sinValor()) {
            d.indiceMotivoSalida = f[7].toInt32();
            d.motivoSalida = f[7].toInt32();
            d.textoMotivoSalida = f[7].toInt32() == 1 ? "Venta" : "Muerte";
        }
        d.presente = f[8].toBool();
        d.familia = f[9].toString();
        d.puntaje = f[10].toString();
        d.color = f[11].toString();
        d.comentarios = f[12].toString();
        if (!f[13].sinValor())
            d.padre = f[13].toInt32();
        if (!f[14].sinValor())
            d.madre = f[14].toInt32();
        d.pajilla = !f[15].sinValor() && f[15].toBool();
        d.reproductor = !f[16].sinValor() && f[16].toBool();
        d.raza = "100% LW";
        d.numeroParto = "0";
        return d;
    }
    // A new female born on the farm.
    DatosResena nueva()
    {
        DatosResena d;
        d.indiceSelector = 0;
        d.animalNuevo = true;
        d.numero = "1040";
        d.nombre = "Nube";
        d.sexo = 2;
        d.raza = "100% LW";
        d.nacimiento = QDate(2024, 1, 5);
        d.ingresoGranja = QDate(2024, 1, 5);
        d.ingresoSistema = QDate(2024, 1, 6);
        d.motivoIngreso = 1;
        d.textoMotivoIngreso = "Nacimiento";
        d.familia = "F-nueva";
        return d;
    }
    // Runs the save in its user action, as the window does.
    ResultadoResena grabar(DatosResena& d)
    {
        AccionUsuario accion;
        GrabacionResena g(d);
        EXPECT_TRUE(d.pajilla ? g.GrabarPajilla() : g.GrabarAnimal());
        accion.confirmar();
        return g.resultado();
    }
    QString fila(const QString& columnas, const QString& tabla, int id)
    {
        return uno("SELECT " + columnas + " FROM " + tabla + " WHERE IDAnimal = ?", {id}).toString();
    }
};

TEST_F(GrabacionResenaTest, AnimalNuevoNacidoEnLaFinca)
{
    conexion()->ejecutarScript("UPDATE DatosFinca SET Valor = 'Ana Ruiz' WHERE Control = 'txtNomProp0';"
                               "UPDATE DatosFinca SET Valor = 'La Loma' WHERE Control = 'txtNomFinca';"
                               "UPDATE DatosFinca SET Valor = 'colombia (co)' WHERE Control = 'cboPais';"
                               "UPDATE DatosFinca SET Valor = 'Antioquia' WHERE Control = 'cboDepto';"
                               "UPDATE DatosFinca SET Valor = 'Ninguno' WHERE Control = 'cboMpio';");
    DatosResena d = nueva();
    const ResultadoResena r = grabar(d);
    EXPECT_TRUE(r.terminada);
    EXPECT_EQ(fila("Nombre || '|' || Sexo || '|' || Presente || '|' || Nacimiento || '|' || IngresoSistema || '|' || "
                   "FechaIngresoGranja || '|' || Motivodeingreso || '|' || EsPajilla || '|' || Puntaje",
                   "Animales", 1040),
              "Nube|-1|-1|2024-01-05 00:00:00|2024-01-06 00:00:00|2024-01-05 00:00:00|1|0|0.0");
    // The breeder defaults of the farm record, the places matched by their list text.
    EXPECT_EQ(fila("Criador || '|' || coalesce(TecnicoRegistrador, 'nulo') || '|' || FincaNacimiento || '|' || "
                   "IDPaisNacimiento || '|' || IDDepartamentoNacimiento || '|' || IDMunicipioNacimiento",
                   "Animales", 1040),
              "Ana Ruiz|nulo|La Loma|1|5|0");
    ASSERT_TRUE(r.criador.has_value());
    EXPECT_EQ(r.criador->criador, "Ana Ruiz");
    EXPECT_EQ(r.criador->pais, 1);
    EXPECT_EQ(fila("Familia", "Animales", 1040), "F-nueva") << "the system-entry date differs from the insert: changed";
    EXPECT_EQ(fila("count(*) || '|' || IDParto || '|' || coalesce(Fecha, 'sin fecha')", "Partos", 1040), "1|0|sin fecha");
    EXPECT_EQ(r.partos, std::vector<int32_t>{0});
    EXPECT_EQ(fila("count(*) || '|' || IDPotrero || '|' || FechaEntrada || '|' || coalesce(FechaSalida, 'abierta')", "Pastoreo", 1040),
              "1|1|2024-01-05 00:00:00|abierta");
    EXPECT_EQ(fila("count(*) || '|' || Fecha || '|' || IDMotivoEntrada", "EntradaAnimales", 1040), "1|2024-01-05 00:00:00|1");
    EXPECT_TRUE(mensajes().isEmpty()) << "the window shows the success message after the action is kept";
}

TEST_F(GrabacionResenaTest, NuevoConFichaDeFincaVaciaYSinPresencia)
{
    DatosResena d = nueva();
    d.presente = false;
    d.nombre = "   ";
    grabar(d);
    EXPECT_EQ(fila("Nombre || '|' || coalesce(Criador, 'nulo') || '|' || IDPaisNacimiento || IDDepartamentoNacimiento || "
                   "IDMunicipioNacimiento",
                   "Animales", 1040),
              "1040|nulo|000")
        << "a blank name stores the number; an empty farm record leaves the place lists on their placeholders";
    EXPECT_EQ(cuenta("SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = 1040"), 0) << "not present: no entry record";
}

TEST_F(GrabacionResenaTest, LaFamiliaSoloCambiaConElAnimal)
{
    conexion()->ejecutarScript("UPDATE Animales SET Familia = 'De Bruma' WHERE IDAnimal = 30;"
                               "UPDATE Animales SET IDMadre = 30, Familia = 'Propia', Puntaje = '7' WHERE IDAnimal = 10;"
                               "UPDATE Animales SET Modificado = '2000-01-01 00:00:00' WHERE IDAnimal = 10;");
    DatosResena d = comoGuardada(10);
    grabar(d);
    EXPECT_EQ(fila("Familia", "Animales", 10), "Propia") << "unchanged: the family is not written";
    EXPECT_NE(fila("Modificado", "Animales", 10), "2000-01-01 00:00:00") << "the update runs all the same";
    EXPECT_EQ(fila("count(*)", "EntradaAnimales", 10), "1") << "nothing that counts for the entry changed";

    d = comoGuardada(10);
    d.puntaje = "8";
    grabar(d);
    EXPECT_EQ(fila("Familia || '|' || Puntaje", "Animales", 10), "De Bruma|8.0") << "changed: the dam's family wins";
    d.puntaje = "ocho";
    d.color = "Pinto";
    grabar(d);
    EXPECT_EQ(fila("Puntaje || '|' || Color", "Animales", 10), "8.0|Pinto") << "a score that is no number stays as stored";
}

TEST_F(GrabacionResenaTest, NacimientoCorregidoReescribeLasEntradas)
{
    conexion()->ejecutar("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES (10, '2023-01-01 00:00:00', 5)");
    DatosResena d = comoGuardada(10);
    d.nacimiento = QDate(2022, 1, 12);
    d.ingresoGranja = QDate(2022, 2, 20);
    d.motivoIngreso = 4;
    grabar(d);
    EXPECT_EQ(uno("SELECT group_concat(Fecha || '/' || IDMotivoEntrada, ' ') FROM EntradaAnimales WHERE IDAnimal = 10").toString(),
              "2022-02-20 00:00:00/4 2022-02-20 00:00:00/4")
        << "every entry row takes the motive and the farm entry date";
    EXPECT_EQ(uno("SELECT FechaEntrada FROM Pastoreo WHERE IDAnimal = 10").toString(), "2022-02-20 00:00:00")
        << "the first stay follows the farm entry date";
}

TEST_F(GrabacionResenaTest, SalidaQuitadaMovidaYReconciliada)
{
    // Emptied, with the blank motive: the exit goes after its deletion record, the stay opens.
    DatosResena d = comoGuardada(30);
    d.fechaSalida.clear();
    d.indiceMotivoSalida = 0;
    d.motivoSalida = 0;
    ResultadoResena r = grabar(d);
    EXPECT_TRUE(r.terminada);
    EXPECT_TRUE(r.fechaSalidaOriginal.sinValor());
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 30"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'SalidaAnimales'"), 1);
    EXPECT_EQ(fila("coalesce(FechaSalida, 'abierta')", "Pastoreo", 30), "abierta");
    EXPECT_EQ(fila("Presente || '|' || coalesce(Fechadesalida, 'sin salida')", "Animales", 30), "-1|sin salida");

    // Moved with the same motive: the exit row, the closed stay and the animal move together.
    conexion()->ejecutarScript("UPDATE Animales SET Presente = 0, Fechadesalida = '2023-06-30 00:00:00', MotivoSalida = 1 "
                               "WHERE IDAnimal = 30;"
                               "INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (30, '2023-06-30 00:00:00', 1);"
                               "UPDATE Pastoreo SET FechaSalida = '2023-06-30 00:00:00' WHERE IDAnimal = 30;");
    d = comoGuardada(30);
    d.fechaSalida = ReglasResena::TextoFecha(QDate(2023, 7, 15));
    r = grabar(d);
    EXPECT_TRUE(r.terminada);
    EXPECT_EQ(fila("Fecha", "SalidaAnimales", 30), "2023-07-15 00:00:00");
    EXPECT_EQ(fila("FechaSalida", "Pastoreo", 30), "2023-07-15 00:00:00");
    EXPECT_EQ(fila("Presente || '|' || Fechadesalida || '|' || MotivoSalida", "Animales", 30), "0|2023-07-15 00:00:00|1");
    EXPECT_EQ(r.fechaSalidaOriginal.toDate(), Fecha::crear(2023, 7, 15)) << "the exit is found on its new day from now on";

    // Saved again before a reload: the exit row follows again, it does not stay behind.
    d.fechaSalidaOriginal = r.fechaSalidaOriginal;
    d.fechaSalida = ReglasResena::TextoFecha(QDate(2023, 7, 20));
    grabar(d);
    EXPECT_EQ(fila("Fecha", "SalidaAnimales", 30), "2023-07-20 00:00:00");
    EXPECT_EQ(fila("FechaSalida", "Pastoreo", 30), "2023-07-20 00:00:00");
    EXPECT_EQ(fila("Fechadesalida", "Animales", 30), "2023-07-20 00:00:00");
}

TEST_F(GrabacionResenaTest, MotivoDeSalidaCambiadoSeEntregaSinActualizar)
{
    DatosResena d = comoGuardada(30);
    d.indiceMotivoSalida = 2;
    d.motivoSalida = 2;
    d.textoMotivoSalida = "Muerte";
    d.color = "Negro";
    const ResultadoResena r = grabar(d);
    EXPECT_TRUE(r.entregada);
    EXPECT_FALSE(r.terminada);
    EXPECT_FALSE(r.salida.has_value()) << "the animal had an exit: the exit window is not opened";
    EXPECT_EQ(mensajes(), QStringList{"Modificación realizada"});
    EXPECT_EQ(Guion::preguntas().front().titulo, "Hatoris");
    EXPECT_EQ(fila("MotivoSalida || '|' || Presente || '|' || coalesce(Color, 'sin color')", "Animales", 30), "2|0|sin color")
        << "the motive is stored at once; the review update does not run";
    EXPECT_TRUE(gRegistroGrabado);
    EXPECT_EQ(gTipoMovimiento, 1);
}

TEST_F(GrabacionResenaTest, SalidaNuevaParaLaVentanaDeSalidas)
{
    DatosResena d = comoGuardada(10);
    d.fechaSalida = ReglasResena::TextoFecha(QDate(2024, 5, 1));
    d.indiceMotivoSalida = 1;
    d.motivoSalida = 1;
    d.textoMotivoSalida = "Venta";
    const ResultadoResena r = grabar(d);
    ASSERT_TRUE(r.salida.has_value());
    EXPECT_EQ(r.salida->fecha, d.fechaSalida);
    EXPECT_EQ(r.salida->idAnimal, 10);
    EXPECT_EQ(r.salida->motivo, "Venta");
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = 10"), 0) << "the exit window records the exit";
    EXPECT_EQ(fila("Presente || '|' || coalesce(Fechadesalida, 'sin salida')", "Animales", 10), "-1|sin salida");
}

TEST_F(GrabacionResenaTest, PartosDeUnaHembra)
{
    // Arriving with four farrowings behind her: that one alone.
    DatosResena d = nueva();
    d.numeroParto = "4";
    d.fechaPartoVisible = true;
    d.fechaParto = QDate(2023, 11, 2);
    ResultadoResena r = grabar(d);
    EXPECT_EQ(uno("SELECT group_concat(IDParto || '/' || coalesce(Fecha, '-'), ' ') FROM Partos WHERE IDAnimal = 1040").toString(),
              "4/2023-11-02 00:00:00");
    EXPECT_EQ(r.partos, std::vector<int32_t>{4});

    // A stored female with parities: nothing inserted, neither her number nor the parity 0.
    d = comoGuardada(10);
    d.numeroParto = "5";
    d.fechaPartoVisible = true;
    r = grabar(d);
    d.numeroParto = "0";
    d.fechaPartoVisible = false;
    r = grabar(d);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 10"), 3);
    EXPECT_EQ(r.partos, (std::vector<int32_t>{0, 1, 2}));

    // A male gets none.
    d = comoGuardada(20);
    r = grabar(d);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 20"), 0);
    EXPECT_TRUE(r.partos.empty());
}

TEST_F(GrabacionResenaTest, RenumerarMueveElAnimalConTodoLoQueLoNombra)
{
    auto c = conexion();
    c->ejecutarScript("INSERT INTO Animales (IDAnimal, Nombre, Sexo, IDMadre, IDPadre) VALUES (11, 'Hija', -1, 10, 20);"
                      "INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria) VALUES (30, 1, '2021-01-01 00:00:00', 10);"
                      "INSERT INTO CaloresServicios (IDAnimal, Fecha, IDToro) VALUES (10, '2023-05-01 00:00:00', 20);"
                      "INSERT INTO Identificacion (IDAnimal, Nombre) VALUES (10, 'Luna');"
                      "INSERT INTO RegistroErrores (IDAnimal) VALUES (10);"
                      "UPDATE Partos SET Modificado = '2000-01-01 00:00:00';");
    const QString guid = uno("SELECT GuidAnimal FROM Animales WHERE IDAnimal = 10").toString();
    // A composition chosen in the breed dialog before the number was changed.
    gSQLRazaPendiente.sql = "UPDATE RazaAnimales SET IDRaza1 = 2 WHERE IDAnimal = ?";
    gSQLRazaPendiente.valores = {10};
    DatosResena d = comoGuardada(10);
    d.numero = "77";
    d.numeroModificado = true;
    const ResultadoResena r = grabar(d);
    EXPECT_TRUE(r.terminada);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDAnimal = 10"), 0) << "the animal keeps one row";
    EXPECT_EQ(uno("SELECT GuidAnimal FROM Animales WHERE IDAnimal = 77").toString(), guid);
    const struct {
        const char* sql;
        long esperado;
    } filas[] = {{"SELECT count(*) FROM Partos WHERE IDAnimal = 77", 3},
                 {"SELECT count(*) FROM Partos WHERE IDCria = 77", 1},
                 {"SELECT count(*) FROM Pastoreo WHERE IDAnimal = 77", 1},
                 {"SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = 77", 1},
                 {"SELECT count(*) FROM RazaAnimales WHERE IDAnimal = 77 AND IDRaza1 = 2", 1},
                 {"SELECT count(*) FROM RazaAnimales WHERE IDAnimal = 10", 0},
                 {"SELECT count(*) FROM CaloresServicios WHERE IDAnimal = 77 AND IDToro = 20", 1},
                 {"SELECT count(*) FROM Identificacion WHERE IDAnimal = 77", 1},
                 {"SELECT count(*) FROM Animales WHERE IDAnimal = 11 AND IDMadre = 77 AND IDPadre = 20", 1},
                 {"SELECT count(*) FROM Partos WHERE IDAnimal = 77 AND Modificado = '2000-01-01 00:00:00'", 0},
                 {"SELECT count(*) FROM RegistroErrores WHERE IDAnimal = 10", 1}};
    for (const auto& f : filas)
        EXPECT_EQ(cuenta(f.sql), f.esperado) << f.sql;
}

TEST_F(GrabacionResenaTest, RenumerarSobreOtroAnimalNoEscribeNada)
{
    const QString antes = uno("SELECT group_concat(IDAnimal || Nombre) FROM Animales").toString();
    DatosResena d = comoGuardada(10);
    d.numero = "20";
    d.numeroModificado = true;
    {
        AccionUsuario accion;
        GrabacionResena g(d);
        EXPECT_FALSE(g.GrabarAnimal()) << "another animal's number is never written";
        GrabacionResena p(d);
        EXPECT_FALSE(p.GrabarPajilla());
    }
    EXPECT_TRUE(mensajes().isEmpty());
    EXPECT_EQ(uno("SELECT group_concat(IDAnimal || Nombre) FROM Animales").toString(), antes);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 10"), 3);
}

TEST_F(GrabacionResenaTest, RegistroDeSemen)
{
    DatosResena d;
    d.indiceSelector = 0;
    d.numero = "1040";
    d.pajilla = true;
    d.sexo = 1;
    d.reproductor = true;
    d.raza = "100% DU";
    d.nacimiento = QDate(2024, 1, 1);
    d.ingresoGranja = QDate(2024, 1, 15);
    d.ingresoSistema = QDate(2024, 2, 1);
    d.motivoIngreso = 2;
    gSQLRazaPendiente.sql = "INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (?, 2, 1, 1)";
    gSQLRazaPendiente.valores = {1040};
    grabar(d);
    EXPECT_EQ(fila("Nombre || '|' || Presente || '|' || Vivo || '|' || EsPajilla || '|' || Rep || '|' || Sexo || '|' || Puntaje "
                   "|| '|' || Nacimiento || '|' || FechaIngresoGranja || '|' || IngresoSistema",
                   "Animales", 1040),
              "1040|0|0|-1|-1|0|0.0|2024-01-01 00:00:00|2024-01-15 00:00:00|2024-02-01 00:00:00");
    EXPECT_EQ(cuenta("SELECT count(*) FROM RazaAnimales WHERE IDAnimal = 1040"), 1);
    EXPECT_TRUE(gSQLRazaPendiente.vacia());
    for (const char* tabla : {"Pastoreo", "EntradaAnimales", "Partos", "Identificacion"})
        EXPECT_EQ(cuenta(QString("SELECT count(*) FROM %1 WHERE IDAnimal = 1040").arg(tabla)), 0) << tabla;

    // Saved twice (the window then stands on it): one row; a semen record made from a stored
    // animal keeps its other records.
    d.indiceSelector = 1;
    d.idSeleccionado = 1040;
    grabar(d);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDAnimal = 1040"), 1);
    DatosResena luna = comoGuardada(10);
    luna.pajilla = true;
    grabar(luna);
    EXPECT_EQ(fila("EsPajilla || '|' || Presente", "Animales", 10), "-1|0");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Partos WHERE IDAnimal = 10"), 3);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 10"), 1);
}

TEST_F(GrabacionResenaTest, PrimeraEstanciaSigueLaFechaDeIngreso)
{
    const QString aviso = "La fecha de salida ingresada es superior a la fecha del primer movimiento en potreros.\n"
                          "Por favor verifique las fechas en la pestaña Localización del animal.";
    auto c = conexion();
    c->ejecutarScript("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (50, 'Sin estancia', -1), (21, 'Dos', -1);"
                      "INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES "
                      "(1, 20, '2021-06-01 00:00:00', '2022-01-01 00:00:00'), (2, 20, '2022-01-01 00:00:00', NULL), "
                      "(1, 21, '2021-06-01 00:00:00', '2022-01-01 00:00:00'), (2, 21, '2022-01-01 00:00:00', NULL);");
    const struct {
        int32_t animal;
        QDate ingreso;
        bool avisa;
        QString estancias;
    } casos[] = {
        {50, QDate(2024, 1, 2), false, "1:2024-01-02 00:00:00-"},
        // On the first stay's exit day: no warning.
        {20, QDate(2022, 1, 1), false, "1:2022-01-01 00:00:00-2022-01-01 00:00:00 2:2022-01-01 00:00:00-"},
        // A day later: warned, moved all the same; the later stay keeps its date.
        {21, QDate(2022, 1, 5), true, "1:2022-01-05 00:00:00-2022-01-01 00:00:00 2:2022-01-01 00:00:00-"},
        // Gone from the farm: its stays stay.
        {30, QDate(2020, 1, 1), false, "1:2022-05-26 00:00:00-2023-06-30 00:00:00"},
        // An open first stay ends today: a later date is warned.
        {10, Fecha::hoy().date().addDays(1), true, QString("1:%1-").arg(Fecha::aTexto(Fecha::hoy().addDays(1)))},
    };
    for (const auto& caso : casos) {
        Guion::limpiar();
        LocalizacionInicial::Cargar(caso.animal, caso.ingreso);
        EXPECT_EQ(mensajes(), caso.avisa ? QStringList{aviso} : QStringList{}) << caso.animal;
        EXPECT_EQ(uno("SELECT group_concat(IDPotrero || ':' || FechaEntrada || '-' || coalesce(FechaSalida, ''), ' ') FROM "
                      "(SELECT * FROM Pastoreo WHERE IDAnimal = ? ORDER BY IDPotrero)",
                      {caso.animal})
                      .toString()
                      .toStdString(),
                  caso.estancias.toStdString())
            << caso.animal;
        if (caso.avisa)
            EXPECT_EQ(Guion::preguntas().front().titulo, "Error en Datos");
    }

    c->ejecutar("DELETE FROM Potreros WHERE TipoInstalacion = 1");
    c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (51, 'Sin granja', -1)");
    LocalizacionInicial::Cargar(51, QDate(2024, 1, 1));
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 51"), 0) << "no farm installation, no stay";
}

TEST_F(GrabacionResenaTest, IdentificacionBajoElTipoDeLaFinca)
{
    auto c = conexion();
    IdentificacionResena::Grabar(10, "Luna");
    EXPECT_EQ(uno("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'").toString(), "1")
        << "a farm without the parameter gets type 1";
    EXPECT_EQ(fila("count(*) || '|' || Nombre", "Identificacion", 10), "1|Luna");

    c->ejecutarScript("DELETE FROM TipoIdentificacion;"
                      "INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion) VALUES (1, 'Nombre'), "
                      "(2, 'orejera'), (3, 'Tatuaje');"
                      "UPDATE ParametrosVarios SET Valor = '2' WHERE Nombre = 'TipoIdentificacion';"
                      "UPDATE Identificacion SET Modificado = '2000-01-01 00:00:00';");
    IdentificacionResena::Grabar(10, "L-10");
    EXPECT_EQ(fila("count(*) || '|' || Nombre || '|' || Orejera || '|' || Modificado", "Identificacion", 10),
              "1|Luna|L-10|2000-01-01 00:00:00")
        << "only the type's column changes; no second row, the stamp stays";

    c->ejecutar("UPDATE ParametrosVarios SET Valor = '9' WHERE Nombre = 'TipoIdentificacion'");
    IdentificacionResena::Grabar(20, "Atlas");
    EXPECT_EQ(fila("Nombre", "Identificacion", 20), "Atlas") << "a type without its row writes the name column";

    c->ejecutar("UPDATE ParametrosVarios SET Valor = '3' WHERE Nombre = 'TipoIdentificacion'");
    try {
        IdentificacionResena::Grabar(20, "T");
        ADD_FAILURE() << "a type whose column is missing must fail";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::CampoNoEncontrado);
    }
}

TEST_F(GrabacionResenaTest, LugaresBuscadosYAgregados)
{
    using LugaresNacimiento::Nivel;
    QStringList paises;
    for (const auto& l : LugaresNacimiento::Lugares(Nivel::Pais))
        paises << l.texto;
    EXPECT_EQ(paises, QStringList({"Colombia (CO)", "Perú (PE)"}));
    EXPECT_EQ(LugaresNacimiento::Buscar(Nivel::Pais, "PERÚ"), 2) << "letter case aside, accents too";
    EXPECT_EQ(LugaresNacimiento::Buscar(Nivel::Departamento, "lima", 1), 0) << "only under its own country";
    EXPECT_EQ(LugaresNacimiento::Agregar(Nivel::Pais, "Chile"), 3);
    EXPECT_EQ(uno("SELECT Codigo || '|' || Nombre FROM Paises WHERE IDPais = 3").toString(), "CH|Chile");
    EXPECT_EQ(LugaresNacimiento::Agregar(Nivel::Departamento, "Valparaíso", 3), 10) << "the largest of every country, plus 1";
    EXPECT_EQ(LugaresNacimiento::Agregar(Nivel::Municipio, "Viña", 10), 1) << "the first of its department";
    EXPECT_EQ(LugaresNacimiento::Agregar(Nivel::Municipio, "Bello", 5), 3);
    EXPECT_EQ(uno("SELECT NombreDepartamento FROM Departamentos WHERE IDDepartamento = 10").toString(), "VALPARAÍSO");
    EXPECT_EQ(uno("SELECT NombreMunicipio FROM Municipios WHERE IDDepartamento = 5 AND IDMunicipio = 3").toString(), "BELLO");
}

} // namespace
