// The weaning of a litter. For now only what a female's reproductive status asks (whether she
// weaned a litter after her latest farrowing before a date) and the weaning of a dam's open
// litter when one of its piglets is weaned on its own.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

class CDesteteCamada {
public:
    // True when she has a litter weaning before the date and after the day of her latest
    // farrowing before the date.
    static bool EsDesteta(int32_t idHembra, const QDate& fecha);

    // The shared instance of the operations that need no loaded row.
    static CDesteteCamada& Predeterminado();
    // After a piglet's individual weaning: its dam's open litter at the date is recorded as
    // weaned with its piglets still being raised and the weight given. Nothing while the piglet
    // itself is still an unweaned present piglet of a litter, nor without a dam or open litter.
    void DestetarCamada(int32_t idCria, const QString& fecha, const QString& peso);
};
