// The central error handler: the system's one way of reporting a run-time failure. A procedure
// of substance hands each failure here with where it happened and obeys the answer.
#pragma once

#include <QString>

namespace ControlErrores {

// The handler's answers: the values of the Abort, Retry and Ignore buttons.
enum Respuesta : int { Salir = 3, Reintentar = 4, Ignorar = 5 };

// Reserved numbers: 0 means a procedure ran into its error block with no error pending; -1 is
// a note to log, not an error.
constexpr int SinError = 0;
constexpr int Nota = -1;

} // namespace ControlErrores

// Decides from the number whether to show a fixed message, pass over the error, or log it in
// `RegistroErrores` and ask the user; returns 3 (leave), 4 (retry) or 5 (ignore). Failures of
// the logging itself go to `ErrCrit.txt` in the program folder and never reach the caller.
int ManejoErrores(int numero, const QString& descripcion, const QString& procedimiento, const QString& objeto,
                  int paso, int idAnimal);
