// The command that writes a reference farm: the same seed gives the same farm, an existing file
// is never overwritten, a key gives a keyed file and no key a plain one, and bad options are
// refused before anything is written.
#include "FilasComparadas.h"
#include "FincaPrueba.h"

#include "data/ConexionFinca.h"
#include "granja/GranjaReferencia.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QFile>
#include <QProcess>

namespace {

class GranjaReferenciaTest : public FincaPrueba {
protected:
    // Runs the command; its exit code (-1 when it did not finish).
    int correr(const QStringList& argumentos, const QByteArray& entrada = {})
    {
        QProcess p;
        p.start(GRANJA_REFERENCIA, argumentos);
        if (!entrada.isEmpty()) {
            p.write(entrada);
            p.closeWriteChannel();
        }
        if (!p.waitForFinished(60000))
            return -1;
        m_salida = p.readAllStandardOutput();
        m_errores = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QString ruta(const char* nombre) const { return carpeta() + "/" + nombre; }

    QByteArray m_salida, m_errores;
};

TEST_F(GranjaReferenciaTest, LaMismaSemillaDaLaMismaGranja)
{
    granja::OpcionesGranja opciones;
    opciones.cerdas = 30;
    opciones.anios = 2;
    opciones.semilla = 7;
    granja::crearGranja(rutaPlantilla(), ruta("a.fin"), opciones, QString());
    granja::crearGranja(rutaPlantilla(), ruta("b.fin"), opciones, QString());
    opciones.semilla = 8;
    granja::crearGranja(rutaPlantilla(), ruta("c.fin"), opciones, QString());
    auto a = db::Conexion::abrir(ruta("a.fin"), QString());
    auto b = db::Conexion::abrir(ruta("b.fin"), QString());
    auto c = db::Conexion::abrir(ruta("c.fin"), QString());
    EXPECT_EQ(filasDistintas(*a, *b), "");
    EXPECT_NE(filasDistintas(*a, *c), "") << "another seed, another farm";
    // The GUIDs are the rows' own in each file.
    EXPECT_EQ(a->valorEscalar("SELECT count(*) FROM Animales WHERE GuidAnimal IS NULL").toLong(), 0);
    a->ejecutar("ATTACH DATABASE ? AS otra", {ruta("b.fin")});
    EXPECT_EQ(a->valorEscalar("SELECT count(*) FROM Animales x JOIN otra.Animales y ON y.GuidAnimal = x.GuidAnimal").toLong(), 0);
}

TEST_F(GranjaReferenciaTest, SinClaveEscribeUnaFincaPlanaYCuentaSusFilas)
{
    ASSERT_EQ(correr({"--cerdas", "20", "--anios", "1", ruta("granja.fin")}), 0) << m_errores.toStdString();
    EXPECT_TRUE(m_salida.contains("Animales")) << "rows per table at the end: " << m_salida.toStdString();
    EXPECT_TRUE(m_salida.contains("MB")) << "and the size";
    EXPECT_TRUE(m_errores.contains("Partos y camadas")) << "progress on the terminal";
    EXPECT_FALSE(QFile::exists(ruta("granja.fin.escribiendo")));
    // Plain: it opens without a key, as the program opens a farm file.
    auto c = db::Conexion::abrir(ruta("granja.fin"), QString());
    EXPECT_GT(c->valorEscalar("SELECT count(*) FROM Camada").toLong(), 20);
    c->cerrar();
    abrirFinca(ruta("granja.fin"));
    EXPECT_EQ(conexion()->valorEscalar("PRAGMA integrity_check").toString(), "ok");
}

TEST_F(GranjaReferenciaTest, NoSobrescribeUnArchivoExistente)
{
    QFile f(ruta("existe.fin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es una finca");
    f.close();
    EXPECT_EQ(correr({"--cerdas", "5", "--anios", "1", ruta("existe.fin")}), 1);
    EXPECT_TRUE(m_errores.contains("ya existe")) << m_errores.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "no es una finca");
    EXPECT_THROW(granja::crearGranja(rutaPlantilla(), ruta("existe.fin"), {}, QString()), ErrorEjecucion);
}

TEST_F(GranjaReferenciaTest, ConClaveElArchivoQuedaCifrado)
{
    // From the command line, and from standard input (kept out of the list of processes).
    for (const bool porEntrada : {false, true}) {
        const QString archivo = ruta(porEntrada ? "entrada.fin" : "clave.fin");
        const QStringList clave = porEntrada ? QStringList{"--clave", "-"} : QStringList{"--clave", "s3creta"};
        ASSERT_EQ(correr(QStringList{"--cerdas", "5", "--anios", "1"} + clave + QStringList{archivo}, "s3creta\n"), 0)
            << m_errores.toStdString();
        EXPECT_FALSE(m_salida.contains("s3creta") || m_errores.contains("s3creta")) << "the key is never shown";
        try {
            db::Conexion::abrir(archivo, QString());
            ADD_FAILURE() << "a keyed file does not open without its key";
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), 3031);
        }
        gClaveBaseDatos = "s3creta";
        abrirFinca(archivo);
        EXPECT_GT(conexion()->valorEscalar("SELECT count(*) FROM Animales").toLong(), 5);
        ConexionFinca::cerrar();
        gClaveBaseDatos.clear();
    }
}

