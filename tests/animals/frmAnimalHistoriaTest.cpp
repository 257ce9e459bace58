// The history tabs of the animal window driven headless: the tab set by sex, the weights grid
// with its daily gain and the measure chart, the checks and completeness question of the
// measures grid and of the fertility grid (a table of refusals each), the treatment and stay
// deletions with their records, the stay reopened when its exit date cannot be cleared by the
// grid, and the pages' layout.
#include "FichaAnimalPrueba.h"
#include "RevisionDiseno.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/ReglasResena.h"
#include "animals/frmAnimal.h"
#include "platform/charts/ChartControl.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using dialogs::Guion;

class frmAnimalHistoriaTest : public VentanaAnimalPrueba {
protected:
    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }
    void pestana(const QString& clave) { w<controls::TabStrip>("tabHistoria")->setSelectedKey(clave); }
    grid::DataGrid& g(const QString& nombre) const { return *w<grid::DataGrid>(nombre); }
    QStringList columna(grid::DataGrid& grilla, int col)
    {
        QStringList r;
        const int fila = grilla.Row();
        for (int i = 0; i < grilla.RecordCount(); ++i) {
            grilla.setRow(i);
            r << grilla.Columns(col).Text();
        }
        grilla.setRow(fila);
        return r;
    }
    // Types a new row on the add-new line, cell by cell, and leaves it; false when it stays.
    bool nuevaFila(grid::DataGrid& grilla, const std::vector<std::pair<int, Variant>>& celdas)
    {
        grilla.setRow(grilla.RecordCount());
        for (const auto& [col, valor] : celdas) {
            grilla.editarCelda(col);
            grilla.terminarCelda(valor);
        }
        return grilla.confirmarFila();
    }
};

TEST_F(frmAnimalHistoriaTest, PestanasPorSexo)
{
    const QStringList base = {"Resena=Reseña",      "DatosCriador=Datos Criador", "Localiza=Localización",
                              "Preventiva=Preventiva", "Curativa=Curativa",          "AlturaSacro=Altura al sacro"};
    const QStringList macho = {"Perimetro=P.Escrotal", "Fertilidad=Fertilidad", "Peso=Peso"};
    ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Rep, Presente, Nacimiento) VALUES (21, 'Boris', 0, -1, -1, "
             "'2021-01-01 00:00:00')");
    abrir(20);
    EXPECT_EQ(pestanas(), base + macho);
    auto* tabs = w<controls::TabStrip>("tabHistoria");
    EXPECT_EQ(tabs->tabToolTip(8), "Evaluación de fertilidad") << "the tab added last";
    elegir(21);
    EXPECT_EQ(pestanas(), base + macho) << "a male after a male: his tabs once";
    EXPECT_EQ(tabs->tabToolTip(8), "Evaluación de fertilidad");
    elegir(10);
    EXPECT_EQ(pestanas(), base + QStringList({"Parto00=Parto 0", "Parto01=Parto 1", "Parto02=Parto 2"}));
    elegir(40);
    EXPECT_EQ(pestanas(), QStringList{"Resena=Reseña"}) << "a semen record";
    elegir(20);
    EXPECT_EQ(pestanas(), base + macho) << "the breeder tab comes back too";
    EXPECT_TRUE(mensajes().isEmpty());
}

