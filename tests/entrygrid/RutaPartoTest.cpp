// The road of a farrowing through the data-entry grid, driven through the grid's events in their
// real order: the sow picked is weighed against her farrowings and fills the litter's keys, the
// counts are typed cell by cell, and leaving the row writes the farrowing with its litter (its
// id, zeros for empty counts, its breed composition from sire and dam, the sow's first milk
// record) in one action.
#include "FincaGrilla.h"

#include "animals/frmAnimal.h"
#include "data/ModoCliente.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "entrygrid/VariablesGrilla.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

using dialogs::Guion;

namespace {

class RutaParto : public FincaGrilla {
protected:
    void SetUp() override
    {
        FincaGrilla::SetUp();
        m_luna = hembra("Luna");
        m_tito = macho("Tito");
        // Landrace dam, Duroc sire: the litter is half and half.
        ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Landrace', 'LD'), (2, 'Duroc', 'DU')");
        ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (?, 1, 1, 1)", {m_luna});
        ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (?, 2, 1, 1)", {m_tito});
        m_anterior = camada(m_luna, m_dia.addDays(-200));
        parto(m_luna, 1, m_dia.addDays(-200));
        servicio(m_luna, m_dia.addDays(-114), m_tito);
    }

    void registrarEventos()
    {
        grid::DataGrid& g = grilla();
        QObject::connect(&g, &grid::DataGrid::OnAddNew, [this] { eventos << "OnAddNew"; });
        QObject::connect(&g, &grid::DataGrid::BeforeColEdit, [this](int c, int, bool&) { eventos << QString("BeforeColEdit %1").arg(c); });
        QObject::connect(&g, &grid::DataGrid::ComboSelect, [this](int c) { eventos << QString("ComboSelect %1").arg(c); });
        QObject::connect(&g, &grid::DataGrid::BeforeColUpdate,
                         [this](int c, const Variant&, bool&) { eventos << QString("BeforeColUpdate %1").arg(c); });
        QObject::connect(&g, &grid::DataGrid::BeforeUpdate, [this](bool&) { eventos << "BeforeUpdate"; });
        QObject::connect(&g, &grid::DataGrid::AfterUpdate, [this] { eventos << "AfterUpdate"; });
        QObject::connect(&g, &grid::DataGrid::AfterInsert, [this] { eventos << "AfterInsert"; });
    }

    // The piglet window's script: each piglet's sex and weight, then "Aceptar".
    void nombrarCrias(std::vector<std::pair<QString, QString>> crias)
    {
        Guion::alPreguntar([this, crias](const dialogs::Pregunta& p) {
            if (p.tipo != "Ventana" || p.texto != "frmDetalleParto")
                return;
            auto* g = ventana().findChild<grid::DataGrid*>("grdPartos");
            ASSERT_NE(g, nullptr);
            for (int fila = 0; fila < static_cast<int>(crias.size()); ++fila) {
                g->setRow(fila);
                ASSERT_TRUE(g->editarCelda(1) && g->terminarCelda(Variant(crias[fila].first)));
                ASSERT_TRUE(g->editarCelda(2) && g->terminarCelda(Variant(crias[fila].second)));
            }
            g->confirmarFila();
        });
        Guion::encolar("Ventana", "cmdAceptar");
    }

