// The writers of the health, growth and value listings, each called by its name by the listing
// run with the catalogue's title, after the work table `Personalizado` and its `Totales` exist.
// Each rewrites `Informe.htm`.
#pragma once

#include <QString>

namespace rebano {

// Preventive treatments applied to animals (22), applied to lots (22 on a farm by lots) and due
// to lots (21 on a farm by lots).
void PreventivaEjecutado(const QString& titulo);
void ListPreventivaEjecutadoLote(const QString& titulo);
void ListPreventivaPeriodoLote(const QString& titulo);

// Clinical cases of animals (23) and of lots (23 on a farm by lots); mastitis tests (24).
void CasosClinicos(const QString& titulo);
void ListCasosClinicosLote(const QString& titulo);
void Mastitis(const QString& titulo);

// Weight gains of animals and of lots (19), lot supplementation (27).
void GananciasPeso(const QString& titulo);
void ListGananciasPesoLote(const QString& titulo);
void ListSuplementacionLote(const QString& titulo);

// Weights adjusted to the farm's adjustment age with their relative value (36).
void ListPesosAjustados(const QString& titulo);

// Relative value of the sows with the mean margins by age (37).
void ListValorRelativoVaca(const QString& titulo);

// Labours done in the installations, as the labour filter kept them (25).
void LaboresPotreros(const QString& titulo);

} // namespace rebano
