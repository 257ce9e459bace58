// The records that a valid row, a pick or a cell implies besides the row itself: written once,
// with the values their rules give; those of a pick or a cell stay when the row is given up,
// those of a row go with it.
#include "FincaGrilla.h"

#include "animals/EstadoVentanaAnimal.h"
#include "data/ModoCliente.h"
#include "entrygrid/RegistrosDerivados.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

using dialogs::Guion;

namespace {

class Derivados : public FincaGrilla {
protected:
    void SetUp() override
    {
        FincaGrilla::SetUp();
        ejecutar("INSERT INTO ListaObsParto (IDObservacion, Descripcion) VALUES (1, 'Parto Normal'), (4, 'Aborto'), (5, 'Con momias'), "
                 "(6, 'Con mortinatos'), (7, 'Distócico')");
    }

    // A farrowing row of the sow typed up to its counts, of the type picked.
    void filaDeParto(const QString& cerda, const QString& tipo, const QString& nacidos, const QString& vivos)
    {
        abrir("PartosCamada");
        ASSERT_TRUE(escribir(0, D));
        ASSERT_TRUE(elegir(1, cerda));
        if (tipo != "Parto Normal")
            ASSERT_TRUE(elegir(2, tipo));
        ASSERT_TRUE(escribir(3, nacidos));
        ASSERT_TRUE(escribir(6, vivos));
        ASSERT_TRUE(escribir(4, "0"));
        ASSERT_TRUE(escribir(5, "0"));
    }

    Variant dia(const QDate& d) const { return Variant(Fecha::crear(d)); }

    const QDate D = haceDias(10);
};

TEST_F(Derivados, UnAbortoLlevaSuEdadFetalSuNumeroYSuRegistroCurativo)
{
    const int luna = hembra("Luna");
    palpacion(luna, D.addDays(-30), 80);
    ejecutar("INSERT INTO Abortos (IDAnimal, Aborto, Fecha) VALUES (?, 3, ?), (?, 1, ?)",
             {luna, dia(D.addDays(-300)), luna, dia(D.addDays(-400))});
    QString mensaje, propuesta;
    Guion::alPreguntar([&](const dialogs::Pregunta& p) {
        if (p.tipo != "Ventana")
            return;
        auto* aborto = ventana().findChild<QDialog*>("frmDatosAborto");
        mensaje = aborto->findChild<QLabel*>("lblMensaje")->text();
        propuesta = aborto->findChild<QLineEdit*>("txtEdadAborto")->text();
    });
    Guion::encolar("Ventana", "txtEdadAborto=105\ntxtObservaciones=feto macerado\ncmdAceptar");
    filaDeParto("Luna", "Aborto", "8", "0");
    Guion::alPreguntar({});
    EXPECT_EQ(mensaje, "La edad calculada del feto es 110. Introduzca la edad del feto.");
    EXPECT_EQ(propuesta, "110");
    EXPECT_TRUE(grilla().Columns(8).Visible()) << "the parity shows on an abortion";
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Abortos WHERE IDAnimal = ? AND Aborto = 4 AND Fecha = ? AND EdadFeto = 105 "
                     "AND Observaciones = 'feto macerado' AND Sexo = 0",
                     {luna, dia(D)}),
              1)
        << "numbered after her latest abortion by date, the age typed over the computed one";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = 19 AND Tratamiento = '+' AND Fecha = ?",
                     {luna, dia(D)}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDObservacion = 4", {luna}), 1);
}

TEST_F(Derivados, CadaTipoDePartoConRegistroCurativoEscribeSuDiagnostico)
{
    const struct {
        const char* tipo;
        int diagnostico;
    } casos[] = {{"Con momias", 20}, {"Con mortinatos", 21}, {"Distócico", 22}, {"Parto Normal", 0}};
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        const int cerda = hembra(QString("Cerda %1").arg(++n));
        filaDeParto(QString("Cerda %1").arg(n), caso.tipo, "10", "10");
        ASSERT_TRUE(salirDeFila());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Curativa WHERE IDAnimal = ?", {cerda}), caso.diagnostico ? 1 : 0);
        if (caso.diagnostico)
            EXPECT_EQ(valor("SELECT IDDiagnostico FROM Curativa WHERE IDAnimal = ?", {cerda}).toLong(), caso.diagnostico);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM Abortos WHERE IDAnimal = ?", {cerda}), 0);
    }
}

