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

} // namespace
