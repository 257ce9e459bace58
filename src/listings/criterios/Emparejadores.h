// The matchers of the selection criteria, registered under the names the evaluation calls them
// by, and the animal attributes that the selection and the calculated columns compute.
#pragma once

#include "listings/SeleccionCriterios.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace criterios {

// Registers every list matcher and measure of the program with the evaluation.
void registrarEmparejadores();
// The groups of matchers, each registered by its own file.
void registrarEmparejadoresLote();
void registrarEmparejadoresInstalacion();
void registrarEmparejadoresAnimal();

// Whether a female is lactating ("Lactante") or dry ("Seca") at the projection date: "&nbsp;"
// for a male, "-" without a farrowing before that date, empty without a listing period.
QString CalculaLactanteSeca(int32_t id, int tipoConexion);
// The id of the first animal that bears the name; 0 when none does.
int32_t IdentificacionAnimal(const QString& nombre);

// What the matchers share: the first id a look-up by name gives (0 when none), and a day's
// bounds as the stored date-times compare (from its midnight to the next one).
int32_t primerId(const QString& sql, const std::vector<Variant>& parametros);
QDate diaSiguiente(const QDateTime& fecha);

} // namespace criterios