TEST_F(Derivados, LasFilasDeProduccionDejanSusRegistrosDelDia)
{
    const int luna = hembra("Luna");
    parto(luna, 1, D.addDays(-300));
    parto(luna, 2, D.addDays(-100));
    // First milking: every parity without a first control takes the day.
    ejecutar("UPDATE Partos SET FechaPrimerControl = ? WHERE IDAnimal = ? AND IDParto = 1", {dia(D.addDays(-290)), luna});
    abrir("Ordeno");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(escribir(2, "1.5"));
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ControlLechero WHERE IDAnimal = ? AND EsPrimero <> 0 AND Litros = 1.5", {luna}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND FechaPrimerControl = ?", {luna, dia(D)}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 0 AND FechaPrimerControl IS NULL", {luna}), 1);

    // Dry-off: the day's production becomes a milk record, the condition replaces the day's one.
    const int mora = hembra("Mora");
    parto(mora, 1, D.addDays(-200));
    ordeno(mora, D.addDays(-190));
    ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (?, ?, 2)", {mora, dia(D)});
    abrir("Secado");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Mora"));
    EXPECT_EQ(grilla().Columns(2).Value().toLong(), 190) << "days from her first milking";
    ASSERT_TRUE(escribir(3, "12"));
    ASSERT_TRUE(escribir(4, "3.3"));
    EXPECT_EQ(grilla().Columns(4).Value().toDouble(), 3.25) << "condition in quarter points";
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ControlLechero WHERE IDAnimal = ? AND Fecha = ? AND Litros = 12 AND DiasLactancia = 190",
                     {mora, dia(D)}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CondicionCorporal WHERE IDAnimal = ?", {mora}), 1);
    EXPECT_EQ(valor("SELECT Condicion FROM CondicionCorporal WHERE IDAnimal = ?", {mora}).toDouble(), 3.25);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Secado WHERE IDAnimal = ? AND DiasLactancia = 190", {mora}), 1);
}

TEST_F(Derivados, UnDesteteConLaMadreSecadaDejaSusDatosYLosDeLaCria)
{
    const int madre = hembra("Nodriza");
    const int cria = macho("Lechón", D.addDays(-28), false);
    ejecutar("UPDATE Animales SET IDMadre = ? WHERE IDAnimal = ?", {madre, cria});
    // The dam's condition of the day is kept as it is; her milk of the day is new.
    ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (?, ?, 2)", {madre, dia(D)});
    abrir("Destetes");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Lechón"));
    EXPECT_EQ(grilla().Columns(7).Value().toLong(), madre);
    EXPECT_TRUE(grilla().Columns(4).Locked());
    ASSERT_TRUE(escribir(2, "7.5"));
    ASSERT_TRUE(elegir(3, "Sí"));
    EXPECT_FALSE(grilla().Columns(4).Locked());
    ASSERT_TRUE(escribir(4, "3.3"));
    EXPECT_EQ(grilla().Columns(4).Value().toString(), "3.3") << "no rounding here";
    ASSERT_TRUE(escribir(5, "6"));
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Destetes WHERE IDAnimal = ? AND Fecha = ?", {cria, dia(D)}), 1);
    EXPECT_EQ(valor("SELECT FechaDestete FROM Animales WHERE IDAnimal = ?", {cria}).toDate().date(), D);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = ? AND Fecha = ? AND Peso = 7.5", {cria, dia(D)}), 1);
    EXPECT_EQ(valor("SELECT Condicion FROM CondicionCorporal WHERE IDAnimal = ?", {madre}).toDouble(), 2.0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ControlLechero WHERE IDAnimal = ? AND Litros = 6", {madre}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Secado WHERE IDAnimal = ? AND Fecha = ? AND DiasLactancia = 0", {madre, dia(D)}), 1);
}

