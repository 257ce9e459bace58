// Opening report and listing windows on a page, and handing the page to the main window. The
// windows are shown without an owner and not modal; several can be open side by side.
#pragma once

#include <QString>
#include <memory>

class frmInforme;
class frmListado;
class IFileBehaviour;

namespace basFunciones {

// A new report window with the caption on the address (a web address, a file address or a
// local path); its page becomes the main window's document. Null only when it was not created.
frmInforme* RedirecionHTML(const QString& titulo, const QString& url);
// A new report window, shown, then sent to the page file `archivo` of the program folder.
void MostrarFrmInforme(frmInforme*& frm, const QString& archivo);
// A new listing window with the caption on the address, with or without its "Guardar" button
// and with what that button does. Returns the window.
frmListado* RedirecionHTMLListado(bool mostrarGuardar, const QString& titulo, const QString& url,
                                  std::shared_ptr<IFileBehaviour> guardarBehaviour);
// Writes the redirect page `nombreArchivo`.htm into the program folder and opens it in a new
// listing window, which goes on to `url`. The page is deleted once it has been read, at the
// latest when the window closes. Returns the window.
frmListado* RedirecionHTMLUrl(const QString& url, const QString& titulo, const QString& nombreArchivo,
                              std::shared_ptr<IFileBehaviour> guardarBehaviour);

// The lines of the redirect page to `url`.
QStringList LineasRedireccion(const QString& url);

} // namespace basFunciones
