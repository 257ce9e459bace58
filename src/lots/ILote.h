// A window that holds a current lot: the lot card and the data-entry window. Lot-bound grid
// controllers read their host through it at each reload.
#pragma once

class ILote {
public:
    virtual ~ILote() = default;
    // The host's current lot; 0 when it has none (a new lot not yet saved).
    virtual int IDLote() const = 0;
};
