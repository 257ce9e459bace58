// The parity event edit grid of the animal window driven headless: the road of a correction from
// the panel's label to the written row and the panel reloaded, the value lists of its columns,
// the rows it refuses to type into, the deletions with what they take along and their deletion
// records (undone whole when the row cannot go), the kinds without records, the labels that
// drill down, and the edit view's layout.
#include "FichaAnimalPrueba.h"
#include "RevisionDiseno.h"

#include "animals/PanelParto.h"
#include "animals/frmAnimal.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using dialogs::Guion;

class frmAnimalEdicionPartoTest : public VentanaAnimalPrueba {
protected:
    void SetUp() override
    {
        VentanaAnimalPrueba::SetUp();
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Rep, Presente, Nacimiento) VALUES "
                 "(50, 'Zeus', 0, -1, -1, '2020-01-01 00:00:00'), (51, 'Capon', 0, -1, -1, '2020-01-01 00:00:00'), "
                 "(52, 'Cerdito', 0, 0, -1, '2020-01-01 00:00:00'), (53, 'Viejo', 0, -1, 0, '2015-01-01 00:00:00')");
        ejecutar("UPDATE Animales SET FechaCastracion = '2021-01-01 00:00:00' WHERE IDAnimal = 51");
        ejecutar("UPDATE Animales SET Fechadesalida = '2022-01-01 00:00:00' WHERE IDAnimal = 53");
        ejecutar("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (1, 'Ana')");
        ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, IDEmpleado, Fecha, EsServicio, Modificado) VALUES "
                 "(10, 20, 1, '2023-03-01 00:00:00', -1, '2023-03-01 08:00:00'), (10, 20, 1, '2024-03-01 00:00:00', -1, NULL)");
    }
    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }
    void pestana(const QString& clave) { w<controls::TabStrip>("tabHistoria")->setSelectedKey(clave); }
    void raton(const QString& control, QEvent::Type tipo)
    {
        QMouseEvent e(tipo, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w(control), &e);
    }
    void dobleClic(const QString& etiqueta) { raton(etiqueta, QEvent::MouseButtonDblClick); }
    void clicEtiqueta(const QString& etiqueta) { raton(etiqueta, QEvent::MouseButtonPress); }
    void f2(const QString& control)
    {
        QKeyEvent e(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);
        QCoreApplication::sendEvent(w(control), &e);
    }
    grid::DataGrid& grilla() const { return *w<grid::DataGrid>("grdEditar"); }
    QString pagina() const { return w<QStackedWidget>("paneles")->currentWidget()->objectName(); }
    long cuenta(const QString& sql) { return uno(sql).toLong(); }
    QStringList lista(int columna)
    {
        QStringList r;
        for (const auto& i : grilla().Columns(columna).ValueItems().items())
            r << i.DisplayValue + "=" + i.Value.toString();
        return r;
    }
};