TEST_F(Derivados, ElDesteteIndividualCierraLaCamadaDeLaMadreUnaSolaVez)
{
    const int madre = hembra("Nodriza");
    parto(madre, 1, D.addDays(-25));
    const int litter = camada(madre, D.addDays(-25), 9);
    int crias[2];
    for (int i = 0; i < 2; ++i) {
        crias[i] = macho(QString("L%1").arg(i + 1), D.addDays(-25), false);
        ejecutar("UPDATE Animales SET IDMadre = ? WHERE IDAnimal = ?", {madre, crias[i]});
        ejecutar("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (?, 1, ?)", {litter, crias[i]});
    }
    abrir("DesteteIndividual");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "L1"));
    ASSERT_TRUE(escribir(2, "6.5"));
    ASSERT_TRUE(salirDeFila());
    filaNueva();
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "L2"));
    ASSERT_TRUE(escribir(2, "0"));
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE IDAnimal IN (?, ?) AND FechaDestete = ?", {crias[0], crias[1], dia(D)}), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = ? AND Peso = 6.5", {crias[0]}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Pesajes WHERE IDAnimal = ?", {crias[1]}), 0) << "a weight of 0 is no weighing";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DesteteCamada WHERE IDAnimal = ? AND IDCamada = ? AND NumeroLechonesDestetos = 9 "
                     "AND PesoDestete = 6.5",
                     {madre, litter}),
              1)
        << "the whole litter with the piglets still being raised, once";
    // The animals saved with the rows do not turn this tab into a farrowing grid when it is laid
    // out again.
    EXPECT_FALSE(gRegistroGrabado);
    ventana().tabDatos_Click();
    EXPECT_EQ(grilla().ColumnsCount(), 3);
    EXPECT_EQ(grilla().Columns(2).Caption(), "Peso");
}

TEST_F(Derivados, FilasDeCamadaYDeTransferencia)
{
    // A litter weaning dries the sow off the same day.
    const int luna = hembra("Luna");
    parto(luna, 1, D.addDays(-25));
    camada(luna, D.addDays(-25));
    abrir("DesteteCamada");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(escribir(3, "10"));
    ASSERT_TRUE(escribir(4, "7"));
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Secado WHERE IDAnimal = ? AND Fecha = ? AND DiasLactancia = 1", {luna, dia(D)}), 1);

    // An embryo transfer is the recipient's service by the embryo's sire.
    const int receptora = hembra("Receptora");
    const int toro = macho("Tito");
    abrir("Transferencia");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Receptora"));
    ASSERT_TRUE(elegir(2, "Tito"));
    ASSERT_TRUE(escribir(5, "7"));
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CaloresServicios WHERE IDAnimal = ? AND IDToro = ? AND IDEmpleado = 0 "
                     "AND Observaciones = 'Transferencia' AND EsServicio <> 0 AND Fecha = ?",
                     {receptora, toro, dia(D)}),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CaloresServicios"), 1);
}

// What a reproduction row leaves empty is written as the row's kind fills it.
TEST_F(Derivados, LasFilasDeReproduccionLlenanLoQueQuedaVacio)
{
    const int luna = hembra("Luna");
    const int tito = macho("Tito");
    abrir("Calores");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(elegir(2, "Tito"));
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CaloresServicios WHERE IDAnimal = ? AND IDToro = ? AND Observaciones = 'Ninguna'",
                     {luna, tito}),
              1);

    // A pregnancy check of a sow never served, its method left empty: the check's own, with no
    // days of gestation.
    const int mora = hembra("Mora");
    abrir("Palpaciones");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Mora"));
    ASSERT_TRUE(salirDeFila()) << preguntas().join("|").toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Palpaciones WHERE IDAnimal = ? AND EstimarPorPalpacion <> 0 AND DiasGestacion = 0",
                     {mora}),
              1);

    // A castration is the boar's own date.
    const int capon = macho("Capón", QDate(2024, 1, 1), false);
    abrir("Castraciones");
    grilla().setRow(0);
    ASSERT_EQ(grilla().Columns(0).Value().toLong(), capon);
    ASSERT_TRUE(escribir(2, D));
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ? AND FechaCastracion = ?", {capon, dia(D)}), 1);
}

TEST_F(Derivados, LaCamadaNuevaDeUnAteteQuedaAunqueLaFilaSeAbandone)
{
    parametro("PesoNacimientoLechones", "1.456");
    const int entrega = hembra("Entrega");
    parto(entrega, 1, D.addDays(-20));
    camada(entrega, D.addDays(-20));
    const int recibe = hembra("Recibe");
    parto(recibe, 2, D.addDays(-200));
    abrir("Atetes");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Entrega"));
    // A receiving sow without any litter before the date: the piglets typed start one at once.
    grilla().Columns(3).setValue(Variant(recibe));
    ASSERT_TRUE(escribir(5, "4"));
    const Variant nueva = grilla().Columns(4).Value();
    ASSERT_FALSE(nueva.sinValor());
    EXPECT_EQ(grilla().Columns(6).Value(), Variant(true));
    EXPECT_FALSE(grilla().Columns(4).Locked());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Camada WHERE IDCamada = ? AND IDAnimal = ? AND IDParto = 2 AND Nacidos = 4 "
                     "AND NacidosVivos = 4 AND Momias = 0 AND Mortinatos = 0 AND PesoAlNacer = 1.46 AND FechaCamada = ?",
                     {nueva, recibe, dia(D)}),
              1)
        << "her latest parity before the date, the farm's birth weight to the hundredth";
    // Asking again for a new litter makes another one; the first stays.
    ASSERT_TRUE(elegir(6, "No"));
    ASSERT_TRUE(elegir(6, "Si"));
    EXPECT_NE(grilla().Columns(4).Value(), nueva);
    grilla().cancelarEdicion();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Atetes"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Camada WHERE IDAnimal = ?", {recibe}), 2) << "both litters stay";
}

