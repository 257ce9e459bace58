// A grid controller that lays its grid out again (new rows, columns and lists) each time it is
// handed its host and each time its load mode is set.
#pragma once

#include "lots/CGridBase.h"

class CGridRecargable : public CGridBase {
public:
    void setContext(QWidget* ventana) override;
    void SetEditability(int modo) override;

protected:
    using CGridBase::CGridBase;
    virtual void AlistarRejilla() = 0;
};
