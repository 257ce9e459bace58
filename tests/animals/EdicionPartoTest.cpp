// What the parity event edit grid lists for a parity, without the window: the parity's window
// from its farrowing to the next dated one, the rows of each kind inside it (both ends kept, the
// milk recordings from the day before), the kinds that ignore the parity, and the litter kinds.
#include "FichaAnimalPrueba.h"

#include "animals/EdicionParto.h"

namespace {

class EdicionPartoTest : public FichaAnimalPrueba {
protected:
    void SetUp() override
    {
        FichaAnimalPrueba::SetUp();
        // Luna farrowed her parities 1 to 3 on these days.
        ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (10, 3, '2024-09-01 00:00:00')");
        for (const char* t : {"CaloresServicios", "Palpaciones", "ControlLechero"})
            for (const char* d : {"2023-01-31", "2023-02-01", "2024-01-14", "2024-01-15", "2024-01-16", "2024-09-01", "2024-09-02"})
                ejecutar(QString("INSERT INTO %1 (IDAnimal, Fecha) VALUES (10, ?)").arg(t), {QString(d) + " 00:00:00"});
    }
    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }
    // The first column of the kind's rows as days, oldest first for the kinds listed newest first.
    QStringList dias(const QString& tipo, int parto, const QString& camada = QString(), bool enOrden = false)
    {
        const auto d = EdicionParto::Edicion(tipo, 10, EdicionParto::VentanaDelParto(10, parto), camada);
        if (!d)
            return {"-"};
        QStringList r;
        for (const auto& f : conexion()->consultar(d->sql, d->parametros).filas)
            enOrden ? r.append(f[0].toDate().date().toString(Qt::ISODate)) : r.prepend(f[0].toDate().date().toString(Qt::ISODate));
        return r;
    }
};

TEST_F(EdicionPartoTest, LaVentanaDelPartoAcotaServiciosPalpacionesYLeche)
{
    EXPECT_EQ(EdicionParto::VentanaDelParto(10, 2).parto, QDate(2024, 1, 15));
    EXPECT_EQ(EdicionParto::VentanaDelParto(10, 2).siguiente, QDate(2024, 9, 1));
    struct Caso {
        int parto;
        const char* tipo;
        QStringList dias;
    };
    const Caso casos[] = {
        // Between two farrowings: both days included; milk from the day before the farrowing.
        {2, "Servicios", {"2024-01-15", "2024-01-16", "2024-09-01"}},
        {2, "Palpaciones", {"2024-01-15", "2024-01-16", "2024-09-01"}},
        {2, "Leche", {"2024-01-14", "2024-01-15", "2024-01-16", "2024-09-01"}},
        // The last parity: services and checks after its day, milk from it.
        {3, "Servicios", {"2024-09-02"}},
        {3, "Palpaciones", {"2024-09-02"}},
        {3, "Leche", {"2024-09-01", "2024-09-02"}},
        // No date of its own but a dated next one: services before it, checks and milk up to it.
        {0, "Servicios", {"2023-01-31"}},
        {0, "Palpaciones", {"2023-01-31", "2023-02-01"}},
        {0, "Leche", {"2023-01-31", "2023-02-01"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dias(c.tipo, c.parto), c.dias) << c.tipo << " " << c.parto;

    // The lactation day of each milk recording: the farrowing day counts 1.
    const auto d = EdicionParto::Edicion("Leche", 10, EdicionParto::VentanaDelParto(10, 2), QString());
    QStringList cuentas;
    for (const auto& f : conexion()->consultar(d->sql, d->parametros).filas)
        cuentas.prepend(f[3].toString());
    EXPECT_EQ(cuentas, QStringList({"0", "1", "2", "231"}));

    // A female without farrowings: every row.
    ejecutar("DELETE FROM Partos");
    EXPECT_EQ(dias("Servicios", 1).size(), 7);
    EXPECT_EQ(dias("Leche", 1).size(), 7);
}

TEST_F(EdicionPartoTest, TiposQueNoMiranElPartoYLosDeCamada)
{
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (10, '2022-05-01 00:00:00', 50), (10, '2024-05-01 00:00:00', 190)");
    ejecutar("INSERT INTO Secado (IDAnimal, Fecha) VALUES (10, '2023-09-01 00:00:00')");
    for (int parto : {0, 1, 2, 3}) {
        EXPECT_EQ(dias("Peso", parto), QStringList({"2022-05-01", "2024-05-01"})) << parto;
        EXPECT_EQ(dias("Secado", parto), QStringList{"2023-09-01"}) << parto;
    }
    ejecutar("INSERT INTO Atetes (FechaAtete, IDCamadaEntrega, IDCamadaRecibe) VALUES ('2024-02-01 00:00:00', 501, 600), "
             "('2024-01-20 00:00:00', 700, 501), ('2024-01-25 00:00:00', 800, 900)");
    EXPECT_EQ(dias("CamadaAtetes", 2, "501", true), QStringList({"2024-01-20", "2024-02-01"})) << "into and out of the litter, oldest first";
    for (const char* tipo : {"Camada", "CamadaDestetos", "CamadaMuertos", "CamadaAtetes"})
        EXPECT_EQ(dias(tipo, 2, ""), QStringList{"-"}) << tipo << ": no litter, nothing to open";
    EXPECT_FALSE(EdicionParto::Edicion("servicios", 10, {}, QString())) << "kinds compare exactly";
}

} // namespace
