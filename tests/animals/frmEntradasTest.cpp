// The mass exits and re-entries window driven headless through its grid, as the user types and
// picks: the two layouts and their value lists, the defaults of a new row, the cell and row
// checks with their messages, the writes of a row and the row itself as one action, and the
// window's layout.
#include "Capturas.h"
#include "FincaSalidas.h"
#include "FotoFinca.h"
#include "RevisionDiseno.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/frmEntradas.h"
#include "data/ConexionFinca.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <span>

using dialogs::Guion;

namespace {

class frmEntradasTest : public FincaSalidas {
protected:
    void SetUp() override
    {
        FincaSalidas::SetUp();
        ejecutar("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (1, 'Frigorífico')");
        ejecutar("INSERT INTO ListaOrigen (IDOrigen, Descripcion) VALUES (1, 'Compra'), (2, 'Préstamo')");
        m_luna = animal("Luna", dia(2022, 1, 1), dia(2022, 3, 1));
        m_bruma = animal("Bruma", dia(2022, 1, 1), dia(2024, 3, 1));
        m_coral = animalFuera("Coral", dia(2024, 1, 5));
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente, EsPajilla, Fechadesalida) VALUES "
                 "(90000, 'Pajilla', 0, -1, '2024-01-01 00:00:00')");
    }
    void TearDown() override
    {
        m_ventana.reset();
        gSalidaAnimalGrabado = SalidaAnimalGrabado();
        FincaSalidas::TearDown();
    }
    grid::DataGrid& abrir(int tipo)
    {
        gTipoMovimiento = tipo;
        m_ventana = std::make_unique<frmEntradas>();
        m_ventana->Form_Load();
        m_ventana->show();
        QApplication::processEvents();
        return *m_ventana->grdRegistro;
    }
    grid::DataGrid& g() { return *m_ventana->grdRegistro; }
    // Typing into a cell of the row being added (or the current row), and picking from a list.
    bool teclear(int col, const QString& texto)
    {
        g().editarCelda(col);
        return g().terminarCelda(Variant(texto));
    }
    bool elegir(int col, const QString& texto)
    {
        g().editarCelda(col);
        g().seleccionarEnLista();
        return g().terminarCelda(Variant(texto));
    }
    static QStringList lista(const grid::Column& c)
    {
        QStringList r;
        for (const auto& it : c.ValueItems().items())
            r << it.DisplayValue;
        return r;
    }
    // An exit row of Luna on 10 Mar 2024, sold.
    void filaSalida(const QString& peso = QString(), const QString& valor = QString())
    {
        teclear(0, "10/03/2024");
        elegir(1, "Luna");
        elegir(2, "Venta");
        if (!peso.isEmpty())
            teclear(4, peso);
        if (!valor.isEmpty())
            teclear(5, valor);
    }

    int m_luna = 0, m_bruma = 0, m_coral = 0;
    std::unique_ptr<frmEntradas> m_ventana;
};

