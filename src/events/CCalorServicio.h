// A heat seen in a female or a service of her: one row of `CaloresServicios`, with the sire used,
// the technician and remarks. A female and a day identify a heat or service: saving twice for
// them changes the one row. Besides its row, the class answers what the rest of the program asks
// of services: the sire of a farrowing, the last service of a female's current cycle and the days
// since her last service, and it deletes the service that a semen exit belongs to.
//
// A female's current cycle at a date begins after her latest farrowing on or before that date
// (not on its day) and ends before the date (not on it); a female who never farrowed has every
// service from 1 January 1900 in it. Heats are never a cycle's services.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CCalorServicio {
public:
    CCalorServicio();
    ~CCalorServicio();

    // The instance for the queries that need no loaded row.
    static CCalorServicio& Predeterminado();

    int32_t IDAnimal = 0;
    int32_t IDToro = 0;
    int32_t IDEmpleado = 0;
    QString Fecha;
    QString Observaciones;
    bool EsServicio = false;
    QString Modificado;
    QString Creado;
    QString GuidCalorServicio;
    // The message of the last failed deletion; empty otherwise.
    QString Error;

    // Loads one row of the female (any of hers).
    void Init(int32_t idHembra);
    // Loads the row with that GUID; an empty GUID does nothing.
    void InitByGuid(const QString& guid);
    // Inserts the row of the object's female and day, or changes every row of hers on that day
    // (sire, technician, day, remarks, kind and the change stamp). False when the farm file
    // refused a statement or the handler answered leave.
    bool Guardar();

    // The sire of a farrowing: the latest service at least the gestation length less 5 days
    // before it, not older than 560 days; a service more than 15 days away from the expected
    // day is taken only when the user accepts it. -1 when there is none or it is refused.
    int32_t BuscarPadreUltimoServicio(int32_t idHembra, const QDate& fechaParto);
    // Loads the latest service of her current cycle before the date; an empty date or no such
    // service leaves the object as it was.
    void ObtenerUltimoServicio(int32_t idHembra, const QString& fecha);
    // True when her current cycle has a service before the date.
    bool EsServida(int32_t idHembra, const QDate& fecha);
    // Days from her last service on or before the date to the date; 0 without a service or when
    // she farrowed since, -1 when the animal is not a female.
    int32_t DiasUltimoServicio(int32_t idAnimal, const QDate& fecha);

    // Deletes the row with that GUID after writing its deletion record; true also when no row
    // has it. On failure `Error` says so.
    bool EliminarDesdeGuid(const QString& guid);
    // Deletes the service that a semen exit was used for; true when the exit names none.
    bool EliminarDesdeIDSalidaSemen(int32_t idSalidaSemen);

private:
    void CargarPropiedades();
    // Opens the female's services of her current cycle before the date, latest first.
    void abrirServiciosDelCiclo(int32_t idHembra, const QDate& fecha);

    std::unique_ptr<IDataBase> m_bd;
};
