// Where the listing writers of every listing folder make themselves known to the listing run
// (`EscritoresListado`), so that the listing run calls them by name and the ribbon enables
// their commands. The program calls `registrarEscritores` once at start-up; a test may call it
// too, or only the part of one folder.
#pragma once

namespace listados {

void registrarEscritores();

} // namespace listados

namespace rebano {
// Inventories, entries and exits, transfers, lot groups and weighings, present and not present.
void registrarMovimientos();
// Preventive and clinical health, mastitis, weight gains, supplementation, adjusted weights,
// relative sow value, installation work.
void registrarSaludCrecimiento();
// Members and visits, EPD, milk market, abortions, weanings of a period.
void registrarVarios();
} // namespace rebano

namespace reproduccion {
// Adult sows, gilts, boars, services, open and pregnant females, lactating sows, cross-fostering.
void registrarCerdas();
// Pregnancy checks, farrowings, lactations, sows to dry, weaning programme.
void registrarGestacionLactancia();
} // namespace reproduccion

namespace historia {
// The animal and lot history pages, their picker, traceability and the offspring inventory.
void registrarEscritores();
} // namespace historia
