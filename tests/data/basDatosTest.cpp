// The shared helpers of windows: the main window's position in the registry, its status-bar
// message, typed times and dates, chip codes, numeric checks, the partial sort and the reader
// and scale speeds kept as farm parameters.
#include "AjustesPrueba.h"

#include "data/RegTool.h"
#include "data/VersionPrograma.h"
#include "data/basDatosEntrada.h"
#include "data/basDatosPuertos.h"
#include "data/basDatosVentanas.h"
#include "platform/controls/StatusBar.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/settings/CarpetaAjustes.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QWindow>

using dialogs::Guion;

namespace {

class basDatosTest : public AjustesPrueba {
protected:
    QString valorGuardado(const QString& ventana)
    {
        return RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, basDatos::ClavePosiciones(), ventana).toString();
    }
    void guardarValor(const QString& ventana, const QString& valor)
    {
        RegTool::CreateNewKey(RegTool::HKEY_CURRENT_USER, basDatos::ClavePosiciones());
        RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, basDatos::ClavePosiciones(), ventana, valor, RegTool::REG_SZ);
    }
};

TEST_F(basDatosTest, LaPosicionSeGuardaEnTwipsYSeRestaura)
{
    EXPECT_EQ(basDatos::ClavePosiciones(), "SOFTWARE\\TELMAR\\" + settings::nombreProducto() + "\\Winpos");
    QWidget ventana;
    ventana.setObjectName("frmPrincipal");
    ventana.move(40, 30);
    ventana.resize(640, 480);
    basDatos::SaveFormPosition(ventana);
    // Top, Left, Height and Width, 15 twips to the pixel.
    EXPECT_EQ(valorGuardado("frmPrincipal"), "450,600,7200,9600");

    QWidget otra;
    otra.setObjectName("frmPrincipal");
    basDatos::LoadFormPosition(otra);
    EXPECT_EQ(otra.pos(), QPoint(40, 30));
    EXPECT_EQ(otra.size(), QSize(640, 480));
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(basDatosTest, MaximizadaSinValorYMinimizada)
{
    QWidget ventana;
    ventana.setObjectName("frmPrincipal");
    ventana.move(10, 20);
    ventana.resize(300, 200);
    // No value: the window stays where it was.
    basDatos::LoadFormPosition(ventana);
    EXPECT_EQ(ventana.pos(), QPoint(10, 20));
    EXPECT_EQ(ventana.size(), QSize(300, 200));

    ventana.setWindowState(Qt::WindowMaximized);
    basDatos::SaveFormPosition(ventana);
    EXPECT_EQ(valorGuardado("frmPrincipal"), "Maximized");
    QWidget otra;
    otra.setObjectName("frmPrincipal");
    basDatos::LoadFormPosition(otra);
    EXPECT_TRUE(otra.windowState() & Qt::WindowMaximized);

    // A minimised window keeps the last saved value.
    ventana.setWindowState(Qt::WindowMinimized);
    basDatos::SaveFormPosition(ventana);
    EXPECT_EQ(valorGuardado("frmPrincipal"), "Maximized");
    // Each window has its own value.
    EXPECT_TRUE(valorGuardado("frmOtra").isEmpty());
}

TEST_F(basDatosTest, UnaVentanaMaximizadaLoSigueSiendoConOtraVentanaNativa)
{
    guardarValor("frmPrincipal", "Maximized");
    QWidget ventana;
    ventana.setObjectName("frmPrincipal");
    basDatos::LoadFormPosition(ventana);
    ventana.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ventana.isMaximized());
    // The first page shown in the window gives it a new native window, which the window
    // manager shows at the normal size.
    QEvent cambio(QEvent::WinIdChange);
    QCoreApplication::sendEvent(&ventana, &cambio);
    ventana.windowHandle()->setWindowStates(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ventana.isMaximized());
    basDatos::SaveFormPosition(ventana);
    EXPECT_EQ(valorGuardado("frmPrincipal"), "Maximized");
}

TEST_F(basDatosTest, UnValorMalFormadoSeReportaAlManejador)
{
    QWidget ventana;
    ventana.setObjectName("frmPrincipal");
    ventana.move(5, 5);
    ventana.resize(100, 100);
    auto cargar = [&](const QString& valor) {
        guardarValor("frmPrincipal", valor);
        Guion::limpiar();
        Guion::responder(dialogs::vbAbort);
        basDatos::LoadFormPosition(ventana);
        ASSERT_EQ(Guion::preguntas().size(), 1u) << valor.toStdString();
        EXPECT_EQ(Guion::preguntas()[0].texto, "Error en los Datos Ingresados por el Usuario.");
    };
    // The parts are applied in order until the failing one.
    cargar("450,x,7200,9600");
    EXPECT_EQ(ventana.pos(), QPoint(5, 30)) << "the top is applied before the left is read";
    EXPECT_EQ(ventana.size(), QSize(100, 100));
    cargar("450,600,7200");
    EXPECT_EQ(ventana.pos(), QPoint(40, 30));
    EXPECT_EQ(ventana.size(), QSize(100, 100));
}

