// One column of the open farm file read into a list of texts.
#pragma once

#include "platform/db/Conexion.h"

#include <QStringList>

namespace basFunciones {

// The values of column `campo` of table `tabla` in the rows that meet `condicion`, ordered by
// `orden`, as texts in that order. Without rows: one element, "". Table and column are quoted
// identifiers; condition and order are statement parts the calling code composes from its own
// names, with `?` for every value, bound from `parametros`. A null value goes to the central
// handler (on ignore its element stays "").
QStringList fnObtenerCampoTablaSeparado(const QString& tabla, const QString& campo, const QString& condicion,
                                        const QString& orden, const db::Parametros& parametros = {});

} // namespace basFunciones
