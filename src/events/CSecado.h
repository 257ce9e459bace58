// A dry-off of a female: one row of `Secado`, the day her lactation ended with the lactation days
// from her last farrowing to it, addressed by female and day. Besides its row the class answers
// the dry-off of a female's current lactation and her projected dry-off, 60 days before her
// expected farrowing.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CSecado {
public:
    CSecado();
    ~CSecado();

    // The instance for the two date queries.
    static CSecado& Predeterminado();

    int32_t IDAnimal = 0;
    QString Fecha;
    int32_t DiasLactancia = 0;
    QString Modificado;
    QString Creado;
    QString GuidSecado;
    // The validation messages of the last `Guardar`; empty when it passed.
    QString Error;

    // Loads her dry-off of that day; with none the object keeps its values.
    void Init(int32_t idHembra, const QString& fecha);
    // The field checks; then the history checks, which set `DiasLactancia` when all pass.
    QString ValidarDatos();
    QString ValidarSecado(bool omitirExistente);
    // Whole days from her last farrowing on or before the day to the day; 0 without one.
    int32_t ObtenerDiasLactancia(int32_t idHembra, const QString& fecha);
    // Validates, then inserts the dry-off or renews the stored one's lactation days.
    bool Guardar(bool omitirExistente);
    // The day of her dry-off between her last farrowing and the date (both included); invalid
    // when none.
    QDate ObtenerFechaSecadoPorFecha(int32_t idHembra, const QDate& fecha);
    // 60 days before her projected farrowing; invalid when she has none.
    QDate ObtenerFechaProyectadaSecado(int32_t idHembra, const QDate& fecha);

private:
    void CargarPropiedades();
    std::unique_ptr<IDataBase> m_bd;
};
