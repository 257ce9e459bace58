// Compacting a farm file and changing its password: the compacted file keeps every row and the
// password, and any failure on the way leaves the farm file exactly as it was.
#include "CorridaInterrumpida.h"
#include "ArchivosPrueba.h"
#include "FincaPrueba.h"
#include "NumeroError.h"
#include "VigiaReemplazos.h"

#include "data/CDataBaseTools.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString MensajeExito = "La base de datos se ha compactado y reparado correctamente.";
const QString PreguntaError = "Error en los Datos Ingresados por el Usuario.";

QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


int veces(const QString& texto)
{
    int n = 0;
    for (const auto& p : dialogs::Guion::preguntas())
        n += (p.texto == texto);
    return n;
}

// A compaction whose copy or replacement can be made to fail.
class HerramientasConFallas : public CDataBaseTools {
public:
    int fallasCopia = 0;        // how many copies fail (after writing half a file)
    bool copiaBasura = false;   // the copy is not a database at all
    bool fallaReemplazo = false;
    bool morirAlReemplazar = false;  // the run is killed with its copy made

protected:
    void copiar(const QString& origen, const QString& destino, const QString& clave) override
    {
        if (copiaBasura) {
            QFile f(destino);
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray(8192, 'x'));
            return;
        }
        if (fallasCopia > 0) {
            --fallasCopia;
            QFile f(destino);
            f.open(QIODevice::WriteOnly);
            f.write(contenido(origen).left(4096));
            throw ErrorEjecucion(NumError::ErrorDisco, "Error de disco o de red.");
        }
        CDataBaseTools::copiar(origen, destino, clave);
    }
    void reemplazar(const QString& copia, const QString& ruta) override
    {
        if (fallaReemplazo)
            throw ErrorEjecucion(NumError::ErrorDisco, "No se pudo reemplazar el archivo.");
        if (morirAlReemplazar)
            morirAqui();
        CDataBaseTools::reemplazar(copia, ruta);
    }
};

class CompactacionTest : public FincaPrueba {
protected:
    // A protected farm file in its own folder, grown and then mostly emptied so that it has
    // free pages to give back.
    QString fincaConDatos(const QString& clave)
    {
        gClaveBaseDatos = clave;
        QDir(carpeta()).mkpath("otra");
        const QString ruta = carpeta() + QString("/otra/Granja%1.fin").arg(++m_fincas);
        QFile::copy(crearFinca("Origen.fin"), ruta);
        auto c = db::Conexion::abrir(ruta, clave);
        c->ejecutarScript("CREATE TABLE Lechon (ID INTEGER PRIMARY KEY AUTOINCREMENT, Nombre VARCHAR(50), Relleno TEXT)");
        c->ejecutarScript("BEGIN");
        for (int i = 1; i <= 600; ++i)
            c->ejecutar("INSERT INTO Lechon (Nombre, Relleno) VALUES (?, ?)", {QString("L%1").arg(i), QString(400, 'r')});
        c->ejecutarScript("COMMIT");
        c->ejecutar("DELETE FROM Lechon WHERE ID > 10");
        c->cerrar();
        return ruta;
    }
    QString copiaDe(const QString& ruta) const
    {
        return QFileInfo(ruta).absolutePath() + "/BaseDeDatos_Compactada.fin";
    }

private:
    int m_fincas = 0;
};

} // namespace

