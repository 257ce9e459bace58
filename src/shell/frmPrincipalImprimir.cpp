// The main window's print command (the active window's page, chart or image), the export of
// the error log to a text file and the tutorial document.
#include "shell/frmPrincipal.h"

#include "common/CTextFile.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"
#include "shell/RegistroErroresTexto.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QUrl>

using namespace dialogs;

namespace {

const QString Objeto = QStringLiteral("frmPrincipal");
const QString CRLF = QStringLiteral("\r\n");

// The printer box returns a device and shows no page numbers.
constexpr int BanderasImpresora = 264;
// Failures that only mean the user cancelled (or has no printer): the command ends quietly.
bool esCancelacion(int numero)
{
    return numero == NumError::CancelarDialogo || numero == 28663 || numero == -2147221248;
}

// The image of a control or window on the printer, scaled to fit the page.
void imprimirImagen(QWidget& control, QPrinter& impresora)
{
    QPainter pintor;
    if (!pintor.begin(&impresora))
        throw ErrorEjecucion(482, "Error de impresora", "mnuArImprimir_Click");
    const QSize tamano = control.size().isEmpty() ? control.sizeHint() : control.size();
    const QRect pagina = pintor.viewport();
    if (tamano.width() > 0 && tamano.height() > 0) {
        const double escala = std::min(double(pagina.width()) / tamano.width(), double(pagina.height()) / tamano.height());
        pintor.scale(escala, escala);
        control.render(&pintor);
    }
    pintor.end();
}

} // namespace

void frmPrincipal::mnuArImprimir_Click()
{
    QMdiSubWindow* activa = m_mdi->currentSubWindow();
    QWidget* ventana = activa ? activa->widget() : nullptr;
    if (!ventana)
        return;
    // The first browser or chart among the window's controls decides what is printed.
    enum class Tipo { Ventana, Navegador, Grafico } tipo = Tipo::Ventana;
    QWidget* control = nullptr;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        const QString nombre = w->objectName();
        if (nombre.left(3).compare(QLatin1String("web"), Qt::CaseInsensitive) == 0) {
            tipo = Tipo::Navegador;
            control = w;
            break;
        }
        if (nombre == QLatin1String("MyChart")) {
            tipo = Tipo::Grafico;
            control = w;
            break;
        }
    }

    Trampa t(QStringLiteral("mnuArImprimir_Click"), Objeto);
    CommonDialog& dlg = cmDialog;
    t.paso(1, [&] {
        try {
            switch (tipo) {
            case Tipo::Navegador:
                control->setFocus();
                if (auto* vista = qobject_cast<web::PageView*>(control))
                    vista->imprimir();
                break;
            case Tipo::Grafico:
            case Tipo::Ventana:
                dlg.CancelError = true;
                dlg.DialogTitle = QStringLiteral("Imprimir");
                dlg.Flags = BanderasImpresora;
                dlg.ShowPrinter();
                dlg.CancelError = false;
                if (dlg.impresora())
                    imprimirImagen(tipo == Tipo::Grafico ? *control : *ventana, *dlg.impresora());
                break;
            }
        } catch (const ErrorEjecucion& e) {
            dlg.CancelError = false;
            if (!esCancelacion(e.numero()))
                throw;
        }
    });
    dlg.CancelError = false;
}

void frmPrincipal::mnuHeRegistroErrores_Click()
{
    MsgBox(QStringLiteral("Por favor indique el nombre del archivo al que desea exportar") + CRLF
               + QStringLiteral("el registro de los errores que han ocurrido en su copia de Hatoris.") + CRLF + CRLF
               + QStringLiteral("Al enviar el registro de errores, ayudará a corregirlos y pronto") + CRLF
               + QStringLiteral("contará con una versión de Hatoris que los tenga corregidos."),
           vbInformation, QStringLiteral("Indique a qué Archivo se Exportará el Registro de Errores"));

    Trampa t(QStringLiteral("mnuHeRegistroErrores_Click"), Objeto);
    CommonDialog& dlg = cmDialog;
    QString ruta;
    if (!t.paso(2, [&] {
            dlg.Filter = QStringLiteral("Archivo de registro de errores (*.txt)|*.txt");
            dlg.InitDir = NivelAnterior(fs::AppPaths::carpetaPrograma());
            dlg.FileName.clear();
            dlg.CancelError = true;
            try {
                dlg.ShowSave();
                ruta = dlg.FileName;
            } catch (const ErrorEjecucion& e) {
                if (e.numero() != NumError::CancelarDialogo)
                    throw;
            }
            dlg.CancelError = false;
        }))
        return;
    if (ruta.trimmed().isEmpty())
        return;
    if (QFileInfo::exists(ruta)
        && MsgBox(QStringLiteral("El archivo que usted ha seleccionado ya existe.") + CRLF + CRLF
                      + QStringLiteral("Está seguro de que desea remplazarlo?"),
                  vbQuestion | vbYesNo, QStringLiteral("El Archivo Seleccionado ya Existe"))
            != vbYes)
        return;

    CTextFile archivo;
    int filas = 0;
    bool exportado = false;
    t.paso(5, [&] {
        if (!archivo.OpenFile(ruta, false))
            throw ErrorEjecucion(75, "Error de acceso a la ruta o el archivo: " + ruta, "mnuHeRegistroErrores_Click");
        filas = RegistroErroresTexto::exportar(archivo, QDateTime::currentDateTime());
        archivo.CloseFile();
        exportado = true;
    });
    archivo.CloseFile();
    if (!exportado)
        return;
    MsgBox(QStringLiteral("Se exportaron ") + QString::number(filas) + QStringLiteral(" reportes de error") + CRLF
               + QStringLiteral("al archivo de registro de errores."),
           vbInformation, QStringLiteral("Archivo de Reporte de Errores Generado"));
}

void frmPrincipal::mnuAyuTutorial_Click()
{
    Trampa t(QStringLiteral("mnuAyuTutorial_Click"), Objeto);
    const QString documento = fs::AppPaths::enCarpetaPrograma(QStringLiteral("Tutorial_Hatoris.doc"));
    if (!QFileInfo::exists(documento)) {
        MsgBox(QStringLiteral("El archivo tutorial de word no existe dentro de la carpeta Hatoris.") + CRLF
                   + QStringLiteral("Si desea ver el tutorial, por favor copie el archivo Tutorial_Hatoris.doc") + CRLF
                   + QStringLiteral("desde el CD de instalación de Hatoris, dentro de la carpeta Hatoris."),
               vbInformation, QStringLiteral("No se puede abrir archivo"));
        return;
    }
    // The document goes to the desktop's word processor as a file address, never a command line.
    t.paso(1, [&] {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return;
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(documento)))
            throw ErrorEjecucion(429, "El componente ActiveX no puede crear el objeto", "mnuAyuTutorial_Click");
    });
}
