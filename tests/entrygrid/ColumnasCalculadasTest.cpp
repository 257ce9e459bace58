// The computed columns of the milk, dry-off, mastitis and weaning grids, worked out from a row's
// fields and a small history: one sow, Luna, farrowed on 1 May 2024 with milk records on 30 April
// (before the farrowing), 10 May and 20 May; dried off on 10 May; a piglet of hers weighed at
// weaning, a piglet with no dam recorded and one that is not stored.
#include "FincaGrilla.h"

#include "entrygrid/ColumnasCalculadas.h"
#include "platform/core/Fecha.h"

#include <QLocale>

namespace {

class ColumnasCalculadasTest : public FincaGrilla {
protected:
    void SetUp() override
    {
        FincaGrilla::SetUp();
        luna = hembra("Luna");
        sinHistoria = hembra("Nube");
        parto(luna, 1, dia(2024, 5, 1));
        ordeno(luna, dia(2024, 4, 30), 9);
        ordeno(luna, dia(2024, 5, 10), 12, false);
        ordeno(luna, dia(2024, 5, 20), 15, false);
        ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (?, ?, 3.5)", {luna, Fecha::crear(dia(2024, 5, 10))});
        ejecutar("INSERT INTO Secado (IDAnimal, Fecha) VALUES (?, ?)", {luna, Fecha::crear(dia(2024, 5, 10))});
        cria = hembra("Cría", dia(2024, 5, 1));
        ejecutar("UPDATE Animales SET IDMadre = ? WHERE IDAnimal = ?", {luna, cria});
        ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, ?, 6.5)", {cria, Fecha::crear(dia(2024, 5, 10))});
        huerfana = hembra("Huérfana", dia(2024, 5, 1));
    }

    // What the cell shows: "·" for a cell left untouched, numbers in their plain form.
    static QString celda(const QString& clave, int col, const ColumnasCalculadas::Campos& fila)
    {
        Variant v;
        ColumnasCalculadas::calcular(clave, col, fila, v);
        if (v.sinValor())
            return QStringLiteral("·");
        return v.esNumero() ? QString::number(v.toDouble()) : v.toString();
    }

    static ColumnasCalculadas::Campos fila(const QDate& d, int animal) { return {Variant(Fecha::crear(d)), Variant(animal)}; }

    int luna = 0;
    int sinHistoria = 0;
    int cria = 0;
    int huerfana = 0;
};

TEST_F(ColumnasCalculadasTest, LecheSecadoYDestete)
{
    const QString diezDeMayo = QLocale().toString(dia(2024, 5, 10), "dd-MMM-yyyy");
    const int ausente = 99999;
    const struct {
        const char* caso;
        const char* clave;
        QDate fecha;
        int animal;
        int col;
        QString esperado;
    } casos[] = {
        // The previous record of the lactation: 20 May looks back to 10 May, not to 20 May itself.
        {"días desde el anterior", "Leche", dia(2024, 5, 20), luna, 4, "10"},
        {"fecha del anterior", "Leche", dia(2024, 5, 20), luna, 5, diezDeMayo},
        {"litros del anterior", "Leche", dia(2024, 5, 20), luna, 6, "12"},
        // 10 May: the record of 30 April is before her farrowing and does not count.
        {"nada antes en la lactancia", "Leche", dia(2024, 5, 10), luna, 4, "·"},
        {"nada antes: sin fecha", "Leche", dia(2024, 5, 10), luna, 5, "·"},
        {"nada antes: sin litros", "Leche", dia(2024, 5, 10), luna, 6, "·"},
        {"cerda sin controles", "Leche", dia(2024, 5, 20), sinHistoria, 4, "·"},
        {"columna oculta", "Leche", dia(2024, 5, 20), luna, 7, "·"},
        {"litros del día del secado", "Secado", dia(2024, 5, 10), luna, 3, "12"},
        {"sin control ese día: 0 litros", "Secado", dia(2024, 5, 11), luna, 3, "0"},
        {"condición del día", "Secado", dia(2024, 5, 10), luna, 4, "3.5"},
        {"sin condición ese día", "Secado", dia(2024, 5, 11), luna, 4, "·"},
        {"peso de la cría al destete", "Destetes", dia(2024, 5, 10), cria, 2, "6.5"},
        {"cría sin pesar ese día", "Destetes", dia(2024, 5, 11), cria, 2, ""},
        {"madre secada ese día", "Destetes", dia(2024, 5, 10), cria, 3, "1"},
        {"madre sin secar ese día", "Destetes", dia(2024, 5, 11), cria, 3, "0"},
        {"condición de la madre", "Destetes", dia(2024, 5, 10), cria, 4, "3.5"},
        {"madre sin condición ese día", "Destetes", dia(2024, 5, 11), cria, 4, ""},
        {"leche de la madre", "Destetes", dia(2024, 5, 10), cria, 5, "12"},
        {"cría sin madre: secado", "Destetes", dia(2024, 5, 10), huerfana, 3, "·"},
        {"cría sin madre: condición", "Destetes", dia(2024, 5, 10), huerfana, 4, "·"},
        {"cría sin madre: leche", "Destetes", dia(2024, 5, 10), huerfana, 5, "·"},
        {"cría que no existe: secado No", "Destetes", dia(2024, 5, 10), ausente, 3, "0"},
        {"cría que no existe: condición", "Destetes", dia(2024, 5, 10), ausente, 4, "·"},
        {"cría que no existe: leche", "Destetes", dia(2024, 5, 10), ausente, 5, "·"},
        {"otra clase", "Calores", dia(2024, 5, 10), luna, 4, "·"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(celda(c.clave, c.col, fila(c.fecha, c.animal)), c.esperado);
    }
}

TEST_F(ColumnasCalculadasTest, TotalDeMastitisSoloDeLosCuartosAnotados)
{
    const Variant f(Fecha::crear(dia(2024, 5, 10)));
    const Variant n = Variant::null();
    EXPECT_EQ(celda("Mastitis", 6, {f, Variant(luna), Variant(2), n, Variant(1), Variant(0)}), "3");
    EXPECT_EQ(celda("Mastitis", 6, {f, Variant(luna), n, n, n, n}), "·") << "no quarter scored: an empty cell";
    // A quarter read from its text's leading number.
    EXPECT_EQ(celda("Mastitis", 6, {f, Variant(luna), Variant("1.5"), Variant("2 x"), n, Variant("abc")}), "3.5");
}

} // namespace
