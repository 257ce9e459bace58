// What the tests of these listings share: the reference files of `datos` and the windows the
// listing run opens.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace apoyoVarios {

// A reference file of `datos`: its lines without comments and blank lines.
QStringList referencia(const QString& nombre);
// The visible top-level window of that object name; none when it is not open.
QWidget* ventanaAbierta(const QString& nombre);

} // namespace apoyoVarios

// Lists compared as their lines, so that a failure shows the texts.
#define EXPECT_LINEAS(a, b) EXPECT_EQ((a).join('\n').toStdString(), (b).join('\n').toStdString())
