// The scripts the page viewer runs inside a page, in the viewer's own script world (the page's
// scripts neither see nor change them).
#pragma once

#include <QString>

namespace web::scripts {

// Injected when each document is created: captures click and key-up on the document, always
// prevents their default action, and sends the source element over the channel when the page
// has one. Holds `qwebchannel.js` in front.
QString puente();
// Returns every element of the document, serialised, in document order.
QString instantanea();
// Applies the changes given as a JSON array; returns how many elements were changed.
QString aplicar(const QString& cambiosJson);

} // namespace web::scripts
