// Copies a field of the current row into a record class's property with the one null rule of
// the program: a null number loads as -1, a null text, date or GUID as empty text, a boolean
// as it is, and a field of any other type leaves the property alone. The side (DAO or ADO)
// decides how the field's type code is read. A value the property cannot take goes to the
// central handler (a type mismatch keeps the old value without a message).
// Kept in the data layer because the record classes of this layer load their rows with it.
#pragma once

#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

class IDataBase;

namespace basFunciones {

// The value a field gives under the null rule; `cargar` is false when the field's type is
// outside the three classes and the property must be left unchanged.
Variant ValorCargable(const db::Campo& campo, db::Lado lado, bool& cargar);

void CargarPropiedad(int32_t& destino, const db::Campo& campo, db::Lado lado);
void CargarPropiedad(int64_t& destino, const db::Campo& campo, db::Lado lado);
void CargarPropiedad(double& destino, const db::Campo& campo, db::Lado lado);
void CargarPropiedad(bool& destino, const db::Campo& campo, db::Lado lado);
void CargarPropiedad(QString& destino, const db::Campo& campo, db::Lado lado);
void CargarPropiedad(QDateTime& destino, const db::Campo& campo, db::Lado lado);
void CargarPropiedad(Variant& destino, const db::Campo& campo, db::Lado lado);

// The same from a column of the data-access object's current row; its side is the object's
// connection type. A column the row does not have leaves the property unchanged.
template <typename T>
void CargarPropiedad(T& destino, IDataBase& bd, const QString& columna);

} // namespace basFunciones