TEST_F(frmAnimalEdicionPartoTest, CaminoDeUnaCorreccion)
{
    abrir(10);
    pestana("Parto01");
    EXPECT_TRUE(w<controls::ComboBox>("cboServicioParto")->currentText().contains("Atlas"));
    dobleClic("lblSemental");
    EXPECT_EQ(pagina(), "picHistoria6");
    EXPECT_EQ(w<QPushButton>("cmdApply")->text(), "C&errar");
    grid::DataGrid& g = grilla();
    ASSERT_EQ(g.RecordCount(), 1) << "the services from this farrowing to the next";
    EXPECT_EQ(g.Columns(2).Caption(), "IDSemental");
    EXPECT_EQ(g.Columns(3).Caption(), "Encargado");
    EXPECT_EQ(g.Columns(2).Text(), "Atlas");
    EXPECT_FALSE(g.Columns(5).Visible() || g.Columns(6).Visible()) << "stamp and GUID hidden";
    EXPECT_EQ(lista(2), QStringList({"Calor no servido=0", "Atlas=20", "Trueno=40", "Viejo=53", "Zeus=50"}))
        << "breeders and semen sires, not castrated, whether present or not";
    EXPECT_EQ(lista(3), QStringList({"=0", "Ana=1"}));

    // Another sire picked from the list: the row is stamped and written when the view closes.
    g.setRow(0);
    ASSERT_TRUE(g.editarCelda(2));
    ASSERT_TRUE(g.terminarCelda(QString("Zeus")));
    const QDateTime antes = Fecha::ahora().addSecs(-5);
    clic("cmdApply");
    EXPECT_EQ(uno("SELECT IDToro FROM CaloresServicios WHERE Fecha = '2023-03-01 00:00:00'").toInt32(), 50);
    EXPECT_GE(uno("SELECT Modificado FROM CaloresServicios WHERE Fecha = '2023-03-01 00:00:00'").toDate(), antes);
    EXPECT_EQ(pagina(), "picHistoria5");
    EXPECT_EQ(w<QPushButton>("cmdApply")->text(), "&Aplicar");
    EXPECT_TRUE(w<controls::ComboBox>("cboServicioParto")->currentText().contains("Zeus")) << "the panel was read again";
    EXPECT_TRUE(mensajes().isEmpty());
}

TEST_F(frmAnimalEdicionPartoTest, NoSeEscribeEnUnaFilaSinFecha)
{
    abrir(10);
    pestana("Parto02");
    dobleClic("lblServicios");
    grid::DataGrid& g = grilla();
    g.setRow(g.RecordCount());
    EXPECT_FALSE(g.editarCelda(1)) << "the new-record row stays empty";
    EXPECT_FALSE(g.editarCelda(0));
    g.setRow(0);
    EXPECT_TRUE(g.editarCelda(4));
    g.cancelarEdicion();
}

TEST_F(frmAnimalEdicionPartoTest, BorradosConLoQueArrastranYSusRegistros)
{
    ejecutar("INSERT INTO SalidasSemen (IDElemento, Fecha) VALUES (20, '2023-03-01 00:00:00'), (20, '2023-03-01 00:00:00')");
    ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, FechaCamada, Nacidos) VALUES (400, 10, 1, '2023-02-01 00:00:00', 9)");
    ejecutar("INSERT INTO CamadaCria (IDCamada, IDCria) VALUES (400, 30), (400, 40)");
    ejecutar("INSERT INTO Atetes (FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe, NumeroLechones) "
             "VALUES ('2023-02-05 00:00:00', 10, 400, 30, 600, 2)");
    ejecutar("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (10, '2023-02-10 00:00:00', 12)");
    abrir(10);
    pestana("Parto01");
    auto registros = [&](const QString& tabla) {
        return cuenta("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = '" + tabla + "'");
    };

    // A service: its semen exit of that sire and day goes (one of the two), then its record.
    dobleClic("lblServicios");
    ASSERT_TRUE(grilla().eliminarFila());
    EXPECT_EQ(cuenta("SELECT count(*) FROM CaloresServicios WHERE Fecha < '2024-01-01'"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasSemen"), 1);
    EXPECT_EQ(registros("SalidasSemen"), 1);
    EXPECT_EQ(registros("CaloresServicios"), 1);
    clic("cmdApply");

    // A fostering of the litter: its record too.
    clicEtiqueta("lblAtetesMenos");
    ASSERT_EQ(grilla().RecordCount(), 1);
    ASSERT_TRUE(grilla().eliminarFila());
    EXPECT_EQ(registros("Atetes"), 1);
    clic("cmdApply");

    // A milk recording, opened with F2 in the milk list.
    f2("cboLeche");
    EXPECT_EQ(grilla().Columns(3).Caption(), "Dias lactancia");
    EXPECT_EQ(grilla().Columns(3).Text(), "10");
    ASSERT_TRUE(grilla().eliminarFila());
    EXPECT_EQ(registros("ControlLechero"), 1);
    clic("cmdApply");

    // A litter: its piglet links go with their records, then the litter's.
    dobleClic("lblNacidos");
    ASSERT_EQ(grilla().RecordCount(), 1);
    ASSERT_TRUE(grilla().eliminarFila());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Camada WHERE IDCamada = 400"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM CamadaCria"), 0);
    EXPECT_EQ(registros("CamadaCria"), 2);
    EXPECT_EQ(registros("Camada"), 1);
    clic("cmdApply");
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 7) << "nothing else";

    // A row the farm file will not let go: neither the semen exit nor a record is kept gone.
    ejecutar("CREATE TRIGGER rechazo BEFORE DELETE ON CaloresServicios BEGIN SELECT RAISE(ABORT, 'no'); END");
    ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES (10, 20, '2023-05-01 00:00:00', -1)");
    ejecutar("INSERT INTO SalidasSemen (IDElemento, Fecha) VALUES (20, '2023-05-01 00:00:00')");
    pestana("Parto01");
    dobleClic("lblServicios");
    EXPECT_FALSE(grilla().eliminarFila());
    EXPECT_EQ(cuenta("SELECT count(*) FROM SalidasSemen WHERE Fecha = '2023-05-01 00:00:00'"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 7);
}

