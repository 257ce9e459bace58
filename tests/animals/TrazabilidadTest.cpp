// The path of an animal through farms: the one query every reader uses, the window that shows
// it for a chosen animal, and the picker of the traceability listing.
#include "Capturas.h"
#include "FincaSalidas.h"
#include "RevisionDiseno.h"

#include "animals/CTrazabilidad.h"
#include "animals/frmAnimalesTrazabilidad.h"
#include "animals/frmTrazabilidad.h"
#include "data/VentanaModal.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QPushButton>

using dialogs::Guion;

namespace {

class TrazabilidadTest : public FincaSalidas {
protected:
    void SetUp() override
    {
        FincaSalidas::SetUp();
        // The template's departments: 2 Antioquia, 4 Atlántico.
        ejecutar("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (2, 1, 'Medellín'), "
                 "(4, 1, 'Barranquilla'), (4, 2, 'Soledad')");
        m_luna = animal("Luna");
        m_bruma = animalFuera("Bruma", dia(2024, 1, 5));
        // Luna's path: born elsewhere, then two farms; one row without an arrival date.
        ruta(m_luna, "El Roble", "Roble.fin", 2, 1, "La Loma", "2023-06-01", "");
        ruta(m_luna, "Cría Sur", "Sur.fin", 4, 2, "", "2022-01-01", "2023-06-01");
        ruta(m_luna, "Vieja", "Vieja.fin", 99, 1, "", "", "2021-12-31");
        ruta(m_luna, "Cruzada", "Cruzada.fin", 2, 2, "", "2023-01-01", "2023-02-01");
    }
    void ruta(int animal, const QString& finca, const QString& archivo, int depto, int mpio, const QString& vereda,
              const QString& entrada, const QString& salida)
    {
        auto fecha = [](const QString& t) { return t.isEmpty() ? Variant::null() : Variant(t + " 00:00:00"); };
        ejecutar("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, "
                 "FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {animal, finca, archivo, depto, mpio, vereda.isEmpty() ? Variant::null() : Variant(vereda), fecha(entrada),
                  fecha(salida)});
    }
    static QStringList filas(grid::DataGrid& g)
    {
        QStringList r;
        auto rs = g.DataSource();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            QStringList celdas;
            for (int c = 1; c < g.ColumnsCount(); ++c)
                celdas << g.Columns(c).textoDe(rs->valor(c));
            r << celdas.join("|");
        }
        return r;
    }

    int m_luna = 0, m_bruma = 0;
};

TEST_F(TrazabilidadTest, LaRutaDeUnAnimal)
{
    frmTrazabilidad f;
    f.Form_Load();
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), "Trazabilidad");
    grid::DataGrid& g = *f.grdTrazabilidad;
    EXPECT_EQ(g.RecordCount(), 0) << "headings and no rows until an animal is chosen";
    QStringList animales;
    for (int i = 0; i < f.cboAnimal->count(); ++i)
        animales << f.cboAnimal->itemText(i);
    EXPECT_EQ(animales, QStringList({"[Bruma  NP]", "Luna"}));
    EXPECT_EQ(f.cboAnimal->currentIndex(), -1);

    ASSERT_TRUE(f.seleccionarAnimal("Luna"));
    EXPECT_EQ(f.windowTitle(), "Trazabilidad animal Luna");
    // Oldest arrival first, an undated one before the rest; a department or municipality that
    // names no place is empty.
    EXPECT_EQ(filas(g), QStringList({"Vieja|Vieja.fin|||||31-12-2021", "Cría Sur|Sur.fin|Atlántico|Soledad||01-01-2022|01-06-2023",
                                     "Cruzada|Cruzada.fin|Antioquia|||01-01-2023|01-02-2023",
                                     "El Roble|Roble.fin|Antioquia|Medellín|La Loma|01-06-2023|"}));
    struct Columna {
        const char* titulo;
        int ancho;
    };
    const Columna columnas[] = {{"Finca", 1500},        {"Base De Datos", 1500}, {"Departamento", 1500}, {"Municipio", 2000},
                                {"Vereda", 1500},       {"Fecha Entrada", 1500}, {"Fecha Salida", 1500}};
    EXPECT_FALSE(g.Columns(0).Visible());
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(g.Columns(i + 1).Caption(), columnas[i].titulo);
        EXPECT_EQ(g.Columns(i + 1).Width(), columnas[i].ancho);
        EXPECT_EQ(g.Columns(i + 1).HeadAlignment(), grid::dbgCenter);
    }
    EXPECT_EQ(g.Columns(6).Alignment(), grid::dbgRight);
    EXPECT_EQ(g.Columns(3).Alignment(), grid::dbgLeft);
    EXPECT_FALSE(g.AllowAddNew() || g.AllowUpdate() || g.AllowDelete()) << "read-only";
    EXPECT_TRUE(disenoCorrecto(&f));
    MostrarYCapturar(f, "frmTrazabilidad");

    // An animal that has left is found by the name the animal window gives it; no path, no rows.
    ASSERT_TRUE(f.seleccionarAnimal("[Bruma  NP]"));
    EXPECT_EQ(f.windowTitle(), "Trazabilidad animal [Bruma  NP]");
    EXPECT_EQ(g.RecordCount(), 0);
}

