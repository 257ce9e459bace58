// The reference farm's rows hold together the way the program's records keep them: farrowings
// and their litters, weanings and what was born, fostered and lost, stays chained in time and
// closed by exits, piglets linked to their dam. Each case counts the rows that break its rule.
#include "GranjaPequena.h"

#include "platform/db/Conexion.h"

namespace {

struct Regla {
    const char* nombre;
    const char* sqlInfractores;
};

const Regla Reglas[] = {
    {"each litter is a farrowing of its dam, the same parity and day",
     "SELECT count(*) FROM Camada c WHERE NOT EXISTS (SELECT 1 FROM Partos p WHERE p.IDAnimal = c.IDAnimal "
     "AND p.IDParto = c.IDParto AND p.Fecha = c.FechaCamada)"},
    // A sow of the first herd came with the number and day of her last farrowing, before her
    // records begin; every farrowing after that has its litter.
    {"each farrowing has its litter",
     "SELECT count(*) FROM Partos p JOIN Animales a ON a.IDAnimal = p.IDAnimal WHERE p.IDParto > 0 "
     "AND p.Fecha >= a.IngresoSistema AND NOT EXISTS (SELECT 1 FROM Camada c WHERE c.IDAnimal = p.IDAnimal "
     "AND c.IDParto = p.IDParto)"},
    {"a dam's parities count up without gaps",
     "SELECT count(*) FROM Partos p JOIN Animales a ON a.IDAnimal = p.IDAnimal WHERE p.IDParto > 0 "
     "AND p.Fecha >= a.IngresoSistema AND NOT EXISTS (SELECT 1 FROM Partos q WHERE q.IDAnimal = p.IDAnimal "
     "AND q.IDParto = p.IDParto - 1 AND (q.Fecha < p.Fecha OR q.IDParto = 0))"},
    {"born = alive + stillborn + mummified, and at least one born alive",
     "SELECT count(*) FROM Camada WHERE Nacidos <> NacidosVivos + Mortinatos + Momias OR NacidosVivos < 1"},
    {"each litter has its breed, from its sire and dam", "SELECT count(*) FROM Camada c WHERE NOT EXISTS "
     "(SELECT 1 FROM RazaCamada r WHERE r.IDCamada = c.IDCamada AND r.IDRaza1 > 0)"},
    {"weaned = alive + fostered in - fostered out - dead, one weaning per litter",
     "SELECT count(*) FROM DesteteCamada d JOIN Camada c ON c.IDCamada = d.IDCamada WHERE d.IDAnimal <> c.IDAnimal "
     "OR d.NumeroLechonesDestetos <> c.NacidosVivos "
     "+ coalesce((SELECT sum(NumeroLechones) FROM Atetes WHERE IDCamadaRecibe = c.IDCamada), 0) "
     "- coalesce((SELECT sum(NumeroLechones) FROM Atetes WHERE IDCamadaEntrega = c.IDCamada), 0) "
     "- coalesce((SELECT sum(NumeroLechonesMuertos) FROM MuerteCamada WHERE IDCamada = c.IDCamada), 0) "
     "OR (SELECT count(*) FROM DesteteCamada e WHERE e.IDCamada = d.IDCamada) > 1"},
    {"a weaning passes the weaning record's checks (1 to 20 piglets, 0 to 20 kg)",
     "SELECT count(*) FROM DesteteCamada WHERE NumeroLechonesDestetos NOT BETWEEN 1 AND 20 OR PesoDestete NOT BETWEEN 0 AND 20"},
    {"deaths and fosterings fall within the lactation",
     "SELECT (SELECT count(*) FROM MuerteCamada m JOIN Camada c ON c.IDCamada = m.IDCamada WHERE m.FechaMuerte < c.FechaCamada "
     "OR m.FechaMuerte >= coalesce((SELECT FechaDestete FROM DesteteCamada d WHERE d.IDCamada = c.IDCamada), '9999-12-31')) "
     "+ (SELECT count(*) FROM Atetes a JOIN Camada c ON c.IDCamada = a.IDCamadaEntrega JOIN Camada r "
     "ON r.IDCamada = a.IDCamadaRecibe WHERE a.FechaAtete < c.FechaCamada OR a.FechaAtete < r.FechaCamada)"},
    {"each weaning ends the sow's lactation that day, with its days",
     "SELECT count(*) FROM DesteteCamada d JOIN Camada c ON c.IDCamada = d.IDCamada WHERE NOT EXISTS (SELECT 1 FROM Secado s "
     "WHERE s.IDAnimal = d.IDAnimal AND s.Fecha = d.FechaDestete "
     "AND s.DiasLactancia = julianday(d.FechaDestete) - julianday(c.FechaCamada))"},
    {"a positive check expects the farrowing after the farm's gestation length",
     "SELECT count(*) FROM Palpaciones WHERE DiasGestacion > 0 AND "
     "julianday(FechaPartoEsperado) <> julianday(Fecha) - DiasGestacion + 115"},
    {"a service's sire is a male: a boar of the farm or a semen straw",
     "SELECT count(*) FROM CaloresServicios s WHERE s.EsServicio <> 0 AND NOT EXISTS (SELECT 1 FROM Animales t "
     "WHERE t.IDAnimal = s.IDToro AND t.Sexo = 0 AND t.Rep <> 0)"},
    {"a boar serves only while he is on the farm",
     "SELECT count(*) FROM CaloresServicios s JOIN Animales t ON t.IDAnimal = s.IDToro WHERE t.EsPajilla = 0 "
     "AND (s.Fecha < t.FechaIngresoGranja OR s.Fecha >= coalesce(t.Fechadesalida, '9999-12-31'))"},
    {"each female carries her parity-0 row or the parity she came with",
     "SELECT count(*) FROM Animales a WHERE a.Sexo <> 0 AND a.EsPajilla = 0 AND NOT EXISTS "
     "(SELECT 1 FROM Partos p WHERE p.IDAnimal = a.IDAnimal AND (p.IDParto = 0 AND p.Fecha IS NULL OR p.IDParto > 0))"},
    {"a recorded piglet is its litter's: its dam, sire and birth day",
     "SELECT count(*) FROM CamadaCria k JOIN Camada c ON c.IDCamada = k.IDCamada JOIN Animales a ON a.IDAnimal = k.IDCria "
     "WHERE a.IDMadre <> c.IDAnimal OR a.IDPadre <> c.IDPadre OR a.Nacimiento <> c.FechaCamada OR k.IDParto <> c.IDParto"},
    {"a litter recorded piglet by piglet has all its live-born",
     "SELECT count(*) FROM (SELECT c.NacidosVivos n, count(*) k FROM CamadaCria k JOIN Camada c ON c.IDCamada = k.IDCamada "
     "GROUP BY c.IDCamada) WHERE n <> k"},
    {"an animal on the farm has exactly one open stay; one gone has none",
     "SELECT count(*) FROM Animales a WHERE a.EsPajilla = 0 AND (SELECT count(*) FROM Pastoreo p WHERE p.IDAnimal = a.IDAnimal "
     "AND p.FechaSalida IS NULL) <> (CASE WHEN a.Presente <> 0 THEN 1 ELSE 0 END)"},
    {"a stay ends the day the next begins, or the day the animal left",
     "SELECT count(*) FROM Pastoreo s JOIN Animales a ON a.IDAnimal = s.IDAnimal WHERE s.FechaSalida IS NOT NULL "
     "AND s.FechaSalida < s.FechaEntrada OR s.FechaSalida IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Pastoreo t "
     "WHERE t.IDAnimal = s.IDAnimal AND t.FechaEntrada = s.FechaSalida AND t.rowid <> s.rowid) "
     "AND NOT (a.Presente = 0 AND s.FechaSalida = a.Fechadesalida)"},
    {"the first stay is in the main installation from the day the animal came",
     "SELECT count(*) FROM Animales a WHERE a.EsPajilla = 0 AND NOT EXISTS (SELECT 1 FROM Pastoreo p WHERE p.IDAnimal = "
     "a.IDAnimal AND p.FechaEntrada = a.FechaIngresoGranja AND p.IDPotrero = (SELECT min(IDPotrero) FROM Potreros "
     "WHERE TipoInstalacion = 1))"},
    {"a farrowing crate holds one sow at a time",
     "SELECT count(*) FROM Pastoreo s JOIN Pastoreo t ON t.IDPotrero = s.IDPotrero AND t.rowid > s.rowid "
     "JOIN Animales a ON a.IDAnimal = s.IDAnimal JOIN Animales b ON b.IDAnimal = t.IDAnimal "
     "WHERE s.IDPotrero IN (SELECT IDPotrero FROM Potreros WHERE TipoInstalacion = 4) AND a.Rep <> 0 AND b.Rep <> 0 "
     "AND s.FechaEntrada < coalesce(t.FechaSalida, '9999-12-31') AND t.FechaEntrada < coalesce(s.FechaSalida, '9999-12-31')"},
    {"each exit marks its animal gone that day with its motive; each animal gone has its exit",
     "SELECT (SELECT count(*) FROM SalidaAnimales x JOIN Animales a ON a.IDAnimal = x.IDAnimal WHERE a.Presente <> 0 "
     "OR a.Fechadesalida <> x.Fecha OR a.MotivoSalida <> x.IDMotivoSalida) + (SELECT count(*) FROM Animales a "
     "WHERE a.Presente = 0 AND a.EsPajilla = 0 AND NOT EXISTS (SELECT 1 FROM SalidaAnimales x WHERE x.IDAnimal = a.IDAnimal))"},
    {"a death is motive 2 with its cause; a sale has its destination",
     "SELECT count(*) FROM SalidaAnimales WHERE (IDMotivoSalida = 2) <> (IDDiagnostico > 0) OR (IDMotivoSalida <> 2) <> "
     "(Destino > 0) OR IDMotivoSalida = 2 AND (SELECT NombreMotivo FROM ListaMotivosSalida WHERE IDMotivoSalida = 2) <> 'Muerte'"},
    {"an installation's composite name spells its place",
     "SELECT count(*) FROM Potreros j JOIN Potreros s ON s.IDPotrero = j.IDPotreroPadre JOIN Potreros m ON m.IDPotrero = "
     "s.IDPotreroPadre WHERE j.TipoInstalacion = 4 AND j.IDNombreCompuesto <> 'Granja La Esperanza / ' || m.Nombre || ' / ' "
     "|| s.Nombre || ' / ' || j.Nombre"},
};

class CoherenciaGranjaTest : public GranjaPequena {};

TEST_F(CoherenciaGranjaTest, LasFilasGuardanLasReglasDeSusRegistros)
{
    auto c = db::Conexion::abrir(rutaGranja(), QString());
    for (const Regla& r : Reglas)
        EXPECT_EQ(c->valorEscalar(r.sqlInfractores).toLong(), 0) << r.nombre;
    // Every kind of event is there to be checked.
    for (const char* tabla : {"Atetes", "MuerteCamada", "CamadaCria", "SalidaAnimales", "Secado", "DesteteCamada"})
        EXPECT_GT(c->valorEscalar(QString("SELECT count(*) FROM ") + tabla).toLong(), 0) << tabla;
}

} // namespace
