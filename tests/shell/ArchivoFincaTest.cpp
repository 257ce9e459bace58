// The farm file's life in the main window: a new farm from the template, opening with the
// automatic backup copy, the animal count, the farm commands, closing after the question,
// the last file remembered, and a damaged or foreign file that leaves the program usable.
#include "ArchivoFincaPrueba.h"
#include "CorridaInterrumpida.h"
#include "ArchivosPrueba.h"
#include "VigiaReemplazos.h"

#include "data/CDatosFinca.h"
#include "data/ConexionFinca.h"
#include "data/RutaArchivoFinca.h"
#include "data/VersionPrograma.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "platform/fs/ArchivosTemporales.h"
#include "platform/settings/AppSettings.h"
#include "platform/settings/CarpetaAjustes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <set>

using dialogs::Guion;

namespace {

const QString PreguntaCierre =
    "Está seguro de que desea cerrar la finca actual ?\n\nSugerencia:  Para ocultar la ventana y continuar en la finca, "
    "elija \"Minimizar\"";

class ArchivoFincaTest : public ArchivoFincaPrueba {
protected:
    QString ultimoArchivo()
    {
        return settings::AppSettings::GetSetting(settings::nombreProducto(), "Settings", "UltimoArchivo");
    }
    QWidget* ventanaDeNombre(const QString& nombre)
    {
        for (QMdiSubWindow* m : ventana().areaMdi()->subWindowList())
            if (m->widget() && m->widget()->objectName() == nombre && !m->isHidden())
                return m->widget();
        return nullptr;
    }
    // The farm commands: enabled with a farm open, disabled without one.
    bool comandosDeFincaHabilitados()
    {
        return control(401)->Enabled() && control(409)->Enabled() && control(500)->Enabled() &&
               !control(405)->Enabled() && !control(410)->Enabled();
    }
    bool comandosDeFincaDeshabilitados()
    {
        return !control(401)->Enabled() && !control(409)->Enabled() && !control(500)->Enabled() &&
               control(405)->Enabled() && control(410)->Enabled();
    }
    void ponerHora(const QString& ruta, const QDateTime& hora)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(hora, QFileDevice::FileModificationTime));
    }
};

TEST_F(ArchivoFincaTest, NuevaFincaDesdeLaPlantilla)
{
    iniciar();
    ASSERT_TRUE(comandosDeFincaDeshabilitados());
    const QString ruta = carpeta() + "/Nueva.fin";
    elegirArchivo(ruta);
    ventana().CommandBars_Execute(402);
    ASSERT_TRUE(ConexionFinca::abierta());
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].tipo, "Archivo");
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Crear nueva finca en Hatoris");
    EXPECT_EQ(Guion::preguntas()[0].texto, QFileInfo(carpeta()).absolutePath() + "/");
    EXPECT_EQ(Guion::preguntas()[0].estilo, dialogs::cdlOFNHideReadOnly);

    EXPECT_EQ(ventana().windowTitle(), "Nueva - Hatoris ");
    EXPECT_EQ(ventana().m_sNomFinca, "Nueva");
    EXPECT_EQ(gRutaArchivoFinca, ruta);
    EXPECT_EQ(panel("TotalAnimales"), "0 Animales en la finca ");
    EXPECT_EQ(panel("Mensajes"), "Listo");
    EXPECT_TRUE(comandosDeFincaHabilitados());
    QWidget* potreros = ventanaDeNombre("frmPotreros");
    ASSERT_NE(potreros, nullptr);
    EXPECT_EQ(potreros->windowTitle(), "Granja - Nueva");
    EXPECT_EQ(ultimoArchivo(), ruta);
    EXPECT_EQ(barra().recentFiles(), QStringList{ruta});
    EXPECT_EQ(conexion()->valorEscalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'ConstruccionBase'").toString(),
              VersionPrograma::TextoConstruccion());
    // A new farm makes no automatic copy.
    EXPECT_FALSE(QFileInfo::exists(copiaAutomatica("Nueva.fin")));
}

TEST_F(ArchivoFincaTest, TrasUnaFincaNuevaElBackupYLaRestauracionLlevanSuPropioTitulo)
{
    iniciar();
    elegirArchivo(carpeta() + "/Nueva.fin");
    ventana().CommandBars_Execute(402);
    ASSERT_TRUE(ConexionFinca::abierta());
    Guion::limpiar();
    elegirArchivo(QString());
    ventana().mnuArActBackup_Click();
    Guion::responder(dialogs::vbOK);
    elegirArchivo(QString());
    ventana().mnuArActRestore_Click();
    QStringList titulos;
    for (const auto& p : Guion::preguntas())
        if (p.tipo == "Archivo")
            titulos << p.titulo;
    EXPECT_EQ(titulos, QStringList({"Guardar como", "Abrir"}));
}

