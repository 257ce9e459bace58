#include "platform/grid/Column.h"

#include "platform/grid/FormatoCelda.h"
#include "platform/grid/ModeloGrid.h"

namespace grid {

void Column::avisar()
{
    if (m_modelo)
        m_modelo->columnaCambiada(this);
}

void Column::setCaption(const QString& v) { m_caption = v; avisar(); }
void Column::setDataField(const QString& v) { m_dataField = v; avisar(); }
void Column::setWidth(int twips) { m_width = twips; avisar(); }
void Column::setAlignment(int v) { m_alignment = v; avisar(); }
void Column::setHeadAlignment(int v) { m_headAlignment = v; avisar(); }
void Column::setNumberFormat(const QString& v) { m_numberFormat = v; avisar(); }
void Column::setLocked(bool v) { m_locked = v; avisar(); }
void Column::setVisible(bool v) { m_visible = v; avisar(); }
void Column::setButton(bool v) { m_button = v; avisar(); }

void Column::copiarAjustesDe(const Column& otra)
{
    ModeloGrid* propio = m_modelo;
    *this = otra;
    m_modelo = propio;
    avisar();
}

int Column::ColIndex() const
{
    return m_modelo ? m_modelo->indiceDe(this) : -1;
}

Variant Column::Value() const
{
    return m_modelo->valor(m_modelo->filaActual(), ColIndex());
}

void Column::setValue(const Variant& v)
{
    m_modelo->asignar(m_modelo->filaActual(), ColIndex(), v);
}

QString Column::Text() const
{
    return textoDe(Value());
}

QString Column::textoDe(const Variant& valor) const
{
    if (m_valueItems.Translate() && m_valueItems.indiceDeValor(valor) >= 0)
        return m_valueItems.textoDe(valor);
    return formatear(valor, m_numberFormat);
}

} // namespace grid
