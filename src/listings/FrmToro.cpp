#include "listings/FrmToro.h"

FrmToro::FrmToro(QWidget* parent)
    : frmGenetica({QStringLiteral("FrmToro"), QStringLiteral("Datos Toro a Evaluar"), QStringLiteral("4"), false, true},
                  parent)
{
}
