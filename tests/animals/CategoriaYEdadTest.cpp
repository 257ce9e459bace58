// Age in days and months, the value for a month, and the category at a date.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"
#include "animals/CCategoriaAnimal.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

namespace {

class CategoriaYEdadTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
    // Categories with known limits: suckling < 1 month, growing I < 3, growing II < 6.
    void animal(int id, bool hembra, QDate nacimiento, Variant salida = Variant::null(), Variant destete = Variant::null(),
                bool rep = false)
    {
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Fechadesalida, FechaDestete, Rep) "
                             "VALUES (?,?,?,?,?,?,?)",
                             {id, QString::number(id), hembra, nacimiento, salida, destete, rep});
    }
};

TEST_F(CategoriaYEdadTest, EdadEnDiasYMeses)
{
    struct Caso {
        QDate nacimiento;
        QDateTime fecha;
        int dias;
        int meses;
    };
    const Caso casos[] = {
        {QDate(2024, 1, 1), Fecha::crear(2024, 1, 1), -1, -1},
        {QDate(2024, 1, 1), Fecha::crear(2024, 1, 2), 1, 0},
        {QDate(2024, 1, 1), Fecha::crear(2024, 1, 17), 16, 1},
        {QDate(2024, 1, 1), Fecha::crear(2024, 2, 16), 46, 2},
        {QDate(2024, 3, 1), Fecha::crear(2024, 3, 11, 12, 0, 0), 10, 0},
        {QDate(2024, 3, 1), Fecha::crear(2024, 3, 12, 12, 0, 0), 12, 0},
        {QDate(2024, 3, 1), Fecha::crear(2024, 3, 1, 12, 0, 0), 0, 0},
        {QDate(2020, 1, 1), Fecha::crear(QDate(2020, 1, 1).addDays(1901)), 1901, 62},
        {QDate(2023, 1, 1), Fecha::crear(2024, 1, 1), 365, 12},
    };
    for (const Caso& c : casos) {
        CAnimal a;
        a.setFechaNacimiento(Fecha::crear(c.nacimiento));
        EXPECT_EQ(a.EdadAnimalDias(c.fecha), c.dias) << c.fecha.toString().toStdString();
        EXPECT_EQ(a.EdadAnimal(c.fecha), c.meses) << c.fecha.toString().toStdString();
    }
    CAnimal sinFecha;
    EXPECT_EQ(sinFecha.EdadAnimal(Fecha::hoy()), 0);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty()) << "a missing birth date is passed over silently";
}

TEST_F(CategoriaYEdadTest, ValorDelMes)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, FechaIngresoGranja, ValorIngreso, ValorActual) "
                         "VALUES (1, 'a', 0, '2024-03-10 00:00:00', 250, 300)");
    CAnimal a;
    a.Init(1);
    EXPECT_EQ(a.BuscarValorAnimal(Fecha::crear(2024, 3, 31)), 250);
    EXPECT_EQ(a.BuscarValorAnimal(Fecha::crear(2024, 4, 30)), 300);

    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo) VALUES (2, 'b', 0)");
    conexion()->ejecutar("INSERT INTO AnimalValorizacion (IDAnimal, Anio, Mes, Valor) VALUES (2, 2024, 4, 280)");
    CAnimal b;
    b.Init(2);
    EXPECT_EQ(b.BuscarValorAnimal(Fecha::crear(2024, 4, 12)), 280);
    conexion()->ejecutar("UPDATE AnimalValorizacion SET Valor = 0");
    conexion()->ejecutar("INSERT INTO ParamValor (Sexo, Fecha, Edad, Valor, PorKilo) VALUES (0, '2024-01-01 00:00:00', 0, 40, 0)");
    EXPECT_EQ(b.BuscarValorAnimal(Fecha::crear(2024, 4, 12)), 0) << "a stored valuation of 0 wins";
}

TEST_F(CategoriaYEdadTest, TablaDePrecios)
{
    const QDateTime fecha = Fecha::crear(2024, 6, 30);
    for (const auto& [edad, valor] : std::vector<std::pair<int, int>>{{0, 40}, {6, 120}, {12, 200}})
        conexion()->ejecutar("INSERT INTO ParamValor (Sexo, Fecha, Edad, Valor, PorKilo) VALUES (0, '2024-01-01 00:00:00', ?, ?, 0)",
                             {edad, valor});
    conexion()->ejecutar("INSERT INTO ParamValor (Sexo, Fecha, Edad, Valor, PorKilo) VALUES (-1, '2023-06-30 00:00:00', 0, 99, 0)");
    const std::pair<QDate, double> casos[] = {
        {QDate(2024, 1, 20), 40}, {QDate(2023, 10, 25), 120}, {QDate(2023, 6, 1), 200}, {QDate(2020, 1, 1), 200}};
    int id = 10;
    for (const auto& [nacimiento, esperado] : casos) {
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento) VALUES (?, 'm', 0, ?)", {++id, nacimiento});
        CAnimal a;
        a.Init(id);
        EXPECT_EQ(a.BuscarValorAnimal(fecha), esperado) << nacimiento.toString().toStdString();
    }
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento) VALUES (50, 'h', -1, '2024-01-01 00:00:00')");
    CAnimal hembra;
    hembra.Init(50);
    EXPECT_EQ(hembra.BuscarValorAnimal(fecha), 0) << "a row dated exactly one year before does not count";
    CAnimal fresco;
    EXPECT_EQ(fresco.BuscarValorAnimal(fecha), 40) << "no row and no birth date: male prices at age 0";
}

