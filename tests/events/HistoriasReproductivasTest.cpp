// Reproductive histories of a small herd and what each query answers at chosen dates: the stage
// of the female, the gilt and sow statuses, gestation days, expected farrowing, days since the
// last service and lactation days. Every figure below was worked out by hand from the events
// (gestation length 114 days; every female born on 1 January 2023, so a gilt until her first
// farrowing and a sow after it).
#include "FincaEventos.h"

#include "events/CCalorServicio.h"
#include "events/CPalpacion.h"
#include "events/CParto.h"
#include "events/CReproduccion.h"
#include "events/CSecado.h"
#include "listings/CFechasListados.h"
#include "platform/core/Fecha.h"

namespace {

class HistoriasReproductivas : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        const int toro = macho("Verraco");
        m_id["Verraco"] = toro;

        // A gilt with no event, one with only a heat, one served on 1 May.
        m_id["Virgen"] = hembra("Virgen");
        m_id["Celo"] = hembra("Celo");
        calor(m_id["Celo"], dia(2025, 5, 1));
        m_id["Servida"] = hembra("Servida");
        servicio(m_id["Servida"], dia(2025, 5, 1), toro);

        // Served 1 March, found 40 days pregnant on 10 April: conceived 1 March, expected to
        // farrow on 10 April - 40 + 114 = 23 June.
        m_id["Preñada"] = hembra("Preñada");
        servicio(m_id["Preñada"], dia(2025, 3, 1), toro);
        palpacion(m_id["Preñada"], dia(2025, 4, 10), 40);

        // Served 1 March, found empty on 1 April.
        m_id["Vacía"] = hembra("Vacía");
        servicio(m_id["Vacía"], dia(2025, 3, 1), toro);
        palpacion(m_id["Vacía"], dia(2025, 4, 1), 0);

        // A sow that farrowed on 24 December 2024 after a service on 1 September and a positive
        // check on 1 October of that cycle.
        m_id["Lactante"] = hembra("Lactante");
        servicio(m_id["Lactante"], dia(2024, 9, 1), toro);
        palpacion(m_id["Lactante"], dia(2024, 10, 1), 30);
        parto(m_id["Lactante"], 1, dia(2024, 12, 24));

        // Farrowed 24 December, weaned 21 January, served 26 January, found 30 days pregnant on
        // 25 February: expected to farrow on 25 February - 30 + 114 = 20 May.
        m_id["Destetada"] = hembra("Destetada");
        servicio(m_id["Destetada"], dia(2024, 9, 1), toro);
        parto(m_id["Destetada"], 1, dia(2024, 12, 24));
        destete(m_id["Destetada"], dia(2025, 1, 21));
        servicio(m_id["Destetada"], dia(2025, 1, 26), toro);
        palpacion(m_id["Destetada"], dia(2025, 2, 25), 30);

        // Served 10 January, found 30 days pregnant on 9 February, aborted on 1 March (a
        // farrowing row of the abortion kind), served again 25 March, found empty on 5 May.
        m_id["Aborto"] = hembra("Aborto");
        servicio(m_id["Aborto"], dia(2025, 1, 10), toro);
        palpacion(m_id["Aborto"], dia(2025, 2, 9), 30);
        parto(m_id["Aborto"], 1, dia(2025, 3, 1), 4);
        servicio(m_id["Aborto"], dia(2025, 3, 25), toro);
        palpacion(m_id["Aborto"], dia(2025, 5, 5), 0);

        // Positive check in the cycle before her farrowing of 24 December, dried off 20 January.
        m_id["Seca"] = hembra("Seca");
        servicio(m_id["Seca"], dia(2024, 9, 1), toro);
        palpacion(m_id["Seca"], dia(2024, 10, 1), 30);
        parto(m_id["Seca"], 1, dia(2024, 12, 24));
        secado(m_id["Seca"], dia(2025, 1, 20));
    }

    std::map<QString, int> m_id;
};

struct Caso {
    const char* animal;
    QDate fecha;
    const char* estado;       // the female's stage
    const char* nulipara;     // gilt status
    const char* cerda;        // sow status
    int diasGestacion;
    QDate partoEsperado;      // invalid: none
    int diasServicio;         // since the last service
    int diasLactancia;        // since the last farrowing
};

