#include "platform/controls/DatePicker.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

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
    QDateEdit::focusOutEvent(evento);
    emit LostFocus();
}

} // namespace controls
