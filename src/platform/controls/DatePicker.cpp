#include "platform/controls/DatePicker.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

namespace controls {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat("dd/MMM/yyyy");
    setDate(Fecha::hoy().date());
    connect(this, &QDateEdit::dateChanged, this, [this] { emit Change(); });
}

Variant DatePicker::Value() const
{
    return Variant(Fecha::crear(date()));
}

void DatePicker::setValue(const Variant& valor)
{
    QDateTime d;
    if (valor.tipo() == Variant::Tipo::Date)
        d = valor.toDate();
    else if (valor.tipo() == Variant::Tipo::String)
        d = Fecha::desdeTexto(valor.toString());
    if (!d.isValid())
        throw ErrorEjecucion(NumError::ValorPropiedadInvalido, "Valor de propiedad no válido");
    setDate(d.date());
}

void DatePicker::focusOutEvent(QFocusEvent* evento)
{
    m_mesTecleado.clear();
    m_avanzoSolo = false;
    QDateEdit::focusOutEvent(evento);
    emit LostFocus();
}

bool DatePicker::mesConNombre() const
{
    return currentSection() == MonthSection && displayFormat().contains(QLatin1String("MMM"));
}

void DatePicker::pasarASiguienteParte()
{
    if (currentSectionIndex() + 1 < sectionCount()) {
        setCurrentSectionIndex(currentSectionIndex() + 1);
        // Selected, as after a part that Qt completes itself, so that typing replaces it.
        setSelectedSection(currentSection());
        m_avanzoSolo = true;
    }
}

bool DatePicker::teclearMes(int digito)
{
    m_mesTecleado += QChar('0' + digito);
    int mes = m_mesTecleado.toInt();
    if (mes > 12) {
        // Not a month with the digit before: the digit starts the month anew.
        m_mesTecleado = QString(QChar('0' + digito));
        mes = digito;
    }
    if (mes == 0) {
        // "0" waits for the month's digit; "00" is no month.
        if (m_mesTecleado.size() > 1)
            m_mesTecleado.clear();
        return true;
    }
    const QDate actual = date();
    const int dia = std::min(actual.day(), QDate(actual.year(), mes, 1).daysInMonth());
    setDate(QDate(actual.year(), mes, dia));
    setCurrentSection(MonthSection);
    // "1" may still become 10, 11 or 12; any other month is complete.
    if (mes > 1 || m_mesTecleado.size() > 1) {
        m_mesTecleado.clear();
        pasarASiguienteParte();
    }
    return true;
}

void DatePicker::keyPressEvent(QKeyEvent* evento)
{
    const QString texto = evento->text();
    const QChar c = texto.size() == 1 ? texto.at(0) : QChar();
    const bool avanzoSolo = std::exchange(m_avanzoSolo, false);
    if (c.isDigit() && mesConNombre()) {
        teclearMes(c.digitValue());
        evento->accept();
        return;
    }
    m_mesTecleado.clear();
    if (avanzoSolo && (c.isPunct() || c.isSpace())) {
        evento->accept();
        return;
    }
    const int parte = currentSectionIndex();
    const QChar separador = separadorTras(parte);
    if ((c.isPunct() || c.isSpace()) && !separador.isNull() && c != separador) {
        // Any separator the user types moves on, as the box's own one does.
        QKeyEvent propio(evento->type(), evento->key(), evento->modifiers(), QString(separador));
        QDateEdit::keyPressEvent(&propio);
        evento->setAccepted(propio.isAccepted());
        return;
    }
    QDateEdit::keyPressEvent(evento);
    m_avanzoSolo = c.isDigit() && currentSectionIndex() > parte;
}

QChar DatePicker::separadorTras(int parte) const
{
    // The display format alternates runs of pattern letters and separators.
    const QString formato = displayFormat();
    int vista = -1;
    bool enLetras = false;
    for (const QChar f : formato) {
        const bool letra = f.isLetter();
        if (letra && !enLetras)
            ++vista;
        enLetras = letra;
        if (!letra && vista == parte)
            return f;
    }
    return {};
}

} // namespace controls
