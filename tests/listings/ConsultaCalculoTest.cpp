// The aggregate query of a report cell over the work table: the seven operations, over all rows
// and over the rows of one category, opened as the report wizards open them.
#include "MotorPrueba.h"

#include "NumeroError.h"

namespace {

class ConsultaPrueba : public MotorPrueba {
protected:
    // Personalizado with one column of values (and a category per row when given).
    void cargar(const std::vector<Variant>& valores, const QStringList& categorias = {})
    {
        conexion()->ejecutarScript("DROP TABLE IF EXISTS Personalizado;"
                                   "CREATE TABLE Personalizado (Animal TEXT (255), Peso TEXT (255), Raza TEXT (255));");
        for (size_t i = 0; i < valores.size(); ++i)
            conexion()->ejecutar("INSERT INTO Personalizado VALUES (?, ?, ?)",
                                 {QString::number(i + 1), valores[i],
                                  i < static_cast<size_t>(categorias.size()) ? Variant(categorias[int(i)]) : Variant::null()});
    }

    // Column C of the query's first row, as text ("NULL" for Null).
    QString abrir(const ConsultaCalculo& c)
    {
        const auto r = conexion()->consultar(c.sql, c.parametros);
        if (r.filas.empty() || r.filas[0][0].esNull())
            return QStringLiteral("NULL");
        return r.filas[0][0].toString();
    }

    QStringList operaciones()
    {
        QStringList r;
        for (int op = 1; op <= 7; ++op)
            r << abrir(gPersonalizado().ObtenerConsultaCalculo(op, "Peso"));
        return r;
    }
};

} // namespace

TEST_F(ConsultaPrueba, LasSieteOperacionesSobreLosValoresQueNoFaltan)
{
    struct Caso {
        std::vector<Variant> valores;
        QStringList esperado;   // count, sum, average, largest, smallest, median, distinct
    };
    const Variant nulo = Variant::null();
    const std::vector<Caso> casos = {
        {{"1", "2", "3", "10", "-", nulo}, {"4", "16", "4", "10", "1", "2.5", "4"}},
        {{"1", "2", "3", "10", "20"}, {"5", "36", "7.2", "20", "1", "3", "5"}},
        // Only the exact mark is no value: "-5" is minus five; "10" and "10.0" are one number
        // but two distinct texts.
        {{"-5", "10", "10.0"}, {"3", "15", "5", "10", "-5", "10", "3"}},
        {{"1,500", "$20"}, {"2", "1520", "760", "1500", "20", "760", "2"}},
        {{"-", "-"}, {"0", "NULL", "NULL", "NULL", "NULL", "0", "0"}},
        {{}, {"0", "NULL", "NULL", "NULL", "NULL", "0", "0"}},
    };
    for (const Caso& c : casos) {
        cargar(c.valores);
        QStringList textos;
        for (const Variant& v : c.valores)
            textos << v.toString();
        EXPECT_EQ(operaciones(), c.esperado) << textos.join(" ").toStdString();
    }
    EXPECT_TRUE(gPersonalizado().ObtenerConsultaCalculo(0, "Peso").vacia());
    EXPECT_TRUE(gPersonalizado().ObtenerConsultaCalculo(8, "Peso").vacia());
}

TEST_F(ConsultaPrueba, UnTextoQueNoEsNumeroHaceFallarLaConsulta)
{
    cargar({"4", "abc"});
    for (int op = 2; op <= 5; ++op) {
        const ConsultaCalculo c = gPersonalizado().ObtenerConsultaCalculo(op, "Peso");
        EXPECT_EQ(numeroDe([&] { conexion()->consultar(c.sql, c.parametros); }), 13) << op;
    }
    // Count and distinct count take any text.
    EXPECT_EQ(abrir(gPersonalizado().ObtenerConsultaCalculo(1, "Peso")), "2");
    EXPECT_EQ(abrir(gPersonalizado().ObtenerConsultaCalculo(7, "Peso")), "2");
}

TEST_F(ConsultaPrueba, OperacionesSobreUnaCategoria)
{
    cargar({"1", "2", "3", "10", "5", "7"}, {"A", "A", "B", "B", "-", "A"});
    auto enCategoria = [&](int op, const QString& categoria) {
        return abrir(gPersonalizado().ObtenerConsultaCalculoCategoria(op, "Peso", "Raza", categoria));
    };
    EXPECT_EQ(enCategoria(1, "A"), "3");
    EXPECT_EQ(enCategoria(2, "A"), "10");
    EXPECT_EQ(enCategoria(6, "B"), "6.5");
    EXPECT_EQ(enCategoria(7, "A"), "3");
    // "-" is an ordinary category.
    EXPECT_EQ(enCategoria(1, "-"), "1");
    EXPECT_EQ(enCategoria(2, "Z"), "NULL");
    EXPECT_EQ(enCategoria(6, "Z"), "0");
}

TEST_F(ConsultaPrueba, LaMedianaSeFijaAlPedirla)
{
    cargar({"1", "3"});
    const ConsultaCalculo mediana = gPersonalizado().ObtenerConsultaCalculo(6, "Peso");
    const ConsultaCalculo suma = gPersonalizado().ObtenerConsultaCalculo(2, "Peso");
    cargar({"100", "300"});
    EXPECT_EQ(abrir(mediana), "2");
    EXPECT_EQ(abrir(suma), "400");
}
