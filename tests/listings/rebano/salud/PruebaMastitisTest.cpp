// The total of a mastitis test, and the mastitis page writing that total over whatever the work
// table holds in its total column.
#include "FincaPrueba.h"
#include "LecturaPagina.h"

#include "listings/ArchivoListado.h"
#include "listings/VariablesListado.h"
#include "listings/rebano/ListadosSalud.h"
#include "listings/rebano/PruebaMastitis.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"

namespace {

struct Caso {
    QStringList cuartos;
    long long total;
};

class PaginaMastitisTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("CREATE TABLE Personalizado (Animal TEXT, \"ID Animal\" TEXT, NombreAlterno TEXT, Fecha TEXT, "
                             "Ade_Izq TEXT, Ade_Der TEXT, Det_Izq TEXT, Det_Der TEXT, MastitisTotal TEXT)");
        conexion()->ejecutar("INSERT INTO Personalizado VALUES ('1', 'Rosa', 'R-1', '2024-06-02', '1', '-', '3', '2', '99')");
    }
    void TearDown() override
    {
        gVerIdentAlterna = false;
        ArchivoListado::cerrar();
        FincaPrueba::TearDown();
    }
    static QStringList filas()
    {
        return LecturaPagina::deArchivo(fs::AppPaths::enCarpetaPrograma("Informe.htm")).tablas()["tablaDatos1"];
    }
};

} // namespace

TEST(PruebaMastitis, ElTotalSumaLosCuartosConLosFaltantesEnCero)
{
    const Caso casos[] = {
        {{"1", "-", "3", "2"}, 6},
        {{"-", "-", "-", "-"}, 0},
        {{"2.5", "0", "0", "0"}, 2},   // halves to the even number
        {{"3.5", "0", "0", "0"}, 4},
        {{"1", "1", "1", "1"}, 4},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PruebaMastitis::total(c.cuartos), c.total) << c.cuartos.join(',').toStdString();
}

TEST(PruebaMastitis, UnPuntajeQueNoEsNumeroEsUnErrorDeTipos)
{
    try {
        PruebaMastitis::total({"1", "x", "3", "2"});
        FAIL() << "no error";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::TiposNoCoinciden);
    }
}

TEST_F(PaginaMastitisTest, ElTotalDeLaFilaReemplazaElDeLaTablaYLaAlternaVaAntes)
{
    rebano::Mastitis("Mastitis");
    EXPECT_EQ(filas().value(1), " | Rosa | 2024-06-02 | 1 | - | 3 | 2 | 6") << "the stored 99 is not shown";
    gVerIdentAlterna = true;
    rebano::Mastitis("Mastitis");
    EXPECT_EQ(filas().value(0), " | ID Animal | Ident. Alterna | Fecha | Ade-Izq | Ade-Der | Det-Izq | Det-Der | Total");
    EXPECT_EQ(filas().value(1), " | Rosa | R-1 | 2024-06-02 | 1 | - | 3 | 2 | 6");
}

TEST_F(PaginaMastitisTest, UnPuntajeQueNoEsNumeroSeSaltaYLaPaginaSigue)
{
    conexion()->ejecutar("INSERT INTO Personalizado VALUES ('2', 'Lila', NULL, '2024-06-09', 'x', '-', '-', '-', '0')");
    conexion()->ejecutar("INSERT INTO Personalizado VALUES ('3', 'Iris', NULL, '2024-06-10', '-', '1', '-', '-', '1')");
    // The central handler passes a type mismatch over without asking: that test's row stays
    // without cells and the page goes on.
    rebano::Mastitis("Mastitis");
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
    const QStringList f = filas();
    ASSERT_EQ(f.size(), 4) << f.join('\n').toStdString();
    EXPECT_EQ(f[1], " | Rosa | 2024-06-02 | 1 | - | 3 | 2 | 6");
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[3], " | Iris | 2024-06-10 | - | 1 | - | - | 1");
}
