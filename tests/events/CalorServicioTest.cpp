// The service and heat record: one row per female and day, the services of a female's current
// cycle, the sire of a farrowing, and deletion with its deletion record.
#include "FincaEventos.h"

#include "events/CCalorServicio.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

using dialogs::Guion;

namespace {

class CalorServicioTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_hembra = hembra("Luna");
        m_toro = macho("Tito");
        m_otro = macho("Otto");
    }
    int m_hembra = 0, m_toro = 0, m_otro = 0;
};

TEST_F(CalorServicioTest, UnaFilaPorHembraYDia)
{
    CCalorServicio s;
    s.IDAnimal = m_hembra;
    s.IDToro = m_toro;
    s.Fecha = "2025-05-01";
    s.EsServicio = true;
    ASSERT_TRUE(s.Guardar());
    ejecutar("UPDATE CaloresServicios SET Creado = '2025-05-01 08:00:00', Modificado = '2025-05-01 08:00:00'");

    // The same female and day in another date form: the row changes, its creation stays.
    CCalorServicio otra;
    otra.IDAnimal = m_hembra;
    otra.IDToro = m_otro;
    otra.IDEmpleado = 3;
    otra.Fecha = "2025-05-01 17:30:00";
    otra.Observaciones = "Monta d'Otto";
    otra.EsServicio = false;
    ASSERT_TRUE(otra.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios"), 1);

    CCalorServicio leida;
    leida.Init(m_hembra);
    EXPECT_EQ(leida.IDToro, m_otro);
    EXPECT_EQ(leida.IDEmpleado, 3);
    EXPECT_EQ(leida.Observaciones, "Monta d'Otto") << "an apostrophe is stored as typed";
    EXPECT_FALSE(leida.EsServicio);
    EXPECT_EQ(leida.Fecha, "2025-05-01 00:00:00") << "the day alone is stored";
    EXPECT_EQ(leida.Creado, "2025-05-01 08:00:00");
    EXPECT_GT(leida.Modificado, "2025-05-01 08:00:00");
    EXPECT_TRUE(leida.GuidCalorServicio.startsWith('{'));

    CCalorServicio sinFecha;
    sinFecha.IDAnimal = m_hembra;
    EXPECT_FALSE(sinFecha.Guardar()) << "a save without a date fails (the handler passes over a type mismatch)";
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios"), 1);
}

TEST_F(CalorServicioTest, ServiciosDelCicloActual)
{
    parto(m_hembra, 1, dia(2025, 1, 10));
    servicio(m_hembra, dia(2024, 9, 15), m_toro);   // before the farrowing
    servicio(m_hembra, dia(2025, 1, 10), m_otro);   // on the farrowing day
    calor(m_hembra, dia(2025, 2, 1));
    struct {
        QDate fecha;
        int toro;  // the service found, 0 when none
    } casos[] = {
        {dia(2025, 1, 20), 0},           // the farrowing-day service is not in her cycle
        {dia(2025, 2, 5), 0},            // a heat is never a service
    };
    for (const auto& c : casos) {
        CCalorServicio s;
        s.ObtenerUltimoServicio(m_hembra, texto(c.fecha));
        EXPECT_EQ(s.IDAnimal, 0) << texto(c.fecha).toStdString();
        EXPECT_FALSE(CCalorServicio::Predeterminado().EsServida(m_hembra, c.fecha));
    }
    servicio(m_hembra, dia(2025, 2, 10), m_toro);
    CCalorServicio s;
    s.ObtenerUltimoServicio(m_hembra, texto(dia(2025, 2, 10)));
    EXPECT_EQ(s.IDAnimal, 0) << "a service on the date is not before it";
    s.ObtenerUltimoServicio(m_hembra, texto(dia(2025, 2, 11)));
    EXPECT_EQ(s.IDToro, m_toro);
    EXPECT_EQ(s.Fecha, "2025-02-10 00:00:00");
    s.ObtenerUltimoServicio(m_hembra, QString());
    EXPECT_EQ(s.IDToro, m_toro) << "an empty date leaves the object as it was";

    // A female who never farrowed: every service back to 1900 counts.
    const int nunca = hembra("Nunca");
    servicio(nunca, dia(1950, 6, 1), m_toro);
    EXPECT_TRUE(CCalorServicio::Predeterminado().EsServida(nunca, dia(2025, 1, 1)));
}

TEST_F(CalorServicioTest, PadreDelParto)
{
    const QDate partoDia = dia(2025, 6, 30);
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, int>> servicios;  // days before the farrowing, sire
        int respuesta;                               // 0: no question expected
        int padre;
    } casos[] = {
        {"112 dias: sin pregunta", {{112, 1}}, 0, 1},
        {"150 dias: pregunta y si", {{150, 1}}, dialogs::vbYes, 1},
        {"150 dias: pregunta y no", {{150, 1}}, dialogs::vbNo, -1},
        {"600 dias: demasiado viejo", {{600, 1}}, 0, -1},
        {"108 dias: fuera de la busqueda", {{108, 1}}, 0, -1},
        {"108 y 112: el anterior", {{108, 2}, {112, 1}}, 0, 1},
        {"98 dias: 16 despues de lo esperado", {{98, 2}, {130, 1}}, dialogs::vbYes, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int h = hembra(c.nombre);
        for (auto [dias, toro] : c.servicios)
            servicio(h, partoDia.addDays(-dias), toro == 1 ? m_toro : m_otro);
        Guion::limpiar();
        if (c.respuesta)
            Guion::responder(c.respuesta);
        const int padre = CCalorServicio::Predeterminado().BuscarPadreUltimoServicio(h, partoDia);
        EXPECT_EQ(padre, c.padre == 1 ? m_toro : c.padre);
        EXPECT_EQ(Guion::preguntas().size(), c.respuesta ? 1u : 0u);
        if (c.respuesta)
            EXPECT_EQ(Guion::preguntas()[0].texto,
                      QString::fromUtf8("La fecha del parto se aleja más de 15 días de lo esperado, ¿Acepta el "
                                        "semental del último servicio como Padre?"));
    }
    // Without the farm's gestation length no service can be matched.
    ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");
    const int h = hembra("Sin parametro");
    servicio(h, partoDia.addDays(-112), m_toro);
    EXPECT_EQ(CCalorServicio::Predeterminado().BuscarPadreUltimoServicio(h, partoDia), -1);
}

TEST_F(CalorServicioTest, DiasDesdeElUltimoServicio)
{
    auto& s = CCalorServicio::Predeterminado();
    EXPECT_EQ(s.DiasUltimoServicio(m_toro, dia(2025, 6, 1)), -1) << "a male";
    EXPECT_EQ(s.DiasUltimoServicio(m_hembra, dia(2025, 6, 1)), 0) << "never served";
    servicio(m_hembra, dia(2025, 5, 1), m_toro);
    calor(m_hembra, dia(2025, 5, 20));
    EXPECT_EQ(s.DiasUltimoServicio(m_hembra, dia(2025, 6, 1)), 31) << "heats do not count";
    EXPECT_EQ(s.DiasUltimoServicio(m_hembra, dia(2025, 4, 30)), 0) << "a later service does not count";
    parto(m_hembra, 1, dia(2025, 5, 1));
    EXPECT_EQ(s.DiasUltimoServicio(m_hembra, dia(2025, 6, 1)), 31) << "a farrowing on the service day is not after it";
    parto(m_hembra, 2, dia(2025, 5, 2));
    EXPECT_EQ(s.DiasUltimoServicio(m_hembra, dia(2025, 6, 1)), 0) << "she farrowed since";
}

TEST_F(CalorServicioTest, EliminarConSuRegistroDeEliminacion)
{
    servicio(m_hembra, dia(2025, 5, 1), m_toro);
    servicio(m_hembra, dia(2025, 5, 21), m_toro);
    const QString guid = conexion()->valorEscalar("SELECT GuidCalorServicio FROM CaloresServicios ORDER BY Fecha").toString();
    CCalorServicio s;
    EXPECT_TRUE(s.EliminarDesdeGuid("{00000000-0000-4000-8000-000000000000}")) << "no such row: nothing to do";
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);
    EXPECT_TRUE(s.EliminarDesdeGuid(guid));
    EXPECT_TRUE(s.Error.isEmpty());
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'CaloresServicios' AND GuidRegistro = ?",
                     {guid}),
              1);

    // The service that a semen exit used goes with the exit; an exit of no service deletes nothing.
    const QString otro = conexion()->valorEscalar("SELECT GuidCalorServicio FROM CaloresServicios").toString();
    ejecutar("INSERT INTO SalidasSemen (IDSalidaSemen, GuidServicio) VALUES (1, NULL), (2, ?)", {otro});
    EXPECT_TRUE(s.EliminarDesdeIDSalidaSemen(1));
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios"), 1);
    EXPECT_TRUE(s.EliminarDesdeIDSalidaSemen(2));
    EXPECT_EQ(contar("SELECT count(*) FROM CaloresServicios"), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 2);
}

} // namespace