    const QDate m_dia = haceDias(10);
    int m_luna = 0, m_tito = 0, m_anterior = 0;
    QStringList eventos;
};

TEST_F(RutaParto, LaCerdaElegidaLosConteosYLaFilaEscribenElPartoConSuCamada)
{
    abrir("PartosCamada", "Nuevo Parto");
    registrarEventos();
    ASSERT_TRUE(escribir(0, m_dia));
    EXPECT_EQ(ventana().grdDatos->Columns(11).Value().toDate().date(), m_dia) << "the litter takes the farrowing's date";

    ASSERT_TRUE(elegir(1, "Luna"));
    EXPECT_TRUE(preguntas().isEmpty()) << "200 days since her last farrowing: nothing to ask";
    grid::DataGrid& g = grilla();
    EXPECT_EQ(g.Columns(2).Value().toLong(), 1) << "the usual farrowing type";
    EXPECT_EQ(g.Columns(8).Value().toLong(), 2);
    EXPECT_EQ(g.Columns(9).Value().toLong(), m_luna);
    EXPECT_EQ(g.Columns(10).Value().toLong(), 2);
    EXPECT_EQ(g.Columns(13).Value().toLong(), m_tito) << "the sire of the service that led to the farrowing";
    EXPECT_EQ(gNumeroPartoNuevo, 2);

    ASSERT_TRUE(escribir(3, "11"));
    ASSERT_TRUE(escribir(6, "10"));
    ASSERT_TRUE(escribir(5, "1"));
    ASSERT_TRUE(escribir(4, "0"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ?", {m_luna}), 2) << "nothing written before the row is left";

    ASSERT_TRUE(salirDeFila());
    EXPECT_TRUE(preguntas().isEmpty());
    EXPECT_EQ(eventos, QStringList({"OnAddNew", "BeforeColEdit 0", "BeforeColUpdate 0", "BeforeColEdit 1", "ComboSelect 1",
                                    "BeforeColUpdate 1", "BeforeColEdit 3", "BeforeColUpdate 3", "BeforeColEdit 6",
                                    "BeforeColUpdate 6", "BeforeColEdit 5", "BeforeColUpdate 5", "BeforeColEdit 4",
                                    "BeforeColUpdate 4", "BeforeUpdate", "AfterUpdate", "AfterInsert"}));

    const Variant dia = Variant(Fecha::crear(m_dia));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 2 AND IDObservacion = 1 AND Fecha = ?", {m_luna, dia}), 1);
    const int litter = m_anterior + 1;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Camada WHERE IDCamada = ? AND IDAnimal = ? AND IDParto = 2 AND FechaCamada = ? "
                     "AND IDPadre = ? AND Nacidos = 11 AND NacidosVivos = 10 AND Mortinatos = 1 AND Momias = 0 "
                     "AND PesoAlNacer = 0",
                     {litter, m_luna, dia, m_tito}),
              1)
        << "the litter takes the next id, and a zero for the birth weight left empty";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RazaCamada WHERE IDCamada = ? AND IDRaza1 = 2 AND Num1 / Den1 = 0.5 "
                     "AND IDRaza2 = 1 AND Num2 / Den2 = 0.5",
                     {litter}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ControlLechero WHERE IDAnimal = ? AND Fecha = ? AND Litros = 1 AND EsPrimero <> 0",
                     {m_luna, dia}),
              1)
        << "the first milk record of the new lactation";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Curativa"), 0);
}

TEST_F(RutaParto, UnaFilaRechazadaNoDejaNadaYAlCorregirlaSeEscribeUnaVez)
{
    abrir("PartosCamada");
    ASSERT_TRUE(escribir(0, m_dia));
    ASSERT_TRUE(elegir(1, "Luna"));
    // Born and born alive typed, stillborn and mummified left empty: the sum cannot be weighed.
    ASSERT_TRUE(escribir(3, "10"));
    ASSERT_TRUE(escribir(6, "10"));
    EXPECT_FALSE(salirDeFila());
    EXPECT_EQ(preguntas(), QStringList({"La sumatoria de nacidos vivos, momias y mortinatos no puede ser mayor a nacidos.",
                                        "El número de nacidos es mayor que la sumatoria de nacidos vivos, momias y mortinatos. "
                                        "Rectificar."}));
    EXPECT_EQ(grilla().Columns("Momias").Value().toLong(), 0) << "the empty counts now hold 0";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Camada"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RazaCamada"), 0) << "the breed of a refused litter does not stay behind";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ControlLechero"), 0);

    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Camada"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RazaCamada"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ControlLechero"), 1);
}

TEST_F(RutaParto, UnaEscrituraQueFallaDeshaceLosRegistrosDeLaFila)
{
    abrir("PartosCamada");
    ASSERT_TRUE(escribir(0, m_dia));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(escribir(3, "10"));
    ASSERT_TRUE(escribir(6, "10"));
    ASSERT_TRUE(escribir(4, "0"));
    ASSERT_TRUE(escribir(5, "0"));
    // The litter table refuses the row when the grid writes it, after the checks wrote theirs.
    ejecutar("CREATE TRIGGER NoCamada BEFORE INSERT ON Camada WHEN NEW.IDAnimal IS NOT NULL BEGIN SELECT RAISE(ABORT, 'no'); END");
    int errores = 0;
    QObject::connect(&grilla(), &grid::DataGrid::Error, [&](int, int& respuesta) {
        ++errores;
        respuesta = 0;
    });
    EXPECT_FALSE(salirDeFila());
    EXPECT_EQ(errores, 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Partos WHERE IDParto = 2"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ControlLechero"), 0) << "the first milk record goes with its farrowing";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RazaCamada"), 0);
}