TEST_F(CompactacionTest, CompactaEnSuCarpetaYConservaFilasYClave)
{
    const QString ruta = fincaConDatos("clave-finca");
    const qint64 antes = QFileInfo(ruta).size();

    CDataBaseTools herramientas;
    dialogs::Guion::encolar("Archivo", ruta);
    herramientas.CompactAndRepairDataBase();

    ASSERT_EQ(veces(MensajeExito), 1);
    const auto& ultima = dialogs::Guion::preguntas().back();
    EXPECT_EQ(ultima.texto, MensajeExito);
    EXPECT_EQ(ultima.estilo & dialogs::vbInformation, dialogs::vbInformation);
    const auto& dialogo = dialogs::Guion::preguntas().front();
    EXPECT_EQ(dialogo.tipo, "Archivo");
    EXPECT_EQ(dialogo.titulo, "Compactar base de datos");

    EXPECT_FALSE(QFileInfo::exists(copiaDe(ruta)));
    EXPECT_LT(QFileInfo(ruta).size(), antes);
    EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(ruta, ""); }), NumError::ClaveNoValida);
    EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(ruta, "otra"); }), NumError::ClaveNoValida);

    auto c = db::Conexion::abrir(ruta, "clave-finca");
    EXPECT_EQ(c->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);
    EXPECT_EQ(c->valorEscalar("SELECT Nombre FROM Lechon WHERE ID = 7").toString(), "L7");
    EXPECT_TRUE(c->existeTabla("RegistroErrores"));
    // The counter of the key left to the table survives: deleted ids are not given again.
    c->ejecutar("INSERT INTO Lechon (Nombre) VALUES (?)", {"nuevo"});
    EXPECT_EQ(c->ultimoIdInsertado(), 601);
    EXPECT_EQ(c->valorEscalar("PRAGMA integrity_check").toString(), "ok");
}

TEST_F(CompactacionTest, FincaSinClaveSigueSinClave)
{
    const QString ruta = fincaConDatos("");
    CDataBaseTools herramientas;
    EXPECT_TRUE(herramientas.compactar(ruta));
    auto c = db::Conexion::abrir(ruta, "");
    EXPECT_EQ(c->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);
    EXPECT_EQ(veces(MensajeExito), 0);  // the engine shows no message; the command does
}

TEST_F(CompactacionTest, CancelarLaEleccionNoHaceNada)
{
    CDataBaseTools herramientas;
    dialogs::Guion::encolar("Archivo", QString());
    herramientas.CompactAndRepairDataBase();
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas().front().tipo, "Archivo");
}

// A copy that fails half-way, answered with each of the handler's answers: the farm file keeps
// every byte, the half copy is removed, and no success message is shown.
TEST_F(CompactacionTest, CopiaInterrumpidaDejaLaFincaIntacta)
{
    for (const int respuesta : {dialogs::vbAbort, dialogs::vbIgnore}) {
        const QString ruta = fincaConDatos("clave-finca");
        const QByteArray original = contenido(ruta);
        dialogs::Guion::limpiar();

        HerramientasConFallas herramientas;
        herramientas.fallasCopia = 1;
        dialogs::Guion::encolar("Archivo", ruta);
        dialogs::Guion::responder(respuesta);
        herramientas.CompactAndRepairDataBase();

        EXPECT_EQ(veces(PreguntaError), 1) << respuesta;
        EXPECT_EQ(veces(MensajeExito), 0) << respuesta;
        EXPECT_EQ(contenido(ruta), original) << respuesta;
        EXPECT_FALSE(QFileInfo::exists(copiaDe(ruta))) << respuesta;
        EXPECT_EQ(db::Conexion::abrir(ruta, "clave-finca")->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);
    }
}

TEST_F(CompactacionTest, ReintentarTrasUnaCopiaFallidaCompacta)
{
    const QString ruta = fincaConDatos("clave-finca");
    HerramientasConFallas herramientas;
    herramientas.fallasCopia = 1;
    dialogs::Guion::encolar("Archivo", ruta);
    dialogs::Guion::responder(dialogs::vbRetry);
    herramientas.CompactAndRepairDataBase();
    EXPECT_EQ(veces(MensajeExito), 1);
    EXPECT_FALSE(QFileInfo::exists(copiaDe(ruta)));
    EXPECT_EQ(db::Conexion::abrir(ruta, "clave-finca")->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);
}

