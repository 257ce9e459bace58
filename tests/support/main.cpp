// Test entry point: a headless application with the scripted message layer, so that every
// question the code asks is recorded and an unexpected one fails the test at once.
#include "platform/core/Idioma.h"
#include "platform/dialogs/Guion.h"

#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Windows run headless; the web engine runs as root in CI, so without its sandbox (tests only).
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("TELMAR");
    QCoreApplication::setApplicationName("HatorisPruebas");
    // Spanish as in the program, with the separators that the main window's load sets ("."
    // for decimals, "," for thousands), since most tests run without that load.
    if (!idioma::instalar())
        std::fprintf(stderr, "Faltan las traducciones de Qt al español (paquete qt6-translations-l10n)\n");
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::LatinAmerica));
    dialogs::Guion::activar(true);
    dialogs::Guion::alInesperado([](const dialogs::Pregunta& p) {
        ADD_FAILURE() << "Pregunta inesperada (" << p.tipo.toStdString() << "): " << p.texto.toStdString();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
