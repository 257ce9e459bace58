// The external copy of the farm file: when the reminder asks, a consistent copy of the open file
// that records its date only when it is complete, and a restore that never touches the
// destination before the restored copy is complete and checked.
#include "ArchivosPrueba.h"
#include "VentanaPrincipalPrueba.h"
#include "VigiaReemplazos.h"

#include "data/CParametrosVarios.h"
#include "data/RutaArchivoFinca.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "shell/CopiaExterna.h"

#include <QDir>
#include <QFile>
#include <set>

using namespace dialogs;

namespace {

const char* const Recomendacion = "Se recomienda grabar en un CD, memoria USB u otro dispositivo externo.";
const char* const Parametro = "FechaUltimaCopiaExterna";

class CopiaExternaTest : public VentanaPrincipalPrueba {
protected:
    void SetUp() override
    {
        VentanaPrincipalPrueba::SetUp();
        // The installations window that a restore opens reads the template of the program folder.
        QFile::copy(rutaPlantilla(), fs::AppPaths::plantillaFinca());
        iniciar();
        abrirFincaNueva(QStringLiteral("clave-finca"));
        gRutaArchivoFinca = rutaFinca();
        Guion::limpiar();
    }

    Variant fechaGuardada()
    {
        return conexion()->valorEscalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {QString(Parametro)});
    }
    int filasParametro()
    {
        return static_cast<int>(
            conexion()->valorEscalar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = ?", {QString(Parametro)}).toLong());
    }
    void fijarFecha(const Variant& valor)
    {
        conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = ?", {QString(Parametro)});
        conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {QString(Parametro), valor});
        CParametrosVarios::NullInstancia();
    }
    // A marker row that tells farm files apart.
    void marcar(db::Conexion& c, const QString& marca)
    {
        c.ejecutar("INSERT INTO ListaEmpleados (Nombre) VALUES (?)", {marca});
    }
    static QStringList marcas(const QString& ruta, const QString& clave)
    {
        auto c = db::Conexion::abrir(ruta, clave);
        QStringList r;
        for (const auto& f : c->consultar("SELECT Nombre FROM ListaEmpleados ORDER BY Nombre").filas)
            r << f[0].toString();
        return r;
    }
    QStringList textos() const
    {
        QStringList r;
        for (const Pregunta& p : Guion::preguntas())
            r << p.tipo + ": " + p.texto;
        return r;
    }
    // A second farm file with its own marker, protected with the installation's password.
    QString otraFinca(const QString& nombre, const QString& marca)
    {
        const QString ruta = crearFinca(nombre);
        auto c = db::Conexion::abrir(ruta, gClaveBaseDatos);
        marcar(*c, marca);
        c->cerrar();
        return ruta;
    }
};

} // namespace

TEST_F(CopiaExternaTest, LaCopiaVenceAlPasarMasDeUnCambioDeMes)
{
    struct Caso {
        const char* nombre;
        std::optional<Variant> valor;  // nullopt: no row
        QDateTime ahora;
        bool vence;
        short dias;  // -1: left alone
    } casos[] = {
        {"sin fila", std::nullopt, Fecha::crear(2024, 3, 1), true, 0},
        {"nulo", Variant::null(), Fecha::crear(2024, 3, 1), true, 0},
        {"texto vacio", Variant(QString()), Fecha::crear(2024, 3, 1), true, 0},
        {"dia inexistente", Variant("2024-02-30"), Fecha::crear(2024, 3, 1), true, 0},
        {"31 ene a 1 mar bisiesto", Variant("2024-01-31"), Fecha::crear(2024, 3, 1), true, 30},
        {"1 ene a 29 feb", Variant("2024-01-01"), Fecha::crear(2024, 2, 29, 23, 59), false, -1},
        {"mismo mes", Variant("2024-03-01"), Fecha::crear(2024, 3, 31), false, -1},
        {"fin de anio", Variant("2023-11-30"), Fecha::crear(2024, 1, 2), true, 33},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = ?", {QString(Parametro)});
        if (c.valor)
            fijarFecha(*c.valor);
        short dias = -1;
        EXPECT_EQ(CopiaExterna::EsTiempoCopia(dias, c.ahora), c.vence);
        EXPECT_EQ(dias, c.dias);
        EXPECT_EQ(filasParametro(), 1) << "a missing row is added once";
    }
    EXPECT_TRUE(Guion::preguntas().empty()) << textos().join("\n").toStdString();
    EXPECT_EQ(CopiaExterna::limitesDeMes(QDate(2024, 1, 31), QDate(2024, 3, 1)), 2);
}

