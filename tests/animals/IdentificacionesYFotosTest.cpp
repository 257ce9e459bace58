// The identifications grid (renaming an animal through its name column) and the photo link
// (the photo file named after the farm and the animal, the overwrite question, the preview).
#include "FincaPrueba.h"

#include "animals/frmIdentificaciones.h"
#include "animals/frmVincuFoto.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>

using namespace dialogs;

namespace {

class IdentificacionesTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("DELETE FROM TipoIdentificacion");
        conexion()->ejecutar("DELETE FROM sqlite_sequence WHERE name = 'TipoIdentificacion'");
        for (const char* tipo : {"Nombre", "Orejera"})
            conexion()->ejecutar("INSERT INTO TipoIdentificacion (NombreTipoIdentificacion) VALUES (?)", {QString(tipo)});
        conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'");
        for (int i : {1, 2}) {
            const int id = i * 1000;
            conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Modificado) VALUES (?, ?, ?)",
                                 {id, QString("Luna%1").arg(i), Fecha::crear(2020, 1, 1)});
            conexion()->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, Modificado) VALUES (?, ?, ?, ?)",
                                 {id, QString("Luna%1").arg(i), QString("Z%1").arg(3 - i), Fecha::crear(2020, 1, 1)});
        }
    }

    Variant animal(const char* columna, int id)
    {
        return conexion()->valorEscalar(QString("SELECT %1 FROM Animales WHERE IDAnimal = ?").arg(columna), {id});
    }
    Variant identificacion(const char* columna, int id)
    {
        return conexion()->valorEscalar(QString("SELECT %1 FROM Identificacion WHERE IDAnimal = ?").arg(columna), {id});
    }
    // Edits one cell of the first row and leaves the row.
    void editar(frmIdentificaciones& v, const QString& campo, const QString& valor)
    {
        grid::DataGrid& g = *v.grdIdentificaciones;
        ASSERT_TRUE(g.setRow(0));
        const int col = g.Columns(campo).ColIndex();
        ASSERT_TRUE(g.editarCelda(col));
        ASSERT_TRUE(g.terminarCelda(Variant(valor)));
        ASSERT_TRUE(g.setRow(1));
    }
};

} // namespace

