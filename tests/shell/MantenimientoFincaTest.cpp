// Upkeep of the open farm file: the traceability of the present animals and the clean-up of
// duplicate farrowing rows, with the deletion records the synchronisation needs.
#include "VentanaPrincipalPrueba.h"

#include "data/RutaArchivoFinca.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

using namespace dialogs;

namespace {

class MantenimientoFincaTest : public VentanaPrincipalPrueba {
protected:
    void SetUp() override
    {
        VentanaPrincipalPrueba::SetUp();
        iniciar();
        abrirFincaNueva();
        gRutaArchivoFinca = rutaFinca();
        Guion::limpiar();
    }

    void finca(const char* control, const Variant& valor)
    {
        conexion()->ejecutar("UPDATE DatosFinca SET Valor = ? WHERE Control = ?", {valor, QString(control)});
    }
    void animal(int id, bool presente)
    {
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (?, ?, ?)",
                             {id, QString("A%1").arg(id), presente});
    }
    void entrada(int id, const QDateTime& fecha)
    {
        conexion()->ejecutar("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (?, ?)", {id, fecha});
    }
    db::Resultado traza(int id)
    {
        return conexion()->consultar("SELECT NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, FechaEntrada, "
                                     "FechaSalida, Modificado FROM Trazabilidad WHERE IDAnimal = ? ORDER BY IDTrazabilidad",
                                     {id});
    }

    void parto(int animal, int parto, const Variant& cria, const QDateTime& modificado)
    {
        conexion()->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, IDCria, Modificado) VALUES (?, ?, ?, ?)",
                             {animal, parto, cria, modificado});
    }
    // The offspring of the rows left, in the order they were inserted.
    QStringList crias(int animal)
    {
        QStringList r;
        for (const auto& f : conexion()->consultar("SELECT IDCria FROM Partos WHERE IDAnimal = ? ORDER BY rowid", {animal}).filas)
            r << (f[0].esNull() ? QString("null") : f[0].toString());
        return r;
    }
    int registrosEliminados()
    {
        return static_cast<int>(
            conexion()->valorEscalar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Partos'").toLong());
    }
};

} // namespace

TEST_F(MantenimientoFincaTest, TrazabilidadAbreFilasYActualizaLasAbiertasDeLosPresentes)
{
    finca("txtNomFinca", "   ");  // blank: no farm name
    finca("cboDepto", "5");
    finca("cboMpio", Variant::null());
    finca("txtVereda", " La Vega");
    const QDateTime viejo = Fecha::crear(2020, 1, 1, 8);

    animal(1000, true);  // two entries: the latest is its arrival
    entrada(1000, Fecha::crear(2021, 1, 1));
    entrada(1000, Fecha::crear(2022, 6, 1));
    animal(2000, true);  // an open row already
    conexion()->ejecutar("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, FechaEntrada, Modificado) VALUES (?, ?, ?, ?)",
                         {2000, "Otra", Fecha::crear(2019, 5, 5), viejo});
    animal(3000, false);  // gone: left alone
    conexion()->ejecutar("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, Modificado) VALUES (?, ?, ?)", {3000, "Otra", viejo});
    animal(4000, true);  // only a closed row: gets an open one, without an entry date
    conexion()->ejecutar("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, FechaSalida, Modificado) VALUES (?, ?, ?, ?)",
                         {4000, "Anterior", Fecha::crear(2019, 1, 1), viejo});

    ventana().mnuArActualizarTrazabilidad_Click();
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "Actualizacion de la trazabilidad terminada");
    EXPECT_EQ(Guion::preguntas()[0].estilo, vbOKOnly);

    const auto t1 = traza(1000);
    ASSERT_EQ(t1.filas.size(), 1u);
    EXPECT_TRUE(t1.filas[0][0].esNull());
    EXPECT_EQ(t1.filas[0][1].toString(), "Prueba.fin");
    EXPECT_EQ(t1.filas[0][2].toLong(), 5);
    EXPECT_TRUE(t1.filas[0][3].esNull());
    EXPECT_EQ(t1.filas[0][4].toString(), " La Vega") << "taken as stored, untrimmed";
    EXPECT_EQ(t1.filas[0][5].toDate(), Fecha::crear(2022, 6, 1));
    EXPECT_TRUE(t1.filas[0][6].esNull());

    const auto t2 = traza(2000);
    ASSERT_EQ(t2.filas.size(), 1u) << "no second open row";
    EXPECT_TRUE(t2.filas[0][0].esNull()) << "its place is rewritten";
    EXPECT_EQ(t2.filas[0][1].toString(), "Prueba.fin");
    EXPECT_EQ(t2.filas[0][5].toDate(), Fecha::crear(2019, 5, 5)) << "its arrival is kept";
    EXPECT_GT(t2.filas[0][7].toDate(), viejo);

    const auto t3 = traza(3000);
    ASSERT_EQ(t3.filas.size(), 1u);
    EXPECT_EQ(t3.filas[0][0].toString(), "Otra");
    EXPECT_EQ(t3.filas[0][7].toDate(), viejo);

    const auto t4 = traza(4000);
    ASSERT_EQ(t4.filas.size(), 2u);
    EXPECT_EQ(t4.filas[0][0].toString(), "Anterior") << "closed rows are left as they are";
    EXPECT_TRUE(t4.filas[1][5].esNull()) << "no entry: no arrival date";
}

