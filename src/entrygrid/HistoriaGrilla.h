// What the data-entry grid reads of an animal's history, without a window: expected farrowing,
// category at a date, the latest service, farrowing, milk record and litter of a female, the
// piglets of a litter still to wean. Every lookup is a parameterised read-only query of the open
// farm file; days compare as whole days. An invalid QDate stands for "no date" (the program's
// zero date).
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace HistoriaGrilla {

// Expected farrowing: the day less the gestation days found, plus the farm's gestation length
// (parameter "DiasGestacion"); invalid when the parameter is missing or not a number.
QDate CalculaFechaParto(const QDate& fecha, int dias);
// The farm's gestation length; nothing when the parameter row is missing or not a number.
std::optional<int> diasGestacionFinca();

// Category of an animal at its exit date (today while present): the age category of its sex
// whose upper age in months is above its age, or 7/9 (female without/with a farrowing) or 8
// (male) past every age category; a suckling animal with a weaning date is a growing one. 0 for
// an animal not stored that is older than every category.
int CalculaCategoria(const QDate& nacimiento, int sexo, int32_t idAnimal);

// Latest heat or service of a female (served or not); invalid when none.
QDate FechaUltimoServicio(int32_t idHembra);

// Her latest farrowing dated on or before the day; invalid when none (the undated parity-0 row
// never counts). `idParto` receives its parity number (0 when none).
QDate FechaUltimoParto(int32_t idHembra, const QDate& fecha, int* idParto = nullptr);

// Milk records of the lactation opened at `fechaParto` (invalid: from the first record):
// order 1 the first milking; otherwise the latest record, the latest before `limite`, or the
// record of `dia`. The date found (invalid when none) and its litres (0 when none).
struct ControlHallado {
    QDate fecha;
    double litros = 0;
};
ControlHallado FechaControlLechero(int32_t idHembra, const QDate& fechaParto, int orden);
ControlHallado FechaControlLechero2(int32_t idHembra, const QDate& fechaParto, const QDate& limite, int orden);
ControlHallado FechaControlLechero3(int32_t idHembra, const QDate& fechaParto, const QDate& dia, int orden);

// Her open litter at a date: farrowed before the day, without a litter weaning; the highest
// litter id among several. 0 when none.
int32_t CamadaVigente(int32_t idHembra, const QDate& fecha);
// Her litter with the latest litter date before the day (weaned or not); 0 when none.
int32_t CamadaMasReciente(int32_t idHembra, const QDate& fecha);
// Piglets of a litter still being raised, as the template's stored query counts them.
int ValidarLechonesDestetos(int32_t idHembra, int32_t idCamada);
// The sows (category 9, with a farrowing) without a milk record on the day, as the message
// lists them ("name, " or "id, " each, by the identification setting); empty when none.
QString SinControlLechero(const QDate& dia);

} // namespace HistoriaGrilla
