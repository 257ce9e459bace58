// The piglets of a litter turned into records: the piglets of a farrowing created as animals of
// the farm, each linked to its litter, and the weaning, death or cross-fostering of the piglets
// ticked in the litter piglet picker. The caller writes the event's own row; these write what
// concerns each piglet. Each call is one user action: every piglet is written whole, and a
// piglet that cannot be written undoes the whole call, which then answers false.
#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace grid {
class XArrayDB;
}

namespace basCamada {

// The piglets of one farrowing of the import, in their order ("Cria1", "Cria2", ...): name, sex
// text ("M" or "MACHO" for a male, anything else a female) and birth weight as text.
using DiccionarioCrias = std::vector<std::pair<QString, std::array<QString, 3>>>;

// Columns of the array of the farrowing detail: name, sex code, birth weight.
namespace DetalleParto {
constexpr int Nombre = 0, Sexo = 1, Peso = 2;
// Sex codes: only a male and a female become animals; the others stay counts of the litter.
constexpr int Macho = 0, Hembra = -1, Momia = 3, Mortinato = 4, NoPresente = 5;
} // namespace DetalleParto

// Columns of the arrays of the litter piglet picker: fostering and weaning (kinds 0 and 2) and
// deaths (kind 1). A row is taken when it has a name and its tick is set.
namespace CriasMarcadas {
constexpr int Nombre = 0, Sexo = 1, Peso = 2, Seleccionar = 3, IDAnimal = 4;
}
namespace CriasMuertas {
constexpr int Nombre = 0, Sexo = 1, ActaDefuncion = 2, Observaciones = 3, Seleccionar = 4, IDAnimal = 5;
}

// Creates (or, for a name an animal already has, updates) each named piglet of the import: its
// sire is the dam's last service's, asked once; a weight above 0 gives its birth weighing.
bool CrearCriasCamada(int32_t idMadre, const QDate& nacimiento, const DiccionarioCrias& crias, int32_t idCamada,
                      int32_t idParto);
// The same from the farrowing detail's array, with the sire given; the farm-entry date is the
// birth date.
bool CrearCriasCamadaArray(int32_t idMadre, int32_t idPadre, const QDate& nacimiento, int32_t idCamada, int32_t idParto,
                           const grid::XArrayDB* crias);
// Each ticked piglet weaned on the date, with a weighing that day when a weight above 0 was typed.
bool CrearDesteteCamadaArray(const QString& fecha, int32_t idCamada, const grid::XArrayDB* crias);
// Each ticked piglet leaves the farm dead on the date, with the diagnosis and its certificate and
// remarks.
bool CrearMuerteCamadaArray(const QString& fecha, int32_t idDiagnostico, const grid::XArrayDB* crias);
// Each ticked piglet recorded as moved by the cross-fostering, with a weighing on its date when a
// weight above 0 was typed.
bool CrearCriasAtetarArray(int32_t idAtete, const QString& fecha, const grid::XArrayDB* crias);

} // namespace basCamada
