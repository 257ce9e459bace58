// Opening a farm file as the program's connections: the template opens, and every file that is
// not a farm file here (empty, another program's, damaged, another password, read-only, held
// by another program) is refused with its reason, leaving no farm open and the file as it was.
#include "ArchivosPrueba.h"
#include "FincaPrueba.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QFile>
#include <functional>

TEST_F(FincaPrueba, LaPlantillaAbreComoFincaConClave)
{
    abrirFincaNueva("clave-de-prueba");
    EXPECT_TRUE(ConexionFinca::abierta());
    EXPECT_TRUE(conexion()->existeTabla("RegistroErrores"));
    ConexionFinca::cerrar();
    EXPECT_FALSE(ConexionFinca::abierta());
    EXPECT_EQ(gBaseDatos, nullptr);
}

namespace {

struct Caso {
    const char* nombre;
    int numero;
    const char* motivo;  // part of the description
    // Makes the file at the path; what it returns is kept alive during the opening.
    std::function<std::shared_ptr<void>(const QString&)> preparar;
};

class ArchivoRechazadoTest : public FincaPrueba {
protected:
    // A farm file made from the template at `ruta`, protected with `clave` (plain when empty).
    void finca(const QString& ruta, const QString& clave)
    {
        QFile::remove(ruta);
        ASSERT_TRUE(QFile::copy(crearFinca("plantilla.fin"), ruta));
        QFile::remove(carpeta() + "/plantilla.fin");
        db::Conexion::abrir(ruta, clave)->cerrar();
    }
};

} // namespace

TEST_F(ArchivoRechazadoTest, LoQueNoEsUnaFincaAquiSeRechazaConSuMotivoYQuedaIntacto)
{
    const std::vector<Caso> casos = {
        {"vacio", 3343, "está vacío",
         [](const QString& r) { escribirArchivo(r, {}); return nullptr; }},
        {"texto", NumError::ClaveNoValida, "no es una base de datos",
         [](const QString& r) { escribirArchivo(r, QByteArray("Lista de precios\n").repeated(300)); return nullptr; }},
        {"ajena", 3343, "no es un archivo de finca",
         [](const QString& r) { baseAjena(r, "DELETE"); return nullptr; }},
        {"ajenaWal", 3343, "no es un archivo de finca",
         [](const QString& r) { baseAjena(r, "WAL"); return nullptr; }},
        {"otraClave", NumError::ClaveNoValida, "la contraseña no es válida",
         [this](const QString& r) { finca(r, "clave-de-otra-instalacion"); return nullptr; }},
        {"danada", NumError::ClaveNoValida, "está dañado",
         [this](const QString& r) {
             finca(r, "clave-finca");
             QFile f(r);
             f.open(QIODevice::ReadWrite);
             f.write(QByteArray(4096, 'Z'));
             return nullptr;
         }},
        {"soloLectura", NumError::NoActualizable, "solo lectura",
         [this](const QString& r) {
             finca(r, "");
             QFile::setPermissions(r, QFile::ReadOwner | QFile::ReadGroup);
             return nullptr;
         }},
        {"enUso", NumError::ArchivoEnUso, "en uso",
         [this](const QString& r) -> std::shared_ptr<void> {
             finca(r, "");
             return db::Conexion::abrir(r, "");  // another program holds the plain file open
         }},
    };
    for (const Caso& c : casos) {
        gClaveBaseDatos.clear();
        const QString ruta = carpeta() + "/" + c.nombre + ".fin";
        const std::shared_ptr<void> sosten = c.preparar(ruta);
        const QByteArray antes = bytesDe(ruta);
        const int modo = modoDe(ruta);
        gClaveBaseDatos = "clave-finca";
        try {
            ConexionFinca::abrir(ruta);
            ADD_FAILURE() << c.nombre << ": opened";
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), c.numero) << c.nombre;
            EXPECT_TRUE(e.descripcion().contains(ruta)) << c.nombre << ": " << e.descripcion().toStdString();
            EXPECT_TRUE(e.descripcion().contains(QString::fromUtf8(c.motivo))) << c.nombre << ": " << e.descripcion().toStdString();
        }
        EXPECT_FALSE(ConexionFinca::abierta()) << c.nombre;
        EXPECT_EQ(gBaseDatos, nullptr) << c.nombre;
        EXPECT_EQ(bytesDe(ruta), antes) << c.nombre;
        EXPECT_EQ(modoDe(ruta), modo) << c.nombre;
        if (!sosten)
            EXPECT_EQ(archivosAlLado(ruta), QStringList()) << c.nombre;
    }
}
