#include "platform/web/PageView.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/ScriptsPagina.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <memory>

namespace web {

namespace {

// Pages downloaded from the portal and kept with their own scripts: shown, never trusted.
const char* const kCarpetaDescargadas = "DashBoards";

// The path of a local address relative to the program folder; null when it lies elsewhere.
QString relativaAlPrograma(const QUrl& direccion)
{
    if (!direccion.isLocalFile())
        return QString();
    const QString ruta = QDir::cleanPath(QFileInfo(direccion.toLocalFile()).absoluteFilePath());
    const QString carpeta = QDir::cleanPath(QFileInfo(fs::AppPaths::carpetaPrograma()).absoluteFilePath());
    if (!ruta.startsWith(carpeta + "/"))
        return QString();
    return ruta.mid(carpeta.size() + 1);
}

bool esDescargada(const QUrl& direccion)
{
    return relativaAlPrograma(direccion).startsWith(QString::fromLatin1(kCarpetaDescargadas) + "/", Qt::CaseInsensitive);
}

constexpr int kEsperaImpresion = 120000;
constexpr int kEsperaGuardado = 60000;

// Runs the event loop until `listo` turns true or the time runs out; true when it turned true.
bool esperar(const std::function<bool()>& listo, int msEspera, const std::function<void(QEventLoop&)>& conectar)
{
    if (listo())
        return true;
    QEventLoop bucle;
    conectar(bucle);
    QTimer reloj;
    reloj.setSingleShot(true);
    QObject::connect(&reloj, &QTimer::timeout, &bucle, &QEventLoop::quit);
    reloj.start(msEspera);
    while (!listo() && reloj.isActive())
        bucle.exec();
    return listo();
}

} // namespace

// The object the page's script calls over the channel.
class Puente : public QObject {
    Q_OBJECT
public:
    explicit Puente(PageView* vista) : QObject(vista), m_vista(vista) {}
    Q_INVOKABLE void evento(const QString& tipo, const QVariantMap& datos, int tecla)
    {
        m_vista->recibirEvento(tipo, datos, tecla);
    }

private:
    PageView* m_vista;
};

// Decides, before each main-frame navigation, whether the next document gets the channel.
class PaginaConPuente : public QWebEnginePage {
    Q_OBJECT
public:
    PaginaConPuente(PageView* vista) : QWebEnginePage(vista), m_vista(vista) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType tipo, bool marcoPrincipal) override
    {
        if (marcoPrincipal)
            m_vista->decidirPuente(url);
        return QWebEnginePage::acceptNavigationRequest(url, tipo, marcoPrincipal);
    }

private:
    PageView* m_vista;
};

PageView::PageView(QWidget* padre)
    : QWebEngineView(padre), m_canal(new QWebChannel(this)), m_puente(new Puente(this))
{
    setPage(new PaginaConPuente(this));
    m_canal->registerObject(QStringLiteral("puente"), m_puente);

    QWebEngineSettings* s = settings();
    s->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);

    QWebEngineScript script;
    script.setName(QStringLiteral("hatoris-puente"));
    script.setSourceCode(scripts::puente());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    page()->scripts().insert(script);

    connect(this, &QWebEngineView::loadStarted, this, [this] { m_cargando = true; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        m_cargando = false;
        if (ok)
            emit paginaCargada(url());
    });
}

PageView::~PageView() = default;

void PageView::navegar(const QString& direccion)
{
    const QString d = direccion.trimmed();
    if (d.compare("about:blank", Qt::CaseInsensitive) == 0)
        navegar(QUrl(QStringLiteral("about:blank")));
    else if (QFileInfo(d).isAbsolute())
        navegar(QUrl::fromLocalFile(QDir::cleanPath(d)));
    else
        navegar(QUrl::fromUserInput(d));
}

void PageView::navegar(const QUrl& direccion)
{
    // The bridge is decided here as well, for loads that do not pass through the page's
    // navigation check. Local file access only matters for local pages: the downloaded ones go
    // without it. It is set for the loads the program starts; changing it while a page
    // navigates on its own would stop that page's navigation to another file.
    decidirPuente(direccion);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, !esDescargada(direccion));
    m_cargando = true;
    load(direccion);
}

QUrl PageView::urlPaginaPrograma(const QString& archivo)
{
    return QUrl::fromLocalFile(fs::AppPaths::enCarpetaPrograma(archivo));
}

bool PageView::esPaginaDelPrograma(const QUrl& direccion)
{
    const QString relativa = relativaAlPrograma(direccion);
    return !relativa.isEmpty() && !esDescargada(direccion);
}

bool PageView::puenteActivo() const
{
    return m_puenteActivo;
}

void PageView::decidirPuente(const QUrl& destino)
{
    const bool confiable = esPaginaDelPrograma(destino);
    if (confiable == m_puenteActivo)
        return;
    page()->setWebChannel(confiable ? m_canal : nullptr, QWebEngineScript::ApplicationWorld);
    m_puenteActivo = confiable;
}

void PageView::recibirEvento(const QString& tipo, const QVariantMap& datos, int tecla)
{
    // A message from a page that is not the program's own is dropped, whatever sent it.
    if (!m_puenteActivo || !esPaginaDelPrograma(page()->url()))
        return;
    const Elemento origen = Elemento::desdeMapa(datos);
    if (tipo == QLatin1String("click"))
        emit clic(origen);
    else if (tipo == QLatin1String("keyup"))
        emit teclaArriba(origen, tecla);
}

