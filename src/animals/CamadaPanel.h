// The litter frame of the parity panel, read without a window: the litter of a parity (the
// newest one, or the one of a chosen date) with its counts and birth weight, its breed
// composition as text, the piglets fostered in and out, the deaths, the weaning and the litter
// weight adjusted to 21 days. Only reads.
#pragma once

#include "animals/PanelParto.h"

#include <QDate>
#include <QString>

class Trampa;

namespace CamadaPanel {

struct Datos {
    // Read without a chosen date: the dates of every litter of the parity, newest first; the
    // selector replaces the date box when there are two or more.
    bool conLista = false;
    PanelParto::Lista fechas;
    bool variasCamadas = false;
    // A litter was found.
    bool conCamada = false;
    QString fecha;
    QString idCamada;
    QString idParto;
    QString nacidos;
    QString momias;
    QString mortinatos;
    QString nacidosVivos;
    QString pesoAlNacer;
    QString raza;
    QString atetesMas;
    QString atetesMenos;
    QString muertos;
    QString destetos;
    QString pesoDestete;
    QString fechaDestete;
    QString edadDestete;
    QString pesoAjustado;
};

// The litter of the female's parity; an invalid date means the newest one.
Datos Cargar(Trampa& t, int32_t idAnimal, int parto, const QDate& fecha);
// The breed composition of a litter as text; empty when it has none.
QString TextoRaza(int32_t idCamada);
// The litter's weight at 21 days: the mean piglet gain to weaning projected to 21 days, times
// the piglets weaned. Raises 11 for a weaning at 0 days and 13 when a number is missing.
QString PesoAjustado21(const QString& pesoDestete, const QString& pesoAlNacer, const QString& edad, const QString& destetos);

} // namespace CamadaPanel
