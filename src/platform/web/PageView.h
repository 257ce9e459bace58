// The page viewer: a web view that shows the program's listing and report pages and other
// addresses. Clicks and key-ups in a page reach the program through a channel as a copy of
// their source element; later reads and writes of the page are one batch each, awaited here.
//
// Only pages that the program itself wrote into its program folder get the channel and access
// to local files. Remote pages, and the pages downloaded from the portal and kept in the
// program folder's "DashBoards", are shown without either: their events never reach the program.
#pragma once

#include "platform/web/Elemento.h"

#include <QUrl>
#include <QWebEngineView>
#include <vector>

class QWebChannel;

namespace web {

class Puente;

class PageView : public QWebEngineView {
    Q_OBJECT
public:
    explicit PageView(QWidget* padre = nullptr);
    ~PageView() override;

    // Navigates to an address: "about:blank", a web address, a file:// address or a local path.
    void navegar(const QString& direccion);
    void navegar(const QUrl& direccion);
    // The address of a page file in the program folder.
    static QUrl urlPaginaPrograma(const QString& archivo);
    // True for a page file that the program wrote into its program folder (the pages that get
    // the channel); false for any other address and for the folder of downloaded pages.
    static bool esPaginaDelPrograma(const QUrl& direccion);
    // Whether the page now shown has the channel.
    bool puenteActivo() const;

    // Every element of the shown document in document order. Raises 5 when the page does not
    // answer within the time.
    std::vector<Elemento> snapshot(int msEspera = 5000);
    // Writes the changes in one batch; an id that the page does not hold is passed over.
    // Returns the number of elements changed. Raises 5 when the page does not answer in time.
    int apply(const std::vector<Cambio>& cambios, int msEspera = 5000);

    // The print dialog, then the page on the chosen printer. A cancel, or no printer at all,
    // ends quietly with false.
    bool imprimir();
    // The save-as dialog (complete web page), then the page with its companion folder. Returns
    // the saved page's path, or "" when the user cancelled or the save failed.
    QString guardarComo(const QString& carpetaInicial = QString());

    // Whether a page is still loading.
    bool cargando() const { return m_cargando; }
    // Waits (running the event loop) until the page in progress has loaded; false on time-out.
    bool esperarCarga(int msEspera = 10000);

signals:
    // A click on the page (its default action is always prevented).
    void clic(const web::Elemento& origen);
    // A key released on the page, with the key code.
    void teclaArriba(const web::Elemento& origen, int codigoTecla);
    // The main frame finished loading a page (the document is complete).
    void paginaCargada(const QUrl& direccion);

private:
    friend class Puente;
    friend class PaginaConPuente;
    void recibirEvento(const QString& tipo, const QVariantMap& datos, int tecla);
    void decidirPuente(const QUrl& destino);
    QVariant ejecutar(const QString& script, int msEspera);

    QWebChannel* m_canal;
    Puente* m_puente;
    bool m_puenteActivo = false;
    bool m_cargando = false;
};

} // namespace web
