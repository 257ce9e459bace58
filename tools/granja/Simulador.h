// The parts of the herd model, shared by the files that build the history: the sows' cycles
// (each sow place on its own stream of chance), then the litters of each farrowing day put
// together (cross-fostering, deaths, weaning), then the installations they occupied.
#pragma once

#include "Azar.h"
#include "Simulacion.h"

#include <vector>

namespace granja {

class Simulador {
public:
    explicit Simulador(const OpcionesGranja& opciones);
    Historia construir();

private:
    // Installations (SimulacionInstalaciones.cpp).
    void levantarInstalaciones();
    // The stays of an animal: a move closes its open stay and opens one in the installation.
    void mover(int animal, int instalacion, int dia);
    void cerrarEstancia(int animal, int dia);
    // The farrowing crates, given in order of entry to whichever crate is free.
    void asignarJaulas();

    // Animals and the sows' lives (SimulacionCerdas.cpp).
    int nuevoAnimal(Animal a);
    void salida(int animal, int dia, MotivoSalida motivo, Destino destino, Diagnostico causa, double peso);
    void verracos();
    void lugarDeCerda(int lugar);
    // A sow's cycles from her service of that day; her exit day, or 0 when she is still there at
    // the end. `planificada` tells whether the exit was decided ahead (at a weaning).
    int vidaCerda(int cerda, int servicio, int partos, int lugar, Azar& azar, bool& planificada);
    int elegirPadre(int dia, Azar& azar);
    // Serves her that day (and the next, when served twice); the sire.
    int servir(int cerda, int dia, Azar& azar);

    // Litters (SimulacionCamadas.cpp).
    void camadas();
    void atetes();
    void lactancia(Parto& parto, Azar& azar);
    void criasIdentificadas(Parto& parto, Azar& azar, const std::vector<std::pair<int, Diagnostico>>& muertes);

    bool dentro(int dia) const { return dia <= m_h.fin; }

    OpcionesGranja m_opciones;
    Historia m_h;
    Azar m_azar;
    std::vector<int> m_estanciaAbierta;  // by animal: its open stay, -1 none
    // Installations by use.
    int m_granja = 0, m_cuarentena = -1, m_verracos = -1;
    std::vector<int> m_servicios, m_gestacion, m_salas;
    std::vector<int> m_jaulas;
    // Boars by place: who stands there from which day.
    struct TurnoVerraco {
        int animal, desde, hasta;
    };
    std::vector<std::vector<TurnoVerraco>> m_turnosVerraco;
    std::vector<int> m_pajillas;
    // For each farrowing: its crate stay (filled when the sow moves in), -1 none.
    std::vector<int> m_estanciaJaula;
    int m_contador = 0;
};

// Julian day numbers.
inline int dia(const QDate& d)
{
    return static_cast<int>(d.toJulianDay());
}

} // namespace granja
