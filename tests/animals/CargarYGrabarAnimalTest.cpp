// An animal loaded from the farm file and saved again keeps what it holds: saved unchanged, every
// row stays as it was (stamps aside); a property changed changes only its column; the piglets of
// a farrowing named like a stored animal change only what the farrowing gives them.
#include "FincaPrueba.h"
#include "FotoFinca.h"

#include "animals/CAnimal.h"
#include "animals/CRazaAnimal.h"
#include "animals/EstadoVentanaAnimal.h"
#include "data/basDatosRaza.h"
#include "events/basCamada.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <functional>
#include <set>

namespace {

using Filas = std::map<QString, std::map<QString, QString>>;

class CargarYGrabarAnimalTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        gSQLRazaPendiente.limpiar();
        gMicrochipModificado = false;
    }
    void TearDown() override
    {
        gSQLRazaPendiente.limpiar();
        FincaPrueba::TearDown();
    }

    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }

    // A farm of its own for each case: a sire (1) and a dam (2) of pure breeds, and two animals
    // of theirs with a value in every column of their rows: Luna (10), a present female born of
    // an embryo transfer, and Bruma (20), a castrated male that left the farm. Each has her
    // identification, entry, stay and breed composition as the farm keeps them. Two more with
    // few values: Sombra (30) and Niebla (40).
    void granja(const QString& nombre)
    {
        ConexionFinca::cerrar();
        abrirFinca(crearFinca(nombre + ".fin"));
        ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, TipoInstalacion) VALUES (1, 'Granja', 1)");
        ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Landrace', 'LD'), (2, 'Duroc', 'DU')");
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Rep, NumAsoc, Familia, Nacimiento) VALUES "
                 "(1, 'Verraco', 0, -1, 'R-1', NULL, '2019-01-01 00:00:00'), "
                 "(2, 'Cerda', -1, 0, 'R-2', 'F-Cerda', '2019-02-01 00:00:00')");
        ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (1, 1, 1, 1), (2, 2, 1, 1)");
        const char* const columnas =
            "IDAnimal, Nombre, NombreAlterno, Sexo, EsPajilla, Nacimiento, IngresoSistema, Color, IDPadre, NumAsocPadre, "
            "IDMadre, NumAsocMadre, NumAsoc, Puntaje, Rep, TransferenciaEmbrion, MadreReceptora, EdadEmbrion, Presente, "
            "Vivo, FechaIngresoGranja, Motivodeingreso, Origen, Fechadesalida, MotivoSalida, Destino, ValorIngreso, "
            "ValorActual, ValorSalida, FechaCastracion, FechaDestete, IDTipoDestete, idPosicionPrefijo, idPosConsLetra, "
            "idPosIdentif, Comentarios, PosicionTatuaje, NumeroMicrochip, FechaAsignMicro, Familia, Criador, Imagen, "
            "NombreBrandal, TecnicoRegistrador, FincaNacimiento, IDPaisNacimiento, IDDepartamentoNacimiento, "
            "IDMunicipioNacimiento";
        // The sire's registry number as Luna's row copied it once: not the one he bears now.
        ejecutar(QString("INSERT INTO Animales (") + columnas
                 + ") VALUES (10, 'Luna', 'Lunita', -1, 0, '2022-01-10 08:30:00', '2022-02-01 00:00:00', 'Negro', 1, "
                   "'R-1-antiguo', 2, 'R-2', 'R-10', 7.25, -1, -1, 2, '6 días', -1, -1, '2022-03-01 00:00:00', 2, "
                   "'Vecino', NULL, NULL, 4, 1500.5, 1800.25, 0.75, NULL, '2022-02-05 00:00:00', 1, 2, 3, 4, "
                   "'Dócil', 'Oreja izquierda', '900-10', '2022-03-02 09:15:00', 'F-Cerda', 'Criador X', x'0102', "
                   "'B-10', 'Técnico', 'La Loma', 1, 2, 3)");
        ejecutar(QString("INSERT INTO Animales (") + columnas
                 + ") VALUES (20, 'Bruma', 'Brumita', 0, 0, '2022-01-12 00:00:00', '2022-02-01 17:45:10', 'Rojo', 1, "
                   "'R-1', 2, 'R-2-antiguo', 'R-20', 6, 0, 0, 0, '0', 0, 0, '2022-03-01 00:00:00', 3, 'Feria', "
                   "'2024-05-01 00:00:00', 1, 5, 900, 1000, 1250.5, '2022-04-01 00:00:00', '2022-02-06 00:00:00', 2, 1, "
                   "1, 1, 'Vendido', 'Oreja derecha', '900-20', '2022-03-03 00:00:00', 'F-Cerda', 'Criador Y', "
                   "x'03', 'B-20', 'Técnico 2', 'El Alto', 1, 2, 4)");
        // Sombra (30): a row with nothing but its name, sex, presence and dates.
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente, Nacimiento, FechaIngresoGranja) "
                 "VALUES (30, 'Sombra', 0, -1, '2023-01-01 00:00:00', '2023-01-01 00:00:00')");
        // Niebla (40): gone on a date with the blank exit motive (0).
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente, Nacimiento, FechaIngresoGranja, Fechadesalida, "
                 "MotivoSalida) VALUES (40, 'Niebla', 0, 0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', "
                 "'2024-01-01 00:00:00', 0)");
        ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, IdentificacionNacional, IdentificacionSanitaria, "
                 "CertificadoADN, Otra) VALUES (10, 'Luna', 'OR-10', 'N-10', 'S-10', 'ADN-10', 'O-10'), "
                 "(20, 'Bruma', 'OR-20', 'N-20', 'S-20', 'ADN-20', 'O-20'), (30, 'Sombra', 'OR-30', '', '', '', ''), "
                 "(40, 'Niebla', 'OR-40', '', '', '', '')");
        ejecutar("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES "
                 "(10, '2022-03-01 00:00:00', 2), (20, '2022-03-01 00:00:00', 3)");
        ejecutar("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (20, '2024-05-01 00:00:00', 1), "
                 "(40, '2024-01-01 00:00:00', 0)");
        ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES "
                 "(1, 10, '2022-03-01 00:00:00', NULL), (1, 20, '2022-03-01 00:00:00', '2024-05-01 00:00:00'), "
                 "(1, 30, '2023-01-01 00:00:00', NULL), (1, 40, '2023-01-01 00:00:00', '2024-01-01 00:00:00')");
        ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (10, 0, NULL), (10, 1, '2023-02-01 00:00:00')");
        // Their composition, derived from the parents as the farm derives it.
        for (const int id : {10, 20}) {
            CRazaAnimal raza;
            raza.Init(id);
            QString mensaje;
            ASSERT_TRUE(raza.RegistraRaza(id, 1, 2, mensaje)) << mensaje.toStdString();
        }
        sellosFijos();
    }

    // Every change stamp set to one old value, so that a comparison passes over the stamps.
    void sellosFijos()
    {
        const auto tablas = conexion()->consultar("SELECT name FROM sqlite_master WHERE type = 'table'");
        for (const auto& t : tablas.filas) {
            const QString tabla = t[0].toString();
            const auto info = conexion()->consultar("PRAGMA table_info(" + db::citarIdentificador(tabla) + ")");
            for (const auto& c : info.filas)
                if (c[1].toString() == QLatin1String("Modificado"))
                    ejecutar("UPDATE " + db::citarIdentificador(tabla) + " SET Modificado = '2000-01-01 00:00:00'");
        }
    }

    // The rows of `Animales` by number, each column as its SQL literal (kind and value).
    Filas animales()
    {
        const auto info = conexion()->consultar("PRAGMA table_info(Animales)");
        QStringList literales;
        QStringList nombres;
        for (const auto& c : info.filas) {
            nombres << c[1].toString();
            literales << "quote(" + c[1].toString() + ")";
        }
        Filas filas;
        for (const auto& f : conexion()->consultar("SELECT IDAnimal, " + literales.join(", ") + " FROM Animales").filas)
            for (int i = 0; i < nombres.size(); ++i)
                filas[f[0].toString()][nombres[i]] = f[static_cast<size_t>(i) + 1].toString();
        return filas;
    }

    // "number.column" of every column that differs between two states of the same rows.
    static std::set<std::string> cambios(const Filas& antes, const Filas& despues)
    {
        std::set<std::string> r;
        for (const auto& [id, columnas] : antes) {
            const auto d = despues.find(id);
            if (d == despues.end()) {
                r.insert(id.toStdString() + ".<borrada>");
                continue;
            }
            for (const auto& [columna, valor] : columnas)
                if (d->second.at(columna) != valor)
                    r.insert((id + "." + columna).toStdString());
        }
        return r;
    }

    // The farm without `Animales`, which `animales` compares column by column.
    FotoFinca restoDeLaFinca()
    {
        FotoFinca f = fotoFinca(*conexion());
        f.erase("Animales");
        return f;
    }

    Variant uno(const QString& sql, const db::Parametros& p = {}) { return conexion()->valorEscalar(sql, p); }
};

