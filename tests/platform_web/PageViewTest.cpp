// The page viewer, headless: pages of the program folder load, their clicks and key-ups reach
// C++ with the source element, batches read and write the document, and pages that are not the
// program's own get no channel. Print and save-as go through the scripted dialogs.
#include "platform/core/Cp1252.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <gtest/gtest.h>

using dialogs::Guion;
using web::Cambio;
using web::Elemento;
using web::PageView;

namespace {

// Runs the event loop until the condition holds or the time runs out.
bool esperarHasta(const std::function<bool()>& condicion, int ms)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Keeps what a signal of the viewer delivered.
struct Recibidos {
    std::vector<Elemento> elementos;
    std::vector<int> teclas;
    std::vector<QUrl> cargadas;
    QObject contexto;  // the connections end with this object
    explicit Recibidos(PageView& v)
    {
        QObject::connect(&v, &PageView::clic, &contexto, [this](const Elemento& e) { elementos.push_back(e); });
        QObject::connect(&v, &PageView::teclaArriba, &contexto, [this](const Elemento& e, int t) {
            elementos.push_back(e);
            teclas.push_back(t);
        });
        QObject::connect(&v, &PageView::paginaCargada, &contexto, [this](const QUrl& u) { cargadas.push_back(u); });
    }
};

const char* const kPagina =
    "<html><head><title>Listado</title></head><body>\r\n"
    "<table id='tabla'><tr id='fila1'><td id='celda' name='nc' idFiltro='7' Tipo='Categorico'>"
    "<span id='txt'>Niño <b>12</b></span></td></tr></table>\r\n"
    "<a id='enlace' href='otra.htm'>ir</a>\r\n"
    "<SPAN id='Etiqueta'>vieja</SPAN><input id='caja' type='text' value='1'>\r\n"
    "</body></html>\r\n";

class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        fs::AppPaths::establecerCarpetaPrograma(m_dir.path());
        Guion::limpiar();
        m_vista.resize(640, 480);
        m_vista.show();
    }
    void TearDown() override
    {
        EXPECT_EQ(Guion::pendientes(), 0);
        Guion::limpiar();
    }

    QString escribir(const QString& ruta, const QString& html)
    {
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::codificar(html));
        return ruta;
    }
    QString enPrograma(const QString& nombre, const QString& html = kPagina)
    {
        return escribir(m_dir.path() + "/" + nombre, html);
    }
    void cargar(const QString& ruta)
    {
        Recibidos r(m_vista);
        m_vista.navegar(ruta);
        ASSERT_TRUE(esperarHasta([&] { return !r.cargadas.empty(); }, 10000)) << "la página no cargó";
        EXPECT_EQ(r.cargadas.front(), QUrl::fromLocalFile(ruta));
    }
    // Runs a script in the page's own world, as the page or the user would act.
    void enPagina(const QString& js) { m_vista.page()->runJavaScript(js, QWebEngineScript::MainWorld); }

    QTemporaryDir m_dir;
    PageView m_vista;
};

TEST_F(PageViewTest, ClicEnPaginaDelProgramaLlegaConSuElemento)
{
    cargar(enPrograma("Informe.htm"));
    EXPECT_TRUE(m_vista.puenteActivo());
    Recibidos r(m_vista);
    QElapsedTimer reloj;
    reloj.start();
    enPagina("document.getElementById('celda').click()");
    ASSERT_TRUE(esperarHasta([&] { return !r.elementos.empty(); }, 2000));
    EXPECT_LT(reloj.elapsed(), 1000);
    const Elemento e = r.elementos.front();
    EXPECT_EQ(e.tag, "TD");
    EXPECT_EQ(e.id, "celda");
    EXPECT_EQ(e.name, "nc");
    EXPECT_EQ(e.atributo("idfiltro"), "7");
    EXPECT_EQ(e.atributo("Tipo"), "Categorico");
    EXPECT_EQ(e.innerText, "Niño 12");
    EXPECT_TRUE(e.innerHTML.contains("<b>12</b>"));
    EXPECT_EQ(e.idPadre, "fila1");
    EXPECT_EQ(e.tagPadre, "TR");
    EXPECT_EQ(e.tagAbuelo, "TBODY");
    EXPECT_GE(e.indice, 0);
}

