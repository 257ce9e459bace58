// A lot of animals worked as one on a fattening farm: one row of `Lote`. For now what the weighing
// and treatment records ask of a lot: its name, whether it is open on a day, the age window of its
// weight curve and its mean age at a date.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CLote {
public:
    CLote();
    ~CLote();

    // 0 the ADO side, any other value the DAO side (the default).
    void setTipoConexion(int tipo);

    int32_t IDLote = 0;
    QString Nombre;
    QString FechaInicio;
    QString FechaFin;

    // Loads the lot; with no row the object stays as it was.
    void Init(int32_t idLote);
    // True when the lot is not open on the day: it starts after it, or it ended on or before it.
    // False also for a lot that was not found.
    bool Cerrado(const QDate& fecha) const;
    // The age window of the lot's weight curve, 21 to 196 days unless the lot says otherwise: the
    // entry age of its first entry and the age of its latest weighing, each brought down to a
    // whole week, up to today or to its end when it is closed today.
    void ObtenerDesdeHastaPorPeso(int& desde, int& hasta);
    // The mean age in days of a lot's entries at the date (each entry's age plus the days since),
    // two decimals; 0 without entries or for an id of 0 or less.
    double ObtenerEdadPromedioEnFecha(int32_t idLote, const QDate& fecha);

private:
    std::unique_ptr<IDataBase> m_bd;
};
