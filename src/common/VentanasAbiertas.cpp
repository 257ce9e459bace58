#include "common/VentanasAbiertas.h"

#include "common/TextoNumerico.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace basFunciones {

namespace {

constexpr const char* Modulo = "basFunciones";

bool esVentanaDelPrograma(const QWidget* w)
{
    return w && w->objectName().startsWith(QLatin1String("frm"));
}

// The loaded windows in the order they were loaded, as far as Qt keeps it: top-level windows,
// then the windows of each work area in creation order.
QList<QPointer<QWidget>> ventanasCargadas()
{
    QList<QPointer<QWidget>> lista;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (esVentanaDelPrograma(w))
            lista << w;
        for (QMdiArea* area : w->findChildren<QMdiArea*>()) {
            for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
                if (esVentanaDelPrograma(sub->widget()))
                    lista << sub->widget();
        }
    }
    return lista;
}

} // namespace

void CerrarFormulario(QWidget* form)
{
    Trampa t("CerrarFormulario", Modulo);
    t.paso(1, [&] {
        if (!form)
            throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "La variable de objeto no está establecida.");
        QWidget* marco = form;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            marco = sub;
        const bool seBorraSola = marco->testAttribute(Qt::WA_DeleteOnClose);
        if (marco->close() && !seBorraSola)
            marco->deleteLater();
    });
}

void fnCerrarTodosFormularios()
{
    Trampa t("fnCerrarTodosFormularios", Modulo);
    t.paso(1, [&] {
        const QList<QPointer<QWidget>> ventanas = ventanasCargadas();
        for (qsizetype i = ventanas.size() - 1; i >= 0; --i) {
            QWidget* w = ventanas.at(i);
            if (!w)
                continue;  // closed with another window
            const QString nombre = w->objectName();
            if (nombre == QLatin1String("frmPrincipal") || nombre == QLatin1String("frmPotreros") ||
                nombre == QLatin1String("frmPopup"))
                continue;
            CerrarFormulario(w);
        }
    });
}

void LimpiarSiNoNumerico()
{
    try {
        QWidget* activo = QApplication::focusWidget();
        if (!activo)
            return;
        if (auto* combo = qobject_cast<QComboBox*>(activo); combo && combo->lineEdit())
            activo = combo->lineEdit();
        if (auto* caja = qobject_cast<QLineEdit*>(activo)) {
            if (!TextoNumerico::esNumerico(caja->text()))
                caja->setText(QString());
            return;
        }
        const QVariant texto = activo->property("text");
        if (texto.isValid() && !TextoNumerico::esNumerico(texto.toString()))
            activo->setProperty("text", QString());
    } catch (const ErrorEjecucion&) {
        // ends quietly, the control as far as it got
    }
}

} // namespace basFunciones
