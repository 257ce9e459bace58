// A body-condition score (1 to 6, fractions allowed) given to an animal on a day: one row of
// `CondicionCorporal`, addressed by animal and day. The class answers an animal's condition at a
// date: its latest score within the current reproductive cycle.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CCondicionCorporal {
public:
    CCondicionCorporal();
    ~CCondicionCorporal();

    int32_t IDAnimal = 0;
    QString Fecha;
    double Condicion = 0;
    QString Modificado;
    QString Creado;
    QString GuidCondicionCorporal;
    // The messages of the last validation, one per line.
    QString Error;

    // Loads one score of the animal (any of its).
    void Init(int32_t idAnimal);
    // Inserts the score of the animal and day, or replaces it. Validates nothing.
    bool Guardar();
    // The animal's latest score from its last farrowing on or before the date (both days
    // included; all its scores when it never farrowed); 0 when none.
    double ObtenerCondicionCorporalPorFecha(int32_t idAnimal, const QDate& fecha);
    bool ValidarDatos();

private:
    std::unique_ptr<IDataBase> m_bd;
};
