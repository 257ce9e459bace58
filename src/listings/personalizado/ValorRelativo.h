// The relative value of a sow as a function of the work table's statements:
// `valor_relativo_vaca(edad, margen)` gives her sow margin times 100 over the mean margin of her
// age class, in the pattern "0.0", from the margins by age class kept for the listing; "-" when
// the class has no margin, its mean is below 1 or the margin is no number.
#pragma once

#include <QStringList>
#include <optional>

namespace db {
class Conexion;
}

namespace ValorRelativo {

// The text of one sow's relative value; none when her age has no class (above 25 years).
std::optional<QString> valor(const QString& edad, const QString& margen);
// Makes the function known to the connection; the ages without a class that it meets are
// added to `sinClase` (their cells get "-").
void registrar(db::Conexion& conexion, QStringList* sinClase);

} // namespace ValorRelativo
