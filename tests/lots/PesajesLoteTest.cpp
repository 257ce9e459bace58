// The weighings grid of a lot: the lot "Ceba A" started on 1 January 2024 with entries at 60 days
// of age on 1 January and at 70 days on 11 January, so its mean age on 21 January is 80 days.
// The grid is driven as the user drives it, on a host with or without a lot of its own.
#include "RejillaAnfitrion.h"
#include "RevisionDiseno.h"

#include "data/basDatosListas.h"
#include "lots/CGridPesajesLote.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/ValueItems.h"

using dialogs::Guion;

namespace {

class PesajesLoteTest : public RejillaAnfitrion {
protected:
    void SetUp() override
    {
        RejillaAnfitrion::SetUp();
        ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaInicio) VALUES (5, 'Ceba A', '2024-01-01 00:00:00'), "
                 "(6, 'Ceba B', '2024-01-01 00:00:00')");
        ejecutar("INSERT INTO LoteEntrada (IDLote, Fecha, EdadEntrada) VALUES (5, '2024-01-01 00:00:00', 60), "
                 "(5, '2024-01-11 00:00:00', 70)");
    }
    CGridPesajesLote& pesajes(int lote) { return servir<CGridPesajesLote>(lote); }
};

TEST_F(PesajesLoteTest, SinLotePropioSeEligeElLoteYLaEdadSaleDeSusEntradas)
{
    pesajes(0);
    EXPECT_TRUE(g().Columns(1).Visible());
    EXPECT_EQ(g().Columns(1).Caption(), "Lote");
    EXPECT_EQ(g().Columns(2).Caption(), "Peso prom. animal");
    EXPECT_EQ(g().Columns(3).Caption(), "Edad");
    EXPECT_TRUE(g().Columns(3).Locked());
    EXPECT_FALSE(g().Columns("GuidPesaje").Visible());
    EXPECT_EQ(g().RecordCount(), 0) << "no weighing belongs to lot 0";

    ASSERT_TRUE(escribir(0, "21/01/2024"));
    ASSERT_TRUE(elegir(1, "Ceba A"));
    EXPECT_EQ(g().Columns(3).Value().toDouble(), 80.0);
    ASSERT_TRUE(escribir(2, "25.5"));
    ASSERT_TRUE(g().confirmarFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = 5 AND Peso = 25.5 AND Edad = 80 "
                     "AND Fecha = '2024-01-21 00:00:00' AND Modificado IS NOT NULL AND GuidPesaje LIKE '{%}'"),
              1);
    // The date moved back before the first entry: age 0, and the row is refused for it.
    filaNueva();
    ASSERT_TRUE(escribir(0, "20/12/2023"));
    ASSERT_TRUE(elegir(1, "Ceba A"));
    EXPECT_EQ(g().Columns(3).Value().toDouble(), 0.0);
    ASSERT_TRUE(escribir(2, "20"));
    EXPECT_FALSE(g().confirmarFila());
    EXPECT_TRUE(ultimaPregunta().contains("La edad es requerida.")) << ultimaPregunta().toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes"), 1);
}

TEST_F(PesajesLoteTest, ConLotePropioLaColumnaSeOcultaYLasFilasLoToman)
{
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Edad) VALUES (5, '2024-01-25 00:00:00', 30, 84), "
                         "(5, '2024-01-15 00:00:00', 22, 74), (6, '2024-01-15 00:00:00', 40, 90)");
    CGridPesajesLote& c = pesajes(5);
    EXPECT_FALSE(g().Columns(1).Visible());
    ASSERT_EQ(g().RecordCount(), 2) << "only this lot's weighings";
    g().setRow(0);
    EXPECT_EQ(g().Columns(2).Value().toDouble(), 22.0) << "in date order";
    filaNueva();
    ASSERT_TRUE(escribir(0, "21/01/2024"));
    EXPECT_EQ(g().Columns(1).Value().toLong(), 5);
    EXPECT_EQ(g().Columns(3).Value().toDouble(), 80.0);
    ASSERT_TRUE(escribir(2, "24"));
    ASSERT_TRUE(g().confirmarFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = 5"), 3);

    // Mode 0: an empty grid where new weighings are entered; mode 1 lists them again.
    c.SetEditability(0);
    EXPECT_EQ(g().RecordCount(), 0);
    c.SetEditability(1);
    EXPECT_EQ(g().RecordCount(), 3);
}

