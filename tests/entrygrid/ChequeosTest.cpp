// What the picks and the cell checks fill in and ask about, at their thresholds: the service
// intervals and days of pregnancy of a heat, the gestation of a pregnancy check, the parity and
// interval of a farrowing, the previous milk record, the dam of a weaning, body condition in
// quarter points, the totals of a mastitis test, of a visit and of a milk sale.
#include "FincaGrilla.h"

#include "entrygrid/HistoriaGrilla.h"
#include "entrygrid/VariablesGrilla.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

using dialogs::Guion;

namespace {

class Chequeos : public FincaGrilla {
protected:
    const QDate D = haceDias(10);
    Variant celda(int col) { return grilla().Columns(col).Value(); }
};

TEST_F(Chequeos, ElIntervaloDesdeElServicioYLosDiasDePrenezAlElegirLaHembra)
{
    const int tito = macho("Tito");
    // Days since her last service (no farrowing, no check): the question asked, if any.
    const struct {
        int dias;
        const char* pregunta;
    } servicios[] = {
        {17, "Han trascurrido MENOS de 18 días desde el último servicio. Es correcto?"},
        {18, nullptr},
        {70, nullptr},
        {71, "Han trascurrido MAS de 70 días desde el último servicio. Desea registrar una Reabsorción embrionaria?."},
        {99, "Han trascurrido MAS de 70 días desde el último servicio. Desea registrar una Reabsorción embrionaria?."},
        {100, nullptr},
    };
    int n = 0;
    for (const auto& caso : servicios) {
        SCOPED_TRACE(caso.dias);
        const QString nombre = QString("S%1").arg(++n);
        servicio(hembra(nombre), D.addDays(-caso.dias), tito);
        abrir("Calores");
        ASSERT_TRUE(escribir(0, D));
        if (caso.pregunta)
            Guion::responder(dialogs::vbYes);
        EXPECT_TRUE(elegir(1, nombre));
        EXPECT_EQ(preguntas(), caso.pregunta ? QStringList{QString::fromUtf8(caso.pregunta)} : QStringList{});
    }
    // Days pregnant by her latest check since her last service.
    const struct {
        int prenada;
        const char* comienzo;
    } prenez[] = {{99, "La cerda tiene 99 días de Preñada. Desea registar"}, {100, nullptr}, {101, "La cerda tiene 101 días de Preñada. Es posible"}};
    for (const auto& caso : prenez) {
        SCOPED_TRACE(caso.prenada);
        const QString nombre = QString("P%1").arg(caso.prenada);
        const int h = hembra(nombre);
        servicio(h, D.addDays(-caso.prenada - 5), tito);
        palpacion(h, D.addDays(-20), caso.prenada - 20);
        abrir("Calores");
        ASSERT_TRUE(escribir(0, D));
        if (caso.comienzo)
            Guion::responder(dialogs::vbNo);
        EXPECT_TRUE(elegir(1, nombre));
        const QStringList hechas = preguntas();
        ASSERT_EQ(hechas.size(), caso.comienzo ? 1 : 0);
        if (caso.comienzo)
            EXPECT_TRUE(hechas[0].startsWith(QString::fromUtf8(caso.comienzo))) << hechas[0].toStdString();
    }
    // A sire picked makes the heat a service; "(Calor no servido)" leaves it as it was.
    abrir("Calores");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(2, "Tito"));
    EXPECT_EQ(celda(5), Variant(true));
    ASSERT_TRUE(elegir(2, "(Calor no servido)"));
    EXPECT_EQ(celda(5), Variant(true));
}

TEST_F(Chequeos, LaPalpacionCalculaLaGestacionDesdeElUltimoServicio)
{
    const int tito = macho("Tito");
    const int luna = hembra("Luna");
    parto(luna, 1, D.addDays(-150));
    servicio(luna, D.addDays(-160), tito);  // before the farrowing: not counted
    servicio(luna, D.addDays(-30), tito);
    abrir("Palpaciones");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Luna"));
    EXPECT_EQ(celda(3).toLong(), 30);
    EXPECT_EQ(celda(2).toLong(), 0) << "estimated from the service";
    EXPECT_EQ(celda(9).toDate().date(), D.addDays(-30 + 114));
    EXPECT_EQ(preguntas(), QStringList({"Han trascurrido 150 días desde el último parto y 30 días desde el último servicio"}));

    // A reabsorption after the last service hides it.
    const int mora = hembra("Mora");
    servicio(mora, D.addDays(-40), tito);
    ejecutar("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha) VALUES (?, 23, ?)", {mora, Fecha::crear(D.addDays(-20))});
    abrir("Palpaciones");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Mora"));
    EXPECT_EQ(celda(3).toLong(), 0);
    EXPECT_TRUE(celda(9).sinValor());

    // "Cont. Rep." with the days typed recomputes the expected farrowing; without them it asks.
    abrir("Palpaciones");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(2, "Cont. Rep."));
    EXPECT_EQ(preguntas(), QStringList({"Debe capturar los dias estimados de gestación."}));
    EXPECT_TRUE(celda(2).sinValor()) << "the pick is undone";
    ASSERT_TRUE(escribir(3, "40"));
    EXPECT_EQ(celda(9).toDate().date(), D.addDays(-40 + 114));
    ASSERT_TRUE(elegir(2, "Cont. Rep."));
    EXPECT_EQ(celda(9).toDate().date(), D.addDays(-40 + 114));
    // A negative count is refused, yet the expected farrowing follows it.
    EXPECT_FALSE(escribir(3, "-5"));
    EXPECT_EQ(celda(9).toDate().date(), D.addDays(5 + 114));
}

