// The sows' lives: each sow place of the herd holds one sow after another, each served,
// checked, farrowed and weaned in turn until she is culled or dies and a gilt takes her place.
#include "FigurasHato.h"
#include "Simulador.h"

#include <algorithm>
#include <cmath>

namespace granja {

namespace {

int redondo(double v)
{
    return static_cast<int>(std::lround(v));
}

// The parity of a sow of the first herd: as many young sows as a herd keeps in steady state.
int partosIniciales(Azar& azar)
{
    static const int pesos[] = {18, 17, 16, 14, 12, 9, 7, 4, 3};
    int total = 0;
    for (int p : pesos)
        total += p;
    int r = azar.entero(0, total - 1);
    for (int k = 0; k < 9; ++k) {
        if (r < pesos[k])
            return k;
        r -= pesos[k];
    }
    return 0;
}

double mediaCondicion(Azar& azar, double desde, double hasta)
{
    // Scores in halves.
    const int pasos = redondo((hasta - desde) * 2);
    return desde + azar.entero(0, pasos) * 0.5;
}

} // namespace

Simulador::Simulador(const OpcionesGranja& opciones) : m_opciones(opciones), m_azar(opciones.semilla, 0) {}

Historia Simulador::construir()
{
    m_h.fin = dia(m_opciones.fin);
    m_h.inicio = dia(m_opciones.fin.addYears(-m_opciones.anios).addDays(1));
    levantarInstalaciones();
    verracos();
    for (int lugar = 0; lugar < m_opciones.cerdas; ++lugar)
        lugarDeCerda(lugar);
    asignarJaulas();
    camadas();
    return std::move(m_h);
}

int Simulador::nuevoAnimal(Animal a)
{
    m_h.animales.push_back(std::move(a));
    m_estanciaAbierta.push_back(-1);
    return static_cast<int>(m_h.animales.size()) - 1;
}

void Simulador::salida(int animal, int d, MotivoSalida motivo, Destino destino, Diagnostico causa, double peso)
{
    if (!dentro(d))
        return;
    Animal& a = m_h.animales[animal];
    a.salida = d;
    a.motivoSalida = motivo;
    a.destino = destino;
    a.causaMuerte = causa;
    a.pesoSalida = peso;
    cerrarEstancia(animal, d);
}

void Simulador::verracos()
{
    // The AI centre's sires, as semen straws.
    const struct {
        const char* nombre;
        Raza raza;
    } sementales[] = {{"DU Semental Atlas", Raza::Duroc},     {"DU Semental Bruno", Raza::Duroc},
                      {"DU Semental Cacique", Raza::Duroc},   {"DU Semental Dante", Raza::Duroc},
                      {"PI Semental Eros", Raza::Pietrain},   {"PI Semental Fausto", Raza::Pietrain},
                      {"DU Semental Goliat", Raza::Duroc},    {"PI Semental Hércules", Raza::Pietrain}};
    const int inicioRegistros = m_h.inicio - 160;
    for (const auto& s : sementales) {
        Animal a;
        a.nombre = QString::fromUtf8(s.nombre);
        a.clase = ClaseAnimal::Pajilla;
        a.hembra = false;
        a.nacimiento = inicioRegistros - 900;
        a.ingresoGranja = a.ingresoSistema = inicioRegistros;
        a.raza = Composicion::pura(s.raza);
        m_pajillas.push_back(nuevoAnimal(a));
    }

    // The farm's boars: one place per so many sows, each boar replaced after about two years.
    const int lugares = std::max(2, (m_opciones.cerdas + figuras::CerdasPorVerraco - 1) / figuras::CerdasPorVerraco);
    Azar azar(m_opciones.semilla, 0x7E44AC0);
    m_turnosVerraco.resize(lugares);
    for (int lugar = 0; lugar < lugares; ++lugar) {
        int desde = inicioRegistros - azar.entero(0, 20);
        bool primero = true;
        while (dentro(desde)) {
            Animal v;
            v.nombre = QStringLiteral("V-%1").arg(++m_contador, 5, 10, QLatin1Char('0'));
            v.orejera = QStringLiteral("OV%1").arg(m_contador, 5, 10, QLatin1Char('0'));
            v.clase = ClaseAnimal::Verraco;
            v.hembra = false;
            v.nacimiento = desde - azar.entero(240, 270) - (primero ? azar.entero(0, 500) : 0);
            v.ingresoGranja = v.ingresoSistema = desde;
            v.raza = Composicion::pura(azar.probabilidad(0.7) ? Raza::Duroc : Raza::Pietrain);
            const int id = nuevoAnimal(v);
            mover(id, m_granja, desde);
            mover(id, m_verracos, desde);
            if (dentro(desde))
                m_h.pesajes.push_back({id, desde, std::round(azar.normal(135, 10) * 10) / 10, double(desde - v.nacimiento)});
            const int hasta = desde + figuras::DiasVerraco + azar.entero(-90, 90) - (primero ? azar.entero(0, 500) : 0);
            for (int vacuna = desde + 14; vacuna < hasta && dentro(vacuna); vacuna += 182)
                m_h.preventivas.push_back({id, Tratamiento::VacunaParvoErisipela, vacuna, 2});
            salida(id, hasta, MotivoSalida::Venta, Destino::Frigorifico, Diagnostico::Ninguno,
                   std::round(azar.normal(290, 20)));
            m_turnosVerraco[lugar].push_back({id, desde, hasta});
            // The next boar arrives a little before this one leaves.
            desde = hasta - azar.entero(5, 15);
            primero = false;
        }
    }
}

int Simulador::elegirPadre(int d, Azar& azar)
{
    if (azar.probabilidad(figuras::Inseminacion))
        return m_pajillas[static_cast<size_t>(azar.entero(0, static_cast<int>(m_pajillas.size()) - 1))];
    const auto& turnos = m_turnosVerraco[static_cast<size_t>(azar.entero(0, static_cast<int>(m_turnosVerraco.size()) - 1))];
    for (const TurnoVerraco& t : turnos)
        if (t.desde <= d && d < t.hasta)
            return t.animal;
    return m_pajillas.front();
}

int Simulador::servir(int cerda, int d, Azar& azar)
{
    const int padre = elegirPadre(d, azar);
    const int empleado = azar.entero(1, 3);
    if (dentro(d))
        m_h.servicios.push_back({cerda, d, padre, empleado});
    if (azar.probabilidad(figuras::ServicioDoble) && dentro(d + 1))
        m_h.servicios.push_back({cerda, d + 1, padre, empleado});
    return padre;
}

void Simulador::lugarDeCerda(int lugar)
{
    Azar azar(m_opciones.semilla, static_cast<uint64_t>(lugar) + 1);

    // The first sow of the place: somewhere in her cycle when the records begin, her history
    // from her latest service before that day on.
    int partos = partosIniciales(azar);
    int servicio = m_h.inicio - azar.entero(0, 149);
    Animal a;
    a.nombre = QStringLiteral("C-%1").arg(++m_contador, 6, 10, QLatin1Char('0'));
    a.orejera = QStringLiteral("OC%1").arg(m_contador, 6, 10, QLatin1Char('0'));
    a.nacimiento = servicio - 230 - partos * 150 - azar.entero(0, 30);
    a.ingresoGranja = a.nacimiento + azar.entero(170, 190);
    a.raza = Composicion::cruce(Raza::Landrace, Raza::LargeWhite);
    if (partos > 0) {
        a.ingresoSistema = servicio;
        a.partoAnterior = partos;
        a.diaPartoAnterior = servicio - azar.entero(4, 7) - azar.entero(figuras::LactanciaMinima, figuras::LactanciaMaxima);
    } else {
        a.ingresoGranja = servicio - azar.entero(38, 48);
        a.ingresoSistema = a.ingresoGranja;
    }
    int cerda = nuevoAnimal(a);
    // Her first stay begins on the day she came to the farm, as the animal record places it.
    mover(cerda, m_granja, a.ingresoGranja);
    if (partos > 0) {
        mover(cerda, m_servicios[static_cast<size_t>(lugar) % m_servicios.size()], a.ingresoSistema);
    } else {
        mover(cerda, m_cuarentena, a.ingresoSistema);
        mover(cerda, m_servicios[static_cast<size_t>(lugar) % m_servicios.size()], servicio);
    }

    for (;;) {
        bool planificada = false;
        const int fin = vidaCerda(cerda, servicio, partos, lugar, azar, planificada);
        if (fin == 0)
            return;
        // Her replacement: a purchased gilt, brought in ahead when the cull was planned.
        const int entrada = planificada ? fin - azar.entero(30, 40) : fin + azar.entero(3, 14);
        if (!dentro(entrada))
            return;
        Animal g;
        g.nombre = QStringLiteral("C-%1").arg(++m_contador, 6, 10, QLatin1Char('0'));
        g.orejera = QStringLiteral("OC%1").arg(m_contador, 6, 10, QLatin1Char('0'));
        g.nacimiento = entrada - azar.entero(175, 200);
        g.ingresoGranja = g.ingresoSistema = entrada;
        g.raza = Composicion::cruce(Raza::Landrace, Raza::LargeWhite);
        cerda = nuevoAnimal(g);
        mover(cerda, m_granja, entrada);
        mover(cerda, m_cuarentena, entrada);
        m_h.pesajes.push_back({cerda, entrada, std::round(azar.normal(108, 7) * 10) / 10, double(entrada - g.nacimiento)});
        for (Tratamiento t : {Tratamiento::VacunaParvoErisipela, Tratamiento::VacunaMycoplasma})
            if (dentro(entrada + 7))
                m_h.preventivas.push_back({cerda, t, entrada + 7, 2});
        // Her first heat is seen and let pass; she is served on the next one.
        const int calor = entrada + azar.entero(14, 24);
        if (dentro(calor))
            m_h.servicios.push_back({cerda, calor, -1, azar.entero(1, 3)});
        servicio = calor + azar.entero(20, 22);
        partos = 0;
        if (dentro(servicio)) {
            mover(cerda, m_servicios[static_cast<size_t>(lugar) % m_servicios.size()], servicio);
            m_h.condiciones.push_back({cerda, servicio, mediaCondicion(azar, 3.0, 3.5)});
        }
    }
}

int Simulador::vidaCerda(int cerda, int servicio, int partos, int lugar, Azar& azar, bool& planificada)
{
    namespace f = figuras;
    const int pen = m_gestacion[static_cast<size_t>(lugar) % m_gestacion.size()];
    const int penServicio = m_servicios[static_cast<size_t>(lugar) % m_servicios.size()];
    const auto descarte = [&](int d) {
        planificada = false;
        salida(cerda, d, MotivoSalida::Venta, Destino::Frigorifico, Diagnostico::Ninguno,
               std::round(azar.normal(235 + 6 * partos, 18)));
        return dentro(d) ? d : 0;
    };

    int fallos = 0;
    int d = servicio;
    for (;;) {
        if (!dentro(d))
            return 0;
        const int padre = servir(cerda, d, azar);
        if (!azar.probabilidad(f::Concepcion)) {
            ++fallos;
            if (azar.probabilidad(f::RetornoDetectado)) {
                const int retorno = d + std::clamp(redondo(azar.normal(21, 1.2)), 18, 24);
                if (fallos >= f::RepeticionesAntesDeDescarte)
                    return descarte(retorno + azar.entero(1, 5));
                d = retorno;
                continue;
            }
            const int chequeo = d + azar.entero(26, 35);
            if (dentro(chequeo))
                m_h.palpaciones.push_back({cerda, chequeo, 0});
            if (fallos >= f::RepeticionesAntesDeDescarte || azar.probabilidad(f::DescarteTrasVacia))
                return descarte(chequeo + azar.entero(1, 7));
            d = chequeo + azar.entero(5, 12);
            continue;
        }

        // Pregnant: found so at the check and moved to the gestation pens.
        const int chequeo = d + azar.entero(26, 35);
        if (dentro(chequeo)) {
            m_h.palpaciones.push_back({cerda, chequeo, chequeo - d});
            mover(cerda, pen, chequeo);
        }
        if (azar.probabilidad(f::Aborto)) {
            const int aborto = d + azar.entero(40, 100);
            if (!dentro(aborto))
                return 0;
            m_h.abortos.push_back({cerda, aborto, aborto - d});
            m_h.curativas.push_back({cerda, Diagnostico::Aborto, aborto, Tratamiento::Ninguno, 0, QStringLiteral("+")});
            m_h.palpaciones.push_back({cerda, aborto, 0});
            mover(cerda, penServicio, aborto);
            ++fallos;
            if (azar.probabilidad(f::DescarteTrasAborto))
                return descarte(aborto + azar.entero(3, 10));
            d = aborto + azar.entero(7, 14);
            continue;
        }
        if (azar.probabilidad(f::MuerteEnGestacion)) {
            static const Diagnostico causas[] = {Diagnostico::TorsionGastrica, Diagnostico::Prolapso,
                                                 Diagnostico::FallaCardiaca, Diagnostico::Cojera};
            // After the check that moved her to the gestation pens.
            const int muerte = chequeo + azar.entero(1, 80);
            planificada = false;
            salida(cerda, muerte, MotivoSalida::Muerte, Destino::Ninguno, causas[azar.entero(0, 3)],
                   std::round(azar.normal(220, 20)));
            return dentro(muerte) ? muerte : 0;
        }
        if (azar.probabilidad(f::Cojera)) {
            const int cojera = d + azar.entero(35, 100);
            if (dentro(cojera))
                m_h.curativas.push_back({cerda, Diagnostico::Cojera, cojera, Tratamiento::Meloxicam, 10, QString()});
        }

        // Farrowing: into a crate five days before, vaccinated two weeks before.
        const int parto = d + azar.entero(f::GestacionMinima, f::GestacionMaxima);
        if (dentro(parto - 14))
            m_h.preventivas.push_back({cerda, Tratamiento::VacunaEColi, parto - 14, 2});
        if (dentro(parto - 5)) {
            mover(cerda, -2, parto - 5);
            m_h.condiciones.push_back({cerda, parto - 5, mediaCondicion(azar, 3.0, 4.0)});
        }
        if (!dentro(parto))
            return 0;
        ++partos;
        const int k = std::min(partos, 8);
        const int nacidos = std::clamp(redondo(azar.normal(f::NacidosTotales[k], f::DesviacionNacidos)), 4, 24);
        const int mortinatos = azar.binomial(nacidos, f::Mortinatos);
        const int momias = std::min(azar.binomial(nacidos, f::Momias), nacidos - mortinatos - 1);
        const int vivos = nacidos - mortinatos - momias;
        Parto p{};
        p.hembra = cerda;
        p.numero = partos;
        p.dia = parto;
        p.padre = padre;
        p.nacidos = nacidos;
        p.momias = momias;
        p.mortinatos = mortinatos;
        p.vivos = vivos;
        p.pesoAlNacer = std::round(std::clamp(azar.normal(1.45 - 0.02 * (vivos - 13), 0.15), 0.8, 2.2) * 100) / 100;
        p.camada = static_cast<int>(m_h.partos.size()) + 1;
        p.registrada = azar.probabilidad(f::CamadaIdentificada);
        const int lactancia = azar.entero(f::LactanciaMinima, f::LactanciaMaxima);
        p.diaDestete = parto + lactancia;
        m_h.partos.push_back(p);
        m_estanciaJaula.push_back(m_estanciaAbierta[static_cast<size_t>(cerda)]);

        if (azar.probabilidad(f::Metritis) && dentro(parto + 1))
            m_h.curativas.push_back({cerda, Diagnostico::Metritis, parto + 1, Tratamiento::Oxitetraciclina, 20, QString()});
        if (azar.probabilidad(f::Mastitis)) {
            const int mastitis = parto + azar.entero(2, 10);
            if (dentro(mastitis))
                m_h.curativas.push_back({cerda, Diagnostico::Mastitis, mastitis, Tratamiento::Amoxicilina, 15, QString()});
        }

        // Weaning: the sow's lactation ends and she goes back to the service pens.
        const int destete = parto + lactancia;
        if (!dentro(destete))
            return 0;
        m_h.secados.push_back({cerda, destete, lactancia});
        m_h.condiciones.push_back({cerda, destete, mediaCondicion(azar, 2.5, 3.5)});
        m_h.preventivas.push_back({cerda, Tratamiento::VacunaParvoErisipela, destete, 2});
        if (azar.probabilidad(0.25))
            m_h.pesajes.push_back({cerda, destete, std::round(azar.normal(185 + 10 * k, 15) * 10) / 10,
                                   double(destete - m_h.animales[static_cast<size_t>(cerda)].nacimiento)});
        mover(cerda, penServicio, destete);
        if (azar.probabilidad(f::DescartePorParto[std::min(partos, 9)])) {
            const int dia = destete + azar.entero(0, 7);
            descarte(dia);
            planificada = true;
            return dentro(dia) ? dia : 0;
        }
        fallos = 0;
        d = destete + (azar.probabilidad(f::DesteteServicioLargo) ? azar.entero(8, 20) : azar.entero(4, 6));
    }
}

} // namespace granja