TEST_F(IdentificacionesTest, CargaSinParametroLoCreaYOcultaLasClaves)
{
    frmIdentificaciones v;
    v.Form_Load();
    EXPECT_EQ(v.windowTitle(), "Administrador de Identificaciones");
    EXPECT_EQ(conexion()->valorEscalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'").toString(), "1");
    EXPECT_EQ(v.columnaNombre(), "Nombre");
    grid::DataGrid& g = *v.grdIdentificaciones;
    EXPECT_EQ(g.RecordCount(), 2);
    EXPECT_FALSE(g.Columns(0).Visible());
    EXPECT_FALSE(g.Columns(1).Visible());
    EXPECT_TRUE(g.Columns("Orejera").Visible());
    EXPECT_FALSE(g.AllowAddNew());
    EXPECT_FALSE(g.AllowDelete());
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(IdentificacionesTest, EncabezadosLegiblesQueNoCortanNiTitulosNiValores)
{
    conexion()->ejecutar("UPDATE Identificacion SET IdentificacionNacional = 'MX-0001234567890', "
                         "CertificadoADN = 'ADN-2024-000123-BIS'");
    conexion()->ejecutar("ALTER TABLE Identificacion ADD COLUMN Tatuaje VARCHAR(50)");
    frmIdentificaciones v;
    v.Form_Load();
    grid::DataGrid& g = *v.grdIdentificaciones;
    const std::pair<const char*, const char*> titulos[] = {
        {"Nombre", "Nombre"},
        {"IdentificacionNacional", "Identificación Nacional"},
        {"IdentificacionSanitaria", "Identificación Sanitaria"},
        {"CertificadoADN", "Certificado ADN"},
        {"Modificado", "Modificado"},
        {"Tatuaje", "Tatuaje"},  // a type the farm added keeps its name
    };
    for (const auto& [campo, titulo] : titulos)
        EXPECT_EQ(g.Columns(campo).Caption(), QString::fromUtf8(titulo)) << campo;
    const QFontMetrics letra(g.font());
    for (int i = 2; i < g.ColumnsCount(); ++i) {
        const std::string campo = g.Columns(i).DataField().toStdString();
        EXPECT_GE(g.columnWidth(i), g.horizontalHeader()->sectionSizeHint(i)) << campo;
        for (int fila = 0; fila < g.model()->rowCount(); ++fila)
            EXPECT_GT(g.columnWidth(i), letra.horizontalAdvance(g.model()->index(fila, i).data().toString())) << campo;
    }
    // A new binding (a sort) keeps them.
    g.clicEncabezado(g.Columns("Orejera").ColIndex());
    EXPECT_EQ(g.Columns("IdentificacionNacional").Caption(), "Identificación Nacional");
}

TEST_F(IdentificacionesTest, EditarLaColumnaDelNombreRenombraAlAnimal)
{
    frmIdentificaciones v;
    v.Form_Load();
    const int id = v.grdIdentificaciones->Columns(1).Value().toInt32();
    editar(v, "Nombre", "Estrella 'la mejor'");
    EXPECT_EQ(identificacion("Nombre", id).toString(), "Estrella 'la mejor'");
    EXPECT_EQ(animal("Nombre", id).toString(), "Estrella 'la mejor'");
    EXPECT_GT(animal("Modificado", id).toDate(), Fecha::crear(2020, 1, 1));
    EXPECT_GT(identificacion("Modificado", id).toDate(), Fecha::crear(2020, 1, 1));

    // Another column changes only the identification (and its stamp).
    conexion()->ejecutar("UPDATE Animales SET Modificado = ? WHERE IDAnimal = ?", {Fecha::crear(2020, 1, 1), id});
    editar(v, "Orejera", "Q9");
    EXPECT_EQ(identificacion("Orejera", id).toString(), "Q9");
    EXPECT_EQ(animal("Nombre", id).toString(), "Estrella 'la mejor'");
    EXPECT_EQ(animal("Modificado", id).toDate(), Fecha::crear(2020, 1, 1));
}

// The row and its animal's name are one action: when the animal cannot be renamed and the user
// leaves, the identification keeps its old name in the file and in the grid.
TEST_F(IdentificacionesTest, UnNombreQueElAnimalNoTomaDejaLaFilaComoEstaba)
{
    conexion()->ejecutar("CREATE TRIGGER sinRenombrar BEFORE UPDATE OF Nombre ON Animales BEGIN SELECT RAISE(ABORT, 'no'); END");
    frmIdentificaciones v;
    v.Form_Load();
    const int id = v.grdIdentificaciones->Columns(1).Value().toInt32();
    const QString antes = identificacion("Nombre", id).toString();
    Guion::responder(vbAbort);
    editar(v, "Nombre", "Estrella");
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(identificacion("Nombre", id).toString(), antes);
    EXPECT_EQ(animal("Nombre", id).toString(), antes);
    EXPECT_EQ(identificacion("Modificado", id).toDate(), Fecha::crear(2020, 1, 1));
    grid::DataGrid& g = *v.grdIdentificaciones;
    ASSERT_TRUE(g.setRow(0));
    EXPECT_EQ(g.Columns("Nombre").Value().toString(), antes) << "the grid shows what the file holds";

    // The next row written goes through as usual.
    conexion()->ejecutar("DROP TRIGGER sinRenombrar");
    editar(v, "Nombre", "Estrella");
    EXPECT_EQ(animal("Nombre", id).toString(), "Estrella");
}

TEST_F(IdentificacionesTest, UnTipoQueSoloCoincideEnMayusculasNoRenombra)
{
    conexion()->ejecutar("UPDATE TipoIdentificacion SET NombreTipoIdentificacion = 'nombre'");
    frmIdentificaciones v;
    v.Form_Load();
    const int id = v.grdIdentificaciones->Columns(1).Value().toInt32();
    editar(v, "Nombre", "Otra");
    EXPECT_EQ(identificacion("Nombre", id).toString(), "Otra");
    EXPECT_EQ(animal("Nombre", id).toString(), QString("Luna%1").arg(id / 1000));
}

TEST_F(IdentificacionesTest, ElTipoElegidoSeLeeDelParametro)
{
    conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('TipoIdentificacion', '2')");
    frmIdentificaciones v;
    v.Form_Load();
    EXPECT_EQ(v.columnaNombre(), "Orejera");
    conexion()->ejecutar("UPDATE ParametrosVarios SET Valor = '9' WHERE Nombre = 'TipoIdentificacion'");
    frmIdentificaciones sinTipo;
    sinTipo.Form_Load();
    EXPECT_EQ(sinTipo.columnaNombre(), "");
}

TEST_F(IdentificacionesTest, ClicEnEncabezadoOrdenaSiempreAscendente)
{
    frmIdentificaciones v;
    v.Form_Load();
    grid::DataGrid& g = *v.grdIdentificaciones;
    const int orejera = g.Columns("Orejera").ColIndex();
    for (int vez = 0; vez < 2; ++vez) {
        g.clicEncabezado(orejera);
        ASSERT_TRUE(g.setRow(0));
        EXPECT_EQ(g.Columns("Orejera").Value().toString(), "Z1") << vez;
        EXPECT_FALSE(g.Columns(0).Visible());
        EXPECT_FALSE(g.AllowAddNew());
    }
}

namespace {

class VincuFotoTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (1000, 'Luna', -1)");
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (2000, 'Vieja', 0)");
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (3000, 'A/B', -1)");
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (4000, 'A:B', -1)");
        QDir().mkpath(carpeta() + "/imagenes/otra");
        for (const char* nombre : {"uno.jpg", "DOS.JPG"}) {
            QImage imagen(8, 8, QImage::Format_RGB32);
            imagen.fill(nombre[0] == 'u' ? Qt::red : Qt::blue);
            ASSERT_TRUE(imagen.save(carpeta() + "/imagenes/" + nombre, "JPG"));
        }
        QFile texto(carpeta() + "/imagenes/nota.txt");
        ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    }

    QString foto(const QString& nombre) { return fs::AppPaths::enCarpetaPrograma("Fotos/Prueba__" + nombre + ".jpg"); }
    QByteArray bytes(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void elegirAnimal(frmVincuFoto& v, const QString& texto)
    {
        const int i = v.cmbAnimal->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        v.cmbAnimal->setCurrentIndex(i);
    }
};

} // namespace

TEST_F(VincuFotoTest, LaCargaListaLosAnimalesOrdenadosConElMarcadorPrimero)
{
    frmVincuFoto v;
    v.Form_Load();
    QStringList entradas;
    for (int i = 0; i < v.cmbAnimal->count(); ++i)
        entradas << v.cmbAnimal->itemText(i);
    EXPECT_EQ(entradas, QStringList({frmVincuFoto::Marcador, "A/B", "A:B", "Luna", "[Vieja  NP]"}));
    EXPECT_EQ(v.cmbAnimal->currentIndex(), 0);
    EXPECT_EQ(v.cmbAnimal->itemData(0).toInt(), 0);
    EXPECT_EQ(v.cmbAnimal->itemData(v.cmbAnimal->findText("Luna")).toInt(), 1000);
    EXPECT_EQ(v.carpeta(), QDir::cleanPath(QDir::currentPath()));
}

TEST_F(VincuFotoTest, VincularCopiaLaFotoYPreguntaAntesDeSobreescribir)
{
    frmVincuFoto v;
    v.Form_Load();
    v.cmdVincular_Click();
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "Se debe Seleccionar un Animal");
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Vinculada Foto al Animal");

    Guion::limpiar();
    elegirAnimal(v, "Luna");
    v.dirCarpetas_Change(carpeta() + "/imagenes");
    EXPECT_EQ(v.flArchivos->count(), 2) << "only pictures, any letter case";
    EXPECT_FALSE(QDir(carpeta() + "/Fotos").exists());
    v.flArchivos_Click("uno.jpg");
    EXPECT_TRUE(v.hayVistaPrevia());
    v.cmdVincular_Click();
    EXPECT_EQ(Guion::preguntas().back().texto, "La fotografía se vinculó con exito");
    EXPECT_EQ(bytes(foto("Luna")), bytes(carpeta() + "/imagenes/uno.jpg")) << "the folder is made on the first link";

    // A second picture: asked; Cancel keeps the first, OK replaces it.
    Guion::limpiar();
    v.flArchivos_Click("DOS.JPG");
    Guion::responder(vbCancel);
    v.cmdVincular_Click();
    EXPECT_EQ(Guion::preguntas()[0].texto, "Desea sobre-escribir el archivo?");
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Existe una Foto para el Animal");
    EXPECT_EQ(Guion::preguntas()[0].estilo, vbQuestion | vbOKCancel);
    EXPECT_EQ(bytes(foto("Luna")), bytes(carpeta() + "/imagenes/uno.jpg"));
    Guion::responder(vbOK);
    v.cmdVincular_Click();
    EXPECT_EQ(bytes(foto("Luna")), bytes(carpeta() + "/imagenes/DOS.JPG"));
}