TEST_F(RutaParto, EnElModoClienteLasCriasNombradasNacenConLaCamada)
{
    // The sow's record is open while her farrowing is typed.
    std::unique_ptr<frmAnimal> ficha(frmAnimal::AbrirFichaPorID(m_luna));
    auto* paridades = ficha->findChild<controls::TabStrip*>("tabHistoria");
    ASSERT_TRUE(paridades);
    EXPECT_LT(paridades->indiceDeClave("Parto02"), 0);
    gModoNubrecia = true;
    abrir("PartosCamada");
    EXPECT_FALSE(grilla().Columns(7).Visible()) << "the litter's weight is the sum of its piglets'";
    ASSERT_TRUE(escribir(0, m_dia));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(escribir(3, "3"));
    // Three born alive: the piglet window proposes their names; all weighed but one.
    nombrarCrias({{"Macho", "1.5"}, {"Hembra", ""}, {"Hembra", "1.5"}});
    ASSERT_TRUE(escribir(6, "3"));
    Guion::alPreguntar({});
    EXPECT_EQ(grilla().Columns("PesoAlNacer").Value().toDouble(), 3.0) << "two piglets of 1.5 kg weighed";
    ASSERT_TRUE(escribir(4, "0"));
    ASSERT_TRUE(escribir(5, "0"));
    ASSERT_TRUE(salirDeFila());
    gModoNubrecia = false;

    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE IDMadre = ? AND IDPadre = ?", {m_luna, m_tito}), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE Nombre = 'Luna.2.1' AND Sexo = 0"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CamadaCria WHERE IDCamada = ? AND IDParto = 2", {m_anterior + 1}), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes p JOIN Animales a ON a.IDAnimal = p.IDAnimal WHERE a.IDMadre = ?", {m_luna}), 2);
    // The piglets saved with the row: the open animal window lists them and shows the sow with
    // her new parity.
    EXPECT_GE(paridades->indiceDeClave("Parto02"), 0);
    EXPECT_EQ(ficha->findChild<controls::ComboBox*>("cboIdentifica")->ItemData(
                  ficha->findChild<controls::ComboBox*>("cboIdentifica")->ListIndex()),
              m_luna);
}

// The piglets named for one farrowing belong to that row alone: a next farrowing whose piglet
// window is closed without accepting gets none of them.
TEST_F(RutaParto, LasCriasNombradasNoPasanALaFilaSiguiente)
{
    const int mora = hembra("Mora");
    servicio(mora, m_dia.addDays(-114), m_tito);
    gModoNubrecia = true;
    abrir("PartosCamada");
    ASSERT_TRUE(escribir(0, m_dia));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(escribir(3, "2"));
    nombrarCrias({{"Hembra", ""}, {"Hembra", ""}});
    ASSERT_TRUE(escribir(6, "2"));
    Guion::alPreguntar({});
    ASSERT_TRUE(escribir(4, "0"));
    ASSERT_TRUE(escribir(5, "0"));
    ASSERT_TRUE(salirDeFila());
    ASSERT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE IDMadre = ?", {m_luna}), 2);

    filaNueva();
    ASSERT_TRUE(escribir(0, m_dia));
    ASSERT_TRUE(elegir(1, "Mora"));
    ASSERT_TRUE(escribir(3, "2"));
    Guion::encolar("Ventana", "");
    ASSERT_TRUE(escribir(6, "2"));
    ASSERT_TRUE(escribir(4, "0"));
    ASSERT_TRUE(escribir(5, "0"));
    ASSERT_TRUE(salirDeFila());
    gModoNubrecia = false;
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 1", {mora}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE IDMadre = ?", {mora}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE IDMadre = ?", {m_luna}), 2);
}

} // namespace