TEST_F(frmEntradasTest, LasDosDisposicionesDeLaRejilla)
{
    struct Columna {
        const char* campo;
        const char* titulo;
        int ancho;
        const char* formato;
        int alineacionTitulo;
        int alineacion;
        QStringList lista;
    };
    const Columna salidas[] = {
        {"Fecha", "Fecha", 1500, "dd-MMM-yyyy", grid::dbgCenter, grid::dbgGeneral, {}},
        {"IDAnimal", "ID Animal", 1500, "", grid::dbgCenter, grid::dbgGeneral, {"Bruma", "Luna"}},
        {"IDMotivoSalida", "Motivo Salida", 1500, "", grid::dbgCenter, grid::dbgGeneral,
         {"Donación", "Muerte", "Otro", "Robo", "Transferencia", "Venta"}},
        {"Destino", "Destino/Cliente", 1800, "", grid::dbgCenter, grid::dbgCenter, {"Frigorífico"}},
        {"", "Peso", 900, "", grid::dbgCenter, grid::dbgCenter, {}},
        {"", "Valor Salida", 1200, "Currency", grid::dbgCenter, grid::dbgCenter, {}},
    };
    const Columna reingresos[] = {
        {"Fecha", "Fecha", 1500, "dd-MMM-yyyy", grid::dbgGeneral, grid::dbgGeneral, {}},
        {"IDAnimal", "ID Animal", 1500, "", grid::dbgGeneral, grid::dbgGeneral, {"Coral"}},
        {"IDMotivoEntrada", "Origen", 1500, "", grid::dbgGeneral, grid::dbgGeneral, {"Compra", "Préstamo"}},
        {"", "Peso", 1000, "", grid::dbgGeneral, grid::dbgGeneral, {}},
        {"", "Valor", 1000, "Currency", grid::dbgGeneral, grid::dbgGeneral, {}},
    };
    struct Disposicion {
        int tipo;
        const char* titulo;
        const char* pestana;
        std::span<const Columna> columnas;
    };
    const Disposicion disposiciones[] = {{1, "Salida de animales", "Salidas", salidas},
                                         {2, "Reingreso de animales", "Entradas", reingresos}};
    for (const Disposicion& d : disposiciones) {
        grid::DataGrid& rejilla = abrir(d.tipo);
        // Built twice: a click of the tab rebuilds it as it was.
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(m_ventana->windowTitle(), d.titulo);
            EXPECT_EQ(m_ventana->tabDatos->tabText(0), d.pestana);
            ASSERT_EQ(rejilla.ColumnsCount(), static_cast<int>(d.columnas.size())) << d.titulo;
            for (int i = 0; i < rejilla.ColumnsCount(); ++i) {
                const Columna& c = d.columnas[static_cast<size_t>(i)];
                const grid::Column& col = rejilla.Columns(i);
                const std::string donde = std::string(d.titulo) + " column " + std::to_string(i);
                EXPECT_EQ(col.DataField(), c.campo) << donde;
                EXPECT_EQ(col.Caption(), QString::fromUtf8(c.titulo)) << donde;
                EXPECT_EQ(col.Width(), c.ancho) << donde;
                EXPECT_EQ(col.NumberFormat(), c.formato) << donde;
                EXPECT_EQ(col.HeadAlignment(), c.alineacionTitulo) << donde;
                EXPECT_EQ(col.Alignment(), c.alineacion) << donde;
                EXPECT_TRUE(col.Visible()) << donde;
                EXPECT_EQ(lista(col), c.lista) << donde;
                if (!c.lista.isEmpty()) {
                    EXPECT_TRUE(col.ValueItems().Translate()) << donde;
                    EXPECT_EQ(col.ValueItems().Presentation(), grid::dbgSortedComboBox) << donde;
                }
            }
            m_ventana->tabDatos->setSelectedIndex(0);
        }
        EXPECT_TRUE(disenoCorrecto(m_ventana.get())) << d.titulo;
        MostrarYCapturar(*m_ventana, d.tipo == 1 ? "frmEntradas_Salidas" : "frmEntradas_Reingresos");
    }
}

TEST_F(frmEntradasTest, SinAnimalesQueMoverLasListasQuedanVacias)
{
    ejecutar("UPDATE Animales SET Presente = 0, Fechadesalida = NULL");
    EXPECT_TRUE(lista(abrir(1).Columns(1)).isEmpty());
    EXPECT_TRUE(lista(abrir(2).Columns(1)).isEmpty());
}

