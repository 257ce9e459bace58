// What the parity panel reads for a parity of a female, without the window: the farrowing
// header with its window and offspring, the lists of the window bounded by the farrowings, the
// lines' columns, the lactation's totals, the dry-off and the open days.
#include "FichaAnimalPrueba.h"

#include "animals/PanelParto.h"
#include "data/Trampa.h"
#include "platform/dialogs/Guion.h"

namespace {

using PanelParto::Linea;
using PanelParto::Lista;

class PanelPartoTest : public FichaAnimalPrueba {
protected:
    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }
    PanelParto::Cabecera cabecera(int parto)
    {
        Trampa t("CargarDatosParto", "frmAnimal");
        return PanelParto::LeerCabecera(t, 10, parto, QDate(2022, 1, 10));
    }
    QString f(int anio, int mes, int dia) const { return PanelParto::TextoFecha(QDate(anio, mes, dia)); }
    static QString b(int n) { return QString(n, ' '); }
    void servicio(const QString& fecha, const Variant& toro = 20)
    {
        ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES (10, ?, ?, -1)", {toro, fecha});
    }
    void palpacion(const QString& fecha, int dias = 0)
    {
        ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (10, ?, ?)", {fecha, dias});
    }
    void gestacion(const Variant& dias)
    {
        ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");
        if (!dias.sinValor())
            ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', ?)", {dias});
    }
    static QStringList textos(const Lista& l)
    {
        QStringList r;
        for (const auto& x : l)
            r << x.texto;
        return r;
    }
    static std::vector<int> datos(const Lista& l)
    {
        std::vector<int> r;
        for (const auto& x : l)
            r.push_back(x.dato);
        return r;
    }
};

TEST_F(PanelPartoTest, CabeceraYVentanaDeCadaParto)
{
    // Luna: parity 0 without a date, 1 on 2023-02-01, 2 on 2024-01-15.
    const auto p0 = cabecera(0);
    EXPECT_FALSE(p0.conMarcos);
    EXPECT_FALSE(p0.conFila) << "the window of parity 0 has no farrowing of its own";
    EXPECT_FALSE(p0.ventana.parto.isValid());
    EXPECT_EQ(p0.ventana.siguiente, QDate(2023, 2, 1)) << "it ends at the first farrowing";
    EXPECT_FALSE(p0.borrable);

    const auto p1 = cabecera(1);
    EXPECT_TRUE(p1.conMarcos);
    EXPECT_EQ(p1.fechaParto, f(2023, 2, 1));
    EXPECT_EQ(p1.tituloAnterior, "Edad al primer parto");
    EXPECT_EQ(p1.fechaAnterior, "13 m -9 d");
    EXPECT_EQ(p1.interparto, "") << "the parity-0 row has no date";
    EXPECT_EQ(p1.ventana.siguiente, QDate(2024, 1, 15));
    EXPECT_FALSE(p1.borrable) << "a later dated farrowing follows";

    const auto p2 = cabecera(2);
    EXPECT_EQ(p2.tituloAnterior, "Fecha parto anterior");
    EXPECT_EQ(p2.fechaAnterior, f(2023, 2, 1));
    EXPECT_EQ(p2.ventana.anterior, QDate(2023, 2, 1));
    EXPECT_EQ(p2.interparto, "348");
    EXPECT_FALSE(p2.ventana.siguiente.isValid());
    EXPECT_TRUE(p2.borrable) << "the last parity";

    // A later parity row without a date does not close the window.
    ejecutar("INSERT INTO Partos (IDAnimal, IDParto) VALUES (10, 3)");
    EXPECT_TRUE(cabecera(2).borrable);
    EXPECT_TRUE(cabecera(2).crias.empty());
}

TEST_F(PanelPartoTest, EdadAlPrimerParto)
{
    EXPECT_EQ(PanelParto::EdadPrimerParto(QDate(2019, 1, 5), QDate(2020, 3, 20)), "14 m 15 d");
    EXPECT_EQ(PanelParto::EdadPrimerParto(QDate(2019, 1, 20), QDate(2020, 3, 5)), "14 m -15 d");
}

