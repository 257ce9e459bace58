// The "dd/MM/yyyy" text in which the animal record holds its dates, written and read without
// the general date parser: every animal loaded or saved goes through it.
#pragma once

#include <QDate>
#include <QString>

namespace FechaTexto {

// Empty text for an invalid date.
QString aTexto(const QDate& fecha);
// The date of a "dd/MM/yyyy" text (outer blanks ignored); invalid when it is not one.
QDate desdeTexto(const QString& texto);

} // namespace FechaTexto