TEST_F(Derivados, LaReabsorcionYLaMarcaDeAbortoDeUnaSeleccion)
{
    const int tito = macho("Tito");
    // Served 80 days ago and not checked since: the pick offers a reabsorption.
    const int luna = hembra("Luna");
    servicio(luna, D.addDays(-80), tito);
    abrir("Calores");
    ASSERT_TRUE(escribir(0, D));
    Guion::responder(dialogs::vbYes);
    ASSERT_TRUE(elegir(1, "Luna"));
    EXPECT_EQ(preguntas(), QStringList({"Han trascurrido MAS de 70 días desde el último servicio. Desea registrar una Reabsorción "
                                        "embrionaria?."}));
    grilla().cancelarEdicion();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = 23 AND Tratamiento = '+' AND Fecha = ?",
                     {luna, dia(D)}),
              1)
        << "kept though the row is given up";
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Palpaciones WHERE IDAnimal = ? AND DiasGestacion = 0 AND IDHallazgoUtero = 44 AND Fecha = ?",
                     {luna, dia(D)}),
              1);

    // Found 60 days pregnant 50 days ago: 110 days, maybe aborted; the mark is a check, no treatment.
    const int mora = hembra("Mora");
    servicio(mora, D.addDays(-115), tito);
    palpacion(mora, D.addDays(-50), 60);
    abrir("Calores");
    ASSERT_TRUE(escribir(0, D));
    Guion::responder(dialogs::vbYes);
    ASSERT_TRUE(elegir(1, "Mora"));
    const QStringList hechas = preguntas();
    ASSERT_EQ(hechas.size(), 1);
    EXPECT_TRUE(hechas[0].startsWith("La cerda tiene 110 días de Preñada. Es posible que haya abortado."));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Curativa WHERE IDAnimal = ?", {mora}), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Palpaciones WHERE IDAnimal = ? AND DiasGestacion = 0 AND IDHallazgoUtero = 44 "
                     "AND EstimarPorPalpacion = 0",
                     {mora}),
              1);
}

