// Hatoris: the desktop program.
#include "platform/core/Idioma.h"
#include "shell/RegistroFabricasPrograma.h"
#include "shell/frmPrincipal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The page viewers share one graphics context; the web engine needs this before the
    // application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("TELMAR");
    QCoreApplication::setApplicationName("Hatoris");
    idioma::instalar();
    shell::registrarFabricas();
    frmPrincipal ventana;
    ventana.MDIForm_Load();
    // A refused or cancelled login ends the run inside the load.
    if (ventana.descargada())
        return 0;
    ventana.show();
    return app.exec();
}