TEST_F(PesajesLoteTest, FilasRehusadasPorSuRegistro)
{
    const struct {
        const char* fecha;
        const char* peso;
        const char* mensaje;
    } casos[] = {
        {"21/01/2024", "0", "El pesaje es inválido."},
        {"01/01/2099", "20", "La fecha no puede ser mayor a hoy"},
    };
    pesajes(5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        filaNueva();
        ASSERT_TRUE(escribir(0, c.fecha));
        ASSERT_TRUE(escribir(2, c.peso));
        EXPECT_FALSE(g().confirmarFila());
        EXPECT_TRUE(ultimaPregunta().contains(QString::fromUtf8(c.mensaje))) << ultimaPregunta().toStdString();
        abandonar();
    }
    // A closed lot at the date.
    ejecutar("UPDATE Lote SET FechaFin = '2024-01-20 00:00:00' WHERE IDLote = 5");
    filaNueva();
    ASSERT_TRUE(escribir(0, "21/01/2024"));
    ASSERT_TRUE(escribir(2, "20"));
    EXPECT_FALSE(g().confirmarFila());
    EXPECT_TRUE(ultimaPregunta().contains("El lote Ceba A está inactivo a la fecha 2024-01-21.")) << ultimaPregunta().toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes"), 0);
}

TEST_F(PesajesLoteTest, LaFechaRecordadaDeLasFilasNuevas)
{
    pesajes(5);
    const QDate hoy = QDate::currentDate();
    ASSERT_TRUE(g().editarCelda(2, '2'));
    EXPECT_EQ(fechaCelda(), hoy) << "a new controller remembers today";
    abandonar();
    filaNueva();
    ASSERT_TRUE(escribir(0, "21/01/2024"));
    abandonar();
    const struct {
        const char* caso;
        int col;
        int tecla;
        QDate esperada;
    } casos[] = {
        {"empezada en el peso", 2, '2', QDate(2024, 1, 21)},
        {"barra espaciadora en la fecha", 0, 32, QDate(2024, 1, 21)},
        {"un dígito en la fecha", 0, '3', QDate()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        filaNueva();
        ASSERT_TRUE(g().editarCelda(c.col, c.tecla));
        EXPECT_EQ(fechaCelda(), c.esperada);
        EXPECT_FALSE(g().Columns("GuidPesaje").Value().toString().isEmpty());
        abandonar();
    }
    // After a data error of the grid the next row takes today, and the grid says nothing.
    int respuesta = 1;
    emit g().Error(grid::ErrorGrid::ValorNoValido, respuesta);
    EXPECT_EQ(respuesta, 0);
    filaNueva();
    ASSERT_TRUE(g().editarCelda(2, '2'));
    EXPECT_EQ(fechaCelda(), hoy);
    abandonar();
}

TEST_F(PesajesLoteTest, BorrarPreguntaYDejaSuRegistroDeBorrado)
{
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Edad, GuidPesaje) VALUES (5, '2024-01-25 00:00:00', 30, 84, '{G-1}')");
    pesajes(5);
    g().setRow(0);
    Guion::responder(dialogs::vbNo);
    EXPECT_FALSE(g().eliminarFila());
    EXPECT_EQ(ultimaPregunta(), "¿Está seguro que desea eliminar este pesaje?");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes"), 1);
    Guion::responder(dialogs::vbYes);
    EXPECT_TRUE(g().eliminarFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Pesajes' AND GuidRegistro = '{G-1}'"), 1);

    // A deletion the farm file refuses leaves no deletion record behind.
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Edad, GuidPesaje) VALUES (5, '2024-01-26 00:00:00', 31, 85, '{G-2}')");
    ejecutar("CREATE TRIGGER guardar BEFORE DELETE ON Pesajes BEGIN SELECT RAISE(ABORT, 'guardado'); END");
    pesajes(5);
    g().setRow(0);
    Guion::responder(dialogs::vbYes);
    EXPECT_FALSE(g().eliminarFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RegistroEliminado WHERE GuidRegistro = '{G-2}'"), 0);
}

TEST_F(PesajesLoteTest, ElDisenoDeLaRejilla)
{
    pesajes(0);
    EXPECT_TRUE(disenoCorrecto(&anfitrion));
}

} // namespace
