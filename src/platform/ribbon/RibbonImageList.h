// The ribbon's pictures, one per command id. A picture is either a picture file shown as it is,
// or a one-colour drawing (an SVG whose strokes and fills use "currentColor") drawn in the
// colour the ribbon gives its pictures. Disabled controls show their picture greyed. A file
// that is missing or unreadable leaves its ids without a picture; that is not an error.
#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

namespace ribbon {

class ImageList {
public:
    // Loads the file under each id; true when the file gave a picture. An id loaded again
    // keeps the later picture.
    bool load(const QString& file, const QList<int>& ids);
    // Loads a one-colour drawing under each id, in the current picture colour.
    bool loadMonochrome(const QString& file, const QList<int>& ids);
    bool contains(int id) const { return m_icons.contains(id); }
    QIcon icon(int id) const { return m_icons.value(id); }
    int count() const { return static_cast<int>(m_icons.size()); }
    void clear();

    QColor color() const { return m_color; }
    // Draws the one-colour pictures in another colour.
    void setColor(const QColor& color);

private:
    QHash<int, QIcon> m_icons;
    QHash<int, QByteArray> m_drawings;
    QColor m_color = Qt::black;
};

} // namespace ribbon