TEST_F(Chequeos, LaPalpacionVaciaOfreceUnaMuerteEmbrionariaOAvisaDeUnAborto)
{
    // n = days found at her previous check + the days since: up to 100 offers the embryonic
    // death, above it and below the gestation length warns, from the gestation length on nothing.
    const struct {
        int dias;
        int hace;
        const char* pregunta;
    } casos[] = {{60, 40, "Desea registrar una muerte embrionaria?"},
                 {61, 40, "Es posible que el animal haya abortado. Verificar."},
                 {74, 40, nullptr}};
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.dias);
        const QString nombre = QString("H%1").arg(++n);
        palpacion(hembra(nombre), D.addDays(-caso.hace), caso.dias);
        abrir("Palpaciones");
        ASSERT_TRUE(escribir(0, D));
        ASSERT_TRUE(elegir(1, nombre));
        ASSERT_TRUE(escribir(3, "5"));
        preguntas();
        if (caso.dias == 60)
            Guion::responder(dialogs::vbYes);
        ASSERT_TRUE(escribir(3, "0"));
        EXPECT_EQ(preguntas(), caso.pregunta ? QStringList{QString::fromUtf8(caso.pregunta)} : QStringList{});
        EXPECT_TRUE(celda(9).sinValor());
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Curativa WHERE IDDiagnostico = 23"), 1);
}

TEST_F(Chequeos, ElegirLaCerdaDeUnPartoCalculaSuParidadYPreguntaPorUnIntervaloCorto)
{
    // Only her parity-0 row: parity 1, nothing asked.
    hembra("Nueva");
    abrir("PartosCamada");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Nueva"));
    EXPECT_EQ(celda(8).toLong(), 1);
    EXPECT_EQ(celda(13).toLong(), -1) << "no service: no sire";
    EXPECT_TRUE(preguntas().isEmpty());

    for (int intervalo : {144, 145}) {
        SCOPED_TRACE(intervalo);
        const QString nombre = QString("C%1").arg(intervalo);
        parto(hembra(nombre), 3, D.addDays(-intervalo));
        abrir("PartosCamada");
        ASSERT_TRUE(escribir(0, D));
        if (intervalo == 144)
            Guion::responder(dialogs::vbOK);
        ASSERT_TRUE(elegir(1, nombre));
        EXPECT_EQ(preguntas().size(), intervalo == 144 ? 1 : 0);
        EXPECT_EQ(celda(8).toLong(), 4);
        EXPECT_EQ(gNumeroPartoNuevo, 4);
    }
    // Cancel refuses the pick: the parity stays as it was and the keys are written with it.
    parto(hembra("Corta"), 1, D.addDays(-100));
    abrir("PartosCamada");
    ASSERT_TRUE(escribir(0, D));
    Guion::responder(dialogs::vbCancel);
    EXPECT_FALSE(elegir(1, "Corta"));
    EXPECT_EQ(gNumeroPartoNuevo, 4);
    EXPECT_EQ(celda(8).toLong(), 4);
    EXPECT_EQ(celda(2).toLong(), 1);
}

TEST_F(Chequeos, ElControlLecheroMuestraElControlAnteriorDeLaLactancia)
{
    const int luna = hembra("Luna");
    parto(luna, 1, D.addDays(-80));
    ordeno(luna, D.addDays(-75), 2);
    ordeno(luna, D.addDays(-10), 9, false);
    abrir("Leche");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Luna"));
    EXPECT_TRUE(preguntas().isEmpty());
    EXPECT_EQ(celda(3).toLong(), 75) << "days in milk from the first milking";
    EXPECT_EQ(celda(4).toLong(), 10);
    EXPECT_EQ(celda(5).toString(), QLocale().toString(D.addDays(-10), "dd-MMM-yyyy"));
    EXPECT_EQ(celda(6).toDouble(), 9.0);

    // Litres above one and a half times the previous record ask.
    EXPECT_TRUE(escribir(2, "13.5"));
    Guion::responder(dialogs::vbNo);
    EXPECT_FALSE(escribir(2, "13.6"));
    EXPECT_TRUE(preguntas().last().startsWith("El último Control fue de 9 Litros, el "));
    ASSERT_TRUE(escribir(2, "12"));
    ASSERT_TRUE(salirDeFila());
    // Saved rows show their previous record from the clone of the recordset.
    EXPECT_EQ(grilla().RecordCount(), 1);
    grilla().setRow(0);
    EXPECT_EQ(grilla().Columns(4).Value().toLong(), 10);

    // More than 60 days since the previous record asks.
    const int mora = hembra("Mora");
    parto(mora, 1, D.addDays(-100));
    ordeno(mora, D.addDays(-95), 2);
    abrir("Leche");
    ASSERT_TRUE(escribir(0, D));
    Guion::responder(dialogs::vbYes);
    ASSERT_TRUE(elegir(1, "Mora"));
    EXPECT_EQ(preguntas(), QStringList({"Han pasado más de 60 días desde el último control lechero (95). La producción de leche será "
                                        "subestimada. Desea continuar ?."}));
}