// The exit of a row: the animal marked gone with its destination and value, its open stays
// ended, the weighing of that day given the weight, then the row itself with its four columns.
TEST_F(frmEntradasTest, UnaFilaDeSalida)
{
    pesaje(m_luna, dia(2024, 3, 10), 95, 700, 3);
    estancia(m_luna, 2, dia(2023, 1, 1));
    abrir(1);
    filaSalida("120.5", "640");
    ASSERT_TRUE(g().confirmarFila());
    EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join("|").toStdString();
    EXPECT_EQ(uno("SELECT Presente || '|' || Fechadesalida || '|' || MotivoSalida || '|' || Destino || '|' || ValorSalida "
                  "FROM Animales WHERE IDAnimal = ?",
                  {m_luna})
                  .toString(),
              "0|2024-03-10 00:00:00|1|0|640");
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida = '2024-03-10 00:00:00'", {m_luna}), 2);
    EXPECT_EQ(uno("SELECT group_concat(Peso || '/' || Edad) FROM Pesajes WHERE IDAnimal = ?", {m_luna}).toString(), "120.5/700.0");
    EXPECT_EQ(uno("SELECT Fecha || '|' || IDMotivoSalida || '|' || Destino || '|' || coalesce(Peso, 'nulo') || '|' || "
                  "coalesce(Valor, 'nulo') || '|' || length(GuidAnimalSalida) FROM SalidaAnimales WHERE IDAnimal = ?",
                  {m_luna})
                  .toString(),
              "2024-03-10 00:00:00|1|0|nulo|nulo|38")
        << "an exit without destination is written with destination 0";
    // The row stays in the grid, showing the weighing of its day and the animal's value.
    ASSERT_EQ(g().RecordCount(), 1);
    g().setRow(0);
    EXPECT_EQ(g().Columns(4).Value().toDouble(), 120.5);
    EXPECT_EQ(g().Columns(5).Value().toDouble(), 640);

    // The next row starts on the date of the row before; an exit without weight writes none.
    g().setRow(1);
    g().editarCelda(0);
    EXPECT_EQ(g().Columns(0).Value().toDate().date(), dia(2024, 3, 10));
    elegir(1, "Bruma");
    elegir(2, "Muerte");
    elegir(3, "Frigorífico");
    ASSERT_TRUE(g().confirmarFila());
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes WHERE IDAnimal = ?", {m_bruma}), 0);
    EXPECT_EQ(uno("SELECT Destino || '|' || ValorSalida FROM Animales WHERE IDAnimal = ?", {m_bruma}).toString(), "1|0");
    g().setRow(1);
    EXPECT_TRUE(g().Columns(4).Value().sinValor()) << "no weighing on that day";
    MostrarYCapturar(*m_ventana, "frmEntradas_DosSalidas");

    // A click of the tab rebuilds the grid empty; the rows stay in the file.
    m_ventana->tabDatos->setSelectedIndex(0);
    EXPECT_EQ(g().RecordCount(), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales WHERE Fecha = '2024-03-10 00:00:00'"), 2);
}

TEST_F(frmEntradasTest, UnaFilaDeReingreso)
{
    pesaje(m_coral, dia(2024, 5, 2), 80);
    abrir(2);
    teclear(0, "02/05/2024");
    elegir(1, "Coral");
    elegir(2, "Préstamo");
    teclear(3, "101");
    teclear(4, "250.75");
    ASSERT_TRUE(g().confirmarFila());
    EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join("|").toStdString();
    EXPECT_EQ(uno("SELECT Presente || '|' || coalesce(Fechadesalida, '') || '|' || MotivoSalida || '|' || coalesce(Destino, '') "
                  "|| '|' || ValorSalida || '|' || FechaIngresoGranja || '|' || ValorIngreso || '|' || Origen || '|' || "
                  "Motivodeingreso FROM Animales WHERE IDAnimal = ?",
                  {m_coral})
                  .toString(),
              "-1||0||0|2024-05-02 00:00:00|250.75|2|5");
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND IDPotrero = 1 AND "
                     "FechaEntrada = '2024-05-02 00:00:00' AND FechaSalida IS NULL",
                     {m_coral}),
              1);
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes WHERE IDAnimal = ?", {m_coral}), 2) << "a re-entry always adds a weighing";
    EXPECT_EQ(contar("SELECT count(*) FROM EntradaAnimales WHERE IDAnimal = ? AND IDMotivoEntrada = 2 AND "
                     "Fecha = '2024-05-02 00:00:00'",
                     {m_coral}),
              1);
    EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ?", {m_coral}), 1) << "its earlier exit stays";
    g().setRow(0);
    EXPECT_EQ(g().Columns(4).Value().toDouble(), 250.75);
}

