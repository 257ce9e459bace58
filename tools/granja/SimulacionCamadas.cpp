// The litters once every sow's farrowings are known: piglets moved between sows that farrowed
// the same day, the piglets that die before weaning, the weaning of each litter, and the
// litters whose piglets are recorded one by one.
#include "FigurasHato.h"
#include "Simulador.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace granja {

void Simulador::camadas()
{
    atetes();
    for (Parto& p : m_h.partos) {
        Azar azar(m_opciones.semilla, 0x100000000ull + static_cast<uint64_t>(p.camada));
        lactancia(p, azar);
    }
}

void Simulador::atetes()
{
    // Sows farrowed on the same day share out their piglets the next day: a sow with more than
    // she can raise gives the extra ones to a sow with few.
    std::map<int, std::vector<size_t>> porDia;
    for (size_t i = 0; i < m_h.partos.size(); ++i)
        if (!m_h.partos[i].registrada)
            porDia[m_h.partos[i].dia].push_back(i);
    for (auto& [d, camadas] : porDia) {
        if (!dentro(d + 1))
            continue;
        std::vector<size_t> dan, reciben;
        for (size_t i : camadas) {
            if (m_h.partos[i].vivos > figuras::MaximoCriados)
                dan.push_back(i);
            else if (m_h.partos[i].vivos < figuras::MinimoCriados)
                reciben.push_back(i);
        }
        for (size_t r : reciben) {
            Parto& recibe = m_h.partos[r];
            for (size_t e : dan) {
                Parto& entrega = m_h.partos[e];
                const int sobran = entrega.vivos - entrega.entregados - figuras::MaximoCriados;
                const int faltan = figuras::MinimoCriados - (recibe.vivos + recibe.recibidos);
                const int n = std::min(sobran, faltan);
                if (n <= 0)
                    continue;
                m_h.atetes.push_back({d + 1, entrega.hembra, entrega.camada, recibe.hembra, recibe.camada, n});
                entrega.entregados += n;
                recibe.recibidos += n;
            }
        }
    }
}

void Simulador::lactancia(Parto& p, Azar& azar)
{
    const int criados = p.vivos + p.recibidos - p.entregados;
    const int lactancia = p.diaDestete - p.dia;
    // Bigger litters lose more piglets; the first days are the dangerous ones.
    const double riesgo = std::clamp(figuras::MortalidadLactancia + 0.006 * (criados - 13), 0.05, 0.3);
    const int muertos = std::min(azar.binomial(criados, riesgo), std::max(0, criados - 1));
    std::vector<std::pair<int, Diagnostico>> muertes;
    for (int i = 0; i < muertos; ++i) {
        const double u = azar.uniforme();
        int dia;
        Diagnostico causa;
        if (u < 0.5) {
            dia = azar.entero(0, 3);
            causa = Diagnostico::Aplastamiento;
        } else if (u < 0.7) {
            dia = azar.entero(1, 7);
            causa = Diagnostico::Inanicion;
        } else {
            dia = azar.entero(4, 16);
            causa = Diagnostico::DiarreaNeonatal;
        }
        muertes.push_back({p.dia + std::min(dia, lactancia - 1), causa});
    }
    std::sort(muertes.begin(), muertes.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : a.second < b.second; });

    // One record per day and cause.
    for (size_t i = 0; i < muertes.size();) {
        size_t j = i;
        while (j < muertes.size() && muertes[j] == muertes[i])
            ++j;
        if (dentro(muertes[i].first)) {
            m_h.muertes.push_back({muertes[i].first, p.hembra, p.camada, muertes[i].second, static_cast<int>(j - i)});
            p.muertos += static_cast<int>(j - i);
        }
        i = j;
    }

    if (dentro(p.diaDestete)) {
        p.destetados = criados - muertos;
        p.pesoDestete = std::round(std::clamp(1.4 + 0.22 * lactancia + azar.normal(0, 0.4), 4.0, 10.0) * 10) / 10;
    } else {
        p.diaDestete = 0;
    }
    if (p.registrada)
        criasIdentificadas(p, azar, muertes);
}

void Simulador::criasIdentificadas(Parto& p, Azar& azar, const std::vector<std::pair<int, Diagnostico>>& muertes)
{
    const int jaula = m_h.estancias[static_cast<size_t>(m_estanciaJaula[static_cast<size_t>(p.camada - 1)])].instalacion;
    const QString nombreMadre = m_h.animales[static_cast<size_t>(p.hembra)].nombre;
    const Composicion raza =
        Composicion::cria(m_h.animales[static_cast<size_t>(p.padre)].raza, m_h.animales[static_cast<size_t>(p.hembra)].raza);
    // The piglets that die are drawn among the litter's.
    std::vector<int> orden(static_cast<size_t>(p.vivos));
    for (int i = 0; i < p.vivos; ++i)
        orden[static_cast<size_t>(i)] = i;
    for (int i = p.vivos - 1; i > 0; --i)
        std::swap(orden[static_cast<size_t>(i)], orden[static_cast<size_t>(azar.entero(0, i))]);
    std::vector<int> muere(static_cast<size_t>(p.vivos), -1);
    for (size_t m = 0; m < muertes.size(); ++m)
        muere[static_cast<size_t>(orden[m])] = static_cast<int>(m);

    for (int i = 0; i < p.vivos; ++i) {
        Animal a;
        // Named as the farrowing entry proposes: the dam's name, the parity and the piglet's row.
        a.nombre = QStringLiteral("%1.%2.%3").arg(nombreMadre).arg(p.numero).arg(i + 1);
        a.orejera = a.nombre;
        a.clase = ClaseAnimal::Lechon;
        a.hembra = azar.probabilidad(0.5);
        a.nacimiento = a.ingresoGranja = a.ingresoSistema = p.dia;
        a.motivoIngreso = MotivoEntrada::Nacimiento;
        a.madre = p.hembra;
        a.padre = p.padre;
        a.raza = raza;
        const int cria = nuevoAnimal(a);
        m_h.crias.push_back({p.camada, cria});
        mover(cria, m_granja, p.dia);
        mover(cria, jaula, p.dia);
        const double pesoNacer = std::round(std::clamp(azar.normal(p.pesoAlNacer, 0.22), 0.6, 2.5) * 100) / 100;
        // Piglets are weighed through the litter's entries, which leave the age empty (0).
        m_h.pesajes.push_back({cria, p.dia, pesoNacer, 0});
        const int m = muere[static_cast<size_t>(i)];
        const int diaMuerte = m >= 0 ? muertes[static_cast<size_t>(m)].first : 0;
        if (dentro(p.dia + 3) && (m < 0 || diaMuerte > p.dia + 3))
            m_h.preventivas.push_back({cria, Tratamiento::HierroDextrano, p.dia + 3, 1});
        if (m >= 0) {
            salida(cria, diaMuerte, MotivoSalida::Muerte, Destino::Ninguno, muertes[static_cast<size_t>(m)].second, 0);
            continue;
        }
        if (p.diaDestete == 0)
            continue;
        // Weaned one by one, weighed and sold to the fattening farm the same day.
        Animal& registrado = m_h.animales[static_cast<size_t>(cria)];
        registrado.destete = p.diaDestete;
        const double peso = std::round(std::clamp(azar.normal(p.pesoDestete, 0.9), 3.0, 12.0) * 10) / 10;
        m_h.pesajes.push_back({cria, p.diaDestete, peso, 0});
        salida(cria, p.diaDestete, MotivoSalida::Venta, Destino::GranjaCeba, Diagnostico::Ninguno, peso);
    }
}

} // namespace granja
