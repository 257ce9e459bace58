// A date picker with a drop-down calendar, shown as "dd/MMM/yyyy" unless told otherwise. Change
// is raised when the date changes; LostFocus when the focus leaves it.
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
};

} // namespace controls