TEST_F(PanelPartoTest, CriasDelParto)
{
    ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, IDMadre, Nacimiento) VALUES "
             "(101, 'Lia', -1, 10, '2024-01-15 00:00:00'), (102, 'Leo', 0, 10, '2024-01-15 00:00:00'), "
             "(103, 'Otra', -1, 10, '2024-01-14 00:00:00')");
    ejecutar("INSERT INTO ListaObsParto (IDObservacion, Descripcion) VALUES (1, 'Normal')");
    ejecutar("UPDATE Partos SET IDCria = 101, Sexo = -1, Peso = 1.4, IDCria2 = 102, IDObservacion = 1 WHERE IDAnimal = 10 AND IDParto = 2");
    ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria, Sexo, Peso) VALUES (10, 2, '2024-01-15 00:00:00', 102, 0, 0)");
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (101, '2024-01-15 00:00:00', 1.4)");

    auto c = cabecera(2);
    EXPECT_EQ(c.cria, "Lia - Leo") << "a second row of the farrowing names a further offspring";
    EXPECT_EQ(c.sexoCria, "Hembra - Macho");
    EXPECT_EQ(c.idCria, 101);
    EXPECT_EQ(c.pesoCria, "1.4");
    EXPECT_EQ(c.criasParto, (Lista{{"Lia", 101}, {"Leo", 102}})) << "the row recorded two";
    EXPECT_EQ(c.crias, (Lista{{"Leo", 102}, {"Lia", 101}})) << "her offspring born that day, by name";
    EXPECT_EQ(c.tipoParto, "Normal");
    ASSERT_EQ(c.pesosCria.size(), 1u);
    EXPECT_EQ(c.pesosCria[0].dato, 1);
    EXPECT_TRUE(c.borrable) << "the further row is the same farrowing, not a later one";

    // An offspring without weighings, weighed 0 at birth, with an observation the list lacks.
    ejecutar("DELETE FROM Partos WHERE IDAnimal = 10 AND IDParto = 2 AND IDCria = 102");
    ejecutar("UPDATE Partos SET Peso = 0, IDCria2 = 0, IDObservacion = 9 WHERE IDAnimal = 10 AND IDParto = 2");
    ejecutar("DELETE FROM Pesajes");
    c = cabecera(2);
    EXPECT_EQ(c.pesoCria, "");
    EXPECT_TRUE(c.criasParto.empty());
    EXPECT_EQ(c.tipoParto, "");
    EXPECT_EQ(c.pesosCria, (Lista{{"No hay pesajes registrados para la cria", 0}}));
}

