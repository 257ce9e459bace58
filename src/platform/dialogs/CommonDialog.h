// The common dialogs: a file Open/Save box and the printer box, with the properties the program
// sets before showing them and reads afterwards. In the program they are Qt dialogs; under the
// script (tests) each one is recorded as a question of kind "Archivo" or "Impresora" (text: the
// initial folder, title: the title shown, style: the flags) and answered from the queue with a
// path or a printer name. An empty answer is a cancel.
#pragma once

#include <QString>
#include <memory>

class QPrinter;

namespace dialogs {

// Flags of the file dialog (the values the program's callers pass).
enum BanderasArchivo : int {
    cdlOFNReadOnly = 0x1,
    cdlOFNOverwritePrompt = 0x2,
    cdlOFNHideReadOnly = 0x4,
    cdlOFNFileMustExist = 0x1000,
};

class CommonDialog {
public:
    // Pairs of description and pattern separated by "|": "Excel|*.xlsx|Texto|*.csv;*.txt".
    QString Filter;
    // Shown when the box opens; after an accepted box, the chosen full path.
    QString FileName;
    // After an accepted box, the chosen file's name without its folder.
    QString FileTitle;
    // The title of the next box only: showing a box clears it, so that a box whose caller sets
    // none (the main window's dialog serves many commands) shows the standard title of its
    // kind, "Abrir", "Guardar como" or "Imprimir", never the title of an earlier command.
    QString DialogTitle;
    QString InitDir;
    int Flags = 0;
    // When set, a cancel raises 32755; otherwise a cancel leaves FileName as it was.
    bool CancelError = false;

    // The printer chosen in the printer box (device name).
    QString PrinterName;
    // The printer set up by the last accepted printer box, ready to print on. A scripted answer
    // that is a path ending in ".pdf" gives a printer that writes that file.
    QPrinter* impresora() const { return m_impresora.get(); }

    void ShowOpen();
    void ShowSave();
    // Raises 28663 when the workstation has no printer at all.
    void ShowPrinter();

    // "desc|*.a;*.b|..." in the form of Qt's file dialog: "desc (*.a *.b);;...".
    static QString filtroQt(const QString& filtro);

private:
    void mostrarArchivo(bool guardar);
    QString tomarTitulo(const QString& estandar);
    void cancelado();

    std::shared_ptr<QPrinter> m_impresora;
};

} // namespace dialogs
