#include "platform/dialogs/MsgBox.h"

#include "platform/dialogs/Guion.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace dialogs {

namespace {

struct Boton {
    QMessageBox::StandardButton qt;
    int respuesta;
    const char* texto;  // the caption the user reads, whatever Qt's language
};

constexpr Boton Aceptar{QMessageBox::Ok, vbOK, "Aceptar"};
constexpr Boton Cancelar{QMessageBox::Cancel, vbCancel, "Cancelar"};
constexpr Boton Anular{QMessageBox::Abort, vbAbort, "Anular"};
constexpr Boton Reintentar{QMessageBox::Retry, vbRetry, "Reintentar"};
constexpr Boton Omitir{QMessageBox::Ignore, vbIgnore, "Omitir"};
constexpr Boton Si{QMessageBox::Yes, vbYes, "Sí"};
constexpr Boton No{QMessageBox::No, vbNo, "No"};

std::vector<Boton> botonesDe(int estilo)
{
    switch (estilo & 7) {
    case vbOKCancel: return {Aceptar, Cancelar};
    case vbAbortRetryIgnore: return {Anular, Reintentar, Omitir};
    case vbYesNoCancel: return {Si, No, Cancelar};
    case vbYesNo: return {Si, No};
    case vbRetryCancel: return {Reintentar, Cancelar};
    default: return {Aceptar};
    }
}

// The answer that Escape gives: Cancel where there is one, else the single OK, else none.
int respuestaEscape(int estilo)
{
    switch (estilo & 7) {
    case vbOKOnly: return vbOK;
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel: return vbCancel;
    default: return 0;
    }
}

} // namespace

QString tituloPrograma()
{
    return QStringLiteral("Hatoris");
}

int MsgBox(const QString& texto, int estilo, const QString& titulo)
{
    const QString t = titulo.isEmpty() ? tituloPrograma() : titulo;
    if (Guion::activo()) {
        const bool sinEleccion = (estilo & 7) == vbOKOnly;
        return Guion::tomar({"MsgBox", texto, t, estilo}, sinEleccion, Variant(static_cast<int>(vbOK))).toInt32();
    }
    QPointer<QWidget> anterior = QApplication::focusWidget();
    QMessageBox caja(QApplication::activeWindow());
    caja.setWindowTitle(t);
    caja.setText(texto);
    switch (estilo & 0x70) {
    case vbCritical: caja.setIcon(QMessageBox::Critical); break;
    case vbQuestion: caja.setIcon(QMessageBox::Question); break;
    case vbExclamation: caja.setIcon(QMessageBox::Warning); break;
    case vbInformation: caja.setIcon(QMessageBox::Information); break;
    default: caja.setIcon(QMessageBox::NoIcon); break;
    }
    const auto botones = botonesDe(estilo);
    QMessageBox::StandardButtons todos;
    for (const auto& b : botones)
        todos |= b.qt;
    caja.setStandardButtons(todos);
    for (const auto& b : botones)
        caja.button(b.qt)->setText(QString::fromUtf8(b.texto));
    const size_t porDefecto = (estilo & vbDefaultButton3) ? 2 : (estilo & vbDefaultButton2) ? 1 : 0;
    if (porDefecto < botones.size())
        caja.setDefaultButton(botones[porDefecto].qt);
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pulsado = caja.exec();
    QGuiApplication::restoreOverrideCursor();
    if (anterior)
        anterior->setFocus();
    for (const auto& b : botones)
        if (b.qt == pulsado)
            return b.respuesta;
    return respuestaEscape(estilo);
}

QString InputBox(const QString& pregunta, const QString& titulo, const QString& porDefecto)
{
    const QString t = titulo.isEmpty() ? tituloPrograma() : titulo;
    if (Guion::activo())
        return Guion::tomar({"InputBox", pregunta, t, 0}).toString();
    QPointer<QWidget> anterior = QApplication::focusWidget();
    QInputDialog caja(QApplication::activeWindow());
    caja.setWindowTitle(t);
    caja.setLabelText(pregunta);
    caja.setTextValue(porDefecto);
    caja.setOkButtonText(QString::fromUtf8(Aceptar.texto));
    caja.setCancelButtonText(QString::fromUtf8(Cancelar.texto));
    const bool ok = caja.exec() == QDialog::Accepted;
    if (anterior)
        anterior->setFocus();
    return ok ? caja.textValue() : QString();
}

} // namespace dialogs