TEST_F(MantenimientoFincaTest, TrazabilidadConNombreDeFinca)
{
    finca("txtNomFinca", "La Esperanza");
    animal(1000, true);
    ventana().mnuArActualizarTrazabilidad_Click();
    EXPECT_EQ(traza(1000).filas.at(0)[0].toString(), "La Esperanza");
}

TEST_F(MantenimientoFincaTest, PartosDoblesSeLimpianPorSusReglas)
{
    const QDateTime t1 = Fecha::crear(2024, 1, 1), t2 = Fecha::crear(2024, 2, 1);
    struct Caso {
        const char* nombre;
        std::vector<std::pair<Variant, QDateTime>> filas;
        QStringList quedan;
    } casos[] = {
        {"una sin cria y una con cria", {{0, t2}, {501, t1}}, {"501"}},
        {"dos sin cria y una con cria", {{0, t1}, {0, t2}, {501, t2}}, {"501"}},
        {"dos sin cria: se va la posterior", {{0, t2}, {0, t1}}, {"0"}},
        {"dos con cria: se va la posterior", {{501, t1}, {502, t2}}, {"501"}},
        {"sellos iguales: quedan ambas", {{0, t1}, {0, t1}}, {"0", "0"}},
        {"una sin cria y dos con cria", {{0, t1}, {501, t1}, {502, t2}}, {"501", "502"}},
        {"la unica con cria nula queda", {{0, t1}, {0, t1}, {Variant::null(), t2}}, {"null"}},
    };
    int animalId = 1000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        animalId += 1000;
        for (const auto& [cria, modificado] : c.filas)
            parto(animalId, 1, cria, modificado);
        parto(animalId, 2, 0, t1);  // a parity without duplicates is never touched
    }
    conexion()->ejecutar("DELETE FROM RegistroEliminado");
    const int antes = static_cast<int>(conexion()->valorEscalar("SELECT count(*) FROM Partos").toLong());

    ventana().EliminarPartosDobles();
    EXPECT_TRUE(Guion::preguntas().empty());

    animalId = 1000;
    int borradas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        animalId += 1000;
        QStringList esperadas = c.quedan;
        esperadas << "0";
        EXPECT_EQ(crias(animalId), esperadas);
        borradas += static_cast<int>(c.filas.size()) - static_cast<int>(c.quedan.size());
    }
    EXPECT_EQ(static_cast<int>(conexion()->valorEscalar("SELECT count(*) FROM Partos").toLong()), antes - borradas);
    EXPECT_EQ(registrosEliminados(), borradas) << "one deletion record per deleted row";
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RegistroEliminado r WHERE EXISTS "
                                       "(SELECT 1 FROM Partos p WHERE p.GuidParto = r.GuidRegistro)")
                  .toLong(),
              0)
        << "no record for a row that stays";

    // Next time the group whose stamps are equal is kept again, and the two offspring rows left
    // by the first rule meet the third rule: the later one goes.
    ventana().EliminarPartosDobles();
    EXPECT_EQ(registrosEliminados(), borradas + 1);
    EXPECT_EQ(crias(6000), QStringList({"0", "0", "0"}));
    EXPECT_EQ(crias(7000), QStringList({"501", "0"}));
}

TEST_F(MantenimientoFincaTest, SinPartosDoblesNoSeTocaNada)
{
    parto(1000, 1, 0, Fecha::crear(2024, 1, 1));
    parto(1000, 2, 501, Fecha::crear(2024, 1, 1));
    conexion()->ejecutar("DELETE FROM RegistroEliminado");
    ventana().EliminarPartosDobles();
    EXPECT_EQ(crias(1000), QStringList({"0", "501"}));
    EXPECT_EQ(registrosEliminados(), 0);
}

TEST_F(MantenimientoFincaTest, CompactarUsaLasHerramientasDeLaFinca)
{
    const QString otra = crearFinca("Compactar.fin");
    ConexionFinca::cerrar();
    Guion::encolar("Archivo", otra);
    ventana().mnuArCompactarBD_Click();
    ASSERT_EQ(Guion::preguntas().size(), 2u);
    EXPECT_EQ(Guion::preguntas()[1].texto, "La base de datos se ha compactado y reparado correctamente.");
}