TEST_F(frmEntradasTest, LasRevisionesDeCadaCelda)
{
    struct Caso {
        int tipo;
        int col;
        const char* texto;
        bool aceptado;
        const char* mensaje;
    };
    const QString manana = QDate::currentDate().addDays(1).toString("dd/MM/yyyy");
    const QString hoy = QDate::currentDate().toString("dd/MM/yyyy");
    const Caso casos[] = {
        {1, 1, "Luna", false, "Debe seleccionar un registro de la lista desplegable."},
        {1, 1, "Nadie", false, "Debe seleccionar un registro de la lista desplegable."},
        {2, 1, "Coral", false, "Debe seleccionar un registro de la lista desplegable."},
        {1, 0, "ayer", false, "No es fecha"},
        {2, 0, "ayer", false, "Debe capturar una fecha válida. Formato día/mes/año"},
        {1, 0, "", false, "No es fecha"},
        {1, 4, "ochenta", false, "Debe capturar un dato numérico."},
        {1, 5, "1.2.3", false, "Debe capturar un dato numérico."},
        {2, 3, "x", false, "Debe capturar un dato numérico."},
        {2, 4, "12.5", true, ""},
        {1, 4, "", true, ""},
    };
    for (const Caso& c : casos) {
        Guion::limpiar();
        abrir(c.tipo);
        const Variant antes = (g().editarCelda(c.col), g().Columns(c.col).Value());
        EXPECT_EQ(g().terminarCelda(Variant(QString::fromUtf8(c.texto))), c.aceptado) << c.tipo << "/" << c.col << " " << c.texto;
        EXPECT_EQ(mensajes().join("|"), QString::fromUtf8(c.mensaje)) << c.tipo << "/" << c.col << " " << c.texto;
        if (!c.aceptado)
            EXPECT_EQ(g().Columns(c.col).Value().toString(), antes.toString()) << "the cell keeps its value";
    }
    // A later date is refused in both kinds; today is accepted.
    for (int tipo : {1, 2}) {
        Guion::limpiar();
        abrir(tipo);
        EXPECT_FALSE(teclear(0, manana)) << tipo;
        EXPECT_EQ(mensajes(), QStringList({"La fecha no puede ser mayor a hoy."})) << tipo;
        EXPECT_TRUE(teclear(0, hoy)) << tipo;
    }
}

// A motive, destination or origin typed that is not picked from the list asks to create it: Yes
// adds the row (also when one of that name exists) and puts its id into the cell; No refuses it.
TEST_F(frmEntradasTest, UnNombreTecleadoSePuedeCrearEnSuLista)
{
    struct Caso {
        int tipo;
        int col;
        const char* texto;
        int respuesta;
        const char* tabla;
        const char* condicion;
    };
    const Caso casos[] = {
        {1, 2, "Sacrificio", dialogs::vbYes, "ListaMotivosSalida", "NombreMotivo = 'Sacrificio'"},
        {1, 2, "Venta", dialogs::vbYes, "ListaMotivosSalida", "NombreMotivo = 'Venta'"},
        {1, 3, "Feria", dialogs::vbYes, "ListaDestino", "Descripcion = 'Feria'"},
        {2, 2, "Regalo", dialogs::vbYes, "ListaOrigen", "Descripcion = 'Regalo'"},
        {1, 2, "Sacrificio", dialogs::vbNo, "ListaMotivosSalida", "NombreMotivo = 'Sacrificio'"},
        {2, 2, "Regalo", dialogs::vbNo, "ListaOrigen", "Descripcion = 'Regalo'"},
    };
    for (const Caso& c : casos) {
        ConexionFinca::cerrar();
        SetUp();
        abrir(c.tipo);
        const QString condicion = QString::fromLatin1(c.condicion);
        const qint64 antes = contar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(c.tabla, condicion));
        Guion::responder(c.respuesta);
        const bool aceptado = teclear(c.col, c.texto);
        EXPECT_EQ(mensajes(), QStringList({"El registro no existe. Desea crearlo?."})) << c.texto;
        const qint64 despues = contar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(c.tabla, condicion));
        if (c.respuesta == dialogs::vbYes) {
            EXPECT_EQ(despues, antes + 1) << c.texto;
            const Variant nuevo = uno(QStringLiteral("SELECT max(rowid) FROM %1").arg(c.tabla));
            EXPECT_EQ(g().Columns(c.col).Value().toInt32(), nuevo.toInt32()) << c.texto;
            EXPECT_EQ(g().Columns(c.col).Text(), QString::fromUtf8(c.texto)) << c.texto << ": the list shows it";
        } else {
            EXPECT_FALSE(aceptado) << c.texto;
            EXPECT_EQ(despues, antes) << c.texto;
            EXPECT_TRUE(g().Columns(c.col).Value().sinValor()) << c.texto;
        }
    }
}

