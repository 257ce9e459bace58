// A female's reproductive status at a date as the short words of the listings: the stage of any
// female in her current cycle, the status of a gilt and the status of a sow. Each later finding
// of the history replaces the word of an earlier one. Nothing is written.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

class CAnimal;

class CReproduccion {
public:
    // "Apta", "Servida", "Servida preñada", "Servida vacía"; empty when not a gilt at the date.
    QString ObtenerEstatusNulipara(int32_t idAnimal, const QDate& fecha);
    // "Lactante", "Desteta", "Desteta servida", "Servida preñada", "Servida vacía"; empty when not
    // a sow at the date.
    QString ObtenerEstatusCerda(int32_t idAnimal, const QDate& fecha);

    bool EsNulipara(const CAnimal& animal, const QDate& fecha);
    bool EsCerda(const CAnimal& animal, const QDate& fecha);
    bool EsServida(const CAnimal& animal, const QDate& fecha);
    // 1 found pregnant, 0 found empty, 2 no pregnancy check since her last farrowing.
    int32_t EstatusPalpacion(const CAnimal& animal, const QDate& fecha);
    bool TieneCamada(const CAnimal& animal, const QDate& fecha);
    bool EsDesteta(const CAnimal& animal, const QDate& fecha);

private:
    bool esCategoria(const char* procedimiento, const CAnimal& animal, const QDate& fecha, int categoria);
};

namespace basReproduccion {

// The stage of a female at the projection date of the listing period: "Parida", "Seca" or
// "Servida", with " preñada" or " vacía" after a pregnancy check ("Palpada" when the check is all
// there is), "Vacía" with no event; empty for a male.
QString ObtenerEstadoReproductivoHembra(int32_t idAnimal);

} // namespace basReproduccion