using Cargador = std::function<std::unique_ptr<CAnimal>(CAnimal& buscador, int id)>;

struct Finder {
    const char* nombre;
    Cargador cargar;
    // Found by a microchip, registry number or dam, which Sombra and Niebla have not.
    bool porClave = false;
};

QString nombre(int id)
{
    return id == 10 ? "Luna" : id == 20 ? "Bruma" : id == 30 ? "Sombra" : "Niebla";
}

std::unique_ptr<CAnimal> porInit(int id, int antes)
{
    auto a = std::make_unique<CAnimal>();
    // An object that held another animal before: what the short load does not read is not hers.
    if (antes) {
        CAnimal buscador;
        a = buscador.BuscarAnimal(antes, true);
    }
    a->Init(id);
    return a;
}

const Finder Finders[] = {
    {"BuscarAnimal", [](CAnimal& b, int id) { return b.BuscarAnimal(id, false); }},
    {"BuscarAnimal with parents", [](CAnimal& b, int id) { return b.BuscarAnimal(id, true); }},
    {"BuscarAnimalCorto", [](CAnimal& b, int id) { return b.BuscarAnimalCorto(id, true); }},
    {"BuscarAnimalChip", [](CAnimal& b, int id) { return b.BuscarAnimalChip("900-" + QString::number(id), false); }, true},
    {"BuscarAnimalNombre", [](CAnimal& b, int id) { return b.BuscarAnimalNombre(nombre(id), false); }},
    {"BuscarAnimalNombreYMicrochip",
     [](CAnimal& b, int id) { return b.BuscarAnimalNombreYMicrochip(nombre(id), "900-" + QString::number(id), false); }},
    {"BuscarAnimalNombreYNombreFamiliar",
     [](CAnimal& b, int id) { return b.BuscarAnimalNombreYNombreFamiliar(nombre(id), "OR-" + QString::number(id), false); }},
    {"BuscarAnimalNombreYMadre", [](CAnimal& b, int id) { return b.BuscarAnimalNombreYMadre(nombre(id), 2, false); }, true},
    {"BuscarAnimalIdAnimalNombreYRegistroA",
     [](CAnimal& b, int id) { return b.BuscarAnimalIdAnimalNombreYRegistroA("", "", "R-" + QString::number(id)); }, true},
    {"Init", [](CAnimal&, int id) { return porInit(id, 0); }},
    {"Init over another animal", [](CAnimal&, int id) { return porInit(id, id == 10 ? 20 : 10); }},
};