TEST_F(PageViewTest, ClicDeRatonRealYEnlaceNoNavega)
{
    const QString ruta = enPrograma("Informe.htm");
    enPrograma("otra.htm", "<html><body>otra</body></html>");
    cargar(ruta);
    Recibidos r(m_vista);
    // The link's place on the screen, then a real mouse click there.
    QVariant rect;
    bool listo = false;
    m_vista.page()->runJavaScript("(function(){var r=document.getElementById('enlace').getBoundingClientRect();"
                                  "return [r.left + r.width/2, r.top + r.height/2];})()",
                                  [&](const QVariant& v) { rect = v; listo = true; });
    ASSERT_TRUE(esperarHasta([&] { return listo; }, 2000));
    const QPointF punto(rect.toList().at(0).toDouble(), rect.toList().at(1).toDouble());
    QWidget* destino = m_vista.focusProxy() ? m_vista.focusProxy() : &m_vista;
    const QPointF global = destino->mapToGlobal(punto);
    QMouseEvent baja(QEvent::MouseButtonPress, punto, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent sube(QEvent::MouseButtonRelease, punto, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(destino, &baja);
    QCoreApplication::sendEvent(destino, &sube);
    ASSERT_TRUE(esperarHasta([&] { return !r.elementos.empty(); }, 2000));
    EXPECT_EQ(r.elementos.front().id, "enlace");
    esperarHasta([] { return false; }, 200);
    EXPECT_EQ(m_vista.url(), QUrl::fromLocalFile(ruta)) << "la acción del enlace debía impedirse";
}

TEST_F(PageViewTest, TeclaArribaLlegaConCodigoYValor)
{
    cargar(enPrograma("Informe.htm"));
    Recibidos r(m_vista);
    enPagina("var c=document.getElementById('caja'); c.value='42';"
             "c.dispatchEvent(new KeyboardEvent('keyup', {keyCode: 13, bubbles: true}));");
    ASSERT_TRUE(esperarHasta([&] { return !r.teclas.empty(); }, 2000));
    const Elemento e = r.elementos.front();
    EXPECT_EQ(e.tag, "INPUT");
    EXPECT_EQ(e.value, "42");
    EXPECT_EQ(r.teclas.front(), 13);
}

TEST_F(PageViewTest, InstantaneaYCambiosEnUnaLlamada)
{
    cargar(enPrograma("Informe.htm"));
    auto todos = m_vista.snapshot();
    ASSERT_GT(todos.size(), 5u);
    EXPECT_EQ(todos.front().tag, "HTML");
    for (size_t i = 0; i < todos.size(); ++i)
        EXPECT_EQ(todos[i].indice, static_cast<int>(i));
    auto buscar = [&](const QString& id) {
        for (const auto& e : todos)
            if (e.id == id)
                return e;
        return Elemento();
    };
    EXPECT_EQ(buscar("txt").innerText, "Niño 12");
    EXPECT_EQ(buscar("caja").value, "1");

    const int hechos = m_vista.apply({{"etiqueta", Cambio::Propiedad::TextoOValor, "nueva"},
                                      {"caja", Cambio::Propiedad::TextoOValor, "3,5"},
                                      {"noexiste", Cambio::Propiedad::Texto, "x"},
                                      {"celda", Cambio::Propiedad::Atributo, "v", "tipoDato"}});
    EXPECT_EQ(hechos, 3);
    todos = m_vista.snapshot();
    EXPECT_EQ(buscar("Etiqueta").innerText, "nueva");
    EXPECT_EQ(buscar("caja").value, "3,5");
    EXPECT_EQ(buscar("celda").atributo("tipodato"), "v");
}

TEST_F(PageViewTest, PaginasAjenasNoTienenPuente)
{
    QTemporaryDir fuera;
    const QString ajena = escribir(fuera.path() + "/ajena.htm", kPagina);
    const QString descargada = enPrograma("DashBoards/Finca_20240101_101010.htm");
    for (const QString& ruta : {ajena, descargada}) {
        SCOPED_TRACE(ruta.toStdString());
        cargar(ruta);
        EXPECT_FALSE(m_vista.puenteActivo());
        Recibidos r(m_vista);
        enPagina("document.getElementById('celda').click()");
        EXPECT_FALSE(esperarHasta([&] { return !r.elementos.empty(); }, 400));
    }
    EXPECT_FALSE(PageView::esPaginaDelPrograma(QUrl("http://portal.example/Informe.htm")));
    EXPECT_FALSE(PageView::esPaginaDelPrograma(QUrl("about:blank")));
    EXPECT_FALSE(PageView::esPaginaDelPrograma(QUrl::fromLocalFile(m_dir.path() + "/../x/Informe.htm")));
    EXPECT_TRUE(PageView::esPaginaDelPrograma(PageView::urlPaginaPrograma("Informe.htm")));
}

TEST_F(PageViewTest, PaginaPropiaQueSaleAOtraPierdeElPuente)
{
    QTemporaryDir fuera;
    const QString ajena = escribir(fuera.path() + "/ajena.htm", kPagina);
    const QString redirige = enPrograma("Redireccion.htm",
        "<html><script>window.onload=function(){window.location.href='" + QUrl::fromLocalFile(ajena).toString()
            + "';};</script></html>");
    Recibidos r(m_vista);
    m_vista.navegar(redirige);
    const bool llego = esperarHasta([&] { return !r.cargadas.empty() && r.cargadas.back() == QUrl::fromLocalFile(ajena); },
                             10000);
    ASSERT_TRUE(llego) << m_vista.url().toString().toStdString();
    EXPECT_FALSE(m_vista.puenteActivo());
    enPagina("document.getElementById('celda').click()");
    EXPECT_FALSE(esperarHasta([&] { return !r.elementos.empty(); }, 400));
}

TEST_F(PageViewTest, GuardarComoEscribePaginaCompletaOCancela)
{
    cargar(enPrograma("Informe.htm"));
    Guion::encolar("Archivo", "");
    EXPECT_EQ(m_vista.guardarComo(m_dir.path()), "");

    Guion::encolar("Archivo", "copia.htm");
    const QString ruta = m_vista.guardarComo(m_dir.path() + "/DashBoards");
    EXPECT_EQ(ruta, m_dir.path() + "/DashBoards/copia.htm");
    ASSERT_TRUE(QFileInfo::exists(ruta));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("celda"));
}

TEST_F(PageViewTest, ImprimirEnLaImpresoraElegidaOCancelar)
{
    cargar(enPrograma("Informe.htm"));
    Guion::encolar("Impresora", "");
    EXPECT_FALSE(m_vista.imprimir());

    const QString pdf = m_dir.path() + "/salida.pdf";
    Guion::encolar("Impresora", pdf);
    EXPECT_TRUE(m_vista.imprimir());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

} // namespace