TEST_F(frmAnimalHistoriaTest, PesosConGananciaYGraficaDeMedidas)
{
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (20, '2024-03-31 00:00:00', 130), (20, '2024-03-01 00:00:00', 100), "
             "(20, '2024-04-10 00:00:00', 125)");
    abrir(20);
    pestana("Peso");
    EXPECT_EQ(w<QStackedWidget>("paneles")->currentWidget()->objectName(), "picHistoria2");
    grid::DataGrid& pesos = g("grdAlturaSacro");
    EXPECT_EQ(columna(pesos, 2), QStringList({"100", "130", "125"})) << "by date";
    EXPECT_EQ(columna(pesos, 3), QStringList({"", "1", "-0.5"})) << "each gain from the previous date";
    EXPECT_EQ(pesos.Columns(3).Caption(), "Gan Diaria");
    EXPECT_FALSE(pesos.Columns(0).Visible());
    EXPECT_EQ(pesos.Columns(0).DefaultValue().toInt32(), 20);
    auto* grafica = w<charts::ChartControl>("ChartPerimetro");
    EXPECT_FALSE(grafica->isHidden());
    EXPECT_TRUE(w("LabelNoGraf")->isHidden());
    ASSERT_EQ(grafica->SeriesCount(), 1);
    EXPECT_EQ(grafica->Series(0).PointsCount(), 10);
    EXPECT_EQ(grafica->AxisY().titulo, "Peso");
    EXPECT_EQ(grafica->AxisX().titulo, "Fecha");
    EXPECT_FALSE(grafica->LegendVisible());
    EXPECT_EQ(grafica->Tag, "0");
    emit grafica->DblClick();
    EXPECT_EQ(grafica->Series(0).estilo, charts::Estilo::Barra);
    EXPECT_EQ(grafica->Tag, "1");
    emit grafica->DblClick();
    EXPECT_EQ(grafica->Series(0).estilo, charts::Estilo::Linea);

    // Hip height without rows: the notice instead of the chart; the perimeter titles its axis.
    pestana("AlturaSacro");
    EXPECT_TRUE(grafica->isHidden());
    EXPECT_FALSE(w("LabelNoGraf")->isHidden());
    ejecutar("INSERT INTO PEscrotal (IDAnimal, Fecha, PEscrotal) VALUES (20, '2024-01-01 00:00:00', 30)");
    pestana("Perimetro");
    EXPECT_EQ(g("grdAlturaSacro").Columns(2).Caption(), "Perimetro");
    EXPECT_EQ(grafica->AxisY().titulo, "Perimetro Escrotal");
}

TEST_F(frmAnimalHistoriaTest, ChequeosDeLaGrillaDeMedidas)
{
    gFilasGrilla = 0;
    abrir(20);
    pestana("AlturaSacro");
    grid::DataGrid& medidas = g("grdAlturaSacro");
    w<QPushButton>("cmdApply")->setEnabled(false);

    // An impossible date is refused.
    medidas.setRow(medidas.RecordCount());
    medidas.editarCelda(1);
    EXPECT_FALSE(medidas.terminarCelda(QString("31/02/2024")));
    EXPECT_EQ(mensajes(), QStringList{"Debe capturar una fecha válida"});
    medidas.cancelarEdicion();
    EXPECT_TRUE(nuevaFila(medidas, {{1, QString("15/02/2024")}, {2, 80}}));
    EXPECT_EQ(uno("SELECT Altura FROM ASacro WHERE IDAnimal = 20").toDouble(), 80);
    EXPECT_EQ(uno("SELECT Fecha FROM ASacro WHERE IDAnimal = 20").toDate(), Fecha::crear(2024, 2, 15));
    EXPECT_EQ(gFilasGrilla, 1) << "the first write after a save";
    EXPECT_TRUE(w("cmdApply")->isEnabled());

    // A height that is no number: the row is not written until a cell is corrected.
    medidas.setRow(0);
    medidas.editarCelda(2);
    EXPECT_FALSE(medidas.terminarCelda(QString("alto")));
    EXPECT_EQ(mensajes().last(), "Debe digitar un número");
    medidas.editarCelda(1);
    medidas.terminarCelda(QString("16/02/2024"));
    medidas.editarCelda(2);
    medidas.terminarCelda(90);
    EXPECT_TRUE(medidas.confirmarFila());
    EXPECT_EQ(uno("SELECT Altura FROM ASacro WHERE IDAnimal = 20").toDouble(), 90);

    // A new height with a date and no height is written as it is.
    EXPECT_TRUE(nuevaFila(medidas, {{1, QString("17/02/2024")}}));
    EXPECT_EQ(uno("SELECT count(*) FROM ASacro").toLong(), 2);

    // A weighing with a date and no weight: the question names the weight; No keeps it, Yes drops it.
    pestana("Peso");
    grid::DataGrid& pesos = g("grdAlturaSacro");
    const int antes = static_cast<int>(mensajes().size());
    Guion::responder(dialogs::vbNo);
    EXPECT_FALSE(nuevaFila(pesos, {{1, QString("18/02/2024")}}));
    EXPECT_EQ(mensajes().mid(antes), QStringList{"Falta información columna Peso. Quiere perder el registro que está modificando?"});
    EXPECT_TRUE(pesos.DataChanged()) << "the row stays in edit";
    Guion::responder(dialogs::vbYes);
    pesos.confirmarFila();
    EXPECT_FALSE(pesos.DataChanged());
    EXPECT_EQ(uno("SELECT count(*) FROM Pesajes").toLong(), 0);
}

