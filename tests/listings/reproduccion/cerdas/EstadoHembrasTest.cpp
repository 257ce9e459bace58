// Each female's reproductive state on the listing date, as every reproduction listing reads it:
// parity, in milk or not, open, served or pregnant, the standing service, the expected farrowing
// and the open days, for a female in each state, on two dates.
#include "FincaPrueba.h"
#include "HatoCerdas.h"

#include <map>

namespace {

struct Estado {
    int partos;
    int lactando;
    QString estado;
    QString servicio;  // standing service, "" when none
    QString esperado;  // expected farrowing, "" when none
    QString abiertos;  // open days, "" when none
};

class EstadoHembrasTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        hato::crear(*conexion());
    }
    std::map<int, Estado> leer(const QDate& dia)
    {
        hato::periodo(*conexion(), QDate(1900, 1, 1), dia);
        std::map<int, Estado> r;
        const auto filas = conexion()->consultar(
            "SELECT IDAnimal, NumPartos, Lactando, Estado, coalesce(date(FechaServicioVigente), ''),"
            " coalesce(date(PartoEsperado), ''), coalesce(DiasAbiertos, '') FROM sb_EstadoHembras");
        for (const auto& f : filas.filas)
            r[f[0].toInt32()] = {f[1].toInt32(), f[2].toInt32(), f[3].toString(), f[4].toString(), f[5].toString(),
                               f[6].toString()};
        return r;
    }
};

void comparar(const std::map<int, Estado>& leidos, const std::map<int, Estado>& esperados)
{
    std::vector<int> a, b;
    for (const auto& [id, e] : leidos)
        a.push_back(id);
    for (const auto& [id, e] : esperados)
        b.push_back(id);
    EXPECT_EQ(a, b) << "las hembras presentes";
    for (const auto& [id, e] : esperados) {
        if (!leidos.count(id))
            continue;
        const Estado& l = leidos.at(id);
        SCOPED_TRACE(id);
        EXPECT_EQ(l.partos, e.partos);
        EXPECT_EQ(l.lactando, e.lactando);
        EXPECT_EQ(l.estado, e.estado);
        EXPECT_EQ(l.servicio, e.servicio);
        EXPECT_EQ(l.esperado, e.esperado);
        EXPECT_EQ(l.abiertos, e.abiertos);
    }
}

TEST_F(EstadoHembrasTest, CadaHembraEnSuEstadoAlFinDelPeriodo)
{
    using namespace hato;
    // Worked out in the herd's comments; the culled sow and the gilt that leaves on the day are
    // gone, males are never in it.
    comparar(leer(QDate(2026, 6, 30)),
             {
                 {VacaVacia, {1, 0, "Vacía", "", "", "143"}},
                 {VacaServida, {2, 0, "Servida", "2026-04-25", "2026-08-17", "27"}},
                 {VacaPreniada, {3, 0, "Preñada", "2026-04-10", "2026-08-02", "52"}},
                 {VacaLactante, {1, 1, "Vacía", "", "", "138"}},
                 {VacaLactante2, {2, 1, "Vacía", "", "", "173"}},
                 {VacaDestetada, {1, 0, "Vacía", "", "", "35"}},
                 {VacaSeca, {2, 0, "Vacía", "", "", "121"}},
                 {NulVacia, {0, 0, "Vacía", "", "", "90"}},
                 {NulServida, {0, 0, "Servida", "2026-06-20", "2026-10-12", "97"}},
                 {NulPreniada, {0, 0, "Preñada", "2026-04-05", "2026-07-28", "63"}},
                 {NulFallida, {0, 0, "Vacía", "", "", "180"}},
                 {NulJoven, {0, 0, "Vacía", "", "", ""}},
             });
}

TEST_F(EstadoHembrasTest, LosEventosPosterioresALaFechaNoCuentan)
{
    using namespace hato;
    // On 1 May: 103's check of 8 May has not come (served), 106 farrowed that very day (in
    // milk), 105 has not farrowed her litter of June (served), 108 and 206 are still here.
    const auto r = leer(QDate(2026, 5, 1));
    comparar({{VacaVacia, r.at(VacaVacia)}, {VacaPreniada, r.at(VacaPreniada)}, {VacaDestetada, r.at(VacaDestetada)},
              {VacaDescarte, r.at(VacaDescarte)}, {NulServida, r.at(NulServida)}, {NulDescarte, r.at(NulDescarte)},
              {VacaLactante2, r.at(VacaLactante2)}},
             {
                 {VacaVacia, {1, 0, "Vacía", "", "", "83"}},
                 {VacaPreniada, {3, 0, "Servida", "2026-04-10", "2026-08-02", "52"}},
                 {VacaDestetada, {1, 1, "Vacía", "", "", ""}},
                 {VacaDescarte, {1, 0, "Vacía", "", "", "126"}},
                 {NulServida, {0, 0, "Vacía", "", "", "47"}},
                 {NulDescarte, {0, 0, "Vacía", "", "", "151"}},
                 {VacaLactante2, {1, 0, "Servida", "2026-02-18", "2026-06-12", "173"}},
             });
    EXPECT_EQ(r.size(), 14u) << "doce hembras del 30 de junio más 108 y 206";
}

TEST_F(EstadoHembrasTest, AbortoServicioEnLactanciaYGestacionPorDefecto)
{
    using namespace hato;
    auto& c = *conexion();
    // Without the farm's gestation length, 114 days; a sow served again while in milk counts her
    // open days from the farrowing; an abortion after a positive check opens a new cycle.
    c.ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");
    c.ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES (?, ?, '2026-06-25 00:00:00', -1)",
               {VacaLactante, Verraco1});
    c.ejecutar("INSERT INTO Abortos (IDAnimal, Aborto, Fecha) VALUES (?, 1, '2026-06-01 00:00:00')", {NulPreniada});
    // A heat that was not served is no service.
    c.ejecutar("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio) VALUES (?, '2026-06-10 00:00:00', 0)", {NulVacia});
    const auto r = leer(QDate(2026, 6, 30));
    comparar({{VacaLactante, r.at(VacaLactante)}, {NulPreniada, r.at(NulPreniada)}, {NulServida, r.at(NulServida)},
              {NulVacia, r.at(NulVacia)}},
             {
                 // Farrowed 10 June, served 25 June: 15 days; expected 114 days on, 17 October.
                 {VacaLactante, {1, 1, "Servida", "2026-06-25", "2026-10-17", "15"}},
                 // Aborted 1 June: open again since then, 29 days.
                 {NulPreniada, {0, 0, "Vacía", "", "", "29"}},
                 {NulServida, {0, 0, "Servida", "2026-06-20", "2026-10-12", "97"}},
                 {NulVacia, {0, 0, "Vacía", "", "", "90"}},
             });
}

TEST_F(EstadoHembrasTest, UnaGestacionVistaSinServicioFijaLaConcepcionPorLaPalpacion)
{
    // Found 30 days pregnant on 10 June without a recorded service: conceived on 11 May,
    // expected 114 days later on 2 September; the open days run to the listing date.
    conexion()->ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, '2026-06-10 00:00:00', 30)",
                         {hato::NulVacia});
    const auto r = leer(QDate(2026, 6, 30));
    EXPECT_EQ(r.at(hato::NulVacia).estado, "Preñada");
    EXPECT_EQ(r.at(hato::NulVacia).esperado, "2026-09-02");
    EXPECT_EQ(r.at(hato::NulVacia).servicio, "");
}

} // namespace