TEST_F(basDatosTest, stBarEscribeEnElPanelMensajesDeLaVentanaPrincipal)
{
    // Without a main window nothing is shown and nothing fails.
    basDatos::stBar("sin ventana");
    QMainWindow principal;
    principal.setObjectName("frmPrincipal");
    auto* barra = new controls::StatusBar(&principal);
    barra->setObjectName("sbrPrincipal");
    principal.setStatusBar(barra);
    basDatos::stBar("Listo");
    EXPECT_EQ(barra->PanelText("Mensajes"), "Listo");
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(basDatosTest, HoraEscritaTomaFormaMientrasSeEscribe)
{
    const std::pair<const char*, const char*> casos[] = {
        {"2", "2:"},     {"1", "1"},   {"123", "12:3"}, {"127", "12:07"}, {"199", "19:09"},  {"975", "9:59"},
        {"930 pm", "9:30 pm"}, {"9:30", "9:30"}, {"9", "9:"}, {"0", "0"},   {"", ""},          {"12x3", "12:3"},
    };
    for (const auto& [escrito, esperado] : casos)
        EXPECT_EQ(basDatos::FormatearHora(escrito), esperado) << escrito;

    QWidget ventana;
    auto* caja = new QLineEdit(&ventana);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    caja->setFocus();
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != caja)
        GTEST_SKIP() << "sin foco en esta plataforma";
    caja->setText("127");
    basDatos::FormatearHoraActiva();
    EXPECT_EQ(caja->text(), "12:07");
    EXPECT_EQ(caja->cursorPosition(), 5);
}

TEST_F(basDatosTest, SeleccionarTextoActivoReescribeFechasPosterioresA1980)
{
    EXPECT_EQ(basDatos::LeerFechaEscrita("1981-03-02"), QDate(1981, 3, 2));
    EXPECT_FALSE(basDatos::LeerFechaEscrita("no es fecha").isValid());

    QWidget ventana;
    auto* caja = new QLineEdit(&ventana);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    caja->setFocus();
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != caja)
        GTEST_SKIP() << "sin foco en esta plataforma";
    const QString corta = QLocale::system().toString(QDate(1981, 3, 2), QLocale::ShortFormat);
    caja->setText("1981-03-02");
    basDatos::SeleccionarTextoActivo(true);
    EXPECT_EQ(caja->text(), corta);
    EXPECT_EQ(caja->selectedText(), corta);
    for (const QString& texto : {QString("1980-01-01"), QString("1979-05-05"), QString("Lucero")}) {
        caja->setText(texto);
        basDatos::SeleccionarTextoActivo(true);
        EXPECT_EQ(caja->text(), texto);
        EXPECT_EQ(caja->selectedText(), texto);
    }
    // Without the date flag the text is only selected.
    caja->setText("1981-03-02");
    basDatos::SeleccionarTextoActivo(false);
    EXPECT_EQ(caja->text(), "1981-03-02");
    EXPECT_EQ(caja->selectedText(), "1981-03-02");
}

TEST_F(basDatosTest, NumerosChipsYOrden)
{
    EXPECT_TRUE(basDatos::valNumero("12.5"));
    EXPECT_TRUE(basDatos::valNumero("1.2.3"));
    EXPECT_FALSE(basDatos::valNumero("12,5"));
    EXPECT_FALSE(basDatos::valNumero(""));
    EXPECT_FALSE(basDatos::valNumero("-1"));

    EXPECT_EQ(basDatos::FormatearMicrochip("982000123456789\r\n"), "982 000123456789");
    EXPECT_EQ(basDatos::FormatearMicrochip("982 000123456789"), "982 000123456789");
    EXPECT_EQ(basDatos::FormatearMicrochip("1234567890"), "1234567890");
    EXPECT_EQ(basDatos::FormatearMicrochip("98200012345 789"), "98200012345 789");
    EXPECT_EQ(basDatos::FormatearMicrochip("12\r34\n"), "12\r34\n");

    std::vector<double> v{3, 1, 2, 9};
    basDatos::OrdenarArreglo(v, 3);
    EXPECT_EQ(v, (std::vector<double>{1, 2, 3, 9}));
    std::vector<double> w{5, 4};
    basDatos::OrdenarArreglo(w, 1);
    basDatos::OrdenarArreglo(w, 0);
    EXPECT_EQ(w, (std::vector<double>{5, 4}));
    Guion::responder(dialogs::vbAbort);
    basDatos::OrdenarArreglo(w, 3);
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(w, (std::vector<double>{5, 4}));
}

TEST_F(basDatosTest, VelocidadesDePuertoConValorPorDefecto)
{
    abrir();
    auto filas = [&](const QString& nombre) {
        return conexion()->valorEscalar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = ?", {nombre}).toInt32();
    };
    conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre IN ('VelocidadSensor', 'VelocidadBascula')");
    EXPECT_EQ(basDatos::ObtenerVelocidadSensor(), 9600);
    EXPECT_EQ(filas("VelocidadSensor"), 1);
    EXPECT_EQ(conexion()->valorEscalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'VelocidadSensor'").toString(),
              "9600");

    conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('VelocidadBascula', '19200')");
    EXPECT_EQ(basDatos::ObtenerVelocidadBascula(), 19200);
    EXPECT_EQ(filas("VelocidadBascula"), 1);

    // A row without a speed gets the default instead of a second row of the same name.
    for (const char* valor : {"", "0"}) {
        conexion()->ejecutar("UPDATE ParametrosVarios SET Valor = ? WHERE Nombre = 'VelocidadBascula'", {QString(valor)});
        EXPECT_EQ(basDatos::ObtenerVelocidadBascula(), 9600);
        EXPECT_EQ(filas("VelocidadBascula"), 1);
    }

    // A value that is not a number reaches the caller.
    conexion()->ejecutar("UPDATE ParametrosVarios SET Valor = 'rápido' WHERE Nombre = 'VelocidadBascula'");
    EXPECT_THROW(basDatos::ObtenerVelocidadBascula(), ErrorEjecucion);
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(basDatosTest, NumeroDeConstruccion)
{
    EXPECT_GE(VersionPrograma::NumeroConstruccion(), 0);
    EXPECT_EQ(VersionPrograma::TextoConstruccion(), QString::number(VersionPrograma::NumeroConstruccion()));
}

} // namespace
