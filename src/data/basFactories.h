// The factories that decide which class serves a role: the data-access object by connection
// type, and the lot or animal variants by the installation's farm mode. Callers never name the
// implementing classes; they ask here for the interface. The farm mode is read at each call.
// No factory traps errors: a failure reaches the caller's own trap. The variant classes are
// made by creators that their folders register at start-up (RegistroFabricas.h); a class
// whose folder did not register gives no object and raises 91.
#pragma once

#include "data/IDataBase.h"

class QWidget;
class IGrid;
class IPotreroBehaviour;
class IMenu;
class IGrupo;
class ISeleccionGenericaBhvr;

namespace basFactories {

// Connection type 0 gives the ADO implementation, any other value the DAO one. Without a
// connection the program-wide one of that side is used and handed back through `conexion`.
std::unique_ptr<IDataBase> ObtenerBaseDatos(int tipoConexion, std::shared_ptr<db::Conexion>* conexion = nullptr);

// Kind 1: the dashboard indicators switch; any other kind: the dashboard page chooser.
std::shared_ptr<ISeleccionGenericaBhvr> ObtenerSeleccionGenerica(int tipo);

// The grid controller of a grid code (6 to 17; 10 and 11 by farm mode), with its grid set to
// `grilla` and then its context set to the window on which the grid lies. Any other code gives
// no controller and raises 91 (object not set), as setting the grid of none would.
std::shared_ptr<IGrid> ObtenerGrilla(int codigo, QWidget* grilla);

// The installations-window behaviour of the farm mode, with its context set to the window.
std::shared_ptr<IPotreroBehaviour> ObtenerPotreroBehaviour(QWidget* ventana);

// The menu configuration of the farm mode.
std::shared_ptr<IMenu> ObtenerMenu();

// The group strategy of the farm mode (lots or animals).
std::shared_ptr<IGrupo> ObtenerGrupo();

} // namespace basFactories
