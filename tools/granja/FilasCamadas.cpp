// The rows of a farrowing and its litter: the farrowing (`Partos`) and litter (`Camada`) that
// the farrowing entry writes together, the litter's breed derived from its sire and dam, the
// links of the piglets recorded one by one, cross-fosterings, deaths before weaning, the
// litter's weaning with the sow's dry-off, and the individual weaning of recorded piglets.
#include "Escritor.h"

#include "platform/db/Conexion.h"

namespace granja {

void escribirCamadas(Escritor& e, const Historia& h)
{
    const Catalogos& cat = e.catalogos();
    auto id = [&](int animal) { return h.animales[static_cast<size_t>(animal)].id; };
    // Litters are numbered in the order they are recorded, after the largest number the file
    // holds, as the litter record and the farrowing entry number them.
    const auto orden = enOrden(h.partos, [](const Parto& p) { return p.dia; });
    const int64_t base = e.conexion().valorEscalar(QStringLiteral("SELECT coalesce(max(IDCamada), 0) FROM Camada")).toLong();
    std::vector<int64_t> numeros(h.partos.size());
    for (size_t i = 0; i < orden.size(); ++i)
        numeros[orden[i]] = base + static_cast<int64_t>(i) + 1;
    auto camada = [&](int numero) { return numeros[static_cast<size_t>(numero - 1)]; };

    // The farrowing as the farrowing record stores it: no first control, no offspring of its own.
    Sentencia& parto = e.sentencia(QStringLiteral(
        "INSERT INTO Partos (IDAnimal, IDParto, Fecha, FechaPrimerControl, IDCria, Sexo, Peso, IDCria2, SexoCria2, PesoCria2, "
        "Creado, Modificado) VALUES (?, ?, ?, NULL, 0, 0, 0, 0, 0, 0, ?, ?)"));
    Sentencia& litera = e.sentencia(QStringLiteral(
        "INSERT INTO Camada (IDCamada, IDAnimal, IDParto, Nacidos, Momias, Mortinatos, NacidosVivos, PesoAlNacer, FechaCamada, "
        "IDPadre, Creado, Modificado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    Sentencia& raza = sentenciaComposicion(e, QStringLiteral("RazaCamada"), QStringLiteral("IDCamada"));
    cadaUno(e, QStringLiteral("Partos y camadas"), h.partos, [](const Parto& p) { return p.dia; }, [&](const Parto& p) {
        parto.entero(id(p.hembra)).entero(p.numero).fecha(p.dia).sellos(e.ahora()).ejecutar();
        litera.entero(camada(p.camada)).entero(id(p.hembra)).entero(p.numero).entero(p.nacidos).entero(p.momias)
            .entero(p.mortinatos).entero(p.vivos).real(p.pesoAlNacer).fecha(p.dia).entero(id(p.padre)).sellos(e.ahora())
            .ejecutar();
        raza.entero(camada(p.camada));
        vincularComposicion(raza, cat,
                            Composicion::cria(h.animales[static_cast<size_t>(p.padre)].raza,
                                              h.animales[static_cast<size_t>(p.hembra)].raza));
        raza.sellos(e.ahora()).ejecutar();
    });

    Sentencia& cria = e.sentencia(QStringLiteral(
        "INSERT INTO CamadaCria (IDCamada, IDParto, IDCria, Creado, Modificado) VALUES (?, ?, ?, ?, ?)"));
    cadaUno(e, QStringLiteral("Lechones de camada"), h.crias, [](const CriaCamada& c) { return c.camada; },
            [&](const CriaCamada& c) {
                cria.entero(camada(c.camada)).entero(h.partos[static_cast<size_t>(c.camada - 1)].numero).entero(id(c.cria))
                    .sellos(e.ahora()).ejecutar();
            });

    Sentencia& atete = e.sentencia(QStringLiteral(
        "INSERT INTO Atetes (FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe, NumeroLechones, "
        "NuevaCamada, Creado, Modificado) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?)"));
    cadaUno(e, QStringLiteral("Atetes"), h.atetes, [](const Atete& a) { return a.dia; }, [&](const Atete& a) {
        atete.fecha(a.dia).entero(id(a.entrega)).entero(camada(a.camadaEntrega)).entero(id(a.recibe))
            .entero(camada(a.camadaRecibe)).entero(a.lechones).sellos(e.ahora()).ejecutar();
    });

    Sentencia& muerte = e.sentencia(QStringLiteral(
        "INSERT INTO MuerteCamada (FechaMuerte, IDAnimal, IDCamada, IDDiagnostico, NumeroLechonesMuertos, Creado, Modificado) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    cadaUno(e, QStringLiteral("Muertes en lactancia"), h.muertes, [](const MuerteCamada& m) { return m.dia; },
            [&](const MuerteCamada& m) {
                muerte.fecha(m.dia).entero(id(m.hembra)).entero(camada(m.camada))
                    .entero(cat.diagnosticos[static_cast<size_t>(m.causa)]).entero(m.lechones).sellos(e.ahora()).ejecutar();
            });

    // The litter's weaning, and the end of the sow's lactation that the weaning entry derives.
    Sentencia& destete = e.sentencia(QStringLiteral(
        "INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, PesoDestete, Creado, Modificado) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)"));
    cadaUno(e, QStringLiteral("Destetes"), h.partos, [](const Parto& p) { return p.diaDestete; }, [&](const Parto& p) {
        if (p.diaDestete != 0)
            destete.entero(id(p.hembra)).entero(camada(p.camada)).fecha(p.diaDestete).entero(p.destetados).real(p.pesoDestete)
                .sellos(e.ahora()).ejecutar();
    });
    Sentencia& secado = e.sentencia(QStringLiteral(
        "INSERT INTO Secado (IDAnimal, Fecha, DiasLactancia, Creado, Modificado) VALUES (?, ?, ?, ?, ?)"));
    cadaUno(e, QStringLiteral("Secados"), h.secados, [](const Secado& s) { return s.dia; }, [&](const Secado& s) {
        secado.entero(id(s.hembra)).fecha(s.dia).entero(s.diasLactancia).sellos(e.ahora()).ejecutar();
    });

    // Piglets weaned one by one: their own weaning date, and their weaning row where the farm
    // file has the table of individual weanings. Their litter's weaning was recorded first, so
    // it is not recorded again for them.
    Sentencia& fechaDestete =
        e.sentencia(QStringLiteral("UPDATE Animales SET FechaDestete = ?, Modificado = ? WHERE IDAnimal = ?"));
    Sentencia* individual = e.hayTabla(QStringLiteral("Destetes"))
                                ? &e.sentencia(QStringLiteral(
                                      "INSERT INTO Destetes (IDAnimal, Fecha, Creado, Modificado) VALUES (?, ?, ?, ?)"))
                                : nullptr;
    cadaUno(e, QStringLiteral("Destetes individuales"), h.animales, [](const Animal& a) { return a.destete; },
            [&](const Animal& a) {
                if (a.destete == 0)
                    return;
                fechaDestete.fecha(a.destete).texto(e.ahora()).entero(a.id).ejecutar();
                if (individual)
                    individual->entero(a.id).fecha(a.destete).sellos(e.ahora()).ejecutar();
            });
}

} // namespace granja
