// Report and listing windows over the page viewer: a page of the program folder opens in a
// window, its clicks reach the main window's handler, and the page handed over last is the
// one connected.
#include "PrincipalPrueba.h"
#include "common/paginas/DatosHTML.h"
#include "common/paginas/IFileBehaviour.h"
#include "common/paginas/VentanasInforme.h"
#include "common/paginas/frmInforme.h"
#include "common/paginas/frmListado.h"
#include "platform/core/Cp1252.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWebEngineScript>
#include <gtest/gtest.h>

using dialogs::Guion;

namespace {

class VentanasInformeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        fs::AppPaths::establecerCarpetaPrograma(m_dir.path());
        Guion::limpiar();
        escribir("Informe.htm", "<html><body><p id='vacio'>listado</p></body></html>");
    }
    void TearDown() override
    {
        for (QWidget* w : m_ventanas)
            delete w;
        EXPECT_EQ(Guion::pendientes(), 0);
        Guion::limpiar();
    }
    QString escribir(const QString& nombre, const QString& html)
    {
        QFile f(m_dir.path() + "/" + nombre);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::codificar(html));
        return f.fileName();
    }
    template <class T>
    T* guardar(T* w)
    {
        m_ventanas.push_back(w);
        return w;
    }
    static bool cargada(web::PageView* v, const QString& ruta)
    {
        return esperarHasta([&] { return v->url() == QUrl::fromLocalFile(ruta) && !v->cargando(); });
    }
    static void clicEn(web::PageView* v, const QString& id)
    {
        v->page()->runJavaScript("document.getElementById('" + id + "').click()", QWebEngineScript::MainWorld);
    }

    QTemporaryDir m_dir;
    PrincipalPrueba m_principal;
    std::vector<QWidget*> m_ventanas;
};

const char* const kListado =
    "<html><body><table id='t'><tr id='f7'><td id='Animal_7' idfiltro='3'>Lola</td><td id='Peso_7'>120</td></tr>"
    "</table><SPAN id='Total'>0</SPAN><input id='txtValor' value=''></body></html>";

TEST_F(VentanasInformeTest, ClicEnListadoLlegaAlManejadorDeLaVentanaPrincipal)
{
    const QString ruta = escribir("Listado1.htm", kListado);
    frmListado* frm = guardar(basFunciones::RedirecionHTMLListado(false, "Animales presentes", ruta, nullptr));
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->windowTitle(), "Animales presentes");
    EXPECT_FALSE(frm->cmdGuardar->isVisibleTo(frm));
    EXPECT_FALSE(frm->cmdEnviarAGrupo->isVisibleTo(frm));
    EXPECT_TRUE(frm->cmdPrint->isVisibleTo(frm));
    EXPECT_EQ(m_principal.docHTML(), frm->webListado);
    ASSERT_TRUE(cargada(frm->webListado, ruta));

    clicEn(frm->webListado, "Animal_7");
    ASSERT_TRUE(esperarHasta([&] { return !m_principal.clics.empty(); }, 1000));
    const web::Elemento& e = m_principal.clics.front();
    EXPECT_EQ(e.id, "Animal_7");
    EXPECT_EQ(e.tag, "TD");
    EXPECT_EQ(e.innerText, "Lola");
    EXPECT_EQ(e.idPadre, "f7");
    EXPECT_EQ(basFunciones::ObtenerAtributoHTML(e, "idfiltro"), "3");
    EXPECT_EQ(basFunciones::ObtenerAtributoHTML(e, "Tipo"), "");

    // Without a save behaviour the button does nothing.
    frm->cmdGuardar->click();
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(VentanasInformeTest, SoloLaUltimaPaginaEntregadaLlegaHastaQueSeActivaOtra)
{
    const QString r1 = escribir("Uno.htm", kListado);
    const QString r2 = escribir("Dos.htm", kListado);
    frmListado* uno = guardar(basFunciones::RedirecionHTMLListado(false, "Uno", r1, nullptr));
    frmListado* dos = guardar(basFunciones::RedirecionHTMLListado(true, "Dos", r2, nullptr));
    EXPECT_TRUE(dos->cmdGuardar->isVisibleTo(dos));
    ASSERT_TRUE(cargada(uno->webListado, r1));
    ASSERT_TRUE(cargada(dos->webListado, r2));
    EXPECT_EQ(m_principal.docHTML(), dos->webListado);

    clicEn(uno->webListado, "Peso_7");
    esperarHasta([] { return false; }, 300);
    EXPECT_TRUE(m_principal.clics.empty()) << "la página del primer listado ya no es la de la ventana principal";

    uno->Form_Activate();
    EXPECT_EQ(m_principal.docHTML(), uno->webListado);
    clicEn(uno->webListado, "Peso_7");
    ASSERT_TRUE(esperarHasta([&] { return !m_principal.clics.empty(); }, 1000));
    EXPECT_EQ(m_principal.clics.front().id, "Peso_7");

    // Closing a window does not clear the reference.
    delete dos;
    m_ventanas.pop_back();
    EXPECT_EQ(m_principal.docHTML(), uno->webListado);
}