TEST_F(VincuFotoTest, NombresDeArchivoDeAusentesYCaracteresProhibidos)
{
    frmVincuFoto v;
    v.Form_Load();
    v.dirCarpetas_Change(carpeta() + "/imagenes");
    elegirAnimal(v, "[Vieja  NP]");
    v.flArchivos_DblClick("uno.jpg");  // a double click links at once
    EXPECT_TRUE(QFile::exists(foto("Vieja  NP")));
    // Two names that differ only in characters a file name cannot hold share one photo.
    elegirAnimal(v, "A/B");
    v.flArchivos_DblClick("uno.jpg");
    elegirAnimal(v, "A:B");
    Guion::responder(vbCancel);
    v.flArchivos_DblClick("DOS.JPG");
    EXPECT_EQ(Guion::preguntas().back().texto, "Desea sobre-escribir el archivo?");
    EXPECT_TRUE(QFile::exists(foto("A_B")));
    // A name typed into the box is taken as the animal.
    v.cmbAnimal->setEditText("Nueva");
    v.flArchivos_DblClick("uno.jpg");
    EXPECT_TRUE(QFile::exists(foto("Nueva")));
}

TEST_F(VincuFotoTest, OtraCarpetaBorraLaVistaPreviaYUnaIlegibleNoCambiaNada)
{
    frmVincuFoto v;
    v.Form_Load();
    v.dirCarpetas_Change(carpeta() + "/imagenes");
    v.flArchivos_Click("uno.jpg");
    EXPECT_TRUE(v.hayVistaPrevia());
    v.dirCarpetas_Change(carpeta() + "/imagenes/otra");
    EXPECT_FALSE(v.hayVistaPrevia());
    EXPECT_EQ(v.flArchivos->count(), 0);
    v.dirCarpetas_Change(carpeta() + "/no-existe");
    v.drvUnidad_Change(carpeta() + "/tampoco");
    EXPECT_EQ(v.carpeta(), carpeta() + "/imagenes/otra");
    // A file that is not a picture leaves the preview empty and the window usable.
    v.dirCarpetas_Change(carpeta() + "/imagenes");
    v.flArchivos_Click("nota.txt");
    EXPECT_FALSE(v.hayVistaPrevia());
}

TEST_F(VincuFotoTest, SinArchivoElegidoElFalloVaAlManejador)
{
    frmVincuFoto v;
    v.Form_Load();
    elegirAnimal(v, "Luna");
    v.dirCarpetas_Change(carpeta() + "/imagenes");
    v.cmdVincular_Click();
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "No se encontró el archivo");
    EXPECT_FALSE(QFile::exists(foto("Luna")));
}
