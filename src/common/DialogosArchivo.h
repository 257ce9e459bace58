// The program's file questions on the main window's file dialog: preparing and showing the
// Open box, choosing a file to import, and creating a spreadsheet from the template.
#pragma once

#include <QString>

namespace dialogs {
class CommonDialog;
}

// The path of the spreadsheet chosen last for an output (read by the user-defined listings).
extern QString gRutaArchivoSeleccionado;

namespace basFunciones {

// The main window's file dialog; a dialog of its own while no main window is registered.
dialogs::CommonDialog& DialogoPrincipal();

// Sets, in this order, filter, file name, title, flags 4, initial folder and cancel-raises-error,
// then shows the Open box; the choice stays in the dialog's FileName. An empty initial folder
// becomes the program folder, also in the caller's variable. A cancel ends quietly.
void AbrirDialogo(dialogs::CommonDialog& dialogo, const QString& titulo, const QString& nombreArchivo,
                  const QString& filtro, bool cancelError, QString& carpetaInicial);

// The path of the spreadsheet or CSV file to import; "" when the user cancels.
QString SeleccionarArchivoImportacion();

// Asks for the spreadsheet to write, copies the program folder's "Plantilla.excel" to it
// (replacing a file of that name), keeps the path in gRutaArchivoSeleccionado and returns it.
// A cancelled dialog or a missing template raises to the caller.
QString CrearArchivoExcelDesdePlantilla();

} // namespace basFunciones
