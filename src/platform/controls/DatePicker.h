// A date picker with a drop-down calendar, shown as "dd/MMM/yyyy" unless told otherwise. Change
// is raised when the date changes; LostFocus when the focus leaves it. A date is typed part by
// part as the user reads it: a month shown by its name also takes its number (1 to 12), and a
// separator typed after a part that was complete and moved on by itself only confirms that move.
#pragma once

#include "platform/core/Variant.h"

#include <QDateEdit>

namespace controls {

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    // The date (at 00:00:00) as a date value.
    Variant Value() const;
    // Takes a date value or a text that reads as a date; 380 otherwise.
    void setValue(const Variant& valor);
    void setFormat(const QString& formato) { setDisplayFormat(formato); }

signals:
    void Change();
    void LostFocus();

protected:
    void focusOutEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool mesConNombre() const;
    // A digit typed into the month shown by its name; true when it was taken.
    bool teclearMes(int digito);
    void pasarASiguienteParte();
    // The separator that follows a part in the display format; none after the last.
    QChar separadorTras(int parte) const;

    QString m_mesTecleado;       // digits of the month typed so far
    bool m_avanzoSolo = false;   // the last key completed a part and moved to the next
};

} // namespace controls