TEST_F(Chequeos, CondicionCorporalEnCuartosDePunto)
{
    abrir("CondicionCorporal");
    ASSERT_TRUE(escribir(0, D));
    const struct {
        const char* escrito;
        double guardado;
    } casos[] = {{"3.3", 3.25}, {"2.4", 2.5}, {"2.9", 3.0}, {"4.1", 4.0}, {"1", 1.0}, {"5", 5.0}};
    for (const auto& caso : casos) {
        ASSERT_TRUE(escribir(2, caso.escrito));
        EXPECT_EQ(celda(2).toDouble(), caso.guardado) << caso.escrito;
    }
}

TEST_F(Chequeos, LosCuartosDeMastitisSumanSuTotal)
{
    abrir("Mastitis");
    ASSERT_TRUE(escribir(0, D));
    for (int col = 2; col <= 5; ++col)
        ASSERT_TRUE(escribir(col, QString::number(col - 1)));
    EXPECT_EQ(celda(6).toDouble(), 10.0);
    ASSERT_TRUE(escribir(3, ""));
    EXPECT_EQ(celda(6).toDouble(), 8.0) << "an emptied quarter counts nothing";
    // Letters in the front left quarter become 0 and leave the total as it was.
    ASSERT_TRUE(escribir(5, "x"));
    EXPECT_EQ(celda(5).toLong(), 0);
    EXPECT_EQ(celda(6).toDouble(), 8.0);
}

TEST_F(Chequeos, LosConteosDeUnaVisitaSeCuadran)
{
    abrir("Visitas");
    ASSERT_TRUE(escribir(3, "3"));
    ASSERT_TRUE(escribir(4, "4"));
    EXPECT_EQ(celda(5).toLong(), 7);
    ASSERT_TRUE(escribir(5, "10"));
    EXPECT_EQ(celda(5).toLong(), 7) << "a total typed by hand follows its parts";
    ASSERT_TRUE(escribir(6, "5"));
    EXPECT_EQ(celda(7).toLong(), 2);
    ASSERT_TRUE(escribir(7, "5"));
    EXPECT_EQ(celda(7).toLong(), 2);
    ASSERT_TRUE(escribir(6, "12"));
    EXPECT_EQ(celda(6).toLong(), 7);
    EXPECT_EQ(celda(7).toLong(), 0);
    // A technician typed that is not listed: asked, and the cell goes through.
    Guion::responder(dialogs::vbNo);
    escribir(0, "Desconocido");
    EXPECT_TRUE(preguntas().contains("El técnico ingresado no existe en la base de datos.\r\nSeleccione uno de la lista o cree uno "
                                     "nuevo.\r\n\r\n¿Desea crear un técnico nuevo?"));
}

TEST_F(Chequeos, LosTotalesDeUnaVentaDeLeche)
{
    abrir("Mercado");
    ASSERT_TRUE(escribir(6, "1.2"));
    ASSERT_TRUE(escribir(7, "1000"));
    EXPECT_DOUBLE_EQ(celda(29).toDouble(), 1200.0) << "the base price times the litres";
    ASSERT_TRUE(escribir(27, "800"));
    ASSERT_TRUE(escribir(28, "0.9"));
    ASSERT_TRUE(escribir(12, "0.1"));
    EXPECT_DOUBLE_EQ(celda(29).toDouble(), 1220.0);
    EXPECT_DOUBLE_EQ(celda(30).toDouble(), 1.22);
    ASSERT_TRUE(escribir(11, "101"));
    EXPECT_EQ(preguntas().last(), "El valor del porcentaje no debería ser mayor a 100");
    // A new buyer typed is created on request.
    Guion::responder(dialogs::vbYes);
    ASSERT_TRUE(escribir(1, "Lácteos Sur"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ListaCompradores WHERE Descripcion = 'Lácteos Sur'"), 1);
    EXPECT_EQ(lista(1), QStringList({"Lácteos Sur"}));
}

} // namespace
