// The listing period: the one row of `FechasListados` (projection, initial and final dates)
// that the listings and reports read in their statements. One shared holder, alive until the
// program ends; its dates are always those of the row of the open farm file.
#pragma once

#include <QDateTime>
#include <memory>

class IDataBase;

class CFechasListados {
public:
    static CFechasListados& Instancia();

    // Stores the three dates (as calendar dates, no time of day) in the one row at once.
    // A failing write reaches the caller.
    void Init(const QDateTime& inicial, const QDateTime& final, const QDateTime& proyeccion);

    // The dates as the row holds them now; invalid when the row or the date is missing.
    QDateTime Inicial();
    QDateTime Final();
    QDateTime Proyeccion();

private:
    CFechasListados();
    QDateTime leer(const char* columna);

    std::unique_ptr<IDataBase> m_bd;
};
