// A preventive treatment applied on a day to an animal: one row of `PreventivaAplicada`, with the
// quantity used, the supplies account charged and the supply exit that took the product out of
// the inventory. The grids write the row through their bound row set; the record checks it.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class CLoginInterno;

class CPreventivaAplicada {
public:
    int32_t IDAnimal = 0;
    int32_t IDPreventiva = 0;
    QString Fecha;
    // Stored in the column `Valor`.
    double Cantidad = 0;
    int32_t IDSalidaKardex = 0;
    int32_t IDListaCuentasKardex = 0;
    // The messages of the last check, one per line; empty when it passed.
    const QString& Error() const { return m_error; }

    // The checks of an animal's treatment, all of them, in this order: the internal login of the
    // supplies inventory, the date, the animal, the quantity, the account when supply exits are
    // recorded, and the animal born by the date. The caller keeps the login between rows.
    bool Validar(std::shared_ptr<CLoginInterno>& login);

private:
    QString m_error;
};