TEST_F(frmAnimalHistoriaTest, ChequeosDeFertilidad)
{
    abrir(20);
    pestana("Fertilidad");
    grid::DataGrid& datos = g("grdDatos");
    EXPECT_EQ(datos.Columns(1).Caption(), "Fecha");
    EXPECT_EQ(datos.Columns(2).Caption(), "Descripción");
    ejecutar("INSERT INTO Fertilidad (IDAnimal, Fecha, Descripcion) VALUES (20, '2024-01-01 00:00:00', 'Buena')");
    pestana("Fertilidad");
    struct Caso {
        Variant fecha;
        QString mensaje;
    };
    const QDate hoy = Fecha::hoy().date();
    const Caso casos[] = {{QString("no es fecha"), "Debe capturar una fecha, formato yyyy/mm/dd"},
                          {QString(), "Debe capturar una fecha, formato yyyy/mm/dd"},
                          {ReglasResena::TextoFecha(hoy.addDays(1)), "La fecha no puede ser mayor a hoy"},
                          {ReglasResena::TextoFecha(hoy), ""}};
    for (const Caso& c : casos) {
        Guion::limpiar();
        datos.setRow(0);
        datos.editarCelda(1);
        const bool aceptada = datos.terminarCelda(c.fecha);
        EXPECT_EQ(aceptada, c.mensaje.isEmpty()) << c.fecha.toString().toStdString();
        EXPECT_EQ(mensajes(), c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
        datos.cancelarEdicion();
    }
    // The description alone runs no check; a row without its date or text asks, naming the column.
    Guion::limpiar();
    Guion::responder(dialogs::vbNo);
    datos.setRow(0);
    datos.editarCelda(2);
    datos.terminarCelda(QString());
    EXPECT_FALSE(datos.confirmarFila());
    EXPECT_EQ(mensajes(), QStringList{"Falta información columna Descripción. Quiere perder el registro que está modificando?"});
    Guion::responder(dialogs::vbYes);
    datos.confirmarFila();
    EXPECT_EQ(uno("SELECT Descripcion FROM Fertilidad").toString(), "Buena") << "Yes drops the change";
}

TEST_F(frmAnimalHistoriaTest, BorrarTratamientosYEstancias)
{
    ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('GrabarMovimientosKardex', 'SI')");
    ejecutar("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (7, 'Vacuna')");
    ejecutar("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (70, 'Vacuna')");
    ejecutar("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor) VALUES (20, 7, '2024-02-01 00:00:00', 2), "
             "(20, 7, '2024-03-01 00:00:00', 1)");
    ejecutar("INSERT INTO SalidasKardex (IDElemento, Fecha, IDMotivoSalidaKardex, Cantidad) VALUES (70, '2024-02-01 00:00:00', 3, 2)");
    abrir(20);
    pestana("Preventiva");
    grid::DataGrid& datos = g("grdDatos");
    EXPECT_EQ(columna(datos, 1), QStringList({"Vacuna", "Vacuna"}));
    EXPECT_FALSE(w("cmdGrafSalud")->isHidden());
    EXPECT_EQ(m_ventana->estado().m_sTipoDato, "SaludPreventiva");
    datos.setRow(0);
    ASSERT_TRUE(datos.eliminarFila());
    EXPECT_EQ(uno("SELECT count(*) FROM SalidasKardex").toLong(), 0) << "its supply exit went";
    datos.setRow(0);
    ASSERT_TRUE(datos.eliminarFila());
    EXPECT_EQ(uno("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'PreventivaAplicada'").toLong(), 2);
    EXPECT_EQ(uno("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'SalidasKardex'").toLong(), 1);

    // A stay deleted through its grid leaves its record; the animal stays.
    ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (2, 20, '2023-01-01 00:00:00')");
    ejecutar("UPDATE Potreros SET IDNombreCompuesto = 'Granja / Galpón' WHERE IDPotrero = 2");
    pestana("Localiza");
    grid::DataGrid& estancias = g("grdLocaliza");
    EXPECT_FALSE(estancias.isHidden());
    EXPECT_TRUE(datos.isHidden());
    EXPECT_TRUE(w("cmdGrafSalud")->isHidden());
    ASSERT_EQ(estancias.RecordCount(), 1);
    EXPECT_EQ(estancias.Columns(0).Caption(), "Instalación");
    EXPECT_EQ(estancias.Columns(0).Text(), "Granja / Galpón") << "the installation's composed name";
    ASSERT_TRUE(estancias.eliminarFila());
    EXPECT_EQ(uno("SELECT count(*) FROM Pastoreo WHERE IDAnimal = 20").toLong(), 0);
    EXPECT_EQ(uno("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Pastoreo'").toLong(), 1);
    EXPECT_EQ(uno("SELECT count(*) FROM Animales WHERE IDAnimal = 20").toLong(), 1);
}

TEST_F(frmAnimalHistoriaTest, EstanciaReabiertaCuandoLaGrillaNoPuede)
{
    // The grid cannot clear an exit date; clearing it directly (with its stamp) can.
    ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida, Modificado) VALUES "
             "(2, 20, '2023-01-01 00:00:00', '2023-06-01 00:00:00', '2023-06-01 00:00:00')");
    ejecutar("CREATE TRIGGER sinReabrir BEFORE UPDATE OF FechaSalida ON Pastoreo WHEN NEW.Modificado IS OLD.Modificado "
             "BEGIN SELECT RAISE(ABORT, 'no'); END");
    abrir(20);
    pestana("Localiza");
    grid::DataGrid& estancias = g("grdLocaliza");
    estancias.setRow(0);
    estancias.editarCelda(2);
    estancias.terminarCelda(Variant::null());
    EXPECT_FALSE(estancias.confirmarFila());
    EXPECT_TRUE(uno("SELECT FechaSalida FROM Pastoreo").sinValor()) << "reopened";
    EXPECT_TRUE(m_ventana->estado().mEstanciaReabierta);
    EXPECT_TRUE(mensajes().isEmpty()) << "without the grid's message";
}

TEST_F(frmAnimalHistoriaTest, DisenoDeLasPaginas)
{
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (20, '2024-03-31 00:00:00', 130), (20, '2024-03-01 00:00:00', 100)");
    ejecutar("INSERT INTO Curativa (IDAnimal, Fecha, IDDiagnostico, Tratamiento) VALUES (20, '2024-02-01 00:00:00', 19, 'Reposo')");
    abrir(20);
    m_ventana->show();
    const QString carpeta = QDir(QCoreApplication::applicationDirPath()).filePath("capturas");
    QDir().mkpath(carpeta);
    for (const char* clave : {"Peso", "Curativa", "Localiza"}) {
        pestana(clave);
        EXPECT_TRUE(disenoCorrecto(m_ventana)) << clave;
        m_ventana->grab().save(carpeta + "/frmAnimalHistoria" + clave + ".png");
    }
}

} // namespace