TEST_F(CategoriaYEdadTest, CategoriaPorEdadHistoriaYDestete)
{
    const QDateTime fecha = Fecha::crear(2024, 6, 1);
    animal(1, true, QDate(2024, 5, 20));                                              // 0 months
    animal(2, true, QDate(2024, 5, 10), Variant::null(), QDate(2024, 5, 31));          // weaned the day before
    animal(3, true, QDate(2024, 5, 10), Variant::null(), QDate(2024, 6, 1));           // weaned on the date
    animal(4, true, QDate(2022, 1, 1));                                                // past every limit
    animal(5, false, QDate(2022, 1, 1), Variant::null(), Variant::null(), true);       // breeder
    animal(6, false, QDate(2022, 1, 1));                                               // not a breeder
    animal(7, true, QDate(2024, 3, 2));                                                // exactly 3 months? limit exclusive
    animal(8, true, QDate(2022, 1, 1), QDate(2022, 2, 15));                            // left young
    conexion()->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (4, 0, NULL), (4, 1, '2024-06-01 00:00:00')");
    CCategoriaAnimal c;
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 1, true), 1);
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 2, true), 3);
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 3, true), 1);
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 4, true), 7) << "a farrowing on the date itself does not count yet";
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha.addDays(1), 4, true), 9);
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 5, false), 10);
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 6, false), 8);
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 8, true), 3) << "aged at its exit (45 days)";
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 0, true), 1) << "no stored animal: age 0";
    conexion()->ejecutar("UPDATE Categorias SET Maxima = 300 WHERE IDCategoria IN (1, 3, 5)");
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 0, true), 0) << "no stored animal and no age category left";
    conexion()->ejecutar("UPDATE Categorias SET Maxima = IDCategoria WHERE IDCategoria IN (1, 3, 5)");
    conexion()->ejecutar("UPDATE Categorias SET Maxima = 6 WHERE IDCategoria = 5");
    // An age equal to a limit falls in the next category.
    EXPECT_EQ(CCategoriaAnimal::MesesCategoria(Fecha::crear(2024, 3, 2), fecha), 2);
    EXPECT_EQ(c.CalculaCategoriaAnimal(Fecha::crear(2024, 3, 2).addDays(92), 7, true), 5);

    c.IDAnimal = 6;
    c.Sexo = 0;
    EXPECT_EQ(c.CalculaNombreCategoria(fecha), "Macho Ceba");
    c.IDAnimal = 5;
    EXPECT_EQ(c.CalculaNombreCategoria(fecha), "Macho Ceba") << "the name ignores the breeder flag";
    c.IDAnimal = 3;
    c.Sexo = -1;
    EXPECT_EQ(c.CalculaNombreCategoria(fecha), "Hembra Crecimiento I") << "any stored weaning names the weaned category";

    CAnimal a;
    a.Init(1);
    a.Sexo = true;
    EXPECT_EQ(a.CategoriaAnimal(fecha), "Hembra Lactante");
}

TEST_F(CategoriaYEdadTest, EdadNegativaYSalidaAntesDelNacimiento)
{
    animal(1, true, QDate(2024, 5, 1), QDate(2024, 4, 1));  // exit recorded before the birth
    animal(2, true, QDate(2024, 6, 1));
    animal(3, true, QDate(2024, 5, 10), Variant::null(), QDate(2024, 6, 1));  // weaned on the date
    CCategoriaAnimal c;
    const QDateTime fecha = Fecha::crear(2024, 6, 1);
    EXPECT_EQ(c.CalculaCategoriaAnimal(fecha, 1, true), 3) << "an exit before the birth counts as 1 month";
    EXPECT_EQ(c.CalculaCategoriaAnimal(Fecha::crear(2024, 1, 1), 2, true), 1) << "a date before the birth: smallest limit";
    // The date is read by its wall-clock reading, whatever zone it was made in.
    const QDateTime otraZona(QDate(2024, 6, 1), QTime(0, 0), Qt::OffsetFromUTC, -5 * 3600);
    EXPECT_EQ(c.CalculaCategoriaAnimal(otraZona, 3, true), 1) << "a weaning on the date itself does not count";
    conexion()->ejecutar("UPDATE Categorias SET Maxima = 0 WHERE IDCategoria = 1");
    EXPECT_EQ(c.CalculaCategoriaAnimal(Fecha::crear(2024, 1, 1), 2, true), 1) << "a limit of 0 only for a negative age";
    EXPECT_EQ(c.CalculaCategoriaAnimal(Fecha::crear(2024, 6, 2), 2, true), 3);
}

} // namespace