TEST_F(CopiaExternaTest, ElRecordatorioSinFechaPreguntaYNoDejaLaFecha)
{
    conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = ?", {QString(Parametro)});
    Guion::responder(vbNo);
    ventana().SacarCopiaExterna(rutaFinca(), true);
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    const Pregunta& p = Guion::preguntas()[0];
    EXPECT_EQ(p.texto, QString("Es tiempo de sacar backup de su base de datos. Desea hacerlo en este momento? (") + Recomendacion + ")");
    EXPECT_EQ(p.estilo, vbInformation | vbYesNo);
    EXPECT_EQ(p.titulo, tituloPrograma());
    EXPECT_EQ(filasParametro(), 1);
    EXPECT_TRUE(fechaGuardada().esNull());

    // Still due at the next open; with a recent copy nothing is asked.
    Guion::limpiar();
    Guion::responder(vbNo);
    ventana().SacarCopiaExterna(rutaFinca(), true);
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    Guion::limpiar();
    fijarFecha(QDate::currentDate().toString("yyyy-MM-dd"));
    ventana().SacarCopiaExterna(rutaFinca(), true);
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(CopiaExternaTest, ElRecordatorioCuentaLosDias)
{
    const QDate hace = QDate::currentDate().addMonths(-3);
    fijarFecha(hace.toString("yyyy-MM-dd"));
    Guion::responder(vbNo);
    ventana().SacarCopiaExterna(rutaFinca(), true);
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto,
              QString("Han pasado %1 días desde el último backup. Desea sacar backup en este momento? (%2)")
                  .arg(hace.daysTo(QDate::currentDate()))
                  .arg(Recomendacion));
}

