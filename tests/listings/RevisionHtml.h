// A check that a written page is sound HTML: every tag closed in order (void elements aside),
// attribute values quoted and closed, no stray markup characters in the text, and no id given
// twice. The faults found, one line each; empty when the page is sound.
#pragma once

#include <QStringList>

QStringList fallasHtml(const QString& html);