// A copy that does not pass the check, and a replacement that fails, are refused the same way.
TEST_F(CompactacionTest, CopiaDefectuosaOReemplazoFallidoNoTocanLaFinca)
{
    for (const int caso : {0, 1}) {
        const QString ruta = fincaConDatos("clave-finca");
        const QByteArray original = contenido(ruta);
        dialogs::Guion::limpiar();

        HerramientasConFallas herramientas;
        herramientas.copiaBasura = (caso == 0);
        herramientas.fallaReemplazo = (caso == 1);
        dialogs::Guion::responder(dialogs::vbIgnore);
        EXPECT_FALSE(herramientas.compactar(ruta)) << caso;
        EXPECT_EQ(veces(PreguntaError), 1) << caso;
        EXPECT_EQ(contenido(ruta), original) << caso;
        EXPECT_FALSE(QFileInfo::exists(copiaDe(ruta))) << caso;
    }
}

// A file under the temporary name that this program did not leave is somebody's data: it is
// neither overwritten nor removed, the compaction does not go ahead, and the user reads why
// (not the handler's general question).
TEST_F(CompactacionTest, CopiaTemporalAjenaSeRespetaYSeDiceElMotivo)
{
    const QString ruta = fincaConDatos("clave-finca");
    const QByteArray original = contenido(ruta);
    QFile previo(copiaDe(ruta));
    ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
    previo.write("datos de antes");
    previo.close();

    CDataBaseTools herramientas;
    dialogs::Guion::encolar("Archivo", ruta);
    herramientas.CompactAndRepairDataBase();
    EXPECT_EQ(veces(PreguntaError), 0);
    EXPECT_EQ(veces(MensajeExito), 0);
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 2u);
    const auto& aviso = dialogs::Guion::preguntas().back();
    EXPECT_TRUE(aviso.texto.contains(copiaDe(ruta))) << aviso.texto.toStdString();
    EXPECT_TRUE(aviso.texto.contains("Muévalo o elimínelo")) << aviso.texto.toStdString();
    EXPECT_EQ(aviso.estilo & dialogs::vbExclamation, dialogs::vbExclamation);
    EXPECT_EQ(contenido(copiaDe(ruta)), QByteArray("datos de antes"));
    EXPECT_EQ(contenido(ruta), original);
}

// The copy that a compaction killed half-way left is this program's own: the next compaction
// goes ahead without a question, and no copy stays.
TEST_F(CompactacionTest, LaCopiaDeUnaCompactacionInterrumpidaNoEstorba)
{
    const QString ruta = fincaConDatos("clave-finca");
    corridaQueMuere([&] {
        HerramientasConFallas herramientas;
        herramientas.morirAlReemplazar = true;
        herramientas.compactar(ruta);
    });
    ASSERT_TRUE(QFileInfo::exists(copiaDe(ruta))) << "the killed run left its copy";
    EXPECT_EQ(db::Conexion::abrir(ruta, "clave-finca")->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);

    CDataBaseTools herramientas;
    dialogs::Guion::encolar("Archivo", ruta);
    herramientas.CompactAndRepairDataBase();
    EXPECT_EQ(veces(MensajeExito), 1);
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(copiaDe(ruta)));
    EXPECT_EQ(db::Conexion::abrir(ruta, "clave-finca")->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);
}

// Another program's database is not a farm file: it is neither compacted nor given the
// farm-file password, nor has its password changed.
TEST_F(CompactacionTest, UnaBaseQueNoEsFincaNoSeCompactaNiCambiaDeClave)
{
    gClaveBaseDatos = "clave-finca";
    const QString ajena = carpeta() + "/Contabilidad.fin";
    baseAjena(ajena);
    const QByteArray antes = contenido(ajena);
    CDataBaseTools herramientas;
    dialogs::Guion::responder(dialogs::vbAbort);
    EXPECT_FALSE(herramientas.compactar(ajena));
    dialogs::Guion::responder(dialogs::vbAbort);
    herramientas.CambiarPasswordBD(ajena, "", "nueva");
    EXPECT_EQ(veces(PreguntaError), 2);
    EXPECT_EQ(contenido(ajena), antes);
    EXPECT_EQ(archivosAlLado(ajena), QStringList());
    EXPECT_FALSE(QFileInfo::exists(copiaDe(ajena)));
}