TEST_F(HistoriasReproductivas, CadaConsultaEnSuFecha)
{
    const QDate ninguno;
    const Caso casos[] = {
        {"Virgen", dia(2025, 6, 1), "Vacía", "Apta", "", 0, ninguno, 0, 0},
        {"Celo", dia(2025, 6, 1), "Vacía", "Apta", "", 0, ninguno, 0, 0},
        // A service on the date itself is not before it; the days since it are 0.
        {"Servida", dia(2025, 5, 1), "Vacía", "Apta", "", 0, ninguno, 0, 0},
        {"Servida", dia(2025, 6, 1), "Servida", "Servida", "", 0, ninguno, 31, 0},
        {"Preñada", dia(2025, 5, 1), "Servida preñada", "Servida preñada", "", 61, dia(2025, 6, 23), 61, 0},
        {"Vacía", dia(2025, 5, 1), "Servida vacía", "Servida vacía", "", 0, ninguno, 61, 0},
        // Her newest check of any cycle still gives the stage its suffix; no check since the
        // farrowing, so her gestation days are 0, and she farrowed after her last service.
        {"Lactante", dia(2025, 1, 10), "Parida preñada", "", "Lactante", 0, ninguno, 0, 17},
        {"Destetada", dia(2025, 1, 23), "Parida", "", "Desteta", 0, ninguno, 0, 30},
        {"Destetada", dia(2025, 2, 1), "Servida", "", "Desteta servida", 0, ninguno, 6, 39},
        {"Destetada", dia(2025, 3, 10), "Servida preñada", "", "Servida preñada", 43, dia(2025, 5, 20), 43, 76},
        // The abortion opens a new cycle like a farrowing.
        {"Aborto", dia(2025, 3, 5), "Parida preñada", "", "Lactante", 0, ninguno, 0, 4},
        {"Aborto", dia(2025, 5, 10), "Servida vacía", "", "Servida vacía", 0, ninguno, 46, 70},
        {"Seca", dia(2025, 2, 1), "Seca preñada", "", "Lactante", 0, ninguno, 0, 39},
        {"Verraco", dia(2025, 6, 1), "", "", "", 0, ninguno, -1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.animal) + " " + c.fecha.toString("yyyy-MM-dd").toStdString());
        const int id = m_id.at(QString::fromUtf8(c.animal));
        CFechasListados::Instancia().Init(Fecha::crear(2020, 1, 1), Fecha::crear(c.fecha), Fecha::crear(c.fecha));
        EXPECT_EQ(basReproduccion::ObtenerEstadoReproductivoHembra(id), QString::fromUtf8(c.estado));
        CReproduccion reproduccion;
        EXPECT_EQ(reproduccion.ObtenerEstatusNulipara(id, c.fecha), QString::fromUtf8(c.nulipara));
        EXPECT_EQ(reproduccion.ObtenerEstatusCerda(id, c.fecha), QString::fromUtf8(c.cerda));
        EXPECT_EQ(CPalpacion::Predeterminado().ObtenerDiasGestacionPorUltimaPalpacionFecha(id, texto(c.fecha)),
                  c.diasGestacion);
        EXPECT_EQ(CParto::ObtenerFechaPartoProyectado(id, c.fecha), c.partoEsperado);
        EXPECT_EQ(CCalorServicio::Predeterminado().DiasUltimoServicio(id, c.fecha), c.diasServicio);
        EXPECT_EQ(CSecado::Predeterminado().ObtenerDiasLactancia(id, texto(c.fecha)), c.diasLactancia);
    }
}

TEST_F(HistoriasReproductivas, ConcepcionSecadoYSecadoProyectado)
{
    auto& palpaciones = CPalpacion::Predeterminado();
    auto& secados = CSecado::Predeterminado();
    EXPECT_EQ(palpaciones.ObtenerFechaConcepcionPorUltimaPalpacionFecha(m_id["Preñada"], dia(2025, 5, 1)),
              dia(2025, 3, 1));
    EXPECT_EQ(palpaciones.ObtenerFechaConcepcionPorUltimaPalpacionFecha(m_id["Destetada"], dia(2025, 3, 10)),
              dia(2025, 1, 26));
    EXPECT_FALSE(palpaciones.ObtenerFechaConcepcionPorUltimaPalpacionFecha(m_id["Vacía"], dia(2025, 5, 1)).isValid());
    // 60 days before the expected farrowing.
    EXPECT_EQ(secados.ObtenerFechaProyectadaSecado(m_id["Preñada"], dia(2025, 5, 1)), dia(2025, 4, 24));
    EXPECT_EQ(secados.ObtenerFechaProyectadaSecado(m_id["Destetada"], dia(2025, 3, 10)), dia(2025, 3, 21));
    EXPECT_FALSE(secados.ObtenerFechaProyectadaSecado(m_id["Vacía"], dia(2025, 5, 1)).isValid());
    // The dry-off of the current lactation, found from its day until the next farrowing.
    EXPECT_EQ(secados.ObtenerFechaSecadoPorFecha(m_id["Seca"], dia(2025, 1, 20)), dia(2025, 1, 20));
    EXPECT_EQ(secados.ObtenerFechaSecadoPorFecha(m_id["Seca"], dia(2025, 4, 1)), dia(2025, 1, 20));
    EXPECT_FALSE(secados.ObtenerFechaSecadoPorFecha(m_id["Seca"], dia(2025, 1, 19)).isValid());
    parto(m_id["Seca"], 2, dia(2025, 4, 15));
    EXPECT_FALSE(secados.ObtenerFechaSecadoPorFecha(m_id["Seca"], dia(2025, 4, 20)).isValid())
        << "a new farrowing closes the lactation of that dry-off";
    // The stored lactation days of the dry-off: 24 December to 20 January.
    CSecado s;
    s.Init(m_id["Seca"], texto(dia(2025, 1, 20)));
    EXPECT_EQ(s.DiasLactancia, 27);
    // The abortion left its health record with the fixed diagnosis.
    EXPECT_EQ(contar("SELECT count(*) FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = 19 AND Tratamiento = '+'",
                     {m_id["Aborto"]}),
              1);
}

} // namespace
