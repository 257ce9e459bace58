#include "platform/dialogs/CommonDialog.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace dialogs {

namespace {

constexpr int SinImpresora = 28663;

// A scripted answer without a folder is a name typed into the box: it lands in the box's folder.
QString rutaCompleta(const QString& respuesta, const QString& carpeta)
{
    if (QFileInfo(respuesta).isAbsolute() || carpeta.isEmpty())
        return QDir::cleanPath(respuesta);
    return QDir::cleanPath(carpeta + "/" + respuesta);
}

} // namespace

QString CommonDialog::filtroQt(const QString& filtro)
{
    const QStringList partes = filtro.split('|');
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString patrones = partes[i + 1];
        patrones.replace(';', ' ');
        filtros << partes[i] + " (" + patrones.simplified() + ")";
    }
    return filtros.join(";;");
}

void CommonDialog::ShowOpen()
{
    mostrarArchivo(false);
}

void CommonDialog::ShowSave()
{
    mostrarArchivo(true);
}

void CommonDialog::cancelado()
{
    if (CancelError)
        throw ErrorEjecucion(NumError::CancelarDialogo, "Se seleccionó Cancelar.", "CommonDialog");
}

QString CommonDialog::tomarTitulo(const QString& estandar)
{
    const QString titulo = DialogTitle.isEmpty() ? estandar : DialogTitle;
    DialogTitle.clear();
    return titulo;
}

void CommonDialog::mostrarArchivo(bool guardar)
{
    const QString titulo = tomarTitulo(guardar ? QStringLiteral("Guardar como") : QStringLiteral("Abrir"));
    QString elegido;
    if (Guion::activo()) {
        elegido = Guion::tomar({"Archivo", InitDir, titulo, Flags}).toString();
        if (!elegido.isEmpty())
            elegido = rutaCompleta(elegido, InitDir);
    } else {
        QFileDialog caja(QApplication::activeWindow(), titulo, InitDir);
        // Qt's own box, so that it reads Spanish like the rest of the program whatever the
        // desktop's language.
        caja.setOption(QFileDialog::DontUseNativeDialog, true);
        caja.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        caja.setFileMode(!guardar && (Flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (guardar && !(Flags & cdlOFNOverwritePrompt))
            caja.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!Filter.isEmpty())
            caja.setNameFilters(filtroQt(Filter).split(";;"));
        if (!FileName.isEmpty())
            caja.selectFile(FileName);
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool aceptado = caja.exec() == QDialog::Accepted && !caja.selectedFiles().isEmpty();
        QGuiApplication::restoreOverrideCursor();
        if (aceptado)
            elegido = QDir::cleanPath(caja.selectedFiles().constFirst());
    }
    if (elegido.isEmpty()) {
        cancelado();
        return;
    }
    FileName = elegido;
    FileTitle = QFileInfo(elegido).fileName();
}

void CommonDialog::ShowPrinter()
{
    const QString titulo = tomarTitulo(QStringLiteral("Imprimir"));
    auto impresora = std::make_shared<QPrinter>();
    QString elegida;
    if (Guion::activo()) {
        elegida = Guion::tomar({"Impresora", PrinterName, titulo, Flags}).toString();
        if (elegida.endsWith(".pdf", Qt::CaseInsensitive)) {
            impresora->setOutputFormat(QPrinter::PdfFormat);
            impresora->setOutputFileName(elegida);
        } else if (!elegida.isEmpty()) {
            impresora->setPrinterName(elegida);
        }
    } else {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            throw ErrorEjecucion(SinImpresora, "No hay ninguna impresora instalada.", "CommonDialog");
        if (!PrinterName.isEmpty())
            impresora->setPrinterName(PrinterName);
        QPrintDialog caja(impresora.get(), QApplication::activeWindow());
        caja.setWindowTitle(titulo);
        caja.setOption(QAbstractPrintDialog::PrintPageRange, false);
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool aceptado = caja.exec() == QDialog::Accepted;
        QGuiApplication::restoreOverrideCursor();
        if (aceptado)
            elegida = impresora->printerName().isEmpty() ? impresora->outputFileName() : impresora->printerName();
    }
    if (elegida.isEmpty()) {
        cancelado();
        return;
    }
    PrinterName = elegida;
    m_impresora = std::move(impresora);
}

} // namespace dialogs