TEST_F(ArchivoFincaTest, NuevaFincaSobreUnArchivoExistente)
{
    iniciar();
    const QString ruta = fincaConAnimales("Vieja.fin", 3);
    // No: nothing is copied, the advice is shown and no farm is open.
    elegirArchivo(ruta);
    Guion::responder(dialogs::vbNo);
    ventana().mnuNueva_Click();
    EXPECT_FALSE(ConexionFinca::abierta());
    ASSERT_EQ(Guion::preguntas().size(), 3u);
    EXPECT_EQ(Guion::preguntas()[1].texto, "La finca " + ruta +
                                               " ya existe\nSi reemplaza esta finca perderá toda la información que haya "
                                               "en ella.\n\n¿Está seguro que desea reemplazarla?");
    EXPECT_EQ(Guion::preguntas()[1].estilo, dialogs::vbYesNo | dialogs::vbExclamation | dialogs::vbDefaultButton2);
    EXPECT_EQ(Guion::preguntas()[2].texto, "Si desea abrir una finca, diríjase al menú Archivo - Abrir finca");
    EXPECT_EQ(db::Conexion::abrir(ruta, gClaveBaseDatos)->valorEscalar("SELECT count(*) FROM Animales").toInt32(), 3);

    // Yes: the file is the template again.
    Guion::limpiar();
    elegirArchivo(ruta);
    Guion::responder(dialogs::vbYes);
    ventana().mnuNueva_Click();
    ASSERT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Animales").toInt32(), 0);
    EXPECT_EQ(panel("TotalAnimales"), "0 Animales en la finca ");

    // The open farm chosen again: closed first (the installation window asks), then replaced.
    Guion::limpiar();
    elegirArchivo(ruta);
    Guion::responder(dialogs::vbOK);
    Guion::responder(dialogs::vbNo);
    ventana().mnuNueva_Click();
    EXPECT_EQ(textosPreguntas().mid(1), (QStringList{PreguntaCierre, Guion::preguntas()[2].texto,
                                                     "Si desea abrir una finca, diríjase al menú Archivo - Abrir finca"}));
    EXPECT_FALSE(ConexionFinca::abierta());
    EXPECT_TRUE(comandosDeFincaDeshabilitados());
}

TEST_F(ArchivoFincaTest, AbrirCopiaAntesMuestraLosAnimalesYRecuerdaElArchivo)
{
    iniciar();
    const QString ruta = fincaConAnimales("Norte.fin", 4);
    elegirArchivo(ruta);
    ventana().CommandBars_Execute(400);
    ASSERT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(Guion::preguntas()[0].tipo, "Archivo");
    EXPECT_EQ(Guion::preguntas()[0].texto, QFileInfo(carpeta()).absolutePath() + "/");
    EXPECT_EQ(Guion::preguntas().size(), 1u) << textosPreguntas().join(" | ").toStdString();
    EXPECT_EQ(panel("TotalAnimales"), "4 Animales en la finca ");
    EXPECT_EQ(ventana().windowTitle(), "Norte - Hatoris ");
    EXPECT_TRUE(comandosDeFincaHabilitados());
    EXPECT_EQ(ultimoArchivo(), ruta);
    EXPECT_EQ(barra().recentFiles(), QStringList{ruta});

    // The automatic copy is a farm file with the same data and the time of its original.
    const QString copia = copiaAutomatica("Norte.fin");
    ASSERT_TRUE(QFileInfo::exists(copia));
    EXPECT_EQ(db::Conexion::abrir(copia, gClaveBaseDatos)->valorEscalar("SELECT count(*) FROM Animales").toInt32(), 4);

    // The last file is listed again at the next start.
    Guion::responder(dialogs::vbOK);
    ventana().CommandBars_Execute(401);  // asks and closes
    m_ventana.reset();
    iniciar();
    EXPECT_EQ(barra().recentFiles(), QStringList{ruta});
}

