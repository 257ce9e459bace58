// The saving behaviour a listing window can be given: one operation that saves the page its
// browser shows. The window's "Guardar" button calls it; without one the button does nothing.
#pragma once

namespace web {
class PageView;
}

class IFileBehaviour {
public:
    virtual ~IFileBehaviour() = default;
    virtual void Guardar(web::PageView* navegador) = 0;
};
