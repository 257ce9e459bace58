// The dry-off record (lactation days, its checks, one row per female and day) and the
// body-condition record (its checks, the condition at a date within the current cycle).
#include "FincaEventos.h"

#include "events/CCondicionCorporal.h"
#include "events/CSecado.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"

namespace {

const QString Fin = "\r\n";

class SecadoYCondicionTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_hembra = hembra("Luna");
    }
    int m_hembra = 0;
};

TEST_F(SecadoYCondicionTest, SecadoConSusDiasDeLactancia)
{
    parto(m_hembra, 1, dia(2025, 3, 1));
    CSecado s;
    s.IDAnimal = m_hembra;
    s.Fecha = "2025-04-20";
    ASSERT_TRUE(s.Guardar(false)) << s.Error.toStdString();
    EXPECT_EQ(s.DiasLactancia, 50);
    EXPECT_EQ(contar("SELECT DiasLactancia FROM Secado WHERE IDAnimal = ?", {m_hembra}), 50);

    // Without any farrowing: 0 days, and the dry-off is still stored.
    const int nulipara = hembra("Nulípara");
    CSecado sinParto;
    sinParto.IDAnimal = nulipara;
    sinParto.Fecha = "2025-04-20";
    ASSERT_TRUE(sinParto.Guardar(false));
    EXPECT_EQ(sinParto.DiasLactancia, 0);
    EXPECT_EQ(contar("SELECT count(*) FROM Secado"), 2);
}

TEST_F(SecadoYCondicionTest, ValidacionDelSecado)
{
    parto(m_hembra, 1, dia(2025, 3, 1));
    secado(m_hembra, dia(2025, 4, 20));
    const QString manana = texto(DiaEvento::hoy().addDays(1));
    struct Caso {
        const char* nombre;
        int animal;  // 1 the female, 0 none
        QString fecha;
        bool omitir;
        QString esperado;
    } casos[] = {
        {"antes de un secado", 1, "2025-04-10", false, "Existe un secado posterior a la fecha." + Fin},
        {"despues de un secado", 1, "2025-04-30", false, ""},
        {"el mismo dia", 1, "2025-04-20", false, "Existe un secado en esa fecha." + Fin},
        {"el mismo dia, omitido", 1, "2025-04-20", true, ""},
        {"sin animal", 0, "2025-04-30", false, QString::fromUtf8("El animal es inválido.") + Fin},
        {"no es fecha", 0, "abc", false,
         QString::fromUtf8("El animal es inválido.") + Fin + "El valor capturado no es una fecha." + Fin},
        {"futura", 1, manana, false, "La fecha no puede ser mayor a hoy" + Fin},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CSecado s;
        s.IDAnimal = c.animal ? m_hembra : 0;
        s.Fecha = c.fecha;
        EXPECT_EQ(s.ValidarSecado(c.omitir), c.esperado);
        // Lactation days only for a dry-off that passes.
        EXPECT_EQ(s.DiasLactancia, c.esperado.isEmpty() ? DiaEvento::dia("2025-03-01").daysTo(DiaEvento::dia(c.fecha)) : 0);
    }
    // A second save on the same day with the test skipped recomputes the days in place.
    ejecutar("UPDATE Secado SET DiasLactancia = 0");
    CSecado otra;
    otra.IDAnimal = m_hembra;
    otra.Fecha = "2025-04-20";
    ASSERT_TRUE(otra.Guardar(true));
    EXPECT_EQ(contar("SELECT count(*) FROM Secado"), 1);
    EXPECT_EQ(contar("SELECT DiasLactancia FROM Secado"), 50);
    // Refused: nothing written.
    CSecado sinAnimal;
    sinAnimal.Fecha = "2025-04-30";
    EXPECT_FALSE(sinAnimal.Guardar(false));
    EXPECT_EQ(contar("SELECT count(*) FROM Secado"), 1);
}

TEST_F(SecadoYCondicionTest, CondicionEnElCicloActual)
{
    auto condicion = [&](int animal, const QDate& fecha, double valor) {
        CCondicionCorporal c;
        c.IDAnimal = animal;
        c.Fecha = texto(fecha);
        c.Condicion = valor;
        ASSERT_TRUE(c.Guardar());
    };
    CCondicionCorporal consulta;
    condicion(m_hembra, dia(2024, 12, 1), 4);
    parto(m_hembra, 1, dia(2025, 1, 10));
    EXPECT_EQ(consulta.ObtenerCondicionCorporalPorFecha(m_hembra, dia(2025, 2, 1)), 0)
        << "a score older than the current cycle does not count";
    condicion(m_hembra, dia(2025, 1, 10), 2.5);
    EXPECT_EQ(consulta.ObtenerCondicionCorporalPorFecha(m_hembra, dia(2025, 2, 1)), 2.5) << "the farrowing day counts";
    condicion(m_hembra, dia(2025, 2, 1), 3);
    condicion(m_hembra, dia(2025, 3, 1), 3.5);
    EXPECT_EQ(consulta.ObtenerCondicionCorporalPorFecha(m_hembra, dia(2025, 2, 1)), 3) << "the day asked counts";
    // Never farrowed: the latest score however old; later ones are ignored.
    const int nulipara = hembra("Nulípara");
    condicion(nulipara, dia(2020, 5, 1), 5);
    condicion(nulipara, dia(2025, 6, 1), 2);
    EXPECT_EQ(consulta.ObtenerCondicionCorporalPorFecha(nulipara, dia(2025, 1, 1)), 5);

    // A second save on a day replaces its score; the other days stay.
    condicion(m_hembra, dia(2025, 2, 1), 4.5);
    EXPECT_EQ(contar("SELECT count(*) FROM CondicionCorporal WHERE IDAnimal = ?", {m_hembra}), 4);
    EXPECT_EQ(consulta.ObtenerCondicionCorporalPorFecha(m_hembra, dia(2025, 2, 1)), 4.5);
    EXPECT_EQ(consulta.ObtenerCondicionCorporalPorFecha(m_hembra, dia(2025, 3, 1)), 3.5);
}

TEST_F(SecadoYCondicionTest, ValidacionDeLaCondicion)
{
    const QString rango = QString::fromUtf8("Condición corporal inválida. Solo valores entre 1 y 6.") + Fin;
    for (double valor : {1.0, 2.5, 6.0}) {
        CCondicionCorporal c;
        c.IDAnimal = m_hembra;
        c.Fecha = "2025-01-01";
        c.Condicion = valor;
        EXPECT_TRUE(c.ValidarDatos()) << valor;
    }
    for (double valor : {0.0, 0.5, 6.5}) {
        CCondicionCorporal c;
        c.IDAnimal = m_hembra;
        c.Fecha = "2025-01-01";
        c.Condicion = valor;
        EXPECT_FALSE(c.ValidarDatos());
        EXPECT_EQ(c.Error, rango) << valor;
    }
    CCondicionCorporal vacia;
    EXPECT_FALSE(vacia.ValidarDatos());
    EXPECT_EQ(vacia.Error, "Debe ingresar el animal." + Fin + "Debe ingresar la fecha." + Fin + rango);
    vacia.Fecha = "31/02/2025";
    vacia.ValidarDatos();
    EXPECT_TRUE(vacia.Error.contains(QString::fromUtf8("Debe ingresar una fecha válida.")));
}

} // namespace