TEST_F(TrazabilidadTest, AbiertaDesdeLaFichaDeUnAnimalSinGuardar)
{
    auto* f = frmTrazabilidad::mostrarAnimal("Nueva");
    QApplication::processEvents();
    EXPECT_EQ(f->cboAnimal->currentIndex(), -1);
    EXPECT_EQ(f->windowTitle(), "Trazabilidad");
    EXPECT_EQ(f->grdTrazabilidad->RecordCount(), 0);
    f->cmdCerrar->click();
}

TEST_F(TrazabilidadTest, ElElectorDeAnimales)
{
    animal("Aurora");
    ejecutar("DELETE FROM EntradaAnimales WHERE IDAnimal = (SELECT IDAnimal FROM Animales WHERE Nombre = 'Aurora')");
    frmAnimalesTrazabilidad f;
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), "Selección De Animales");
    QStringList items;
    for (int i = 0; i < f.lvwAnimales->Count(); ++i)
        items << f.lvwAnimales->Key(i) + "=" + f.lvwAnimales->Text(i);
    EXPECT_EQ(items, QStringList({QString("k%1=Bruma").arg(m_bruma), QString("k%1=Luna").arg(m_luna)}))
        << "the animals with an entry recorded, by name";

    // Accepted with two animals chosen, they come back in list order.
    Guion::alPreguntar([&](const dialogs::Pregunta& p) {
        if (p.tipo == "Ventana") {
            // Several at once, as the user leaves them chosen.
            f.lvwAnimales->elemento(0)->setSelected(true);
            f.lvwAnimales->elemento(1)->setSelected(true);
            EXPECT_TRUE(disenoCorrecto(&f));
            MostrarYCapturar(f, "frmAnimalesTrazabilidad");
        }
    });
    Guion::encolar("Ventana", "cmdAceptar");
    VentanaModal::mostrar(f);
    Guion::alPreguntar({});
    EXPECT_FALSE(f.m_bCancel);
    const auto elegidos = f.seleccionados();
    ASSERT_EQ(elegidos.size(), 2u);
    EXPECT_EQ(elegidos[0], std::make_pair(m_bruma, QString("Bruma")));
    EXPECT_EQ(elegidos[1], std::make_pair(m_luna, QString("Luna")));

    // Cancelled, or closed through its frame: a cancel.
    for (const char* acciones : {"cmdCancelar", ""}) {
        frmAnimalesTrazabilidad g;
        g.Form_Load();
        Guion::encolar("Ventana", acciones);
        VentanaModal::mostrar(g);
        EXPECT_TRUE(g.m_bCancel) << acciones;
    }

    // Nothing with an entry: an empty list; accepting hands back nothing.
    ejecutar("DELETE FROM EntradaAnimales");
    frmAnimalesTrazabilidad h;
    h.Form_Load();
    EXPECT_EQ(h.lvwAnimales->Count(), 0);
    Guion::encolar("Ventana", "cmdAceptar");
    VentanaModal::mostrar(h);
    EXPECT_FALSE(h.m_bCancel);
    EXPECT_TRUE(h.seleccionados().empty());
}

} // namespace