TEST_F(PanelPartoTest, ServiciosYPalpacionesDeLaVentanaDelParto)
{
    for (const char* d : {"2023-01-31", "2023-02-01", "2023-02-02", "2024-01-15", "2024-01-16"}) {
        servicio(QString(d) + " 00:00:00");
        palpacion(QString(d) + " 00:00:00");
    }
    struct Caso {
        int parto;
        QStringList servicios;
        QStringList palpaciones;
    };
    const Caso casos[] = {
        {0, {f(2023, 1, 31)}, {f(2023, 2, 1), f(2023, 1, 31)}},
        {1, {f(2024, 1, 15), f(2023, 2, 2), f(2023, 2, 1)}, {f(2024, 1, 15), f(2023, 2, 2), f(2023, 2, 1)}},
        {2, {f(2024, 1, 16)}, {f(2024, 1, 16)}},
    };
    for (const Caso& c : casos) {
        Trampa t("CargarDatosParto", "frmAnimal");
        const auto v = cabecera(c.parto).ventana;
        const Lista s = PanelParto::Servicios(t, 10, v);
        const Lista p = PanelParto::ListaPalpaciones(t, 10, v).lineas;
        QStringList fechasS, fechasP;
        for (const auto& l : s)
            fechasS << l.texto.mid(3, f(2023, 1, 31).length());
        for (const auto& l : p)
            fechasP << l.texto.mid(3, f(2023, 1, 31).length());
        EXPECT_EQ(fechasS, c.servicios) << "parity " << c.parto;
        EXPECT_EQ(fechasP, c.palpaciones) << "parity " << c.parto;
    }
    Trampa t("CargarDatosParto", "frmAnimal");
    const Lista s = PanelParto::Servicios(t, 10, cabecera(1).ventana);
    EXPECT_EQ(datos(s), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(s[0].texto.startsWith("03 ")) << "newest first, numbered down";
    EXPECT_EQ(s[0].texto, "03 " + f(2024, 1, 15) + "  " + "Atlas" + b(15) + " " + "50% LW 50% DU" + b(19) + "   ");

    ejecutar("DELETE FROM CaloresServicios");
    ejecutar("DELETE FROM Palpaciones");
    EXPECT_EQ(PanelParto::Servicios(t, 10, cabecera(2).ventana), (Lista{{"No hay servicios registrados para este parto", 0}}));
    const auto vacia = PanelParto::ListaPalpaciones(t, 10, cabecera(2).ventana);
    EXPECT_EQ(vacia.lineas, (Lista{{"No hay palpaciones registradas para este parto", 0}}));
    EXPECT_EQ(vacia.fechaEsperada, "");
    EXPECT_EQ(vacia.palpServ, "");
}

TEST_F(PanelPartoTest, LineasDeServiciosYPalpaciones)
{
    // A heat without a sire; the employee at the end.
    ejecutar("INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (1, 'Ana')");
    ejecutar("INSERT INTO CaloresServicios (IDAnimal, Fecha, IDEmpleado) VALUES (10, '2024-02-01 00:00:00', 1)");
    Trampa t("CargarDatosParto", "frmAnimal");
    const Lista s = PanelParto::Servicios(t, 10, cabecera(2).ventana);
    EXPECT_EQ(s, (Lista{{"01 " + f(2024, 2, 1) + "  " + "Calor no servido" + b(4) + " " + b(32) + "   Ana", 1}}));

    const QString Cortos[4] = {"LW", "DU", "PI", "HA"};
    struct Raza {
        double num[4];
        double den[4];
        QString texto;
    };
    const Raza razas[] = {
        {{1, 7, 0, 0}, {8, 8, 0, 0}, "12.5% LW 87.5% DU"},
        {{1, 1, 0, 0}, {2, 2, 0, 0}, "50% LW 50% DU"},
        {{0, 1, 0, 0}, {0, 1, 0, 0}, " 100% DU"},
        {{1, 0, 0, 1}, {2, 0, 0, 2}, "50% LW 50% HA"},
    };
    for (const Raza& r : razas)
        EXPECT_EQ(PanelParto::RazaServicio(r.num, r.den, Cortos), PanelParto::Rellenar(r.texto, 32)) << r.texto.toStdString();

    const QString ninguno[4];
    EXPECT_EQ(PanelParto::EstatusPalpacion(35, ninguno), "Preñada");
    EXPECT_EQ(PanelParto::EstatusPalpacion(0, ninguno), b(44)) << "no findings: a blank column";
    const QString uno[4] = {"Quiste", "", "", ""};
    EXPECT_EQ(PanelParto::EstatusPalpacion(0, uno), "Quiste" + b(38));
    const QString dos[4] = {"Quiste", "Vacío", "", ""};
    EXPECT_EQ(PanelParto::EstatusPalpacion(0, dos), "Quiste  Vacío" + b(6) + b(25));

    // A check of 35 days: pregnant, its expected farrowing estimated by the check.
    ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, FechaPartoEsperado, EstimarPorPalpacion, Tratamiento) "
             "VALUES (10, '2024-03-01 00:00:00', 35, '2024-05-28 00:00:00', -1, 'Ninguno')");
    const auto p = PanelParto::ListaPalpaciones(t, 10, cabecera(2).ventana);
    EXPECT_EQ(p.lineas, (Lista{{"01 " + f(2024, 3, 1) + b(10) + "35" + b(13) + "Preñada" + b(6) + "Ninguno", 1}}));
    EXPECT_EQ(p.fechaEsperada, f(2024, 5, 28));
    EXPECT_EQ(p.palpServ, "Palpación");
    EXPECT_EQ(p.esperada, QDate(2024, 5, 28));
}