TEST_F(GranjaReferenciaTest, OpcionesMalasNoEscribenNada)
{
    const QStringList malas[] = {{},
                                 {"--cerdas", "0", ruta("m.fin")},
                                 {"--cerdas", "muchas", ruta("m.fin")},
                                 {"--anios", "31", ruta("m.fin")},
                                 {"--semilla", "-1", ruta("m.fin")},
                                 {"--clave"},
                                 {"--otra", ruta("m.fin")},
                                 {ruta("m.fin"), ruta("n.fin")}};
    for (const QStringList& args : malas) {
        EXPECT_EQ(correr(args), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(m_errores.contains("uso:")) << args.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(ruta("m.fin")));
    EXPECT_FALSE(QFile::exists(ruta("n.fin")));
}

// A farm file whose schema already has the tables of individual weanings and of abortions gets
// their rows too, as those records write them.
TEST_F(GranjaReferenciaTest, LlenaLasTablasDeDestetesYAbortosDondeLaFincaLasTiene)
{
    const QString plantilla = ruta("plantilla.bkp");
    ASSERT_TRUE(QFile::copy(rutaPlantilla(), plantilla));
    QFile::setPermissions(plantilla, QFile::ReadOwner | QFile::WriteOwner);
    {
        auto c = db::Conexion::abrir(plantilla, QString());
        c->ejecutarScript("CREATE TABLE IF NOT EXISTS Destetes (IDDestete INTEGER PRIMARY KEY AUTOINCREMENT, IDAnimal INTEGER, Fecha DATETIME, "
                          "idTipoDestete INTEGER, Modificado DATETIME, Creado DATETIME, GuidDestete VARCHAR(38)); "
                          "CREATE TABLE IF NOT EXISTS Abortos (IDAnimal INTEGER, Aborto INTEGER, Fecha DATETIME, EdadFeto INTEGER, "
                          "Sexo INTEGER, Observaciones TEXT, Creado DATETIME, Modificado DATETIME, GuidAborto VARCHAR(38))");
    }
    granja::OpcionesGranja opciones;
    opciones.cerdas = 60;
    opciones.anios = 2;
    opciones.semilla = 3;
    granja::crearGranja(plantilla, ruta("tablas.fin"), opciones, QString());
    auto c = db::Conexion::abrir(ruta("tablas.fin"), QString());
    auto uno = [&](const char* sql) { return c->valorEscalar(sql).toLong(); };

    EXPECT_GT(uno("SELECT count(*) FROM Destetes"), 0);
    EXPECT_EQ(uno("SELECT count(*) FROM Animales a WHERE a.FechaDestete IS NOT NULL AND NOT EXISTS "
                  "(SELECT 1 FROM Destetes d WHERE d.IDAnimal = a.IDAnimal AND d.Fecha = a.FechaDestete)"),
              0);
    EXPECT_EQ(uno("SELECT count(*) FROM Destetes d JOIN Animales a ON a.IDAnimal = d.IDAnimal "
                  "WHERE a.FechaDestete IS NOT d.Fecha"),
              0);

    // Each abortion with its health record, numbered from 1 per female in the order of days.
    EXPECT_GT(uno("SELECT count(*) FROM Abortos"), 0);
    EXPECT_EQ(uno("SELECT count(*) FROM Abortos"),
              uno("SELECT count(*) FROM Curativa c JOIN ListaDiagnosticos l ON l.IDDiagnostico = c.IDDiagnostico "
                  "WHERE l.Descripcion = 'Aborto' AND c.Tratamiento = '+'"));
    EXPECT_EQ(uno("SELECT count(*) FROM Abortos a WHERE a.Aborto <> (SELECT count(*) FROM Abortos b "
                  "WHERE b.IDAnimal = a.IDAnimal AND b.Fecha <= a.Fecha) OR a.EdadFeto NOT BETWEEN 40 AND 100"),
              0);
}

} // namespace