TEST_F(CargarYGrabarAnimalTest, GuardadoSinCambiosQuedaComoEstaba)
{
    int n = 0;
    for (const Finder& f : Finders) {
        for (const int id : {10, 20, 30, 40}) {
            if (id >= 30 && f.porClave)
                continue;
            const std::string caso = std::string(f.nombre) + " " + std::to_string(id);
            granja(QString::number(++n));
            const Filas antes = animales();
            const FotoFinca resto = restoDeLaFinca();

            CAnimal buscador;
            auto animal = f.cargar(buscador, id);
            ASSERT_TRUE(animal) << caso;
            ASSERT_EQ(animal->IDAnimal, id) << caso;
            ASSERT_TRUE(animal->GrabarAnimal()) << caso;

            EXPECT_NE(uno("SELECT Modificado FROM Animales WHERE IDAnimal = ?", {id}).toString(), "2000-01-01 00:00:00")
                << caso << ": the save stamps the row";
            sellosFijos();
            EXPECT_EQ(cambios(antes, animales()), std::set<std::string>()) << caso;
            EXPECT_EQ(diferencias(resto, restoDeLaFinca()), "") << caso;
        }
    }
}

// Each property the save writes, changed on a loaded animal, changes its own column and nothing
// else; a parent's registry number reaches that parent's row.
TEST_F(CargarYGrabarAnimalTest, UnCambioSoloEscribeSuColumna)
{
    struct Caso {
        const char* nombre;
        std::function<void(CAnimal&)> cambiar;
        std::set<std::string> columnas;
    };
    const Caso casos[] = {
        {"registry number", [](CAnimal& a) { a.NumeroRegistro = "R-10b"; }, {"10.NumAsoc"}},
        {"sire's number", [](CAnimal& a) { a.NumeroAsociacionPadre = "R-1b"; }, {"10.NumAsocPadre", "1.NumAsoc"}},
        {"dam's number", [](CAnimal& a) { a.NumeroAsociacionMadre = "R-2b"; }, {"10.NumAsocMadre", "2.NumAsoc"}},
        {"score", [](CAnimal& a) { a.Puntaje = "9.5"; }, {"10.Puntaje"}},
        {"breeder flag", [](CAnimal& a) { a.EsReproductor = false; }, {"10.Rep"}},
        {"embryo", [](CAnimal& a) { a.EsEmbrion = false; },
         {"10.TransferenciaEmbrion", "10.MadreReceptora", "10.EdadEmbrion"}},
        {"embryo age", [](CAnimal& a) { a.EdadEmbrion = "8 días"; }, {"10.EdadEmbrion"}},
        {"colour", [](CAnimal& a) { a.Color = "Pinto"; }, {"10.Color"}},
        {"comments", [](CAnimal& a) { a.Comentarios = "Brava"; }, {"10.Comentarios"}},
        {"tattoo", [](CAnimal& a) { a.PosicionTatuaje = "Lomo"; }, {"10.PosicionTatuaje"}},
        {"weaning date", [](CAnimal& a) { a.sFechaDestete = "06/02/2022"; }, {"10.FechaDestete"}},
        {"values", [](CAnimal& a) { a.ValorSalida = 2000; }, {"10.ValorSalida"}},
        {"microchip", [](CAnimal& a) { a.Microchip = "900-99"; }, {"10.NumeroMicrochip"}},
        {"birth", [](CAnimal& a) { a.setFechaNacimiento(Fecha::crear(2022, 1, 11)); }, {"10.Nacimiento"}},
        {"entered in the system", [](CAnimal& a) { a.setFechaIngresoSistema(Fecha::crear(2022, 2, 2)); },
         {"10.IngresoSistema"}},
        {"castration",
         [](CAnimal& a) {
             a.EsCastrado = true;
             a.setFechaCastrado(Fecha::crear(2022, 6, 1));
         },
         {"10.FechaCastracion"}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        granja("cambio" + QString::number(++n));
        const Filas antes = animales();
        const FotoFinca resto = restoDeLaFinca();
        CAnimal buscador;
        auto luna = buscador.BuscarAnimal(10, false);
        ASSERT_TRUE(luna) << c.nombre;
        c.cambiar(*luna);
        ASSERT_TRUE(luna->GrabarAnimal()) << c.nombre;
        sellosFijos();
        EXPECT_EQ(cambios(antes, animales()), c.columnas) << c.nombre;
        EXPECT_EQ(diferencias(resto, restoDeLaFinca()), "") << c.nombre;
    }
}

// Saved twice after one load, the second save still writes a value put back to the loaded one.
TEST_F(CargarYGrabarAnimalTest, SegundoGuardadoComparaConLoGuardado)
{
    granja("dos");
    CAnimal buscador;
    auto luna = buscador.BuscarAnimal(10, false);
    luna->Color = "Pinto";
    ASSERT_TRUE(luna->GrabarAnimal());
    luna->Color = "Negro";
    ASSERT_TRUE(luna->GrabarAnimal());
    EXPECT_EQ(uno("SELECT Color FROM Animales WHERE IDAnimal = 10").toString(), "Negro");
}

// The piglets of a farrowing: one named like a stored animal takes what the farrowing gives it
// (birth, entry to the system, entry motive, ear tag); a new one leaves its dam's and sire's
// registry numbers as they are.
TEST_F(CargarYGrabarAnimalTest, CriaConElNombreDeUnAnimalGuardado)
{
    granja("crias");
    ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (2, 3, '2024-06-01 00:00:00')");
    ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, FechaCamada) VALUES (7, 2, 3, '2024-06-01 00:00:00')");
    sellosFijos();
    const Filas antes = animales();
    const basCamada::DiccionarioCrias crias = {{"Cria1", {"Luna", "HEMBRA", "1.5"}}, {"Cria2", {"Nuevo", "M", "1.2"}}};
    ASSERT_TRUE(basCamada::CrearCriasCamada(2, QDate(2024, 6, 1), crias, 7, 3));
    sellosFijos();
    const Filas despues = animales();

    EXPECT_EQ(cambios(antes, despues),
              (std::set<std::string>{"10.Nacimiento", "10.IngresoSistema", "10.Motivodeingreso"}));
    EXPECT_EQ(despues.at("10").at("Nacimiento"), "'2024-06-01 00:00:00'");
    EXPECT_EQ(despues.at("10").at("Motivodeingreso"), "1");
    EXPECT_EQ(uno("SELECT Orejera FROM Identificacion WHERE IDAnimal = 10").toString(), "Luna");
    EXPECT_EQ(uno("SELECT group_concat(Fecha || '/' || IDMotivoEntrada) FROM EntradaAnimales WHERE IDAnimal = 10").toString(),
              "2022-03-01 00:00:00/1")
        << "the entry takes the new motive";
    EXPECT_EQ(uno("SELECT count(*) FROM Animales WHERE Nombre = 'Nuevo' AND IDMadre = 2 AND Sexo = 0").toLong(), 1);
    EXPECT_EQ(uno("SELECT count(*) FROM CamadaCria WHERE IDCamada = 7").toLong(), 2);
}

} // namespace