// Compacting and changing the password replace the file whole: at every moment of the
// replacement, what a crash leaves under the farm's name opens with the old password or the
// new one and holds every row; the file keeps its permissions.
TEST_F(CompactacionTest, CompactarOCambiarLaClaveNuncaDejaLaFincaAMedias)
{
    const QString ruta = fincaConDatos("vieja");
    ASSERT_TRUE(QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QStringList claves = {"vieja"};
    int vistos = 0;
    const auto esLaFinca = [&](const QString& destino) { return destino == ruta; };
    VigiaReemplazos vigia(loQueQueda(esLaFinca, carpeta() + "/queda.fin", [&](fs::EtapaReemplazo, const QString& queda) {
        bool abre = false;
        for (const QString& clave : claves) {
            if (numeroDe([&] { db::Conexion::abrir(queda, clave); }) != 0)
                continue;
            abre = true;
            EXPECT_EQ(db::Conexion::abrir(queda, clave)->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);
        }
        EXPECT_TRUE(abre);
        ++vistos;
    }));
    CDataBaseTools herramientas;
    gClaveBaseDatos = "vieja";
    EXPECT_TRUE(herramientas.compactar(ruta));
    for (const QString& nueva : {QString("nueva"), QString(), QString("otra")}) {
        claves = {claves.last(), nueva};
        herramientas.CambiarPasswordBD(ruta, claves.first(), nueva);
    }
    EXPECT_EQ(vistos, 16);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
    EXPECT_EQ(modoDe(ruta), 0640);
    EXPECT_EQ(archivosAlLado(ruta), QStringList());
    EXPECT_EQ(db::Conexion::abrir(ruta, "otra")->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);
}

// A farm file protected with another password than the installation's cannot be compacted.
TEST_F(CompactacionTest, FincaConOtraClaveNoSeCompacta)
{
    const QString ruta = fincaConDatos("clave-ajena");
    const QByteArray original = contenido(ruta);
    gClaveBaseDatos = "clave-finca";
    CDataBaseTools herramientas;
    dialogs::Guion::responder(dialogs::vbIgnore);
    EXPECT_FALSE(herramientas.compactar(ruta));
    EXPECT_EQ(veces(PreguntaError), 1);
    EXPECT_EQ(contenido(ruta), original);
    EXPECT_FALSE(QFileInfo::exists(copiaDe(ruta)));
}

TEST_F(CompactacionTest, CambiarPasswordBD)
{
    const QString ruta = fincaConDatos("vieja");
    CDataBaseTools herramientas;
    herramientas.CambiarPasswordBD(ruta, "vieja", "nueva");
    EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(ruta, "vieja"); }), NumError::ClaveNoValida);
    EXPECT_EQ(db::Conexion::abrir(ruta, "nueva")->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);

    // To no password and back.
    herramientas.CambiarPasswordBD(ruta, "nueva", "");
    EXPECT_EQ(db::Conexion::abrir(ruta, "")->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());

    // A wrong old password goes to the handler and changes nothing.
    herramientas.CambiarPasswordBD(ruta, "", "x");
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());  // empty old password on a plain file: fine
    const QByteArray antes = contenido(ruta);
    dialogs::Guion::responder(dialogs::vbIgnore);
    herramientas.CambiarPasswordBD(ruta, "equivocada", "otra");
    EXPECT_EQ(veces(PreguntaError), 1);
    EXPECT_EQ(contenido(ruta), antes);
    EXPECT_EQ(db::Conexion::abrir(ruta, "x")->valorEscalar("SELECT count(*) FROM Lechon").toLong(), 10);
}