TEST_F(ArchivoFincaTest, LaCopiaAutomaticaSeRenuevaSoloPasadosSieteDias)
{
    iniciar();
    const QString ruta = fincaConAnimales("Sur.fin", 1);
    const QString copia = copiaAutomatica("Sur.fin");
    const QDateTime base = QDateTime::currentDateTime().addDays(-30);
    ponerHora(ruta, base);
    ventana().SacarCopiaSeguridad(ruta);
    ASSERT_TRUE(QFileInfo::exists(copia));
    EXPECT_EQ(QFileInfo(copia).lastModified().toSecsSinceEpoch(), base.toSecsSinceEpoch());

    // The farm file changes; its copy is refreshed only when it is more than 7 days newer.
    auto c = db::Conexion::abrir(ruta, gClaveBaseDatos);
    c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (9000, 'Nuevo')");
    c->cerrar();
    // Read from a duplicate: opening the copy itself would change its time.
    auto animalesEnCopia = [&] {
        const QString duplicado = carpeta() + "/duplicado.fin";
        QFile::remove(duplicado);
        EXPECT_TRUE(QFile::copy(copia, duplicado));
        return db::Conexion::abrir(duplicado, gClaveBaseDatos)->valorEscalar("SELECT count(*) FROM Animales").toInt32();
    };
    ponerHora(ruta, base.addDays(7));
    ventana().SacarCopiaSeguridad(ruta);
    EXPECT_EQ(animalesEnCopia(), 1);
    ponerHora(ruta, base.addDays(7).addSecs(3600));
    ventana().SacarCopiaSeguridad(ruta);
    EXPECT_EQ(animalesEnCopia(), 2);
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(ArchivoFincaTest, CerrarPreguntaYConCancelarNadaCambia)
{
    iniciar();
    elegirArchivo(fincaConAnimales("Este.fin", 2));
    ventana().mnuArAbrir_Click();
    ASSERT_TRUE(ConexionFinca::abierta());
    Guion::limpiar();

    Guion::responder(dialogs::vbCancel);
    ventana().CommandBars_Execute(401);
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, PreguntaCierre);
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Cerrar Finca Actual");
    EXPECT_EQ(Guion::preguntas()[0].estilo, dialogs::vbOKCancel | dialogs::vbQuestion);
    EXPECT_TRUE(ConexionFinca::abierta());
    EXPECT_NE(ventanaDeNombre("frmPotreros"), nullptr);
    EXPECT_TRUE(comandosDeFincaHabilitados());

    Guion::responder(dialogs::vbOK);
    ventana().CommandBars_Execute(401);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ConexionFinca::abierta());
    EXPECT_EQ(gBaseDatos, nullptr);
    EXPECT_EQ(gConexionADO, nullptr);
    EXPECT_TRUE(comandosDeFincaDeshabilitados());
    EXPECT_EQ(ventanaDeNombre("frmPotreros"), nullptr);
    // What the closed farm leaves behind.
    EXPECT_EQ(ventana().windowTitle(), "Este - Hatoris ");
    EXPECT_EQ(panel("TotalAnimales"), "2 Animales en la finca ");
    EXPECT_EQ(gRutaArchivoFinca, carpeta() + "/Este.fin");
}

TEST_F(ArchivoFincaTest, AbrirOtraConUnaAbiertaInsisteHastaQueSeAcepteElCierre)
{
    iniciar();
    elegirArchivo(fincaConAnimales("Uno.fin", 1));
    ventana().mnuArAbrir_Click();
    ASSERT_TRUE(ConexionFinca::abierta());
    const QString otra = fincaConAnimales("Dos.fin", 3);

    // Cancelling the dialog leaves the open farm open and usable.
    Guion::limpiar();
    elegirArchivo(QString());
    ventana().mnuArAbrir_Click();
    EXPECT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(ventana().m_sNomFinca, "Uno");
    EXPECT_EQ(Guion::preguntas().size(), 1u);

    Guion::limpiar();
    elegirArchivo(otra);
    Guion::responder(dialogs::vbCancel);
    Guion::responder(dialogs::vbOK);
    ventana().mnuArAbrir_Click();
    EXPECT_EQ(textosPreguntas().mid(1), (QStringList{PreguntaCierre, PreguntaCierre}));
    ASSERT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(gBaseDatos->Name(), otra);
    EXPECT_EQ(panel("TotalAnimales"), "3 Animales en la finca ");
    EXPECT_EQ(ventana().windowTitle(), "Dos - Hatoris ");
    int potreros = 0;
    for (QMdiSubWindow* m : ventana().areaMdi()->subWindowList())
        if (!m->isHidden() && m->widget()->objectName() == "frmPotreros")
            ++potreros;
    EXPECT_EQ(potreros, 1);
    EXPECT_TRUE(QFileInfo::exists(copiaAutomatica("Dos.fin")));
}