TEST_F(VentanasInformeTest, ListadoAbreInformeHtmAlCargar)
{
    frmListado* frm = guardar(new frmListado());
    EXPECT_EQ(frm->windowTitle(), "Listado");
    EXPECT_EQ(m_principal.docHTML(), frm->webListado);
    ASSERT_TRUE(cargada(frm->webListado, m_dir.path() + "/Informe.htm"));
}

TEST_F(VentanasInformeTest, InformesNuevosConTituloYPaginaDelPrograma)
{
    const QString reporte = escribir("Reporte.htm", kListado);
    frmInforme* frm = nullptr;
    basFunciones::MostrarFrmInforme(frm, "Reporte.htm");
    ASSERT_NE(frm, nullptr);
    guardar(frm);
    EXPECT_EQ(frm->windowTitle(), "Informe");
    EXPECT_EQ(m_principal.docHTML(), frm->webInforme);
    ASSERT_TRUE(cargada(frm->webInforme, reporte));

    frmInforme* otro = guardar(basFunciones::RedirecionHTML("Informe Personalizado", reporte));
    EXPECT_NE(otro, frm);
    EXPECT_EQ(otro->windowTitle(), "Informe Personalizado");
    EXPECT_EQ(m_principal.docHTML(), otro->webInforme);
    ASSERT_TRUE(cargada(otro->webInforme, reporte));
    frm->Form_Activate();
    EXPECT_EQ(m_principal.docHTML(), frm->webInforme);
}

TEST_F(VentanasInformeTest, PaginaDeRedireccionConSusOnceLineasYBorradaAlLeerse)
{
    const QStringList lineas = basFunciones::LineasRedireccion("http://x/a'b\\c");
    ASSERT_EQ(lineas.size(), 11);
    EXPECT_EQ(lineas[0], "<!DOCTYPE html>");
    EXPECT_EQ(lineas[2], "    <SCRIPT language='javascript'>");
    EXPECT_EQ(lineas[5], "                var url = 'http://x/a\\'b\\\\c'");
    EXPECT_EQ(lineas[8], "            window.onload = nuevaUrl;");
    EXPECT_EQ(lineas[10], "</html>");

    const QString destino = escribir("Tablero.htm", kListado);
    const QString redireccion = m_dir.path() + "/Redireccion.htm";
    frmListado* frm = guardar(basFunciones::RedirecionHTMLUrl(QUrl::fromLocalFile(destino).toString(), "Tablero",
                                                              "Redireccion", nullptr));
    ASSERT_NE(frm, nullptr);
    EXPECT_TRUE(frm->cmdGuardar->isVisibleTo(frm));
    QFile f(redireccion);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    f.close();
    EXPECT_EQ(texto.count("\r\n"), 11);
    EXPECT_TRUE(texto.startsWith("<!DOCTYPE html>\r\n<html>\r\n"));
    ASSERT_TRUE(cargada(frm->webListado, destino));
    EXPECT_TRUE(esperarHasta([&] { return !QFileInfo::exists(redireccion); }, 2000));
}

TEST_F(VentanasInformeTest, ObtenerDatoHTMLEscribeTextoDeSpanYValorDeCampo)
{
    const QString ruta = escribir("Minerales.htm", kListado);
    frmInforme* frm = guardar(basFunciones::RedirecionHTML("Minerales", ruta));
    ASSERT_TRUE(cargada(frm->webInforme, ruta));
    basFunciones::ObtenerDatoHTML(frm->webInforme, "Total", "15,5");
    basFunciones::ObtenerDatoHTML(frm->webInforme, "txtValor", "7");
    basFunciones::ObtenerDatoHTML(frm->webInforme, "NoEsta", "9");
    std::map<QString, web::Elemento> porId;
    for (const auto& e : frm->webInforme->snapshot())
        porId[e.id] = e;
    EXPECT_EQ(porId["Total"].innerText, "15,5");
    EXPECT_EQ(porId["txtValor"].value, "7");
    EXPECT_EQ(porId.count("NoEsta"), 0u);
}

// A save behaviour that only counts its calls.
struct GuardarContado : IFileBehaviour {
    int veces = 0;
    web::PageView* ultimo = nullptr;
    void Guardar(web::PageView* navegador) override
    {
        ++veces;
        ultimo = navegador;
    }
};

TEST_F(VentanasInformeTest, GuardarLlamaAlComportamientoConElNavegador)
{
    auto comportamiento = std::make_shared<GuardarContado>();
    const QString ruta = escribir("Uno.htm", kListado);
    frmListado* frm = guardar(basFunciones::RedirecionHTMLListado(true, "Uno", ruta, comportamiento));
    frm->cmdGuardar->click();
    EXPECT_EQ(comportamiento->veces, 1);
    EXPECT_EQ(comportamiento->ultimo, frm->webListado);
}

} // namespace
