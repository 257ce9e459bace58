// A supply exit: one movement out of the supplies inventory, one row of `SalidasKardex`, valued at
// the element's weighted unit value of its day and refused when the stock of that day is short or
// its month is closed. For now the exits that treatments make, and what they need: the stock and
// the weighted value of an element at a date (counted from its latest physical inventory), the
// closed-month rule and the storing of the row. The minimum-stock alert that follows a stored
// exit is not part of it yet.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CKardexSalida {
public:
    CKardexSalida();
    ~CKardexSalida();

    int32_t IDSalidaKardex = 0;
    int32_t IDElemento = 0;
    int32_t IDMotivoSalidaKardex = 0;
    int32_t IDListaCuentasKardex = 0;
    int32_t IDAnimal = 0;
    int32_t IDSalidaSemen = 0;
    QString Fecha;
    QString Motivo;
    QString Usuario;
    double Cantidad = 0;
    // Currency: four decimals.
    double Valor = 0;

    const QString& Error() const { return m_error; }
    double Disponible() const { return m_disponible; }
    const QString& DescripcionElemento() const { return m_descripcion; }

    // Sets the element from a treatment: the supply whose description, trimmed and in upper case,
    // is the treatment's (0 when none); the description becomes the treatment's.
    void setIDElementoPreventiva(int32_t idPreventiva);

    // What one unit of the element is worth at the date: the value over the quantity of its base
    // inventory and the entries since, two decimals; 0 without quantity.
    double ObtenerValorPonderadoEnFecha(int32_t idElemento, const QString& fecha);
    // The quantity on hand at the date: base inventory plus entries less exits since, two decimals.
    double ObtenerDisponibleEnFecha(int32_t idElemento, const QString& fecha);
    // True when the quantity can be taken out at the date (always when supply exits are not
    // recorded or the element is 0); otherwise `Error` says what is available.
    bool ValidarSalidaEnFecha(double cantidad, int32_t idElemento, const QString& fecha);

    // The first day of the latest month holding a physical inventory; invalid when none, so that
    // nothing is closed.
    QDate ObtenerFechaCierre();
    // True when `Fecha` is empty or not before the closing date.
    bool EsModificable();

    // Inserts the exit when its id is not stored yet (the new id is read back), then writes
    // every column. False when the farm file refused a statement or the handler answered leave.
    bool Guardar();

    // The exit of a treatment (motive 2 curative, 3 preventive): nothing when supply exits are
    // not recorded; refused with `Error` when the stock is short or the month closed; otherwise
    // priced and stored.
    bool CrearSalidaKardexDesdePreventiva(int32_t idTratamiento, const QString& fecha, int32_t motivo, double cantidad,
                                          int32_t cuenta, int32_t idAnimal, const QString& usuario);
    // Takes back the exit that a treatment made: the newest exit of the treatment's supply on its
    // day with that motive, that account (or none) and that quantity, after its deletion record.
    // Nothing changes when there is none. False after a failure (reported to the handler).
    bool EliminarSalidaKardexDesdePreventiva(int32_t idTratamiento, const QString& fecha, int32_t motivo, double cantidad,
                                             int32_t cuenta);

private:
    struct Cifras {
        double valor = 0;
        double cantidad = 0;
    };
    // Inventory, entries and exits of an element over the window that starts at its base
    // inventory on or before the date.
    void cifras(int32_t idElemento, const QDate& fecha, Cifras& inventario, Cifras& entradas, Cifras& salidas);
    // The weighted unit value (`valor`) or the quantity on hand of an element at a date.
    double figura(const char* procedimiento, int32_t idElemento, const QString& fecha, bool valor);
    void setElemento(int32_t idElemento);

    std::unique_ptr<IDataBase> m_bd;
    QString m_error;
    QString m_descripcion;
    double m_disponible = 0;
};

namespace basKardexSemen {
// True when the farm records supply exits for health, feeding and semen events (the parameter
// `GrabarMovimientosKardex` is exactly "SI").
bool SeGrabanMovimientosKardex();
} // namespace basKardexSemen
