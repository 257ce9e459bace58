// The script that answers the program's modal questions in tests. Each question asked is
// recorded (kind, text, title, style) and answered from the queue in order; a question with a
// choice that the script does not expect calls the failure handler at once instead of blocking.
// A message with an OK button only needs no answer: it is recorded and acknowledged.
#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <functional>
#include <vector>

namespace dialogs {

struct Pregunta {
    QString tipo;    // "MsgBox", "InputBox", "Archivo", "Impresora", ...
    QString texto;
    QString titulo;
    int estilo = 0;
};

class Guion {
public:
    // Turns the script on (tests) or off (the program).
    static void activar(bool activo = true);
    static bool activo();

    // Queues the answer to the next question of a kind.
    static void responder(int boton);                    // MsgBox
    static void responderTexto(const QString& texto);    // InputBox
    static void encolar(const QString& tipo, const Variant& valor);

    // Called by the layers: records the question and returns its scripted answer.
    // `sinEleccion` marks questions that need no answer (OK-only messages): they get `porDefecto`.
    static Variant tomar(const Pregunta& pregunta, bool sinEleccion = false, const Variant& porDefecto = Variant());

    static const std::vector<Pregunta>& preguntas();
    static int pendientes();
    static void limpiar();

    // Called with every question before it is answered: a test plays the user who, say, fixes
    // the cause of a failure before pressing Retry. Empty to remove.
    static void alPreguntar(std::function<void(const Pregunta&)> accion);

    // What happens on an unexpected question; the default throws std::logic_error.
    static void alInesperado(std::function<void(const Pregunta&)> manejador);
};

} // namespace dialogs
