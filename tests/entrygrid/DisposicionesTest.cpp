// The layout of the data-entry grid for every record kind: the columns it binds and shows, their
// captions, hidden and read-only columns, date formats, the value lists with what they store,
// and whether the grid opens empty though the table holds rows; each window laid out passes the
// layout check and leaves its picture.
#include "FincaGrilla.h"

#include "RevisionDiseno.h"

#include "data/ModoCliente.h"
#include "lots/RegistroLotes.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>

namespace {

struct CasoDisposicion {
    const char* clave;
    std::vector<const char*> visibles;  // captions of the visible columns, in order
    std::vector<int> ocultas;
    std::vector<int> soloLectura;
    std::vector<int> fechas;           // columns shown "dd-MMM-yyyy"
    bool vacia;                        // opens without rows although its table holds some
};

void PrintTo(const CasoDisposicion& c, std::ostream* os)
{
    *os << c.clave;
}

class Disposiciones : public FincaGrilla, public ::testing::WithParamInterface<CasoDisposicion> {
protected:
    void SetUp() override
    {
        FincaGrilla::SetUp();
        // A stored row in every table a grid binds, so that an add-only grid shows it is empty.
        const int luna = hembra("Luna");
        const int tito = macho("Tito");
        const QDate dia(2025, 3, 1);
        parto(luna, 1, dia);
        camada(luna, dia);
        servicio(luna, dia, tito);
        palpacion(luna, dia, 30);
        ordeno(luna, dia);
        const Variant d = Variant(Fecha::crear(dia));
        ejecutar("INSERT INTO Secado (IDAnimal, Fecha) VALUES (?, ?)", {luna, d});
        ejecutar("INSERT INTO ControlMastitis (IDAnimal, Fecha, Ade_Der) VALUES (?, ?, 1)", {luna, d});
        ejecutar("INSERT INTO Destetes (IDAnimal, Fecha) VALUES (?, ?)", {tito, d});
        ejecutar("INSERT INTO Atetes (FechaAtete, IDAnimalEntrega) VALUES (?, ?)", {d, luna});
        ejecutar("INSERT INTO MuerteCamada (FechaMuerte, IDAnimal) VALUES (?, ?)", {d, luna});
        ejecutar("INSERT INTO DesteteCamada (FechaDestete, IDAnimal) VALUES (?, ?)", {d, luna});
        ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (?, ?, 3)", {luna, d});
        ejecutar("INSERT INTO TransferenciaEmbriones (IDAnimal, Fecha) VALUES (?, ?)", {luna, d});
        ejecutar("INSERT INTO Mercado (IDComprador, Fecha) VALUES (1, ?)", {d});
        ejecutar("INSERT INTO VisitasTecnicas (IDPersona, fechaVisita) VALUES (1, ?)", {d});
        ejecutar("INSERT INTO Usuario (Usuario, Nombre, Password) VALUES ('ana', 'Ana', 'x')");
    }
};

TEST_P(Disposiciones, ColumnasCaptionsYFormatosDeLaClase)
{
    const CasoDisposicion& caso = GetParam();
    frmDatos& f = abrir(caso.clave);
    grid::DataGrid& g = *f.grdDatos;
    QStringList visibles, esperadas;
    for (int i = 0; i < g.ColumnsCount(); ++i)
        if (g.Columns(i).Visible())
            visibles << g.Columns(i).Caption();
    for (const char* c : caso.visibles)
        esperadas << QString::fromUtf8(c);
    EXPECT_EQ(visibles.join(" | ").toStdString(), esperadas.join(" | ").toStdString());
    for (int i : caso.ocultas)
        EXPECT_FALSE(g.Columns(i).Visible()) << "columna " << i;
    for (int i : caso.soloLectura)
        EXPECT_TRUE(g.Columns(i).Locked()) << "columna " << i;
    for (int i : caso.fechas)
        EXPECT_EQ(g.Columns(i).NumberFormat(), "dd-MMM-yyyy") << "columna " << i;
    if (caso.vacia)
        EXPECT_EQ(g.RecordCount(), 0);
    else
        EXPECT_GT(g.RecordCount(), 0);

    // Every layout leaves a window whose texts fit, and a picture to look at.
    f.resize(f.size());
    EXPECT_TRUE(disenoCorrecto(&f));
    const QString carpeta = QStringLiteral(HATORIS_CARPETA_CAPTURAS);
    QDir().mkpath(carpeta);
    f.grab().save(carpeta + "/frmDatos_" + caso.clave + ".png");
}

INSTANTIATE_TEST_SUITE_P(
    PorClase, Disposiciones,
    ::testing::Values(
        CasoDisposicion{"Calores", {"Fecha", "ID Hembra", "ID Semental", "Observaciones", "Encargado"}, {5}, {}, {0}, true},
        CasoDisposicion{"Castraciones", {"ID Semental", "Fecha Castración"}, {0}, {}, {2}, false},
        CasoDisposicion{"Transferencia",
                        {"Fecha", "ID Hembra Receptora", "ID Semental", "ID Madre Genética", "ID Cría", "Edad Embrión (Días)"},
                        {},
                        {},
                        {0},
                        true},
        CasoDisposicion{"Palpaciones",
                        {"Fecha", "ID Hembra", "Estimar por", "Días Gestación", "Hallazgos", "Tratamiento", "Fecha esperada parto"},
                        {5, 6, 7},
                        {},
                        {0, 9},
                        true},
        CasoDisposicion{"PartosCamada",
                        {"Fecha", "ID Madre", "Tipo Parto", "Nacidos", "Momias", "Mortinatos", "Nacidos Vivos", "Peso al Nacer"},
                        {8, 9, 10, 11, 12, 13},
                        {},
                        {0},
                        true},
        CasoDisposicion{"Leche",
                        {"Fecha", "ID cerda", "Litros", "Días Lactancia", "Días desde Ult. control", "Fecha Ult.Ordeño",
                         "Litros Ult. Ordeño"},
                        {7, 8, 9, 10, 11, 12},
                        {},
                        {0},
                        true},
        CasoDisposicion{"Ordeno", {"Fecha", "ID Hembra Receptora", "Litros 1er Ordeño"}, {3}, {}, {0}, true},
        CasoDisposicion{"Secado", {"Fecha", "ID cerda", "Días Lactancia", "Ultima Producción", "Condición Corporal"}, {}, {}, {0}, true},
        CasoDisposicion{"Mastitis",
                        {"Fecha", "ID Animal", "Adelante Derecho", "Detrás Derecho", "Detrás Izquierdo", "Adelante Izquierdo", "Total"},
                        {},
                        {},
                        {0},
                        true},
        CasoDisposicion{"Destetes",
                        {"Fecha Destete", "ID Animal", "Peso cria", "Secar Madre", "Cond. Corporal Madre", "Ultima producción Madre"},
                        {6, 7},
                        {4, 5},
                        {0},
                        true},
        CasoDisposicion{"Atetes",
                        {"Fecha Atete", "ID Animal Entrega", "ID Camada Entrega", "ID Animal Recibe", "ID Camada Recibe", "N° Lechones",
                         "Nueva Camada"},
                        {7},
                        {2, 4},
                        {0},
                        true},
        CasoDisposicion{"MuerteCamada", {"Fecha Muerte", "ID Animal", "ID Camada", "Motivo Muerte", "N° Lechones Muertos"}, {}, {}, {0}, true},
        CasoDisposicion{"DesteteIndividual", {"Fecha Destete", "ID Animal", "Peso"}, {}, {}, {0}, true},
        CasoDisposicion{"DesteteCamada", {"Fecha Destete", "ID Animal", "ID Camada", "N° Lechones Destetos", "Peso Destete"}, {}, {}, {0}, true},
        CasoDisposicion{"CondicionCorporal", {"Fecha", "ID Animal", "Cond. Corporal"}, {}, {}, {0}, true},
        CasoDisposicion{"Mercado",
                        {"Comprador",     "Fecha",        "Factura Nº",      "Fecha Inicio",  "Fecha Final",  "Precio Base",
                         "Lts Leche",     "Bon. Volumen", "Ptg. Proteina",   "Bon. Proteina", "Ptg. Grasa",   "Bon. Grasa",
                         "Sólidos Totales", "Bon. Sol. Totales", "UFC",     "Bon. UFC",      "CCSS",         "Bon. CCSS",
                         "MUN",           "Bon. MUN",     "Temperatura",     "Bon. Temp.",    "Frec. Recolección",
                         "Bon. Frec. Recol.", "Otros",     "Bon. Otros",      "Lts. Cuota",    "Precio Cuota", "Venta Total",
                         "Promedio Total"},
                        {0},
                        {},
                        {2, 4, 5},
                        true},
        CasoDisposicion{"Visitas", {"Técnico", "Socio", "Fecha", "Machos", "Hembras", "Total", "Aprobados", "Rechazados", "Causa"}, {}, {}, {2}, true},
        CasoDisposicion{"RegistroDispositivo", {"Imei", "Tipo Dispositivo"}, {0, 3, 4}, {3}, {}, true},
        CasoDisposicion{"Eventos", {"Evento o Insumo", "Activo"}, {0, 3, 4}, {}, {}, true},
        CasoDisposicion{"Correo", {"Correo"}, {0, 2, 3}, {}, {}, true},
        CasoDisposicion{"Limite", {"Insumo", "Cantidad mínima"}, {0, 3, 4}, {}, {}, true},
        CasoDisposicion{"Usuarios", {"Usuario", "Nombre", "Contraseña"}, {0, 4, 5, 6}, {3, 6}, {}, false},
        CasoDisposicion{"Capitalizacion", {"Categoria", "Año", "Mes", "Valor"}, {0, 5, 6}, {}, {}, true},
        CasoDisposicion{"Proveedores", {"Proveedor", "Teléfono", "Dirección", "Mail", "Contacto"}, {0, 6, 7}, {}, {}, true},
        CasoDisposicion{"Insumos", {"Elemento"}, {0, 2, 3}, {}, {}, true}));

// --- value lists ------------------------------------------------------------------------------

struct CasoLista {
    const char* clave;
    int columna;
    std::vector<const char*> textos;  // as the drop-down shows them
};

void PrintTo(const CasoLista& c, std::ostream* os)
{
    *os << c.clave << " " << c.columna;
}

class ListasDeLaDisposicion : public FincaGrilla, public ::testing::WithParamInterface<CasoLista> {
protected:
    void SetUp() override
    {
        FincaGrilla::SetUp();
        const int luna = hembra("Luna");
        hembra("Bea");
        const int ida = hembra("Ida");
        ejecutar("UPDATE Animales SET Fechadesalida = '2025-01-01 00:00:00', Presente = 0 WHERE IDAnimal = ?", {ida});
        macho("Tito");
        pajilla("Pajilla Duroc");
        const int cria = macho("Cría 7", QDate(2025, 6, 1), false);
        ejecutar("UPDATE Animales SET FechaDestete = '2025-07-01 00:00:00' WHERE IDAnimal = ?", {cria});
        camada(luna, haceDias(20));
        ejecutar("INSERT INTO ListaEmpleados (Nombre) VALUES ('Pedro'), ('Ana')");
        ejecutar("INSERT INTO ListaHallazgos (Parte, Descripcion) VALUES (0, 'Quiste'), (1, 'Cérvix abierto'), (2, 'Pus')");
        ejecutar("INSERT INTO ListaObsParto (IDObservacion, Descripcion) VALUES (1, 'Parto Normal'), (4, 'Aborto')");
        ejecutar("INSERT INTO ListaCompradores (Descripcion) VALUES ('Lácteos Sur'), ('Coop Norte')");
        ejecutar("INSERT INTO Persona (TipoPersona, Nombre) VALUES ('Técnico', 'Rosa'), ('Socio', 'Marta'), ('Técnico', 'Abel')");
        ejecutar("INSERT INTO ListaElementos (Descripcion) VALUES ('Vacuna'), ('Alimento')");
    }
};

TEST_P(ListasDeLaDisposicion, LaColumnaOfreceSusEntradas)
{
    const CasoLista& caso = GetParam();
    abrir(caso.clave);
    QStringList esperadas;
    for (const char* t : caso.textos)
        esperadas << QString::fromUtf8(t);
    EXPECT_EQ(lista(caso.columna).join(" | ").toStdString(), esperadas.join(" | ").toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    PorColumna, ListasDeLaDisposicion,
    ::testing::Values(
        CasoLista{"Calores", 4, {"Ana", "Pedro"}},
        CasoLista{"Palpaciones", 2, {"Cont. Rep.", "Servicio"}},
        CasoLista{"Palpaciones", 4, {"Quiste", "Útero vacío"}},
        CasoLista{"Palpaciones", 5, {"Quiste", "Útero vacío"}},
        CasoLista{"Palpaciones", 6, {"Cérvix abierto"}},
        CasoLista{"Palpaciones", 7, {"Pus"}},
        // Every present female, whatever the date.
        CasoLista{"PartosCamada", 1, {"Bea", "Luna"}},
        CasoLista{"PartosCamada", 2, {"Aborto", "Parto Normal"}},
        // Every present animal but the straws, males included.
        CasoLista{"Atetes", 1, {"Bea", "Cría 7", "Luna", "Tito"}},
        CasoLista{"Atetes", 6, {"No", "Si"}},
        CasoLista{"MuerteCamada", 1, {"Luna"}},
        CasoLista{"DesteteCamada", 1, {"Luna"}},
        CasoLista{"DesteteIndividual", 1, {"Bea", "Luna", "Pajilla Duroc", "Tito"}},
        CasoLista{"Destetes", 3, {"No", "Sí"}},
        CasoLista{"Mercado", 1, {"Coop Norte", "Lácteos Sur"}},
        CasoLista{"Mercado", 23, {"1 día", "2 días", "3 días"}},
        CasoLista{"Visitas", 0, {"Abel", "Rosa"}},
        CasoLista{"RegistroDispositivo", 2, {"Tolvane"}},
        CasoLista{"Limite", 1, {"Alimento", "Vacuna"}},
        CasoLista{"Capitalizacion", 1,
                  {"-Todas-", "Hembra Lactante", "Macho Lactante", "Hembra Crecimiento I", "Macho Crecimiento I",
                   "Hembra Crecimiento II", "Macho Crecimiento II", "Nulípara", "Macho Ceba", "Cerda", "Reproductor"}},
        CasoLista{"Capitalizacion", 3,
                  {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre", "Octubre",
                   "Noviembre", "Diciembre"}}));

// --- the rest of what the layouts leave ---------------------------------------------------------

using Disposicion = FincaGrilla;

TEST_F(Disposicion, LasListasGuardanElIdYMuestranElNombre)
{
    const int luna = hembra("Luna");
    abrir("PartosCamada");
    const auto& items = grilla().Columns(1).ValueItems();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(0).Value.toLong(), luna);
    EXPECT_TRUE(items.Translate());
    EXPECT_EQ(items.Presentation(), grid::dbgSortedComboBox);
    abrir("Atetes");
    const auto& nueva = grilla().Columns(6).ValueItems();
    EXPECT_EQ(nueva.valorDe("Si"), Variant(true));
    abrir("Palpaciones");
    EXPECT_EQ(grilla().Columns(2).ValueItems().valorDe("Cont. Rep.").toLong(), -1);
}

TEST_F(Disposicion, ElModoClienteOcultaElPesoDeLaCamada)
{
    gModoNubrecia = true;
    abrir("PartosCamada");
    gModoNubrecia = false;
    EXPECT_FALSE(grilla().Columns(7).Visible());
    EXPECT_TRUE(grilla().Columns(6).Visible());
}

TEST_F(Disposicion, LaMismaPestanaOtraVezDejaLaRejillaNuevaYVacia)
{
    hembra("Luna");
    frmDatos& f = abrir("Calores");
    ASSERT_TRUE(escribir(3, "algo"));
    f.tabDatos_Click();
    EXPECT_FALSE(grilla().DataChanged());
    EXPECT_EQ(grilla().RecordCount(), 0);
    EXPECT_EQ(grilla().ColumnsCount(), 6);
}

TEST_F(Disposicion, LaPestanaDePesosLaSirveSuControladorYNoUnaDisposicion)
{
    lotes::registrarFabricas();
    abrir("Peso", "Peso");
    EXPECT_NE(ventana().estado().oGrid, nullptr);
}

TEST_F(Disposicion, LasVentasDeLecheSeConsultanFiltradasYOrdenadas)
{
    ejecutar("INSERT INTO ListaCompradores (IDComprador, Descripcion) VALUES (1, 'Coop Norte'), (2, 'Lácteos Sur')");
    ejecutar("INSERT INTO Mercado (IDComprador, Fecha, Numero) VALUES (1, '2024-03-05 00:00:00', 'B'), "
             "(2, '2024-03-09 00:00:00', 'A'), (1, '2025-01-02 00:00:00', 'C'), (1, NULL, 'D')");
    frmDatos& f = abrir("Mercado", "Comercio Leche");
    EXPECT_TRUE(f.rdoAdicionar->isChecked()) << "the add mode when none was chosen";
    EXPECT_FALSE(f.cboAnno->isVisibleTo(&f)) << "the filters only in the consult mode";
    EXPECT_EQ(grilla().RecordCount(), 0);
    EXPECT_EQ(grilla().Columns(6).DefaultValue().toLong(), 0);

    f.rdoConsultar->click();
    EXPECT_TRUE(f.cboAnno->isVisibleTo(&f));
    EXPECT_EQ(grilla().RecordCount(), 4);
    QStringList anios;
    for (int i = 0; i < f.cboAnno->ListCount(); ++i)
        anios << f.cboAnno->List(i);
    EXPECT_EQ(anios, QStringList({"", "2025", "2024"}));

    // Year 2024, buyer 1: one invoice; the invoice without a date never passes a filter.
    f.cboAnno->setListIndex(2);
    f.cboOtro->setListIndex(f.cboOtro->findText("Coop Norte"));
    f.tabDatos_Click();
    ASSERT_EQ(grilla().RecordCount(), 1);
    EXPECT_EQ(grilla().Columns(3).Value().toString(), "B");
    EXPECT_EQ(f.cboAnno->Text(), "2024") << "a chosen filter keeps its choice";

    // Ordered by the invoice number, whatever blanks the caption has.
    f.cboAnno->setListIndex(0);
    f.cboOtro->setListIndex(0);
    const int factura = f.cboOrdenar->findText("Factura Nº", Qt::MatchStartsWith);
    ASSERT_GT(factura, 0);
    f.cboOrdenar->setListIndex(factura);
    f.tabDatos_Click();
    QStringList numeros;
    for (int fila = 0; fila < grilla().RecordCount(); ++fila) {
        grilla().setRow(fila);
        numeros << grilla().Columns(3).Value().toString();
    }
    EXPECT_EQ(numeros, QStringList({"A", "B", "C", "D"}));
}

} // namespace
