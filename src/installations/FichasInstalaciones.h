// The windows that the installations window opens but that other folders own: the animal
// record, the lot record and the search window. Each owner registers how its window is opened
// (at start-up); an entry whose window is not registered is offered disabled and opens nothing.
#pragma once

#include <cstdint>
#include <functional>

class QDialog;
class QWidget;

namespace FichasInstalaciones {

// Shows the animal record window on an animal (0: on a new animal).
using AbrirAnimal = std::function<void(int32_t idAnimal)>;
// Shows a new lot record window on a lot (0 or less: a new lot); `alGrabar` is called with the
// lot's connection type each time that window saves with "Grabar".
using AbrirLote = std::function<void(int32_t idLote, std::function<void(int tipoConexion)> alGrabar)>;
// Makes the search window (animals, or lots on a fattening farm); it calls `alElegir` with the
// id the user confirms. The caller keeps the window and shows it modally.
using CrearBuscador = std::function<QDialog*(QWidget* padre, std::function<void(int32_t id)> alElegir)>;

void registrarAbrirAnimal(AbrirAnimal abrir);
void registrarAbrirLote(AbrirLote abrir);
void registrarBuscador(CrearBuscador crear);

bool hayAnimal();
bool hayLote();
bool hayBuscador();
void abrirAnimal(int32_t idAnimal);
void abrirLote(int32_t idLote, std::function<void(int tipoConexion)> alGrabar);
QDialog* crearBuscador(QWidget* padre, std::function<void(int32_t id)> alElegir);

} // namespace FichasInstalaciones
