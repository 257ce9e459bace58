// What user-defined reports ask of the work table: the categories of a report by category, the
// drill-down from a cell to the custom listing of its animals, and sending listed animals to
// groups.
#include "MotorPrueba.h"

#include "common/paginas/frmListado.h"
#include "data/IDataBase.h"
#include "data/basFactories.h"
#include "listings/ArchivoListado.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Guion.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

namespace {

QString pagina()
{
    QFile f(ArchivoListado::ruta());
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll());
}

frmListado* ventanaListado(const QString& titulo)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<frmListado*>(w); l && l->windowTitle() == titulo)
            return l;
    return nullptr;
}

} // namespace

TEST_F(MotorPrueba, CategoriasDeUnaColumnaDelCatalogo)
{
    conexion()->ejecutarScript(
        "INSERT INTO CampoPersonalizado (IDCampoPersonalizado, Nombre, Tipo) VALUES (1, 'Peso', 'N'), (2, 'Raza', 'C');"
        "CREATE TABLE Personalizado (Animal TEXT (255), Peso TEXT (255), Raza TEXT (255));"
        "INSERT INTO Personalizado VALUES ('1', '10', 'A'), ('2', '10', 'B'), ('3', '12', '-'), ('4', '-', NULL),"
        " ('5', '12', 'A');");
    auto base = basFactories::ObtenerBaseDatos(1);
    // Column 1 asks for the categories of column 2: A, B, the mark and one Null.
    auto categorias = gPersonalizado().ObtenerCategoriasPersonalizado(1, *base);
    ASSERT_TRUE(categorias);
    EXPECT_EQ(categorias->RecordCount(), 4);
    EXPECT_EQ(filas("CategoriasPersonalizado", "N", "N"), std::vector<QStringList>({{"NULL"}, {"-"}, {"A"}, {"B"}}));
    EXPECT_EQ(gPersonalizado().ObtenerCategoriasPersonalizadoTabla()->RecordCount(), 4);
    // The count leaves the Null out, and counts column 1 itself.
    EXPECT_EQ(gPersonalizado().ObtenerCantidadGrupo(2), 3);
    EXPECT_EQ(gPersonalizado().ObtenerCantidadGrupo(1), 3);
    // Through the other data side the categories come on that side's connection.
    auto ado = basFactories::ObtenerBaseDatos(0);
    auto enAdo = gPersonalizado().ObtenerCategoriasPersonalizado(2, *ado);
    ASSERT_TRUE(enAdo);
    EXPECT_EQ(enAdo->ObtenerTipoConexion(), 0);
    EXPECT_EQ(enAdo->RecordCount(), 4);

    // A column the catalogue lacks gives nothing, and the old categories are gone.
    EXPECT_FALSE(gPersonalizado().ObtenerCategoriasPersonalizado(9, *base));
    EXPECT_FALSE(existe("CategoriasPersonalizado"));
    EXPECT_EQ(gPersonalizado().ObtenerCantidadGrupo(9), 0);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(MotorPrueba, EnviarAnimalesAGrupos)
{
    conexion()->ejecutarScript(
        "INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (5, 'Reemplazos'), (6, 'Venta');"
        "INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida)"
        " VALUES (6, 1, '2023-01-01 00:00:00', '2023-02-01 00:00:00');"
        "CREATE TABLE Personalizado (Animal TEXT (255), Nombre TEXT (255));"
        "INSERT INTO Personalizado VALUES ('1', 'A'), ('2', 'B'), ('2', 'B'), ('3', 'C');");
    auto miembros = [&](int grupo) {
        return filas("Grupos WHERE IDGrupo = " + QString::number(grupo), "IDAnimal", "IDAnimal");
    };

    gPersonalizado().EnviarAnimalesAGrupo({5});
    EXPECT_EQ(miembros(5), std::vector<QStringList>({{"1"}, {"2"}, {"3"}}));
    EXPECT_EQ(conexion()->valorEscalar("SELECT min(FechaEntrada) FROM Grupos WHERE IDGrupo = 5").toDate(), Fecha::hoy());
    // Sent again, nobody gets a second row; a membership that ended still counts.
    gPersonalizado().EnviarAnimalesAGrupo({5, 6});
    EXPECT_EQ(miembros(5).size(), 3u);
    EXPECT_EQ(miembros(6), std::vector<QStringList>({{"1"}, {"2"}, {"3"}}));

    // A first group id below 1, another key column or an empty table send nothing.
    const int antes = conexion()->valorEscalar("SELECT count(*) FROM Grupos").toLong();
    conexion()->ejecutar("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (7, 'Otro')");
    gPersonalizado().EnviarAnimalesAGrupo({0, 7});
    conexion()->ejecutarScript("DROP TABLE Personalizado; CREATE TABLE Personalizado (\"Lote ID\" TEXT, Nombre TEXT);"
                               "INSERT INTO Personalizado VALUES ('1', 'A');");
    gPersonalizado().EnviarAnimalesAGrupo({7});
    conexion()->ejecutar("DELETE FROM Personalizado");
    gPersonalizado().EnviarAnimalesAGrupo({7});
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Grupos").toLong(), antes);
}

TEST_F(MotorPrueba, DeUnaCeldaDelInformeAlListadoDeSusAnimales)
{
    conexion()->ejecutarScript(
        "CREATE TABLE PersonalizadoFiltradoTmp (IDFiltroPersonalizado INTEGER, Fecha DATETIME, Animal TEXT, Raza TEXT,"
        " Peso TEXT);"
        "INSERT INTO PersonalizadoFiltradoTmp VALUES"
        " (1, '2024-03-31 00:00:00', '11', 'Duroc', '90'), (1, '2024-03-31 00:00:00', '12', 'Pietrain', '110'),"
        " (1, '2024-04-30 00:00:00', '13', 'Duroc', '95'), (2, '2024-03-31 00:00:00', '14', 'Duroc', '80');");
    gFiltroListado = true;
    gPersonalizado().GenerarListadoReporte(1, Fecha::crear(2024, 3, 31));
    EXPECT_EQ(filas("Personalizado"), std::vector<QStringList>({{"11", "Duroc", "90"}, {"12", "Pietrain", "110"}}));
    EXPECT_EQ(filas("Totales").size(), 7u);
    EXPECT_FALSE(gFiltroListado);
    frmListado* ventana = ventanaListado("Personalizado");
    ASSERT_NE(ventana, nullptr);
    EXPECT_FALSE(ventana->cmdEnviarAGrupo->isHidden());
    EXPECT_TRUE(pagina().contains("id='Animal000000000012'"));
    delete ventana;

    // By category: every date of the filter, the rows whose first data column holds it.
    gPersonalizado().GenerarListadoReporteCategorico(1, "Duroc");
    EXPECT_EQ(filas("Personalizado", "Animal"), std::vector<QStringList>({{"11"}, {"13"}}));
    delete ventanaListado("Personalizado");

    // A filter and date never stored: the columns and no rows.
    gPersonalizado().GenerarListadoReporte(3, Fecha::crear(2024, 3, 31));
    EXPECT_EQ(definicion("Personalizado"), QStringList({"Animal TEXT", "Raza TEXT", "Peso TEXT"}));
    EXPECT_TRUE(filas("Personalizado").empty());
    EXPECT_TRUE(pagina().contains("<P> No hay datos para generar el listado</P>"));
    delete ventanaListado("Personalizado");
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}
