// Where the folders that own the variant classes (installations, lots, groups, menus, selection
// behaviours) make them known to the factories. The data layer sits below those folders and
// cannot name their classes, so each owner registers a creator under its class name once at
// start-up; the factories keep the choice of class (by code, kind and farm mode) and call the
// creator of the chosen name.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;
class IGrid;
class IPotreroBehaviour;
class IMenu;
class IGrupo;
class ISeleccionGenericaBhvr;

namespace basFactories {

// Creates a grid controller, sets its grid to `grilla` and then its context to `ventana`, in
// this order: most controllers lay out and fill their grid when they receive the context.
using CreadorGrilla = std::function<std::shared_ptr<IGrid>(QWidget* grilla, QWidget* ventana)>;
// Creates an installations-window behaviour with its context set to the window.
using CreadorPotrero = std::function<std::shared_ptr<IPotreroBehaviour>(QWidget* ventana)>;
using CreadorMenu = std::function<std::shared_ptr<IMenu>()>;
using CreadorGrupo = std::function<std::shared_ptr<IGrupo>()>;
using CreadorSeleccion = std::function<std::shared_ptr<ISeleccionGenericaBhvr>()>;

// A later registration under the same class name replaces the earlier one.
void registrarGrilla(const QString& clase, CreadorGrilla creador);
void registrarPotrero(const QString& clase, CreadorPotrero creador);
void registrarMenu(const QString& clase, CreadorMenu creador);
void registrarGrupo(const QString& clase, CreadorGrupo creador);
void registrarSeleccion(const QString& clase, CreadorSeleccion creador);

} // namespace basFactories