TEST_F(PanelPartoTest, PesajesCondicionesYAbortosDeTodaSuVida)
{
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (10, '2024-05-10 00:00:00', 100), "
             "(10, '2024-04-30 00:00:00', 80), (10, '2024-04-20 00:00:00', 50), (10, '2024-04-25 00:00:00', 0)");
    Trampa t("CargarDatosParto", "frmAnimal");
    const Lista pesos = PanelParto::Pesajes(t, 10, "vacía");
    EXPECT_EQ(pesos, (Lista{{f(2024, 5, 10) + b(8) + "100.00" + b(8) + "2", 1},
                            {f(2024, 4, 30) + b(8) + "80.00" + b(8) + "3", 2},
                            {f(2024, 4, 20) + b(8) + "50.00" + b(8) + "0", 3}}))
        << "a weighing of 0 is left out";
    struct Ganancia {
        double nuevo, viejo;
        int dias;
        QString texto;
    };
    const Ganancia ganancias[] = {{100, 80, 10, "2"}, {80, 77, 4, "0.75"}, {77, 80, 10, "-0.3"}, {80, 80, 5, "0"}, {80, 70, 0, ""}};
    for (const auto& g : ganancias)
        EXPECT_EQ(PanelParto::Ganancia(g.nuevo, g.viejo, g.dias), g.texto) << g.texto.toStdString();

    ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (10, '2024-02-01 00:00:00', 3.5), "
             "(10, '2024-03-01 00:00:00', 0)");
    EXPECT_EQ(PanelParto::Condiciones(t, 10), (Lista{{f(2024, 2, 1) + b(9) + "3.50", 1}}));
    ejecutar("INSERT INTO Abortos (IDAnimal, Fecha, Observaciones) VALUES (10, '2022-11-01 00:00:00', 'Fiebre'), "
             "(10, '2023-09-01 00:00:00', 'Golpe')");
    EXPECT_EQ(PanelParto::Abortos(t, 10), (Lista{{f(2023, 9, 1) + b(5) + "Golpe", 1}, {f(2022, 11, 1) + b(5) + "Fiebre", 2}}))
        << "every abortion, whatever the parity";

    ejecutar("DELETE FROM Pesajes");
    ejecutar("DELETE FROM CondicionCorporal");
    ejecutar("DELETE FROM Abortos");
    EXPECT_EQ(PanelParto::Pesajes(t, 10, "No hay pesajes registrados para esta cerda"),
              (Lista{{"No hay pesajes registrados para esta cerda", 0}}));
    EXPECT_EQ(PanelParto::Condiciones(t, 10), (Lista{{"No hay mediciones registradas para esta cerda", 0}}));
    EXPECT_EQ(PanelParto::Abortos(t, 10), (Lista{{"No hay abortos registrados para esta cerda", 0}}));
}

