// The farm's installations (the farm, its sheds, pens, farrowing rooms and crates) and the
// stays of the animals in them.
#include "Simulador.h"

#include <algorithm>
#include <climits>
#include <queue>

namespace granja {

namespace {

constexpr int JaulasPorSala = 24;
// A crate is washed for two days between sows.
constexpr int DiasLimpieza = 2;

} // namespace

void Simulador::levantarInstalaciones()
{
    auto nueva = [&](const QString& nombre, int tipo, int padre, double area, const QString& piso) {
        m_h.instalaciones.push_back({nombre, tipo, padre, area, piso});
        return static_cast<int>(m_h.instalaciones.size()) - 1;
    };
    auto corrales = [&](int galpon, const QString& nombre, int cantidad, double area, std::vector<int>& destino) {
        for (int i = 1; i <= cantidad; ++i)
            destino.push_back(nueva(QStringLiteral("%1 %2").arg(nombre).arg(i), 3, galpon, area, QStringLiteral("Concreto")));
    };
    const int n = m_opciones.cerdas;
    m_granja = nueva(QStringLiteral("Granja La Esperanza"), 1, -1, 0, QString());
    const int cuarentena = nueva(QStringLiteral("Cuarentena"), 2, m_granja, 0, QString());
    std::vector<int> penCuarentena;
    corrales(cuarentena, QStringLiteral("Cuarentena"), 1, 120, penCuarentena);
    m_cuarentena = penCuarentena.front();
    const int servicios = nueva(QStringLiteral("Servicios"), 2, m_granja, 0, QString());
    corrales(servicios, QStringLiteral("Servicios"), std::max(1, (n + 249) / 250), 90, m_servicios);
    m_verracos = nueva(QStringLiteral("Verracos"), 3, servicios, 60, QStringLiteral("Concreto"));
    const int gestacion = nueva(QStringLiteral("Gestación"), 2, m_granja, 0, QString());
    corrales(gestacion, QStringLiteral("Gestación"), std::max(1, (n + 59) / 60), 140, m_gestacion);
    m_salas.push_back(nueva(QStringLiteral("Maternidad"), 2, m_granja, 0, QString()));
}

void Simulador::mover(int animal, int instalacion, int d)
{
    if (!dentro(d))
        return;
    int& abierta = m_estanciaAbierta[static_cast<size_t>(animal)];
    if (abierta >= 0) {
        if (m_h.estancias[static_cast<size_t>(abierta)].instalacion == instalacion && instalacion >= 0)
            return;
        m_h.estancias[static_cast<size_t>(abierta)].salida = d;
    }
    m_h.estancias.push_back({animal, instalacion, d, 0});
    abierta = static_cast<int>(m_h.estancias.size()) - 1;
}

void Simulador::cerrarEstancia(int animal, int d)
{
    int& abierta = m_estanciaAbierta[static_cast<size_t>(animal)];
    if (abierta >= 0)
        m_h.estancias[static_cast<size_t>(abierta)].salida = d;
    abierta = -1;
}

void Simulador::asignarJaulas()
{
    std::vector<size_t> pendientes;
    for (size_t i = 0; i < m_h.estancias.size(); ++i)
        if (m_h.estancias[i].instalacion == -2)
            pendientes.push_back(i);
    std::stable_sort(pendientes.begin(), pendientes.end(),
                     [&](size_t a, size_t b) { return m_h.estancias[a].entrada < m_h.estancias[b].entrada; });

    // Free crates by the day they are free again, lowest crate first among equals.
    using Libre = std::pair<int, int>;
    std::priority_queue<Libre, std::vector<Libre>, std::greater<>> libres;
    int jaulas = 0;
    std::vector<int> jaulaDe(m_h.estancias.size(), -1);
    for (size_t i : pendientes) {
        const Estancia& e = m_h.estancias[i];
        int jaula;
        if (!libres.empty() && libres.top().first <= e.entrada) {
            jaula = libres.top().second;
            libres.pop();
        } else {
            jaula = jaulas++;
        }
        jaulaDe[i] = jaula;
        libres.push({e.salida == 0 ? INT_MAX : e.salida + DiasLimpieza, jaula});
    }

    // The rooms of the farrowing shed, each with its crates.
    const int maternidad = m_salas.front();
    m_salas.clear();
    m_jaulas.clear();
    for (int j = 0; j < jaulas; ++j) {
        if (j % JaulasPorSala == 0) {
            m_h.instalaciones.push_back({QStringLiteral("Sala %1").arg(j / JaulasPorSala + 1), 3, maternidad, 110,
                                         QStringLiteral("Rejilla plástica")});
            m_salas.push_back(static_cast<int>(m_h.instalaciones.size()) - 1);
        }
        m_h.instalaciones.push_back({QStringLiteral("Jaula %1").arg(j % JaulasPorSala + 1, 2, 10, QLatin1Char('0')), 4,
                                     m_salas.back(), 4.2, QStringLiteral("Rejilla plástica")});
        m_jaulas.push_back(static_cast<int>(m_h.instalaciones.size()) - 1);
    }
    for (size_t i : pendientes)
        m_h.estancias[i].instalacion = m_jaulas[static_cast<size_t>(jaulaDe[i])];
}

} // namespace granja
