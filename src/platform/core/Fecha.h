// Dates of the farm file. Every date is a calendar date and time with no time zone, stored in
// one canonical text form "yyyy-MM-dd HH:mm:ss" so that comparisons, sorting and SQLite's date
// functions agree everywhere. In memory a date is a QDateTime kept in UTC spec so that no
// daylight-saving rule ever moves it.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace Fecha {

inline constexpr const char* FormatoCanonico = "yyyy-MM-dd HH:mm:ss";

// The current local date and time, as a zone-less value.
QDateTime ahora();
// Today at 00:00:00.
QDateTime hoy();
// A date (and optional time) as a zone-less value.
QDateTime crear(const QDate& fecha, const QTime& hora = QTime(0, 0));
QDateTime crear(int anio, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0);
// Any QDateTime brought to the zone-less form without changing its wall-clock reading.
QDateTime normalizar(const QDateTime& valor);

// Canonical text of a date; an invalid date gives empty text.
QString aTexto(const QDateTime& valor);
// Reads the canonical text, or a date alone ("yyyy-MM-dd"), or the ISO form with a "T".
// Returns an invalid QDateTime when the text is not a date.
QDateTime desdeTexto(const QString& texto);
QDateTime desdeTexto(QLatin1String texto);

} // namespace Fecha
