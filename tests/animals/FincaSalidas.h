// A farm file for the exits, re-entries and traceability: animals born, entered and placed in the
// main installation on the days a test gives, stays, weighings, and short ways to read the file.
#pragma once

#include "FincaPrueba.h"

#include <QDate>

class FincaSalidas : public FincaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    static QDate dia(int anio, int mes, int d) { return QDate(anio, mes, d); }
    // A day as the farm file holds it.
    static QString guardado(const QDate& d) { return d.toString("yyyy-MM-dd") + " 00:00:00"; }

    // An animal on the farm, born and entered on the days given, with an open stay in the main
    // installation from its entry; the id.
    int animal(const QString& nombre, const QDate& nacimiento = QDate(2023, 1, 1),
               const QDate& ingreso = QDate(2023, 1, 1));
    // An animal that left the farm on the day with the motive, its stay ended then.
    int animalFuera(const QString& nombre, const QDate& salida, int motivo = 1);
    void estancia(int animal, int potrero, const QDate& entrada, const QDate& salida = QDate());
    void pesaje(int animal, const QDate& fecha, double peso, double edad = 0, double condicion = 0);

    qint64 contar(const QString& sql, const db::Parametros& valores = {});
    Variant uno(const QString& sql, const db::Parametros& valores = {});
    void ejecutar(const QString& sql, const db::Parametros& valores = {});
    // A trigger that refuses every statement of a kind on a table ("INSERT", "UPDATE"), so that
    // a write late in an action fails.
    void sabotear(const QString& operacion, const QString& tabla);

    // The message boxes shown so far, their texts.
    static QStringList mensajes();

private:
    int m_siguiente = 1000;
};
