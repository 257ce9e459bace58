// Hatoris: the desktop program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("TELMAR");
    QCoreApplication::setApplicationName("Hatoris");
    QMainWindow ventana;
    ventana.setWindowTitle(" - Hatoris ");
    ventana.show();
    return app.exec();
}
