#include "data/VentanaModal.h"

#include "platform/dialogs/Guion.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <stdexcept>

namespace VentanaModal {

int mostrar(QDialog& ventana)
{
    if (!dialogs::Guion::activo())
        return ventana.exec();

    bool cerrada = false;
    int resultado = QDialog::Rejected;
    const auto conexion = QObject::connect(&ventana, &QDialog::finished, [&](int r) {
        cerrada = true;
        resultado = r;
    });
    ventana.setResult(QDialog::Rejected);
    ventana.show();
    const Variant respuesta =
        dialogs::Guion::tomar({"Ventana", ventana.objectName(), ventana.windowTitle(), 0});
    const QStringList acciones = respuesta.toString().split('\n', Qt::SkipEmptyParts);
    for (const QString& accion : acciones) {
        if (cerrada)
            break;
        const int igual = accion.indexOf('=');
        if (igual > 0) {
            auto* campo = ventana.findChild<QLineEdit*>(accion.left(igual));
            if (!campo)
                throw std::logic_error(("El guion nombra un campo que la ventana no tiene: " + accion.left(igual)).toStdString());
            campo->setText(accion.mid(igual + 1));
        } else {
            auto* boton = ventana.findChild<QAbstractButton*>(accion.trimmed());
            if (!boton)
                throw std::logic_error(("El guion nombra un botón que la ventana no tiene: " + accion).toStdString());
            boton->click();
        }
    }
    if (!cerrada)
        ventana.reject();
    QObject::disconnect(conexion);
    return resultado;
}

} // namespace VentanaModal
