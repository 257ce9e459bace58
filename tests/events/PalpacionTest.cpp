// The pregnancy-check record: its field and history checks, one row per female and day with the
// expected farrowing of a positive check, the pregnancy status window, the findings as text.
#include "FincaEventos.h"

#include "events/CPalpacion.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"

#include <QLocale>

namespace {

const QString Fin = "\r\n";

class PalpacionTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_hembra = hembra("Luna");
    }
    // A check stored as it stands, without the record's checks.
    void palpacionDirecta(const QDate& fecha, int dias)
    {
        ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, ?)",
                 {m_hembra, Fecha::crear(fecha), dias});
    }
    QString validar(const QString& fecha, int dias, bool omitir = false, int animal = -1)
    {
        CPalpacion p;
        p.IDAnimal = animal < 0 ? m_hembra : animal;
        p.Fecha = fecha;
        p.DiasGestacion = dias;
        return p.ValidarPalpacion(omitir);
    }
    int m_hembra = 0;
};

TEST_F(PalpacionTest, ValidacionDeCampos)
{
    const QString hoy = texto(DiaEvento::hoy());
    const QString manana = texto(DiaEvento::hoy().addDays(1));
    EXPECT_EQ(validar(hoy, 30), "") << "today passes";
    EXPECT_EQ(validar(manana, 30), "La fecha no puede ser mayor a hoy" + Fin);
    EXPECT_EQ(validar("no es fecha", 0), "El valor capturado no es una fecha." + Fin);
    EXPECT_EQ(validar(manana, -1, false, 0),
              QString::fromUtf8("Debe seleccionar un animal válido.") + Fin + "La fecha no puede ser mayor a hoy" + Fin +
                  QString::fromUtf8("Los Días de Gestación no pueden ser negativos.") + Fin);
    // With field messages the history checks do not run: a check on the day exists, unreported.
    palpacionDirecta(dia(2025, 5, 1), 0);
    EXPECT_EQ(validar("2025-05-01", -1), QString::fromUtf8("Los Días de Gestación no pueden ser negativos.") + Fin);
}

