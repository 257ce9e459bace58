// The herd figures the reference farm follows, from published data on commercial breeding
// herds: about 2.3 litters per sow and year, 13 to 14 born alive per litter, 12 to 15 %
// pre-weaning mortality, about 85 % farrowing rate, 5 to 6 days from weaning to service, about
// 45 % replacement a year, 114 to 116 days of gestation and weaning at 21 to 28 days. The
// probabilities below are the per-event chances that give those figures over a whole herd.
#pragma once

namespace granja::figuras {

// Services.
constexpr double Concepcion = 0.885;           // a service that leads to a pregnancy
constexpr double RetornoDetectado = 0.65;       // a failed service seen as a return to heat
constexpr double ServicioDoble = 0.75;          // a second service the next day
constexpr double Inseminacion = 0.70;           // share of services by artificial insemination
constexpr int RepeticionesAntesDeDescarte = 3;  // failed services before the sow is culled
constexpr double DescarteTrasVacia = 0.12;      // culled after an empty pregnancy check

// Gestation.
constexpr int GestacionMinima = 114;
constexpr int GestacionMaxima = 116;
constexpr double Aborto = 0.02;
constexpr double DescarteTrasAborto = 0.35;
constexpr double MuerteEnGestacion = 0.022;

// Litters.
constexpr double NacidosTotales[] = {0, 14.1, 14.7, 15.5, 15.7, 15.6, 15.2, 14.7, 14.2};
constexpr double DesviacionNacidos = 3.0;
constexpr double Mortinatos = 0.062;
constexpr double Momias = 0.024;
constexpr int MaximoCriados = 14;   // piglets a sow raises: above it, piglets go to another sow
constexpr int MinimoCriados = 12;   // below it, a sow receives piglets
constexpr double MortalidadLactancia = 0.13;
constexpr double CamadaIdentificada = 0.08;  // litters whose piglets get records of their own

// Lactation and weaning.
constexpr int LactanciaMinima = 21;
constexpr int LactanciaMaxima = 28;
constexpr double DesteteServicioLargo = 0.08;  // sows slow to come on heat after weaning

// Culling after weaning, by parity (the last applies from there on).
constexpr double DescartePorParto[] = {0, 0.07, 0.07, 0.08, 0.11, 0.16, 0.25, 0.42, 0.65, 1.0};

// Health.
constexpr double Metritis = 0.07;
constexpr double Mastitis = 0.03;
constexpr double Cojera = 0.025;

// The herd: sows per boar, and how long a boar stays.
constexpr int CerdasPorVerraco = 150;
constexpr int DiasVerraco = 730;

} // namespace granja::figuras
