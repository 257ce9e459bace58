// A farrowing of a female: one row of `Partos`, keyed by the female and the parity number.
// Every female carries a parity-0 placeholder row with no date, created with her. Besides the
// placeholder, the class answers what the other event records ask of a female's farrowings: the
// latest one at a date (where her current cycle starts) and the farrowing expected from her
// latest positive pregnancy check.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

class CParto {
public:
    int32_t IDAnimal = 0;
    int32_t idParto = 0;
    // The farrowing date as text; empty when nothing was loaded.
    QString Fecha;

    // Inserts the female's parity-0 row when she has none; calling it again changes nothing.
    // True when she has it afterwards; a refused insert goes to the handler and answers false.
    bool CrearPartoCero();

    // Loads her row with the highest parity number among those dated on or before the day; with
    // none the object keeps its values.
    void BuscarUltimoParto(int32_t idHembra, const QDate& fecha);
    // The date of her latest farrowing on or before the day; invalid (the zero date) when none.
    static QDate ObtenerFechaUltimoParto(int32_t idAnimal, const QDate& fecha);
    // The expected farrowing of her newest pregnancy check since her last service before the
    // date, when that check found her pregnant; invalid otherwise.
    static QDate ObtenerFechaPartoProyectado(int32_t idAnimal, const QDate& fecha);
    // The expected farrowing of a check on a day that found so many gestation days: the day less
    // those days plus the farm's gestation length.
    static QDate CalculaFechaParto(const QDate& fecha, int32_t diasGestacion);
};
