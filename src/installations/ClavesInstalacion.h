// The text keys that tie the items of the installations window to their rows: an installation
// is "k" and its id with at least three digits (7 gives k007, 1234 gives k1234); an animal or lot
// in the list of what stays in an installation is "k", its id as ten digits and the entry day
// of the stay shown as yyyy-MM-dd (21 characters).
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

namespace ClavesInstalacion {

QString ClavePotrero(int32_t idPotrero);
// The whole run of digits after the "k" (leading zeros drop); 0 when the key holds none.
int32_t IdDePotrero(const QString& clave);

QString ClaveOcupante(int32_t id, const QDate& entrada);
// Characters 2 to 11 of the key as a number; 0 when they are not one.
int32_t IdDeOcupante(const QString& clave);
// Characters 12 to 21 as a day; invalid when they are not one.
QDate EntradaDeOcupante(const QString& clave);

} // namespace ClavesInstalacion
