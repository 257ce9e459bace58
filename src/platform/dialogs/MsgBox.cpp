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
};

std::vector<Boton> botonesDe(int estilo)
{
    switch (estilo & 7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore: return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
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
    bool ok = false;
    const QString r = QInputDialog::getText(QApplication::activeWindow(), t, pregunta, QLineEdit::Normal, porDefecto, &ok);
    if (anterior)
        anterior->setFocus();
    return ok ? r : QString();
}

} // namespace dialogs
