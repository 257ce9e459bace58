// The records that a grid row or a pick implies besides the row itself: a new litter, an
// embryonic reabsorption, an abortion mark or record, curative records by farrowing type, the
// first milk record of a lactation, dry-offs, milk records and body conditions of a day, the
// service of an embryo transfer, and rows typed into the grid's own lists. Each is written at
// once through the farm file, with only the columns its rule names (the table defaults fill
// the rest). Failures reach the caller, whose step trap reports them, except where an
// operation traps its own.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

namespace RegistrosDerivados {

// The id the next litter takes: the largest one plus 1, 1 for the first.
int32_t BuscarIDCamada();
// A litter of the female at the date with that many piglets born alive, attached to her latest
// parity farrowed before the date, at the farm's birth weight. Its id; 0 when the handler was
// answered leave.
int32_t CrearNuevaCamada(int32_t idHembra, int lechones, const QDate& fecha);
// An embryonic reabsorption: a curative record of diagnosis 23 and a pregnancy check that finds
// her empty (uterus finding 44), both dated the day. The days of gestation are not used.
void CreaReabsorcionEmbrionaria(int32_t idHembra, int diasGestacion, const QDate& fecha);
// The abortion mark of a pick: a pregnancy check of 0 days, estimated from the service, with
// the uterus finding 44.
void MarcarAborto(int32_t idHembra, const QDate& fecha);
// An abortion of the female numbered after her latest one by date.
void RegistrarAborto(int32_t idHembra, const QDate& fecha, int edadFeto, int sexo, const QString& observaciones);
// A curative record of a diagnosis that a reproductive event implies ("+" as treatment).
void RegistrarCurativa(int32_t idAnimal, int diagnostico, const QDate& fecha);
// The first milk record of a lactation: 1 litre, marked first.
void PrimerControlLechero(int32_t idHembra, const QDate& fecha);
// The first control date on every parity above 0 of the female that has none.
void FechaPrimerControl(int32_t idHembra, const QDate& fecha);
// A milk record of the day (days in milk empty when not given).
void ControlLechero(int32_t idHembra, const QDate& fecha, double litros, const QString& diasLactancia = QString());
bool tieneControlLechero(int32_t idHembra, const QDate& fecha);
// The body condition of the day: inserted, or (with `reemplazar`) the day's one changed.
void CondicionCorporal(int32_t idAnimal, const QDate& fecha, double condicion, bool reemplazar);
bool tieneCondicion(int32_t idAnimal, const QDate& fecha);
// A dry-off of the day.
void Secado(int32_t idHembra, const QDate& fecha, int diasLactancia);
// The service an embryo transfer stands for (employee 0, remark "Transferencia").
void ServicioTransferencia(int32_t idReceptora, int32_t idPadre, const QDate& fecha);
// A row of a list table for a text typed into the grid; the statement is the caller's fixed text.
void AgregarALista(const QString& sql, const QString& texto, int parte = -1);
// Deletes the semen exit of a straw on a day (the first one found), with its deletion record.
void EliminarSalidaSemen(int32_t idElemento, const QDate& fecha);

} // namespace RegistrosDerivados