TEST_F(PanelPartoTest, LactanciaYSecado)
{
    // Parity 2 of Luna, farrowed 2024-01-15, the last one.
    const QDate F(2024, 1, 15);
    auto control = [&](int dia, double litros, bool primero) {
        ejecutar("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (10, ?, ?, ?)",
                 {F.addDays(dia), litros, primero ? -1 : 0});
    };
    auto leer = [&] {
        Trampa t("CargarDatosParto", "frmAnimal");
        const auto v = cabecera(2).ventana;
        auto l = PanelParto::LeerLactancia(t, 10, v);
        PanelParto::LeerSecado(t, 10, v, l);
        return l;
    };
    control(10, 10, true);
    control(40, 20, false);
    control(70, 15, false);
    auto l = leer();
    EXPECT_EQ(textos(l.controles), QStringList({PanelParto::TextoFecha(F.addDays(70)) + b(7) + "15.00",
                                                PanelParto::TextoFecha(F.addDays(40)) + b(7) + "20.00",
                                                PanelParto::TextoFecha(F.addDays(10)) + b(7) + "10.00"}));
    EXPECT_EQ(datos(l.controles), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(l.primerOrdeno, PanelParto::TextoFecha(F.addDays(10)));
    EXPECT_EQ(l.litros, "990");
    EXPECT_EQ(l.produccion305, "990");
    EXPECT_EQ(l.duracion, "71");
    EXPECT_EQ(l.promedio, "13.94");
    EXPECT_EQ(l.promedio305, "");
    EXPECT_FALSE(l.corte305);
    EXPECT_FALSE(l.conSecado);

    // A dry-off ends the lactation earlier than the newest control.
    ejecutar("INSERT INTO Secado (IDAnimal, Fecha) VALUES (10, ?)", {F.addDays(80)});
    l = leer();
    EXPECT_EQ(l.secado, PanelParto::TextoFecha(F.addDays(80)));
    EXPECT_TRUE(l.conSecado);
    EXPECT_EQ(l.duracion, "81");
    EXPECT_EQ(l.promedio, "12.22");

    // Without the first-milking flag: the curve starts at the oldest control itself.
    ejecutar("DELETE FROM Secado");
    ejecutar("UPDATE ControlLechero SET EsPrimero = 0");
    l = leer();
    EXPECT_EQ(l.primerOrdeno, "");
    EXPECT_EQ(l.litros, "975");
    EXPECT_EQ(l.produccion305, "0");
    EXPECT_EQ(l.duracion, "");
    EXPECT_EQ(l.promedio, "");
    EXPECT_EQ(l.promedio305, "");

    // No control at all: the message line and empty boxes.
    ejecutar("DELETE FROM ControlLechero");
    l = leer();
    EXPECT_EQ(l.controles, (Lista{{"No hay controles registrados para este parto", 0}}));
    EXPECT_EQ(l.litros, "");
}

TEST_F(PanelPartoTest, ProduccionA305Dias)
{
    // Controls past day 305: only the part up to 304 days after the farrowing counts.
    const QDate F(2020, 3, 1);
    const auto l = PanelParto::Totales({{F.addDays(1), 10, true}, {F.addDays(300), 10, false}, {F.addDays(320), 10, false}}, F);
    EXPECT_EQ(l.litros, "3200");
    EXPECT_EQ(l.produccion305, "3040");
    EXPECT_TRUE(l.corte305);
    EXPECT_EQ(l.duracion, "321");
    EXPECT_EQ(l.promedio305, "9.97");
    // Lactation totals round halves to the even neighbour.
    EXPECT_EQ(PanelParto::Totales({{F, 1, false}, {F.addDays(1), 2, false}}, F).litros, "2") << "1.5";
    EXPECT_EQ(PanelParto::Totales({{F, 2, false}, {F.addDays(1), 3, false}}, F).litros, "2") << "2.5";
}

TEST_F(PanelPartoTest, DiasAbiertos)
{
    gestacion(114);
    ejecutar("UPDATE Categorias SET Maxima = 8 WHERE Etiqueta = 'Hembra Crecimiento II'");
    Trampa t("CargarDatosParto", "frmAnimal");
    const QDate nacimiento(2019, 1, 1);
    struct Caso {
        int parto;
        QDate parto_, siguiente, esperada;
        QString dias;
    };
    const Caso casos[] = {
        {2, {2020, 3, 1}, {2020, 8, 1}, {}, "39"},
        {0, {}, {2020, 3, 1}, {}, "68"},
        {2, {2020, 3, 1}, {}, {2020, 8, 1}, "39"},
        {0, {}, {}, {2020, 3, 1}, "68"},
    };
    for (const Caso& c : casos) {
        PanelParto::Ventana v{{}, c.parto_, c.siguiente};
        EXPECT_EQ(PanelParto::DiasAbiertos(t, 10, c.parto, v, nacimiento, c.esperada).value_or("-"), c.dias) << c.parto;
    }
    // Neither a next farrowing nor an expected one: counted to her exit, or to today.
    PanelParto::Ventana v{{}, QDate(2023, 6, 1), {}};
    EXPECT_EQ(PanelParto::DiasAbiertos(t, 30, 1, v, nacimiento, {}).value_or("-"), "29") << "Bruma left on 2023-06-30";
    EXPECT_EQ(PanelParto::DiasAbiertos(t, 10, 1, v, nacimiento, {}).value_or("-"),
              QString::number(QDate(2023, 6, 1).daysTo(QDate::currentDate())));
    // Without the gestation length the box is left as it was.
    gestacion(Variant::null());
    PanelParto::Ventana conSiguiente{{}, QDate(2020, 3, 1), QDate(2020, 8, 1)};
    EXPECT_FALSE(PanelParto::DiasAbiertos(t, 10, 2, conSiguiente, nacimiento, {}).has_value());
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

} // namespace