TEST_F(PalpacionTest, ValidacionConLaHistoria)
{
    const QString reabsorcion =
        QString::fromUtf8("No se pudo ingresar el dato, pues parece haber una reabsorción embrionaria.") + Fin;
    const QString aborto = QString::fromUtf8("Es posible que el animal haya abortado. Verificar.") + Fin;
    const QString concepcion = QString::fromUtf8("Hay un error en los días de palpación, la concepcion calculada "
                                                 "queda antes de la fecha del ultimo parto") + Fin;
    struct Caso {
        const char* nombre;
        int diasAnterior;   // an earlier check, -1 none
        int diasDespues;    // days from it to the new check
        int dias;           // gestation days of the new check
        const char* automatico;  // parameter that records the finding automatically, or ""
        QString esperado;
    } casos[] = {
        {"positivo 30, vacio 50 despues: 80 dias", 30, 50, 0, "", reabsorcion},
        {"exactamente 100 dias", 30, 70, 0, "", reabsorcion},
        {"reabsorcion registrada sola", 30, 50, 0, "RegistrarReabsorcionAutomatico", ""},
        {"positivo 60, vacio 50 despues: 110 dias", 60, 50, 0, "", aborto},
        {"aborto registrado solo", 60, 50, 0, "RegistrarAbortoAutomatico", ""},
        {"130 dias: pasada la gestacion", 60, 70, 0, "", ""},
        {"vacio tras vacio", 0, 20, 0, "", ""},
        {"positivo tras positivo", 30, 20, 50, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar("DELETE FROM Palpaciones");
        ejecutar("DELETE FROM ParametrosVarios WHERE Nombre LIKE 'Registrar%'");
        if (*c.automatico)
            parametro(c.automatico, "1");
        else {
            parametro("RegistrarReabsorcionAutomatico", "0");
            parametro("RegistrarAbortoAutomatico", "no es numero");
        }
        const QDate primera = dia(2025, 1, 10);
        if (c.diasAnterior >= 0)
            palpacionDirecta(primera, c.diasAnterior);
        EXPECT_EQ(validar(texto(primera.addDays(c.diasDespues)), c.dias), c.esperado);
    }

    // The conception against her last farrowing: on its day passes, one day earlier does not.
    ejecutar("DELETE FROM Palpaciones");
    parto(m_hembra, 1, dia(2025, 3, 1));
    EXPECT_EQ(validar("2025-04-10", 40), "");
    EXPECT_EQ(validar("2025-04-10", 41), concepcion);

    // A second check on the same day, unless that test is skipped.
    palpacionDirecta(dia(2025, 4, 10), 40);
    EXPECT_EQ(validar("2025-04-10", 40), QString::fromUtf8("Ya existe una palpación en la misma fecha.") + Fin);
    EXPECT_EQ(validar("2025-04-10", 40, true), "");
    // Turning that positive check into an empty one meets the reabsorption test with its own days.
    EXPECT_EQ(validar("2025-04-10", 0, true), reabsorcion);
}

TEST_F(PalpacionTest, GuardarConElPartoEsperado)
{
    CPalpacion p;
    p.IDAnimal = m_hembra;
    p.Fecha = "2025-04-10";
    p.DiasGestacion = 40;
    p.EstimarPorPalpacion = true;
    p.Tratamiento = "Ninguno";
    ASSERT_TRUE(p.Guardar(false)) << p.Error.toStdString();
    // 10 April - 40 + 114 = 23 June, written with the month's name.
    EXPECT_EQ(p.FechaPartoEsperado, QLocale().toString(dia(2025, 6, 23), "yyyy-MMM-dd"));
    EXPECT_EQ(conexion()->valorEscalar("SELECT FechaPartoEsperado FROM Palpaciones").toString(), "2025-06-23 00:00:00");
    const QString guid = conexion()->valorEscalar("SELECT GuidPalpacion FROM Palpaciones").toString();

    // Refused: nothing written, the messages kept.
    CPalpacion repetida;
    repetida.IDAnimal = m_hembra;
    repetida.Fecha = "2025-04-10";
    repetida.DiasGestacion = 45;
    EXPECT_FALSE(repetida.Guardar(false));
    EXPECT_EQ(repetida.Error, QString::fromUtf8("Ya existe una palpación en la misma fecha.") + Fin);
    // Skipping the same-day test changes the stored check in place.
    ASSERT_TRUE(repetida.Guardar(true));
    EXPECT_EQ(contar("SELECT count(*) FROM Palpaciones"), 1);
    CPalpacion leida;
    leida.Init(m_hembra, "10/04/2025");
    EXPECT_EQ(leida.DiasGestacion, 45);
    EXPECT_EQ(leida.GuidPalpacion, guid);
    EXPECT_EQ(leida.FechaPartoEsperado, "2025-06-18 00:00:00");
    EXPECT_FALSE(leida.EstimarPorPalpacion) << "the whole row takes the new values";

    // An empty check stores no expected farrowing.
    parametro("RegistrarReabsorcionAutomatico", "1");
    CPalpacion vacia;
    vacia.IDAnimal = m_hembra;
    vacia.Fecha = "2025-04-10";
    ASSERT_TRUE(vacia.Guardar(true));
    EXPECT_TRUE(conexion()->valorEscalar("SELECT FechaPartoEsperado FROM Palpaciones").esNull());
}

TEST_F(PalpacionTest, EstatusYDiasDeGestacion)
{
    auto& p = CPalpacion::Predeterminado();
    EXPECT_EQ(p.EstatusPalpacion(m_hembra, dia(2025, 6, 1)), 2) << "no check";
    parto(m_hembra, 1, dia(2025, 1, 1));
    // A check on the farrowing day: outside the status window, inside the gestation-days window.
    palpacionDirecta(dia(2025, 1, 1), 20);
    EXPECT_EQ(p.EstatusPalpacion(m_hembra, dia(2025, 1, 10)), 2);
    EXPECT_EQ(p.ObtenerDiasGestacionPorUltimaPalpacionFecha(m_hembra, "2025-01-10"), 29);
    EXPECT_EQ(p.ObtenerFechaConcepcionPorUltimaPalpacionFecha(m_hembra, dia(2025, 1, 10)), dia(2024, 12, 12));
    palpacionDirecta(dia(2025, 2, 20), 40);
    EXPECT_EQ(p.EstatusPalpacion(m_hembra, dia(2025, 3, 2)), 1);
    EXPECT_EQ(p.ObtenerDiasGestacionPorUltimaPalpacionFecha(m_hembra, "2025-03-02"), 50) << "40 days, 10 days ago";
    palpacionDirecta(dia(2025, 3, 5), 0);
    EXPECT_EQ(p.EstatusPalpacion(m_hembra, dia(2025, 3, 5)), 0) << "the check on the date counts";
    EXPECT_EQ(p.ObtenerDiasGestacionPorUltimaPalpacionFecha(m_hembra, "2025-03-06"), 0) << "the newest check decides";
    EXPECT_FALSE(p.ObtenerFechaConcepcionPorUltimaPalpacionFecha(m_hembra, dia(2025, 3, 6)).isValid());

    // The gestation days of a check counted from her last service.
    servicio(m_hembra, dia(2025, 2, 1));
    CPalpacion c;
    c.IDAnimal = m_hembra;
    c.Fecha = "2025-03-08";
    EXPECT_EQ(c.ObtenerDiasGestacion(), 35);
    c.IDAnimal = hembra("Sin servicio");
    EXPECT_EQ(c.ObtenerDiasGestacion(), 0);
}

TEST_F(PalpacionTest, HallazgosYTecnicoPorSuTexto)
{
    ejecutar("INSERT INTO ListaHallazgos (IDHallazgo, Parte, Descripcion) VALUES (1, 0, 'Quiste'), (2, 1, 'Cérvix "
             "abierto'), (3, 2, 'Secreción clara')");
    ejecutar("INSERT INTO VitTecnico (IDVitTecnico, Nombre) VALUES (7, 'Ana')");
    CPalpacion p;
    p.IDAnimal = m_hembra;
    p.Fecha = "2025-04-10";
    p.setHallazgoCervix(QString::fromUtf8("Cérvix abierto"));
    p.setHallazgoSecrecion(QString::fromUtf8("Secreción clara"));
    p.setHallazgoUtero("No existe");
    p.setVitTecnico("Ana");
    EXPECT_EQ(p.IDHallazgoCervix, 2);
    EXPECT_EQ(p.IDHallazgoUtero, 0) << "the list is not extended";
    EXPECT_EQ(p.IDVitTecnico, 7);
    EXPECT_EQ(p.HallazgoSecrecion(), QString::fromUtf8("Secreción clara"));
    EXPECT_EQ(p.HallazgoOvarico(), "");
    EXPECT_EQ(p.VitTecnico(), "Ana");
    ASSERT_TRUE(p.Guardar(false)) << p.Error.toStdString();

    auto& consulta = CPalpacion::Predeterminado();
    EXPECT_EQ(consulta.ObtenerHallazgoOvarico(m_hembra, dia(2025, 4, 11)),
              QString::fromUtf8("Cérvix abierto, Secreción clara"));
    EXPECT_EQ(consulta.ObtenerHallazgoOvarico(m_hembra, dia(2025, 4, 10)), "") << "only checks before the date";
}

} // namespace
