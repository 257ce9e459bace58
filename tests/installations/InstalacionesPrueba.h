// A farm with the hierarchy of the examples: the farm El Porvenir (the main installation) with
// Galpón A, Corral 1 in it and Jaula 3 in the pen; a second farm San José with Galpón B and
// Corral 2 in that shed. Helpers add animals, lots and stays by day.
#pragma once

#include "FincaPrueba.h"

#include <QDate>

class InstalacionesPrueba : public FincaPrueba {
protected:
    void SetUp() override;

    // An installation row; parent 0 for a root, type 0 for none. Returns its id.
    int potrero(const QString& nombre, int tipo, int padre, bool activo = true, const QString& compuesto = QString());
    int animal(int id, const QString& nombre);
    int lote(const QString& nombre, const QDate& inicio, const QDate& fin = QDate());
    // A stay; an invalid exit day leaves it open.
    void estancia(int potrero, int id, const QDate& entrada, const QDate& salida = QDate());
    // The stays of an animal as "installation:entry..exit" (exit empty when open), by entry.
    QStringList estancias(int id);
    int filas(const QString& sql, const db::Parametros& p = {});
    // The texts of the message boxes shown so far.
    static QStringList mensajes();

    int porvenir = 0, galponA = 0, corral1 = 0, jaula3 = 0, sanJose = 0, galponB = 0, corral2 = 0;
};

// A day of March 2024, the month of most examples.
inline QDate marzo(int dia)
{
    return QDate(2024, 3, dia);
}

// Readable texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