TEST_F(frmAnimalEdicionPartoTest, SinRegistrosVuelveAlPanel)
{
    abrir(10);
    pestana("Parto00");
    dobleClic("lblNacidos");
    EXPECT_EQ(mensajes(), QStringList{"No hay registros para editar en esta opción."}) << "no litter";
    EXPECT_EQ(pagina(), "picHistoria5");
    EXPECT_EQ(w<QPushButton>("cmdApply")->text(), "&Aplicar");
    clicEtiqueta("lblAbortos");
    EXPECT_EQ(mensajes().size(), 2) << "no abortion";

    // Dry-offs open even without one.
    f2("txtSecado");
    EXPECT_EQ(pagina(), "picHistoria6");
    EXPECT_EQ(grilla().RecordCount(), 0);
    EXPECT_EQ(mensajes().size(), 2);
}

TEST_F(frmAnimalEdicionPartoTest, ListasDeLasColumnas)
{
    ejecutar("INSERT INTO ListaHallazgos (IDHallazgo, Parte, Descripcion) VALUES (1, 0, 'Quiste'), (2, 1, 'Abierto'), "
             "(3, 2, 'Pus'), (4, 0, 'Atrofia')");
    ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (10, '2024-02-15 00:00:00', 30)");
    ejecutar("INSERT INTO Abortos (IDAnimal, Fecha, Sexo) VALUES (10, '2024-03-15 00:00:00', 0)");
    abrir(10);
    pestana("Parto02");
    dobleClic("lblEstatus");
    // With the template's own finding, which a reabsorption records by its number.
    EXPECT_EQ(lista(4), QStringList({"=0", "Atrofia=4", "Quiste=1", "Útero vacío=44"}));
    EXPECT_EQ(lista(5), lista(4));
    EXPECT_EQ(lista(6), QStringList({"=0", "Abierto=2"}));
    EXPECT_EQ(lista(7), QStringList({"=0", "Pus=3"}));
    EXPECT_EQ(lista(2), QStringList({"Estimar por Ctrl. Rep.=-1", "Estimar por Servicio=0"}));
    EXPECT_FALSE(grilla().Columns(5).Visible());
    clic("cmdApply");
    clicEtiqueta("lblObservaciones");
    EXPECT_EQ(lista(2), QStringList({"Macho=0", "Hembra=-1"}));
    EXPECT_EQ(grilla().Columns(2).Text(), "Macho");
    EXPECT_TRUE(grilla().Columns(4).Visible()) << "abortions show their stamp";
}

