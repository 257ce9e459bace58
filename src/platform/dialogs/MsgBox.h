// Every message box, question and input box of the program goes through here. In the program
// they are Qt dialogs; under a script (tests) each one is recorded and answered from a queue.
#pragma once

#include <QString>

namespace dialogs {

// Buttons, icons and default button, combined as the flags of a message box.
enum Estilo : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button the user pressed.
enum Respuesta : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows a message box; the title defaults to the program's name. Returns the pressed button.
int MsgBox(const QString& texto, int estilo = vbOKOnly, const QString& titulo = QString());

// Asks for a text; cancel gives "" like an empty answer.
QString InputBox(const QString& pregunta, const QString& titulo = QString(), const QString& porDefecto = QString());

// The program's title for message boxes.
QString tituloPrograma();

} // namespace dialogs
