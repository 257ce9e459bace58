// One row of the valuation price table (`ParamValor`): for a date from which the prices apply,
// the price of a sex and age band, per head or per kilogram. Loads a row by its key and stores
// the record; the price loaders and the herd-valuation readers keep rows as these objects.
#pragma once

#include <QString>
#include <memory>

class IDataBase;

class cValor {
public:
    // Takes a DAO data-access object over the open farm file.
    cValor();
    ~cValor();
    cValor(const cValor&) = delete;
    cValor& operator=(const cValor&) = delete;

    // Sets the four key values and loads the row of that key when there is one; with none the
    // other properties keep their values. The date text is compared as a date.
    void Init(const QString& fecha, int edad, bool porKilo, bool sexo);
    // Stores the record: inserts its key when no row has these five values, then writes the
    // price and the change stamp to the row of the record's GUID. False when a statement was
    // refused, a writing step failed (even when the failure was passed over) or the handler
    // answered leave.
    bool Guardar();

    // The date as text ("yyyy-MM-dd" or the date column's text of a price file).
    const QString& Fecha() const { return m_fecha; }
    void setFecha(const QString& v) { m_fecha = v; }
    // Upper limit of the age band, in months.
    int Edad() const { return m_edad; }
    void setEdad(int v) { m_edad = v; }
    // The price: per head, or per kilogram when `PorKilo`.
    double Valor() const { return m_valor; }
    void setValor(double v) { m_valor = v; }
    bool PorKilo() const { return m_porKilo; }
    void setPorKilo(bool v) { m_porKilo = v; }
    // True for females.
    bool Sexo() const { return m_sexo; }
    void setSexo(bool v) { m_sexo = v; }
    const QString& Modificado() const { return m_modificado; }
    void setModificado(const QString& v) { m_modificado = v; }
    const QString& Creado() const { return m_creado; }
    void setCreado(const QString& v) { m_creado = v; }
    // The row's GUID in its braced form.
    const QString& GuidValorizacionParametro() const { return m_guid; }
    void setGuidValorizacionParametro(const QString& v) { m_guid = v; }

private:
    std::unique_ptr<IDataBase> m_bd;
    QString m_sql;
    QString m_fecha;
    int m_edad = 0;
    double m_valor = 0;
    bool m_porKilo = false;
    bool m_sexo = false;
    QString m_modificado;
    QString m_creado;
    QString m_guid;
};