TEST_F(frmEntradasTest, UnaFechaAnteriorAlIngresoTomaLaFechaDeIngreso)
{
    // Picking the animal after the date.
    for (int tipo : {1, 2}) {
        Guion::limpiar();
        abrir(tipo);
        if (tipo == 2)
            ejecutar("UPDATE Animales SET FechaIngresoGranja = '2024-03-01 00:00:00' WHERE IDAnimal = ?", {m_coral});
        teclear(0, "10/02/2024");
        elegir(1, tipo == 1 ? "Bruma" : "Coral");
        EXPECT_EQ(mensajes(), QStringList({"La fecha de salida es anterior a la de ingreso"})) << tipo;
        EXPECT_EQ(g().Columns(0).Value().toDate().date(), dia(2024, 3, 1)) << tipo;
        EXPECT_EQ(g().Col(), 0) << tipo;
        EXPECT_EQ(g().Columns(1).Text(), tipo == 1 ? "Bruma" : "Coral") << "the pick is kept";
    }
    // Typing the date after the animal, in the exits window.
    Guion::limpiar();
    abrir(1);
    g().editarCelda(0);
    g().Columns(0).setValue(Variant::null());
    elegir(1, "Bruma");
    EXPECT_TRUE(mensajes().isEmpty()) << "no check without a date";
    EXPECT_TRUE(teclear(0, "15/02/2024"));
    EXPECT_EQ(mensajes(), QStringList({"La fecha de salida es anterior a la de ingreso"}));
    EXPECT_EQ(g().Columns(0).Value().toDate().date(), dia(2024, 3, 1));
}

TEST_F(frmEntradasTest, UnaFilaIncompletaNoSeEscribe)
{
    for (int respuesta : {dialogs::vbYes, dialogs::vbNo}) {
        ConexionFinca::cerrar();
        SetUp();
        abrir(1);
        teclear(0, "10/03/2024");
        elegir(1, "Luna");
        const auto antes = fotoFinca(*conexion());
        Guion::responder(respuesta);
        EXPECT_FALSE(g().confirmarFila());
        EXPECT_EQ(mensajes(),
                  QStringList({"Falta información columna Motivo Salida. Quiere perder el registro que está modificando?"}));
        EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "") << respuesta;
        // No keeps the row to be completed; Yes drops it.
        EXPECT_EQ(g().DataChanged(), respuesta == dialogs::vbNo) << respuesta;
    }
    // Completed, the row kept by No is written.
    elegir(2, "Venta");
    Guion::limpiar();
    ASSERT_TRUE(g().confirmarFila());
    EXPECT_EQ(contar("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ?", {m_luna}), 1);
}

