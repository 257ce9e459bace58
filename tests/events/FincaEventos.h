// A farm file for the event records: animals born on 1 January 2023 unless told otherwise, a
// gestation length of 114 days, and short ways to record their history (farrowings, services,
// heats, pregnancy checks, weanings, dry-offs) through the record classes where they exist.
#pragma once

#include "FincaPrueba.h"

#include <QDate>

class FincaEventos : public FincaPrueba {
protected:
    void SetUp() override;

    static QDate dia(int anio, int mes, int d) { return QDate(anio, mes, d); }
    static QString texto(const QDate& d) { return d.toString("yyyy-MM-dd"); }

    void parametro(const QString& nombre, const QString& valor);
    int hembra(const QString& nombre, const QDate& nacimiento = QDate(2023, 1, 1));
    int macho(const QString& nombre, const QDate& nacimiento = QDate(2023, 1, 1), bool reproductor = true);
    // A farrowing of a parity; observation 4 is an abortion (with its health record).
    void parto(int hembra, int numero, const QDate& fecha, int observacion = 0);
    void servicio(int hembra, const QDate& fecha, int toro = 0);
    void calor(int hembra, const QDate& fecha);
    void palpacion(int hembra, const QDate& fecha, int diasGestacion);
    void destete(int hembra, const QDate& fecha);
    void secado(int hembra, const QDate& fecha);
    void pesaje(int animal, const QDate& fecha, double peso, double edad = 0);

    qint64 contar(const QString& sql, const db::Parametros& valores = {});
    void ejecutar(const QString& sql, const db::Parametros& valores = {});

private:
    int animal(const QString& nombre, bool hembra, const QDate& nacimiento, bool reproductor);
    int m_siguiente = 1000;
};