TEST_F(frmAnimalEdicionPartoTest, CadaEtiquetaAbreSuTipo)
{
    abrir(10);
    pestana("Parto02");
    struct Caso {
        const char* etiqueta;
        bool doble;
        const char* tipo;
    };
    const Caso casos[] = {{"lblRaza", true, "Servicios"},       {"lblResponsable", true, "Servicios"},
                          {"lblDiasGes", true, "Palpaciones"},  {"lblTratamiento", true, "Palpaciones"},
                          {"lblObservaciones", false, "Abortos"}, {"lblGananciaDia", true, "Peso"},
                          {"lblFechaAborto", true, "Condicion"}, {"lblPesoAjustado", true, "CamadaDestetos"},
                          {"lblMuertosCamada", true, "CamadaMuertos"}, {"lblAtetesMas", true, "CamadaAtetes"},
                          {"lblMomias", true, "Camada"}};
    for (const Caso& c : casos) {
        m_ventana->EditarDatos("-", 2, 10);
        raton(c.etiqueta, c.doble ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick);
        EXPECT_EQ(m_ventana->estado().m_sTipoDato, "-") << c.etiqueta << ": the other gesture does nothing";
        raton(c.etiqueta, c.doble ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress);
        EXPECT_EQ(m_ventana->estado().m_sTipoDato, c.tipo) << c.etiqueta;
        if (w<QPushButton>("cmdApply")->text() == "C&errar")
            clic("cmdApply");
    }
    // Any key but F2 in the dry-off box does nothing.
    m_ventana->EditarDatos("-", 2, 10);
    QKeyEvent tecla(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(w("txtSecado"), &tecla);
    EXPECT_EQ(m_ventana->estado().m_sTipoDato, "-");
}

TEST_F(frmAnimalEdicionPartoTest, EtiquetasQueAbrenOtroAnimal)
{
    ejecutar("UPDATE Animales SET IDMadre = 10, IDPadre = 20 WHERE IDAnimal = 30");
    ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, IDMadre, Nacimiento, Presente) VALUES "
             "(101, 'Lia', -1, 10, '2024-01-15 00:00:00', -1)");
    ejecutar("UPDATE Partos SET IDCria = 101 WHERE IDAnimal = 10 AND IDParto = 2");
    abrir(30);
    clicEtiqueta("lblMadre");
    EXPECT_EQ(w<controls::ComboBox>("cboIdentifica")->currentText(), "Luna");
    EXPECT_EQ(texto("txtNombre"), "Luna");
    abrir(30);
    dobleClic("lblPadre");
    EXPECT_EQ(texto("txtNombre"), "Atlas");

    // From the parity panel: the offspring of the farrowing day, and the piglet named on it.
    abrir(10);
    pestana("Parto02");
    dobleClic("lblCrias");
    EXPECT_EQ(texto("txtNombre"), "Lia");
    EXPECT_EQ(w<controls::TabStrip>("tabHistoria")->SelectedKey(), "Resena");
    abrir(10);
    pestana("Parto02");
    w<QLineEdit>("txtCriaParto")->setText("Nadie");
    dobleClic("lblCria");
    EXPECT_EQ(w<controls::TabStrip>("tabHistoria")->SelectedKey(), "Parto02") << "no animal bears that name";
    w<QLineEdit>("txtCriaParto")->setText("Lia");
    dobleClic("lblCria");
    EXPECT_EQ(texto("txtNombre"), "Lia");
}

TEST_F(frmAnimalEdicionPartoTest, DisenoDeLaVistaDeEdicion)
{
    ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, Tratamiento) VALUES (10, '2024-02-15 00:00:00', 30, 'Nada')");
    abrir(10);
    m_ventana->show();
    pestana("Parto02");
    dobleClic("lblEstatus");
    EXPECT_TRUE(disenoCorrecto(m_ventana));
    const QString carpeta = QDir(QCoreApplication::applicationDirPath()).filePath("capturas");
    QDir().mkpath(carpeta);
    m_ventana->grab().save(carpeta + "/frmAnimalEdicionParto.png");
}

} // namespace