TEST_F(frmEntradasTest, UnaFilaQueLaFincaNoAdmiteNoSeEscribe)
{
    pesaje(m_luna, dia(2024, 4, 2), 90);
    abrir(1);
    filaSalida("100");
    const auto antes = fotoFinca(*conexion());
    EXPECT_FALSE(g().confirmarFila());
    EXPECT_EQ(mensajes(), QStringList({"La fecha de salida es anterior al último evento del animal Luna (02/04/2024)."}));
    EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "");
    EXPECT_TRUE(g().DataChanged()) << "the row stays for correction";

    // A re-entry before the exit, or of an animal already back (its list was filled before).
    abrir(2);
    teclear(0, "04/01/2024");
    elegir(1, "Coral");
    elegir(2, "Compra");
    Guion::limpiar();
    EXPECT_FALSE(g().confirmarFila());
    EXPECT_EQ(mensajes(), QStringList({"La fecha de reingreso es anterior a la salida del animal Coral (05/01/2024)."}));
    teclear(0, "06/01/2024");
    ASSERT_TRUE(g().confirmarFila());
    g().setRow(1);
    teclear(0, "07/01/2024");
    elegir(1, "Coral");
    elegir(2, "Compra");
    Guion::limpiar();
    EXPECT_FALSE(g().confirmarFila());
    EXPECT_EQ(mensajes(), QStringList({"El animal Coral ya está presente en la finca."}));
    EXPECT_EQ(contar("SELECT count(*) FROM Pastoreo WHERE IDAnimal = ? AND FechaSalida IS NULL", {m_coral}), 1);
}

// The writes of a row and the grid's own write of it are one action: when the last one fails,
// the animal, its stays and its weighing are as they were.
TEST_F(frmEntradasTest, UnaFilaEsUnaSolaAccion)
{
    struct Caso {
        int tipo;
        const char* operacion;
        const char* tabla;
        bool preguntaAlUsuario;
    };
    const Caso casos[] = {
        {1, "INSERT", "SalidaAnimales", false},  // the grid's own write: the grid reports it
        {1, "UPDATE", "Pastoreo", true},
        {1, "INSERT", "Pesajes", true},
        {2, "INSERT", "EntradaAnimales", false},
        {2, "INSERT", "Pesajes", true},
    };
    for (const Caso& c : casos) {
        ConexionFinca::cerrar();
        SetUp();
        sabotear(c.operacion, c.tabla);
        abrir(c.tipo);
        if (c.tipo == 1) {
            filaSalida("120", "640");
        } else {
            teclear(0, "02/05/2024");
            elegir(1, "Coral");
            elegir(2, "Compra");
            teclear(3, "80");
        }
        const auto antes = fotoFinca(*conexion());
        if (c.preguntaAlUsuario)
            Guion::responder(dialogs::vbAbort);
        EXPECT_FALSE(g().confirmarFila()) << c.tabla;
        EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "") << c.tipo << " " << c.tabla;
        EXPECT_EQ(Guion::pendientes(), 0) << c.tabla;
        EXPECT_TRUE(g().DataChanged()) << c.tabla << ": the row stays unsaved";
    }
}

TEST_F(frmEntradasTest, LaFechaYElAnimalDeUnaFilaNueva)
{
    abrir(1);
    g().editarCelda(0);
    EXPECT_EQ(g().Columns(0).Value().toDate().date(), QDate::currentDate()) << "today at first";
    g().cancelarEdicion();
    g().cancelarEdicion();

    // After an animal was saved in the animal window, its exit arrives in the new rows.
    gRegistroGrabado = true;
    gSalidaAnimalGrabado = {"12/03/2024", m_bruma, 3};
    g().editarCelda(2);
    EXPECT_EQ(g().Columns(0).Value().toDate().date(), dia(2024, 3, 12));
    EXPECT_EQ(g().Columns(1).Text(), "Bruma");
    EXPECT_EQ(g().Columns(2).Text(), "Robo");
    g().cancelarEdicion();
    g().cancelarEdicion();

    // Not in the re-entries window.
    abrir(2);
    g().editarCelda(2);
    EXPECT_TRUE(g().Columns(1).Value().sinValor());
}

} // namespace
