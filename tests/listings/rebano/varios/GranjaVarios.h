// A small farm for the member, EPD, milk market, abortion and weaning listings: six animals
// (two sows, a boar, a gilt and the sows' parents, who have left), their services, litters,
// weanings, fosterings, deaths, body conditions, weighings, abortions and EPD values, three
// members and a technician, and five milk sales of three buyers (one buyer has no record).
// The expected values of each listing are worked out in the reference files of `datos`.
#pragma once

namespace db {
class Conexion;
}

namespace granjaVarios {

void cargar(db::Conexion& c);

} // namespace granjaVarios
