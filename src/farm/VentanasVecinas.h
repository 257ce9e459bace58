// The windows and services of other parts of the program that the context menus and the
// parameters window start: each part registers an opener under the window's (or service's)
// name at start-up, and the menus open it by name with named arguments. A name that no part
// registered opens nothing (the command answers false), so a menu item whose window is not in
// the program yet does nothing.
//
// Names and arguments:
//   frmDetallePotrero  modal; IDPotreroActual (int, 0 for a new installation), txtPotrero (text)
//   frmAnimal          not modal; nuevo (bool: a new animal, with its parity box unlocked and
//                      its farrowing date enabled; a loaded window is only activated) or
//                      descargar (bool: unload a loaded window first, then show it on
//                      gIDAnimalActual)
//   frmSalida          not modal; iTipoSalida (int)
//   frmSalud, frmServicios, frmPropListados, frmBuscarAnimal   modal
//   frmLote            not modal; IDLote (int, 0 for none)
//   frmReportes        modal; m_TipoConexionActual (int); filters while gFiltroInforme is set
//   frmCargaValorizacion  modal; bExcel (bool), strFileName, strHeaders (text), iHeaderRow (int)
//   GeneraTabla        vista (text): rebuilds the listing work table from the stored view
//   PasosListados      numero (int): runs a listing of the catalogue
//   AlistarDashBoard, cboIndicador_Change, GuardarDashboard, grdRangos_BeforeColEdit
//                      ventana (the parameters window; col, tecla for the last): the gauge
//                      operations of the multi-farm dashboard on the window's controls
//   frmSeleccionGenerica  tipo (int): the generic selection window with its behaviour
//   frmDatos           not modal; clave, titulo, ayuda (text): the data-entry grid window with
//                      that one tab (its tooltip `ayuda`), brought to the front
//   DimensionarFrmDatos  Top, Left, Width, Height (int, twips): places the data-entry grid window
//   frmGridGrupos      not modal; animal (text): the groups window on the animal of that name
//   GenerarPaginaFoto  nombre (text): the photo page of the animal of that name
//   frmTecnico         modal; grilla (QObject*, the data-entry grid): a technician added there
//                      writes its id into column 0 of the grid's current row
//   frmMercadoLeche    not modal; IDMercado (int, absent for a new invoice): the milk-sale
//                      invoice window
#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

namespace VentanasVecinas {

using Abridor = std::function<void(const QVariantMap& argumentos)>;

// A later registration under the same name replaces the earlier one; an empty opener removes it.
void registrar(const QString& nombre, Abridor abridor);
bool registrada(const QString& nombre);
// Runs the opener; false when none is registered.
bool abrir(const QString& nombre, const QVariantMap& argumentos = {});

} // namespace VentanasVecinas
