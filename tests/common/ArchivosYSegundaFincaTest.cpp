// File dialogs, files, folders and a second farm file opened beside the open one.
#include "FincaPrueba.h"
#include "common/ArchivosCarpetas.h"
#include "common/CampoTablaSeparado.h"
#include "common/DialogosArchivo.h"
#include "common/IDocumentoPrincipal.h"
#include "common/SegundaFinca.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using dialogs::Guion;

namespace {

const QString kPreguntaHandler = "Error en los Datos Ingresados por el Usuario.";

QByteArray huella(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

int contarPreguntas(const QString& texto)
{
    int n = 0;
    for (const auto& p : Guion::preguntas())
        n += p.texto == texto;
    return n;
}

class SegundaFincaTest : public FincaPrueba {};

TEST_F(SegundaFincaTest, SegundaFincaSeAbreJuntoALaAbiertaConLaClaveDeFinca)
{
    abrirFincaNueva("clave-finca");
    const QString abierta = rutaFinca();
    const QString segunda = crearFinca("Destino.fin");
    auto otra = basFunciones::AbrirBaseDatos(segunda);
    ASSERT_NE(otra, nullptr);
    otra->Execute("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {"Exportado", "1"});
    EXPECT_EQ(otra->conexion()->valorEscalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {"Exportado"}).toString(), "1");
    // The open farm file is still the program's, untouched by the second one.
    EXPECT_EQ(gBaseDatos->Name(), abierta);
    EXPECT_TRUE(conexion()->valorEscalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {"Exportado"}).esNull());
    otra->Close();
    // The second file carries the farm-file password.
    EXPECT_THROW(db::Conexion::abrir(segunda, "otra"), ErrorEjecucion);
    EXPECT_NO_THROW(db::Conexion::abrir(segunda, "clave-finca"));
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(SegundaFincaTest, ArchivoFaltanteOConOtraClaveNoDaNadaNiCambiaNada)
{
    abrirFincaNueva("clave-finca");
    const QString ajena = crearFinca("Ajena.fin");
    db::Conexion::abrir(ajena, "clave-de-otra-instalacion");
    const QByteArray antes = huella(ajena);
    const QString texto = carpeta() + "/Notas.fin";
    {
        QFile f(texto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("esto no es una finca, es un archivo de texto bastante largo para tener cabecera");
    }
    const QByteArray antesTexto = huella(texto);

    EXPECT_EQ(basFunciones::AbrirBaseDatos(carpeta() + "/NoExiste.fin"), nullptr);
    EXPECT_EQ(basFunciones::AbrirBaseDatos(ajena), nullptr);
    EXPECT_EQ(basFunciones::AbrirBaseDatos(texto), nullptr);
    EXPECT_TRUE(Guion::preguntas().empty()) << "estos casos no muestran nada";
    EXPECT_EQ(huella(ajena), antes);
    EXPECT_EQ(huella(texto), antesTexto);
    EXPECT_FALSE(QFile::exists(carpeta() + "/NoExiste.fin"));
    EXPECT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(gBaseDatos->Name(), rutaFinca());
}

TEST_F(SegundaFincaTest, BaseDeDatosQueNoEsFincaDaSuMensajeYQuedaSinCifrar)
{
    abrirFincaNueva("clave-finca");
    const QString otra = carpeta() + "/Otra.db";
    {
        auto c = db::Conexion::abrir(otra, QString(), {.crear = true});
        c->ejecutarScript("CREATE TABLE Clientes (ID INTEGER PRIMARY KEY, Nombre TEXT)");
    }
    // An empty file is no farm file either: the engine would take it for a new database.
    const QString vacio = carpeta() + "/Vacia.fin";
    {
        QFile f(vacio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const QString& ruta : {otra, vacio}) {
        const QByteArray antes = huella(ruta);
        Guion::limpiar();
        Guion::responder(dialogs::vbAbort);
        EXPECT_EQ(basFunciones::AbrirBaseDatos(ruta), nullptr);
        EXPECT_EQ(contarPreguntas(kPreguntaHandler), 1);
        EXPECT_EQ(huella(ruta), antes) << "un archivo ajeno no se cifra ni se cambia";
        EXPECT_FALSE(QFile::exists(ruta + "-wal"));
        EXPECT_EQ(conexion()->valorEscalar("SELECT Numero FROM RegistroErrores ORDER BY rowid DESC LIMIT 1").toLong(), 3343);
    }
}

TEST_F(SegundaFincaTest, ColumnaDeTablaComoTextosEnElOrdenPedido)
{
    abrirFincaNueva();
    for (const char* n : {"b", "c", "a"})
        conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {QString("zz") + n, QString("v") + n});
    EXPECT_EQ(basFunciones::fnObtenerCampoTablaSeparado("ParametrosVarios", "Valor", "Nombre LIKE ?", "Nombre", {"zz%"}),
              QStringList({"va", "vb", "vc"}));
    EXPECT_EQ(basFunciones::fnObtenerCampoTablaSeparado("ParametrosVarios", "Valor", "Nombre = ?", "Nombre", {"nada"}),
              QStringList({""}));
    // A null value: the handler's question; on ignore the element stays empty.
    conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('zzd', NULL)");
    Guion::responder(dialogs::vbIgnore);
    EXPECT_EQ(basFunciones::fnObtenerCampoTablaSeparado("ParametrosVarios", "Valor", "Nombre LIKE ?", "Nombre", {"zz%"}),
              QStringList({"va", "vb", "vc", ""}));
}

// A stand-in for the main window: registered while it lives, for its shared file dialog.
class PrincipalPrueba : public IDocumentoPrincipal {
public:
    PrincipalPrueba() { establecerPrincipal(this); }
    ~PrincipalPrueba() override { establecerPrincipal(nullptr); }
};

class DialogosArchivoTest : public FincaPrueba {
protected:
    PrincipalPrueba principal;
};

TEST_F(DialogosArchivoTest, CarpetaInicialVaciaEsLaDelPrograma)
{
    QString carpetaInicial;
    Guion::encolar("Archivo", "a.xlsx");
    basFunciones::AbrirDialogo(principal.cmDialog, "Título", "", "Excel|*.xlsx", true, carpetaInicial);
    EXPECT_EQ(carpetaInicial, fs::AppPaths::carpetaPrograma());
    EXPECT_EQ(Guion::preguntas().back().texto, fs::AppPaths::carpetaPrograma());
    EXPECT_EQ(principal.cmDialog.FileName, fs::AppPaths::carpetaPrograma() + "/a.xlsx");
    EXPECT_EQ(principal.cmDialog.Flags, 4);

    QString dada = carpeta() + "/datos";
    Guion::encolar("Archivo", "");
    basFunciones::AbrirDialogo(principal.cmDialog, "Título", "previo.xlsx", "Excel|*.xlsx", true, dada);
    EXPECT_EQ(dada, carpeta() + "/datos");
    EXPECT_EQ(Guion::preguntas().back().texto, carpeta() + "/datos");
    EXPECT_EQ(principal.cmDialog.FileName, "previo.xlsx") << "un cancel deja el nombre puesto antes";
}

TEST_F(DialogosArchivoTest, ImportacionCanceladaDaTextoVacioSinError)
{
    Guion::encolar("Archivo", "");
    EXPECT_EQ(basFunciones::SeleccionarArchivoImportacion(), "");
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas().front().titulo, "Nombre de la hoja de cálculo");
    Guion::encolar("Archivo", carpeta() + "/datos.csv");
    EXPECT_EQ(basFunciones::SeleccionarArchivoImportacion(), carpeta() + "/datos.csv");
}

TEST_F(DialogosArchivoTest, HojaDesdePlantillaSeCopiaYSeRecuerda)
{
    {
        QFile f(fs::AppPaths::enCarpetaPrograma("Plantilla.excel"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK plantilla");
    }
    const QString destino = carpeta() + "/Salida.xlsx";
    {
        QFile f(destino);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vieja");
    }
    Guion::encolar("Archivo", "Salida.xlsx");
    EXPECT_EQ(basFunciones::CrearArchivoExcelDesdePlantilla(), destino);
    EXPECT_EQ(gRutaArchivoSeleccionado, destino);
    EXPECT_EQ(huella(destino), huella(fs::AppPaths::enCarpetaPrograma("Plantilla.excel")));

    // A cancelled dialog reaches the caller as a failure.
    Guion::encolar("Archivo", "");
    EXPECT_THROW(basFunciones::CrearArchivoExcelDesdePlantilla(), ErrorEjecucion);
}

class ArchivosCarpetasTest : public FincaPrueba {};

TEST_F(ArchivosCarpetasTest, FolderDeRuta)
{
    EXPECT_EQ(basFunciones::ObtenerFolderDeRuta(""), "");
    EXPECT_EQ(basFunciones::ObtenerFolderDeRuta("C:\\Fincas\\Finca.fin"), "C:\\Fincas");
    EXPECT_EQ(basFunciones::ObtenerFolderDeRuta("C:\\Fincas\\"), "C:\\Fincas");
    EXPECT_EQ(basFunciones::ObtenerFolderDeRuta("/datos/fincas/Finca.fin"), "/datos/fincas");
    Guion::responder(dialogs::vbIgnore);
    EXPECT_EQ(basFunciones::ObtenerFolderDeRuta("Finca.fin"), "");
    EXPECT_EQ(contarPreguntas(kPreguntaHandler), 1);
}

TEST_F(ArchivosCarpetasTest, CrearFolderSoloSuUltimoNivel)
{
    basFunciones::CrearFolderSiNoExiste(carpeta() + "/DashBoards");
    EXPECT_TRUE(QDir(carpeta() + "/DashBoards").exists());
    basFunciones::CrearFolderSiNoExiste(carpeta() + "/DashBoards");
    EXPECT_TRUE(Guion::preguntas().empty());
    Guion::responder(dialogs::vbAbort);
    basFunciones::CrearFolderSiNoExiste(carpeta() + "/no/existe");
    EXPECT_EQ(contarPreguntas(kPreguntaHandler), 1);
    EXPECT_FALSE(QDir(carpeta() + "/no").exists());
}

TEST_F(ArchivosCarpetasTest, ArchivoMasReciente)
{
    const QString c = carpeta() + "/DashBoards";
    QDir().mkpath(c);
    EXPECT_FALSE(basFunciones::ObtenerArchivoMasRecienteEnFolder(c, "^Finca_").has_value());
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    struct Caso { const char* nombre; int segundos; };
    for (const Caso& caso : {Caso{"Finca_1.htm", 10}, Caso{"Finca_2.htm", 50}, Caso{"Finca_3.htm", 50},
                             Caso{"finca_9.htm", 99}, Caso{"Otra_Finca_0.htm", 5}}) {
        QFile f(c + "/" + caso.nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.flush();
        ASSERT_TRUE(f.setFileTime(base.addSecs(caso.segundos), QFileDevice::FileModificationTime));
    }
    // Case counts; among equal times the first in name order stays.
    auto r = basFunciones::ObtenerArchivoMasRecienteEnFolder(c, "^Finca_");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->fileName(), "Finca_2.htm");
    // Unanchored: a match anywhere in the name.
    r = basFunciones::ObtenerArchivoMasRecienteEnFolder(c, "Finca_0");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->fileName(), "Otra_Finca_0.htm");
}

TEST_F(ArchivosCarpetasTest, EliminarArchivoFaltanteSoloLecturaYEnUso)
{
    EXPECT_TRUE(basFunciones::EliminarArchivo(carpeta() + "/no.txt"));
    EXPECT_TRUE(Guion::preguntas().empty());

    const QString soloLectura = carpeta() + "/ro.txt";
    {
        QFile f(soloLectura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(soloLectura, QFileDevice::ReadOwner);
    EXPECT_TRUE(basFunciones::EliminarArchivo(soloLectura));
    EXPECT_FALSE(QFile::exists(soloLectura));

    // A path that cannot be deleted (a folder with content stands for a file in use): the
    // message a bounded number of times, then the handler's question; leave gives up.
    const QString enUso = carpeta() + "/enuso";
    QDir().mkpath(enUso + "/x");
    Guion::responder(dialogs::vbAbort);
    EXPECT_FALSE(basFunciones::EliminarArchivo(enUso));
    EXPECT_EQ(contarPreguntas("El archivo no se puede eliminar, por que está siendo usado."), basFunciones::kIntentosEliminar);
    EXPECT_EQ(Guion::preguntas().front().estilo, dialogs::vbCritical);
    EXPECT_EQ(contarPreguntas(kPreguntaHandler), 1);
}

TEST_F(ArchivosCarpetasTest, MoverArchivoSinInformarFallos)
{
    const QString a = carpeta() + "/a.fin";
    const QString b = carpeta() + "/b.fin";
    for (const QString& r : {a, b}) {
        QFile f(r);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(r.toUtf8());
    }
    EXPECT_FALSE(basFunciones::MoverArchivo(a, b)) << "un destino existente no se pisa";
    EXPECT_EQ(huella(b), QCryptographicHash::hash(b.toUtf8(), QCryptographicHash::Sha256));
    EXPECT_TRUE(QFile::exists(a));
    QFile::remove(b);
    EXPECT_TRUE(basFunciones::MoverArchivo(a, b));
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(basFunciones::MoverArchivo(carpeta() + "/no.fin", a));
    EXPECT_TRUE(Guion::preguntas().empty());
}

} // namespace
