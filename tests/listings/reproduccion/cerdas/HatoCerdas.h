// A small breeding herd with a female in every reproductive state on 30 June 2026 (the listing
// period 1 April to 30 June 2026), boars, a culled sow, gilt and boar, and a young male who is
// not a boar. The figures that the listings show of each animal are worked out by hand in the
// builder's comments.
#pragma once

#include "platform/db/Conexion.h"

#include <QDate>

namespace hato {

// Farm parameters: 114 days of gestation, gilts fit for service at 7 months.
void crear(db::Conexion& c);

// The listing period that the listing run would store.
void periodo(db::Conexion& c, const QDate& inicial, const QDate& final);

// The ids of the herd.
enum : int {
    VacaVacia = 101,      // open after a failed service
    VacaServida = 102,    // served twice, awaiting a check
    VacaPreniada = 103,   // pregnant after a positive check
    VacaLactante = 104,   // in milk, fostered two piglets out
    VacaLactante2 = 105,  // in milk, fostered two piglets in
    VacaDestetada = 106,  // just weaned
    VacaSeca = 107,       // dried off without a weaning
    VacaDescarte = 108,   // culled on 15 May 2026
    NulVacia = 201,       // open gilt, fit since 1 April
    NulServida = 202,     // served gilt
    NulPreniada = 203,    // pregnant gilt
    NulFallida = 204,     // open after a failed service
    NulJoven = 205,       // too young to be served
    NulDescarte = 206,    // left on 30 June 2026
    Verraco1 = 501,
    Verraco2 = 502,
    VerracoDescarte = 503,  // culled on 1 March 2026
    MachoJoven = 504,       // a young male not kept for breeding
};

} // namespace hato
