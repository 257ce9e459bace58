// What the report and listing windows need of the main window: one reference to the shown page
// whose events the main window handles (`m_docHTML`), the handlers of those events, the place
// where report and listing windows are shown, the shared file dialog and the open farm's name.
// The main window implements it and registers itself; tests register a stub.
//
// Only the page handed over last is connected: assigning another one disconnects the previous
// page's events. Closing a window never clears the reference.
#pragma once

#include "platform/dialogs/CommonDialog.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class QUrl;

namespace web {
class PageView;
struct Elemento;
} // namespace web

class IDocumentoPrincipal {
public:
    IDocumentoPrincipal();
    virtual ~IDocumentoPrincipal();
    IDocumentoPrincipal(const IDocumentoPrincipal&) = delete;
    IDocumentoPrincipal& operator=(const IDocumentoPrincipal&) = delete;

    // The program's main window, or null while there is none.
    static IDocumentoPrincipal* principal();
    static void establecerPrincipal(IDocumentoPrincipal* principal);

    // Replaces the page whose events reach the handlers below; a null page changes nothing.
    // Defined with the page windows (common/paginas), the only code that hands pages over.
    void asignarDocHTML(web::PageView* pagina);
    web::PageView* docHTML() const { return m_vigilante ? m_docHTML : nullptr; }

    // The handlers of the page's events. A click's default action is always prevented.
    virtual void m_docHTML_onclick(const web::Elemento& origen) {}
    virtual void m_docHTML_onkeyup(const web::Elemento& origen, int codigoTecla) {}
    virtual void m_docHTML_ondatasetcomplete(const QUrl& direccion) {}

    // Shows a report or listing window, not modal: as a child of the main window's document
    // area in the program; as a window of its own by default.
    virtual void mostrarVentana(QWidget* ventana);
    // Shows the window through the main window when there is one, else as a window of its own.
    static void mostrarEnPrincipal(QWidget* ventana);

    // The main window's file dialog, shared by every file question of the program; its
    // initial folder is the program folder when the main window loads.
    dialogs::CommonDialog cmDialog;
    // The open farm's name: the farm file's name without ".fin".
    QString m_sNomFinca;

protected:
    // The page handed over last; read through docHTML(), which is null once the page is gone.
    web::PageView* m_docHTML = nullptr;

private:
    QPointer<QObject> m_vigilante;
    QMetaObject::Connection m_clic;
    QMetaObject::Connection m_tecla;
    QMetaObject::Connection m_carga;
};