// A file that is not a farm file, or cannot be one here, is refused with a message that names
// it and the reason, instead of the handler's general question; it keeps every byte, nothing
// is left beside it, no farm is open, and the program goes on.
TEST_F(ArchivoFincaTest, UnArchivoQueNoEsFincaSeRechazaConSuMotivoYQuedaIntacto)
{
    iniciar();
    gClaveBaseDatos = "clave-finca";
    const QString vacio = carpeta() + "/Vacio.fin";
    escribirArchivo(vacio, {});
    const QString ajeno = carpeta() + "/Ajeno.fin";
    escribirArchivo(ajeno, QByteArray("Esto no es una finca de Hatoris.\r\n").repeated(200));
    const QString otraBase = carpeta() + "/Contabilidad.fin";
    baseAjena(otraBase);
    const QString danado = fincaConAnimales("Danado.fin", 2);
    {
        QFile f(danado);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(QByteArray(4096, '\x5a'));
    }
    const QString soloLectura = fincaConAnimales("SoloLectura.fin", 2);
    ASSERT_TRUE(QFile::setPermissions(soloLectura, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const std::pair<QString, QString> casos[] = {
        {vacio, "está vacío"},
        {ajeno, "no es una base de datos"},
        {otraBase, "no es un archivo de finca"},
        {danado, "está dañado"},
        {soloLectura, "es de solo lectura"},
    };
    for (const auto& [ruta, motivo] : casos) {
        const QByteArray antes = bytesDe(ruta);
        Guion::limpiar();
        elegirArchivo(ruta);
        ventana().mnuArAbrir_Click();
        ASSERT_EQ(Guion::preguntas().size(), 2u) << ruta.toStdString() << ": " << textosPreguntas().join(" | ").toStdString();
        const auto& aviso = Guion::preguntas()[1];
        EXPECT_TRUE(aviso.texto.startsWith("No se puede abrir la finca.")) << aviso.texto.toStdString();
        EXPECT_TRUE(aviso.texto.contains(ruta)) << aviso.texto.toStdString();
        EXPECT_TRUE(aviso.texto.contains(motivo)) << aviso.texto.toStdString();
        EXPECT_EQ(aviso.estilo & dialogs::vbExclamation, dialogs::vbExclamation);
        EXPECT_EQ(bytesDe(ruta), antes) << ruta.toStdString();
        EXPECT_EQ(archivosAlLado(ruta), QStringList()) << ruta.toStdString();
        EXPECT_FALSE(ConexionFinca::abierta());
        EXPECT_TRUE(comandosDeFincaDeshabilitados());
        EXPECT_EQ(ventana().windowTitle(), " - Hatoris ");
        EXPECT_EQ(ventanaDeNombre("frmPotreros"), nullptr);
        // The open command still remembers the chosen path.
        EXPECT_EQ(ultimoArchivo(), ruta);
    }
    // The program goes on: a sound farm file opens.
    Guion::limpiar();
    elegirArchivo(fincaConAnimales("Sana.fin", 1));
    ventana().mnuArAbrir_Click();
    EXPECT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(panel("TotalAnimales"), "1 Animales en la finca ");
    EXPECT_TRUE(comandosDeFincaHabilitados());
}

// The automatic copy is the file as it is on disk before the open touches it: a plain farm file
// that the open protects with a mistyped installation password is copied plain, and the pages
// that a crash left in its journal are copied with it.
TEST_F(ArchivoFincaTest, LaCopiaAutomaticaEsElArchivoTalComoEstaEnElDisco)
{
    iniciar();
    const QString ruta = fincaConAnimales("Plana.fin", 4);
    corridaQueMuere([&] {
        auto c = db::Conexion::abrir(ruta, "");
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (9000, 'Ultimo')");
        morirAqui();  // the row is only in the journal
    });
    ASSERT_GT(QFileInfo(ruta + "-wal").size(), 0);
    const QByteArray archivo = bytesDe(ruta);
    const QByteArray diario = bytesDe(ruta + "-wal");

    gClaveBaseDatos = "clave-mal-escrita";
    elegirArchivo(ruta);
    ventana().mnuArAbrir_Click();
    ASSERT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Animales").toInt32(), 5);

    const QString copia = copiaAutomatica("Plana.fin");
    EXPECT_EQ(bytesDe(copia), archivo);
    EXPECT_EQ(bytesDe(copia + "-wal"), diario);
    const QString duplicado = carpeta() + "/duplicado.fin";
    copiarComoQueda(copia, duplicado);
    EXPECT_EQ(db::Conexion::abrir(duplicado, "")->valorEscalar("SELECT count(*) FROM Animales").toInt32(), 5);
}

// The automatic copy and a new farm over an old one replace their file whole: what a crash
// leaves under the name at any moment is a farm file, the old one or the new one.
TEST_F(ArchivoFincaTest, LaCopiaAutomaticaYLaFincaNuevaNuncaDejanUnArchivoAMedias)
{
    iniciar();
    gClaveBaseDatos = "clave-finca";
    const QString ruta = fincaConAnimales("Vieja.fin", 3);
    const QString copia = copiaAutomatica("Vieja.fin");
    ventana().SacarCopiaSeguridad(ruta);
    ASSERT_TRUE(QFileInfo::exists(copia));
    {
        auto c = db::Conexion::abrir(ruta, gClaveBaseDatos);
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (9000, 'Nuevo')");
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(30), QFileDevice::FileModificationTime));
    f.close();

    int vistos = 0;
    std::set<int> animales;
    const auto esVieja = [](const QString& destino) { return QFileInfo(destino).fileName() == "Vieja.fin"; };
    VigiaReemplazos vigia(loQueQueda(esVieja, carpeta() + "/queda.fin", [&](fs::EtapaReemplazo, const QString& queda) {
        ++vistos;
        // The template is plain until its first opening.
        const QString clave = bytesDe(queda).startsWith("SQLite format 3") ? QString() : gClaveBaseDatos;
        animales.insert(db::Conexion::abrir(queda, clave)->valorEscalar("SELECT count(*) FROM Animales").toInt32());
    }));
    ventana().SacarCopiaSeguridad(ruta);
    EXPECT_EQ(animales, (std::set<int>{3, 4}));
    animales.clear();

    elegirArchivo(ruta);
    Guion::responder(dialogs::vbYes);
    ventana().mnuNueva_Click();
    ASSERT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(animales, (std::set<int>{0, 4}));
    // Four moments each: the copy, the template over the old farm, and its protection.
    EXPECT_EQ(vistos, 12);
    EXPECT_EQ(archivosAlLado(ruta), QStringList({"Vieja.fin-shm", "Vieja.fin-wal"}));
    EXPECT_EQ(archivosAlLado(copia), QStringList());
}

// A run that dies while it writes a copy leaves the copy in the making: the next start removes
// it, and names the one it cannot remove.
TEST_F(ArchivoFincaTest, LosTemporalesDeUnaCorridaMuertaSeQuitanAlIniciar)
{
    iniciar();
    const QString ruta = fincaConAnimales("Norte.fin", 1);
    const QString bloqueado = carpeta() + "/bloqueado.fin.nueva";
    corridaQueMuere([&] {
        fs::ArchivoTemporal t(bloqueado);
        QDir().mkpath(bloqueado + "/dentro");  // a file that cannot be removed
        VigiaReemplazos vigia([](fs::EtapaReemplazo, const QString&) { morirAqui(); });
        ventana().SacarCopiaSeguridad(ruta);
    });
    const QString carpetaCopias = fs::AppPaths::carpetaBackup();
    EXPECT_EQ(QDir(carpetaCopias).entryList(QDir::Files), QStringList{"Norte.fin.copiando"});

    m_ventana.reset();
    Guion::limpiar();
    iniciar();
    EXPECT_EQ(QDir(carpetaCopias).entryList(QDir::Files), QStringList());
    ASSERT_EQ(Guion::preguntas().size(), 1u) << textosPreguntas().join(" | ").toStdString();
    EXPECT_TRUE(Guion::preguntas()[0].texto.contains(bloqueado)) << Guion::preguntas()[0].texto.toStdString();
    EXPECT_FALSE(Guion::preguntas()[0].texto.contains("Norte.fin.copiando"));
}

TEST_F(ArchivoFincaTest, LaEntradaRecienteDelMenuArchivoAbreEsaFinca)
{
    iniciar();
    const QString ruta = fincaConAnimales("Reciente.fin", 2);
    emit barra().recentFileChosen(ruta);
    ASSERT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(ventana().windowTitle(), "Reciente - Hatoris ");
    EXPECT_EQ(panel("TotalAnimales"), "2 Animales en la finca ");
    EXPECT_TRUE(QFileInfo::exists(copiaAutomatica("Reciente.fin")));
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(ArchivoFincaTest, ArchivoUltimoCierraLaFincaYNoAbreNada)
{
    iniciar();
    elegirArchivo(fincaConAnimales("Tres.fin", 1));
    ventana().mnuArAbrir_Click();
    ASSERT_TRUE(ConexionFinca::abierta());
    Guion::limpiar();
    Guion::responder(dialogs::vbOK);
    ventana().mnuArchUltimo_Click();
    EXPECT_FALSE(ConexionFinca::abierta());
    EXPECT_TRUE(comandosDeFincaDeshabilitados());
    EXPECT_EQ(textosPreguntas(), QStringList{PreguntaCierre});
    // With nothing open it only resets the pointer.
    Guion::limpiar();
    ventana().mnuArchUltimo_Click();
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(ArchivoFincaTest, NombresDeFincaYRutas)
{
    iniciar();
    const std::pair<const char*, const char*> titulos[] = {
        {"La.Esperanza.fin", "La.Esperanza"}, {"FINCA.FIN", "FINCA"}, {"Granja", "Granja"}};
    for (const auto& [titulo, nombre] : titulos) {
        const QString ruta = fincaConAnimales(titulo, 0);
        ventana().cmDialog.FileTitle = titulo;
        ventana().AbrirBaseDatos(ruta);
        ASSERT_TRUE(ConexionFinca::abierta()) << titulo;
        EXPECT_EQ(ventana().m_sNomFinca, nombre);
        ConexionFinca::cerrar();
    }
    ventana().cmDialog.FileTitle.clear();
    ventana().AbrirBaseDatos(fincaConAnimales("Oeste.fin", 0));
    EXPECT_EQ(ventana().m_sNomFinca, "Oeste");

    EXPECT_EQ(frmPrincipal::NivelAnterior("C:\\Programas\\Granja"), "C:\\Programas\\");
    EXPECT_EQ(frmPrincipal::NivelAnterior("/opt/Hatoris/programa"), "/opt/Hatoris/");
    EXPECT_EQ(frmPrincipal::NivelAnterior("Granja"), "");
    EXPECT_EQ(frmPrincipal::nombreArchivo("D:\\Fincas\\Norte.fin"), "Norte.fin");
    EXPECT_EQ(frmPrincipal::nombreArchivo("A:Norte.fin"), "Norte.fin");
    EXPECT_EQ(frmPrincipal::nombreArchivo("D:\\Fincas\\"), "D:\\Fincas\\");
    EXPECT_EQ(frmPrincipal::nombreArchivo("/datos/Norte.fin"), "Norte.fin");
}

TEST_F(ArchivoFincaTest, ExpresionDePaginasDelTableroConElNombreEscapado)
{
    iniciar();
    EXPECT_EQ(ventana().REGEXP_ARCHIVOS_DASHBOARD(), "");
    ventana().AbrirBaseDatos(fincaConAnimales("Tablero.fin", 0));
    ASSERT_TRUE(ConexionFinca::abierta());
    conexion()->ejecutar("DELETE FROM DatosFinca WHERE Control = 'txtNomFinca'");
    conexion()->ejecutar("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomFinca', '  La.Finca (1)  ')");
    CDatosFinca::NullInstancia();
    const QRegularExpression e(ventana().REGEXP_ARCHIVOS_DASHBOARD());
    ASSERT_TRUE(e.isValid());
    EXPECT_TRUE(e.match("La.Finca (1)_20240101_120000.htm").hasMatch());
    EXPECT_FALSE(e.match("LaXFinca (1)_20240101_120000.htm").hasMatch());
    EXPECT_FALSE(e.match("  La.Finca (1)  _20240101_120000.htm").hasMatch());
    EXPECT_FALSE(e.match("La.Finca (1)_2024010_120000.htm").hasMatch());

    // The newest matching page of the folder, or the gauges page.
    EXPECT_EQ(ventana().ObtenerArchivoInicio(), "file://" + carpeta() + "/HatorisGauges.html");
    QFile pagina(carpeta() + "/DashBoards/La.Finca (1)_20240101_120000.htm");
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.close();
    EXPECT_EQ(ventana().ObtenerArchivoInicio(), "file://" + pagina.fileName());
}

} // namespace
