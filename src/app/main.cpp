// Hatoris: the desktop program.
#include "shell/RegistroFabricasPrograma.h"
#include "shell/frmPrincipal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("TELMAR");
    QCoreApplication::setApplicationName("Hatoris");
    shell::registrarFabricas();
    frmPrincipal ventana;
    ventana.MDIForm_Load();
    ventana.show();
    return app.exec();
}
