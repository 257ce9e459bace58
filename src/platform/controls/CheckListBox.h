// A sorted list box with a check box in front of each entry; every tick raises ItemCheck.
#pragma once

#include "platform/controls/ListBox.h"

namespace controls {

class CheckListBox : public ListBox {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget* parent = nullptr) : ListBox(parent)
    {
        setCasillas(true);
        setSorted(true);
    }
};

} // namespace controls