TEST_F(CopiaExternaTest, LaCopiaEsConsistenteConservaLaClaveYAnotaLaFecha)
{
    // Rows still in the open file's journal must reach the copy.
    marcar(*conexion(), "antes de la copia");
    const QString destino = carpeta() + "/externa/Prueba.fin";
    QDir().mkpath(carpeta() + "/externa");
    {
        QFile viejo(destino);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("una copia anterior");
    }
    Guion::encolar("Archivo", destino);
    ventana().mnuArActBackup_Click();

    EXPECT_EQ(textos(), QStringList({QString("MsgBox: ") + Recomendacion, "Archivo: " + QDir::homePath(),
                                     "MsgBox: El backup se realizó con éxito"}));
    EXPECT_EQ(Guion::preguntas()[0].estilo, vbInformation | vbOKOnly);
    EXPECT_EQ(marcas(destino, "clave-finca"), QStringList({"antes de la copia"})) << "overwritten without asking";
    EXPECT_THROW(db::Conexion::abrir(destino, QString())->valorEscalar("SELECT count(*) FROM sqlite_master"), ErrorEjecucion)
        << "the copy keeps the farm-file password";
    EXPECT_EQ(fechaGuardada().toString(), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_FALSE(QFileInfo::exists(destino + "-wal"));
    EXPECT_EQ(QDir(carpeta() + "/externa").entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
}

// A copy over an older copy, and a restore over a farm file, replace the file whole: what a
// crash leaves under the name at any moment is a farm file, the old one or the new one.
TEST_F(CopiaExternaTest, CopiaYRestauracionNuncaDejanUnArchivoAMedias)
{
    marcar(*conexion(), "actual");
    QDir().mkpath(carpeta() + "/externa");
    const QString destino = carpeta() + "/externa/Copia.fin";
    ASSERT_TRUE(QFile::rename(otraFinca("Vieja.fin", "copia vieja"), destino));
    const QString restaurada = otraFinca("Restaurada.fin", "antes de restaurar");

    QString objetivo;
    std::set<QString> vistas;
    int veces = 0;
    const auto esElObjetivo = [&](const QString& destino) { return destino == objetivo; };
    VigiaReemplazos vigia(loQueQueda(esElObjetivo, carpeta() + "/queda.fin", [&](fs::EtapaReemplazo, const QString& queda) {
        vistas.insert(marcas(queda, gClaveBaseDatos).join(","));
        ++veces;
    }));
    objetivo = destino;
    CopiaExterna::copiarFinca(rutaFinca(), destino);
    EXPECT_EQ(vistas, (std::set<QString>{"copia vieja", "actual"}));

    vistas.clear();
    objetivo = restaurada;
    {
        const fs::ArchivoTemporal copia = CopiaExterna::prepararRestauracion(destino, restaurada);
        CopiaExterna::colocarCopia(copia.ruta(), restaurada);
    }
    EXPECT_EQ(vistas, (std::set<QString>{"antes de restaurar", "actual"}));
    EXPECT_EQ(veces, 8);
    EXPECT_EQ(QDir(carpeta() + "/externa").entryList(QDir::Files | QDir::Hidden), QStringList{"Copia.fin"});
    EXPECT_EQ(QDir(carpeta()).entryList({".*copia*", "*.copia"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(CopiaExternaTest, ElMismoArchivoComoDestinoSeRechazaHastaCancelar)
{
    Guion::encolar("Archivo", rutaFinca());
    Guion::encolar("Archivo", rutaFinca());
    Guion::encolar("Archivo", "");
    ventana().mnuArActBackup_Click();
    EXPECT_EQ(textos(), QStringList({QString("MsgBox: ") + Recomendacion, "Archivo: " + QDir::homePath(),
                                     "MsgBox: El archivo destino debe ser diferente al original",
                                     "Archivo: " + QDir::homePath(),
                                     "MsgBox: El archivo destino debe ser diferente al original",
                                     "Archivo: " + QDir::homePath()}));
    EXPECT_EQ(Guion::preguntas()[2].estilo, vbCritical);
    EXPECT_TRUE(fechaGuardada().sinValor());
    EXPECT_FALSE(ventana().cmDialog.CancelError);
}

TEST_F(CopiaExternaTest, UnaCopiaFallidaNoAnotaFechaNiExitoAunqueSeSigaAdelante)
{
    fijarFecha(Variant::null());
    // A destination that cannot be written: a folder stands where the copy must go.
    const QString destino = carpeta() + "/ocupado.fin";
    QDir().mkpath(destino + "/dentro");
    Guion::encolar("Archivo", destino);
    Guion::responder(vbIgnore);
    ventana().mnuArActBackup_Click();
    const QStringList t = textos();
    ASSERT_EQ(t.size(), 3) << t.join("\n").toStdString();
    EXPECT_EQ(t[2], "MsgBox: Error en los Datos Ingresados por el Usuario.");
    EXPECT_TRUE(fechaGuardada().esNull());
    EXPECT_TRUE(QFileInfo(destino).isDir());
    short dias = -1;
    EXPECT_TRUE(CopiaExterna::EsTiempoCopia(dias, QDateTime::currentDateTime())) << "the reminder stays due";
}

TEST_F(CopiaExternaTest, RestaurarSobreLaFincaAbiertaLaAbreYLeDaFechaSiNoTenia)
{
    marcar(*conexion(), "actual");
    const QString copia = otraFinca("Externa.fin", "restaurada");
    Guion::responder(vbOK);
    Guion::encolar("Archivo", copia);
    Guion::responder(vbOK);
    Guion::encolar("Archivo", rutaFinca());
    Guion::responder(vbYes);
    ventana().mnuArActRestore_Click();

    const QStringList t = textos();
    ASSERT_GE(t.size(), 6) << t.join("\n").toStdString();
    EXPECT_EQ(t[0], "MsgBox: Seleccione el archivo a restaurar");
    EXPECT_EQ(t[2], "MsgBox: Seleccione la carpeta destino. La ruta por defecto es " + QDir::toNativeSeparators(carpeta()));
    EXPECT_EQ(t[3], "Archivo: " + carpeta());
    EXPECT_EQ(t[4], "MsgBox: El archivo destino ya existe. Desea sobreescribirlo?");
    EXPECT_EQ(Guion::preguntas()[4].estilo, vbYesNo);
    EXPECT_EQ(t[5], "MsgBox: La base de datos se ha restaurado con éxito.");
    ASSERT_TRUE(gBaseDatos) << "the restored file is the open farm";
    EXPECT_EQ(QFileInfo(gBaseDatos->Name()).canonicalFilePath(), QFileInfo(rutaFinca()).canonicalFilePath());
    EXPECT_EQ(marcas(rutaFinca(), "clave-finca"), QStringList({"restaurada"}));
    EXPECT_EQ(fechaGuardada().toString(), QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(marcas(copia, "clave-finca"), QStringList({"restaurada"})) << "the source is left as it was";
}

TEST_F(CopiaExternaTest, RestaurarConFechaPropiaLaConserva)
{
    const QString copia = otraFinca("Externa.fin", "restaurada");
    {
        auto c = db::Conexion::abrir(copia, gClaveBaseDatos);
        c->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {QString(Parametro), "2020-05-05"});
    }
    const QString destino = otraFinca("Destino.fin", "vieja");
    Guion::responder(vbOK);
    Guion::encolar("Archivo", copia);
    Guion::responder(vbOK);
    Guion::encolar("Archivo", destino);
    Guion::responder(vbYes);
    ventana().mnuArActRestore_Click();
    ASSERT_TRUE(gBaseDatos);
    EXPECT_EQ(QFileInfo(gBaseDatos->Name()).fileName(), "Destino.fin");
    EXPECT_EQ(fechaGuardada().toString(), "2020-05-05");
}

TEST_F(CopiaExternaTest, RestaurarConNoNoTocaNingunArchivo)
{
    const QString copia = otraFinca("Externa.fin", "restaurada");
    const QString destino = otraFinca("Destino.fin", "vieja");
    Guion::responder(vbOK);
    Guion::encolar("Archivo", copia);
    Guion::responder(vbOK);
    Guion::encolar("Archivo", destino);
    Guion::responder(vbNo);
    ventana().mnuArActRestore_Click();
    EXPECT_EQ(Guion::preguntas().size(), 5u);
    EXPECT_EQ(marcas(destino, gClaveBaseDatos), QStringList({"vieja"}));
    EXPECT_TRUE(gBaseDatos) << "the open farm stays open";
}

TEST_F(CopiaExternaTest, RestaurarEnUnArchivoNuevoNoDejaFincaAbierta)
{
    const QString copia = otraFinca("Externa.fin", "restaurada");
    const QString destino = carpeta() + "/Nueva.fin";
    Guion::responder(vbOK);
    Guion::encolar("Archivo", copia);
    Guion::responder(vbOK);
    Guion::encolar("Archivo", destino);
    ventana().mnuArActRestore_Click();
    EXPECT_EQ(textos().last(), "MsgBox: La base de datos se ha restaurado con éxito.");
    EXPECT_FALSE(gBaseDatos);
    EXPECT_EQ(marcas(destino, gClaveBaseDatos), QStringList({"restaurada"}));
}

TEST_F(CopiaExternaTest, UnArchivoQueNoEsFincaNoReemplazaLaFincaAbierta)
{
    marcar(*conexion(), "actual");
    const QString basura = carpeta() + "/Basura.fin";
    {
        QFile f(basura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    // Another program's database opens, and would be given the password: still no farm file.
    const QString ajena = carpeta() + "/Ajena.fin";
    baseAjena(ajena);
    for (const QString& origen : {basura, ajena}) {
        Guion::limpiar();
        Guion::responder(vbOK);
        Guion::encolar("Archivo", origen);
        Guion::responder(vbOK);
        Guion::encolar("Archivo", rutaFinca());
        Guion::responder(vbYes);
        Guion::responder(vbAbort);
        ventana().mnuArActRestore_Click();
        EXPECT_EQ(textos().last(), "MsgBox: Error en los Datos Ingresados por el Usuario.");
        ASSERT_TRUE(gBaseDatos) << "the open farm was never closed";
        EXPECT_EQ(marcas(rutaFinca(), "clave-finca"), QStringList({"actual"}));
        EXPECT_EQ(QDir(carpeta()).entryList({".*.copia*"}, QDir::Files | QDir::Hidden).size(), 0);
    }
}

TEST_F(CopiaExternaTest, CancelarAlElegirOrigenTerminaSinNada)
{
    Guion::responder(vbOK);
    Guion::encolar("Archivo", "");
    ventana().mnuArActRestore_Click();
    EXPECT_EQ(Guion::preguntas().size(), 2u);
    Guion::limpiar();
    Guion::responder(vbCancel);
    ventana().mnuArActRestore_Click();
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_TRUE(gBaseDatos);
}
