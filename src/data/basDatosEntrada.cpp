#include "data/basDatosEntrada.h"

#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

namespace basDatos {

namespace {

constexpr const char* Modulo = "basDatos";

// The text box that has the focus (the edit part of an editable combo); none otherwise.
QLineEdit* cajaActiva()
{
    QWidget* w = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// The leading number of a text, blanks ignored anywhere, as the program's value reading does.
double valorInicial(const QString& texto)
{
    double valor = 0;
    for (const QChar c : texto) {
        if (c == ' ')
            continue;
        if (!c.isDigit() || c.unicode() > 127)
            break;
        valor = valor * 10 + (c.unicode() - '0');
    }
    return valor;
}

} // namespace

QDate LeerFechaEscrita(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    const QDateTime canonica = Fecha::desdeTexto(t);
    if (canonica.isValid())
        return canonica.date();
    const QLocale sistema = QLocale::system();
    const QStringList formatos = {sistema.dateFormat(QLocale::ShortFormat), sistema.dateFormat(QLocale::LongFormat),
                                  "d/M/yyyy", "d-M-yyyy", "d.M.yyyy", "yyyy/M/d", "d/M/yy", "d MMM yyyy",
                                  "d MMMM yyyy", "MMMM d, yyyy", "MMM d, yyyy"};
    for (const QLocale& local : {sistema, QLocale::c()})
        for (const QString& f : formatos) {
            const QDate d = local.toDate(t, f);
            if (d.isValid())
                return d;
        }
    return {};
}

void SeleccionarTextoActivo(bool esFecha)
{
    // Every failure is passed over: a control without text is simply left alone.
    QLineEdit* caja = nullptr;
    try {
        caja = cajaActiva();
    } catch (const ErrorEjecucion&) {
    }
    if (caja && esFecha) {
        try {
            const QDate d = LeerFechaEscrita(caja->text());
            if (d.isValid() && d > QDate(1980, 1, 1))
                caja->setText(QLocale::system().toString(d, QLocale::ShortFormat));
        } catch (const ErrorEjecucion&) {
        }
    }
    if (caja)
        caja->setSelection(0, static_cast<int>(caja->text().size()));
    QCoreApplication::processEvents();
}

QString FormatearHora(const QString& texto)
{
    QString s;
    for (const QChar c : texto) {
        const QChar m = c.toLower();
        if ((c.isDigit() && c.unicode() < 128) || m == 'a' || m == 'p' || m == 'm' || c == ' ')
            s += c;
    }
    if (valorInicial(s) > 1 || s.size() > 1) {
        const int largoHora = valorInicial(s.left(1)) > 1 ? 1 : 2;
        const QString hora = s.left(largoHora);
        QString minutos = s.mid(largoHora);
        if (valorInicial(minutos) > 59)
            minutos = QStringLiteral("59");
        if (minutos.size() == 1) {
            const double v = valorInicial(minutos);
            if (v > 5 && v < 10)
                minutos.prepend('0');
        }
        s = hora + ':' + minutos;
    }
    return s;
}

void FormatearHoraActiva()
{
    try {
        QLineEdit* caja = cajaActiva();
        if (!caja)
            return;
        const QString s = FormatearHora(caja->text());
        if (s != caja->text())
            caja->setText(s);
        caja->setCursorPosition(static_cast<int>(s.size()));
    } catch (const ErrorEjecucion&) {
        // ends at once: the text keeps what it had
    }
}

bool valNumero(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (!((c >= '0' && c <= '9') || c == '.'))
            return false;
    return true;
}

void OrdenarArreglo(std::vector<double>& arreglo, int n)
{
    Trampa t("OrdenarArreglo", Modulo);
    t.paso(0, [&] {
        if (n > static_cast<int>(arreglo.size()))
            throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
        for (int pasada = 1; pasada < n; ++pasada)
            for (int i = 0; i < n - pasada; ++i)
                if (arreglo[i] > arreglo[i + 1])
                    std::swap(arreglo[i], arreglo[i + 1]);
    });
}

QString FormatearMicrochip(const QString& texto)
{
    QString r = texto;
    r.replace(QLatin1String("\r\n"), QString());
    if (r.size() == 15 && !r.contains(' '))
        r = r.left(3) + ' ' + r.right(12);
    return r;
}

} // namespace basDatos