TEST_F(Derivados, LasEntradasNuevasDeUnaListaSeCreanAPeticion)
{
    hembra("Luna");
    abrir("Calores");
    ASSERT_TRUE(escribir(0, D));
    Guion::responder(dialogs::vbYes);
    ASSERT_TRUE(escribir(4, "Juan"));
    const Variant id = valor("SELECT IDEmpleado FROM ListaEmpleados WHERE Nombre = 'Juan'");
    ASSERT_FALSE(id.sinValor());
    EXPECT_EQ(grilla().Columns(4).Value(), id);
    EXPECT_EQ(grilla().Columns(4).Text(), "Juan");
    Guion::responder(dialogs::vbNo);
    EXPECT_FALSE(escribir(4, "Pedro"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ListaEmpleados"), 1);

    // A finding typed into the hidden uterus column joins part 0; into the secretion one, part 2.
    abrir("Palpaciones");
    ASSERT_TRUE(escribir(0, D));
    for (const auto& [col, parte] : {std::pair{5, 0}, std::pair{7, 2}}) {
        Guion::responder(dialogs::vbYes);
        ASSERT_TRUE(escribir(col, QString("Hallazgo %1").arg(col)));
        EXPECT_EQ(valor("SELECT Parte FROM ListaHallazgos WHERE Descripcion = ?", {QString("Hallazgo %1").arg(col)}).toLong(), parte);
    }
}

TEST_F(Derivados, NumeracionYDatosDeUnaCamadaNueva)
{
    // The next litter id passes the gaps; a litter on the day of a farrowing goes to the parity
    // before it.
    for (int id : {1, 2, 57, 60})
        ejecutar("INSERT INTO Camada (IDCamada) VALUES (?)", {id});
    EXPECT_EQ(RegistrosDerivados::BuscarIDCamada(), 61);
    const int luna = hembra("Luna");
    parto(luna, 2, QDate(2023, 1, 10));
    parto(luna, 3, QDate(2023, 3, 1));
    const int a = RegistrosDerivados::CrearNuevaCamada(luna, 5, QDate(2023, 3, 1));
    const int b = RegistrosDerivados::CrearNuevaCamada(luna, 5, QDate(2023, 3, 2));
    EXPECT_EQ(a, 61);
    EXPECT_EQ(b, 62);
    EXPECT_EQ(valor("SELECT IDParto FROM Camada WHERE IDCamada = 61").toLong(), 2);
    EXPECT_EQ(valor("SELECT IDParto FROM Camada WHERE IDCamada = 62").toLong(), 3);
    EXPECT_EQ(valor("SELECT PesoAlNacer FROM Camada WHERE IDCamada = 62").toDouble(), 0.0) << "no birth weight set for the farm";
}

} // namespace

namespace {

class CriasDelModoCliente : public Derivados {
protected:
    void SetUp() override
    {
        Derivados::SetUp();
        gModoNubrecia = true;
        m_madre = hembra("Madre");
        parto(m_madre, 1, D.addDays(-20));
        m_camada = camada(m_madre, D.addDays(-20), 3);
        for (int i = 0; i < 3; ++i) {
            m_crias[i] = macho(QString("L%1").arg(i + 1), D.addDays(-20), false);
            ejecutar("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (?, 1, ?)", {m_camada, m_crias[i]});
        }
    }
    void TearDown() override
    {
        gModoNubrecia = false;
        Derivados::TearDown();
    }
    // The picker's script: tick the piglets of these rows (the tick column of the kind: 4 for
    // deaths, 3 otherwise), then press the button.
    void marcar(std::vector<int> filas, const QString& boton, int columnaMarca = 4)
    {
        Guion::alPreguntar([this, filas, columnaMarca](const dialogs::Pregunta& p) {
            if (p.tipo != "Ventana" || p.texto != "frmDetalleCamada")
                return;
            auto* g = ventana().findChild<grid::DataGrid*>("grdCrias");
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->RecordCount(), 3);
            for (int fila : filas) {
                g->setRow(fila);
                g->alternarCasilla(columnaMarca);
            }
            g->confirmarFila();
        });
        Guion::encolar("Ventana", boton);
    }
    int m_madre = 0, m_camada = 0, m_crias[3] = {};
};

TEST_F(CriasDelModoCliente, LosLechonesMarcadosComoMuertosSalenDeLaFinca)
{
    abrir("MuerteCamada");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Madre"));
    ASSERT_TRUE(elegir(3, "Aborto"));
    // Closing the picker without accepting refuses the count.
    Guion::encolar("Ventana", "");
    EXPECT_FALSE(escribir(4, "2"));
    marcar({0, 2}, "cmdAceptar");
    ASSERT_TRUE(escribir(4, "2"));
    Guion::alPreguntar({});
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MuerteCamada WHERE IDCamada = ? AND NumeroLechonesMuertos = 2", {m_camada}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidaAnimales WHERE IDMotivoSalida = 2 AND IDDiagnostico = 19"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE IDAnimal IN (?, ?) AND Presente = 0", {m_crias[0], m_crias[2]}), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ? AND Presente <> 0", {m_crias[1]}), 1);
}

TEST_F(CriasDelModoCliente, LosLechonesMarcadosDeUnAteteQuedanLigadosAlAtete)
{
    const int recibe = hembra("Recibe");
    parto(recibe, 1, D.addDays(-18));
    camada(recibe, D.addDays(-18), 8);
    abrir("Atetes");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Madre"));
    ASSERT_TRUE(elegir(3, "Recibe"));
    marcar({1}, "cmdAceptar", 3);
    ASSERT_TRUE(escribir(5, "1"));
    Guion::alPreguntar({});
    const Variant atete = grilla().Columns("IDAtete").Value();
    ASSERT_TRUE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AteteCria WHERE IDAtete = ? AND IDCria = ?", {atete, m_crias[1]}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Atetes WHERE IDAtete = ?", {atete}), 1) << "the cross-fostering keeps the number its piglets carry";
}

} // namespace