bool PageView::esperarCarga(int msEspera)
{
    QPointer<PageView> yo(this);
    return esperar([yo] { return !yo || !yo->m_cargando; }, msEspera, [this](QEventLoop& bucle) {
        connect(this, &QWebEngineView::loadFinished, &bucle, &QEventLoop::quit);
    });
}

QVariant PageView::ejecutar(const QString& script, int msEspera)
{
    if (m_cargando)
        esperarCarga(msEspera);
    struct Estado {
        bool listo = false;
        QVariant resultado;
    };
    auto estado = std::make_shared<Estado>();
    auto avisar = std::make_shared<QPointer<QEventLoop>>();
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [estado, avisar](const QVariant& r) {
        estado->listo = true;
        estado->resultado = r;
        if (*avisar)
            (*avisar)->quit();
    });
    const bool ok = esperar([estado] { return estado->listo; }, msEspera,
                            [avisar](QEventLoop& bucle) { *avisar = &bucle; });
    if (!ok)
        throw ErrorEjecucion(NumError::LlamadaInvalida, "La página no respondió a tiempo.", "PageView");
    return estado->resultado;
}

std::vector<Elemento> PageView::snapshot(int msEspera)
{
    const QVariant r = ejecutar(scripts::instantanea(), msEspera);
    std::vector<Elemento> elementos;
    const QVariantList lista = r.toList();
    elementos.reserve(lista.size());
    for (const QVariant& v : lista)
        elementos.push_back(Elemento::desdeMapa(v.toMap()));
    return elementos;
}

int PageView::apply(const std::vector<Cambio>& cambios, int msEspera)
{
    if (cambios.empty())
        return 0;
    QJsonArray lista;
    for (const Cambio& c : cambios) {
        QString propiedad;
        switch (c.propiedad) {
        case Cambio::Propiedad::Texto: propiedad = "texto"; break;
        case Cambio::Propiedad::Valor: propiedad = "valor"; break;
        case Cambio::Propiedad::Html: propiedad = "html"; break;
        case Cambio::Propiedad::Atributo: propiedad = "atributo"; break;
        case Cambio::Propiedad::TextoOValor: propiedad = "textoOValor"; break;
        }
        lista.append(QJsonObject{{"id", c.id}, {"propiedad", propiedad}, {"valor", c.valor}, {"atributo", c.atributo}});
    }
    const QString json = QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact));
    return ejecutar(scripts::aplicar(json), msEspera).toInt();
}

bool PageView::imprimir()
{
    dialogs::CommonDialog dialogo;
    dialogo.DialogTitle = QStringLiteral("Imprimir");
    try {
        dialogo.ShowPrinter();
    } catch (const ErrorEjecucion& e) {
        if (e.numero() == NumError::CancelarDialogo || e.numero() == 28663)
            return false;
        throw;
    }
    if (!dialogo.impresora())
        return false;
    auto terminado = std::make_shared<int>(-1);
    auto conexion = connect(this, &QWebEngineView::printFinished, this, [terminado](bool ok) { *terminado = ok ? 1 : 0; });
    print(dialogo.impresora());
    esperar([terminado] { return *terminado >= 0; }, kEsperaImpresion, [this](QEventLoop& bucle) {
        connect(this, &QWebEngineView::printFinished, &bucle, &QEventLoop::quit);
    });
    disconnect(conexion);
    return *terminado == 1;
}

QString PageView::guardarComo(const QString& carpetaInicial)
{
    dialogs::CommonDialog dialogo;
    dialogo.DialogTitle = QStringLiteral("Guardar como");
    dialogo.Filter = QStringLiteral("Página web, completa (*.htm;*.html)|*.htm;*.html");
    dialogo.InitDir = carpetaInicial;
    dialogo.Flags = dialogs::cdlOFNOverwritePrompt | dialogs::cdlOFNHideReadOnly;
    dialogo.ShowSave();
    if (dialogo.FileName.isEmpty())
        return QString();
    const QString ruta = dialogo.FileName;

    struct Estado {
        QPointer<QWebEngineDownloadRequest> descarga;
        bool terminada = false;
    };
    auto estado = std::make_shared<Estado>();
    QWebEnginePage* pagina = page();
    auto conexion = connect(pagina->profile(), &QWebEngineProfile::downloadRequested, this,
                            [estado, pagina](QWebEngineDownloadRequest* d) {
                                if (d->page() != pagina || estado->descarga)
                                    return;
                                estado->descarga = d;
                                if (d->isFinished())
                                    estado->terminada = true;
                                QObject::connect(d, &QWebEngineDownloadRequest::isFinishedChanged, d,
                                                 [estado] { estado->terminada = true; });
                            });
    pagina->save(ruta, QWebEngineDownloadRequest::CompleteHtmlSaveFormat);
    esperar([estado] { return estado->terminada; }, kEsperaGuardado, [](QEventLoop& bucle) {
        auto* reloj = new QTimer(&bucle);
        QObject::connect(reloj, &QTimer::timeout, &bucle, &QEventLoop::quit);
        reloj->start(20);
    });
    disconnect(conexion);
    if (!estado->terminada || !estado->descarga
        || estado->descarga->state() != QWebEngineDownloadRequest::DownloadCompleted)
        return QString();
    return ruta;
}

} // namespace web

#include "PageView.moc"
