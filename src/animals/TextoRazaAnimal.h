// The composition text of the last acceptance in the breed composition dialog. The animal
// window, its parents' composition boxes and the reference-animal window copy it into their
// composition boxes after the dialog closes; only the dialog writes it, nothing empties it.
#pragma once

#include <QString>

extern QString strRazaN;
