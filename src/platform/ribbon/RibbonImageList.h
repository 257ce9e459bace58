// The ribbon's pictures, one per command id. A picture file that is missing or unreadable
// leaves its ids without a picture; that is not an error.
#pragma once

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
    bool contains(int id) const { return m_icons.contains(id); }
    QIcon icon(int id) const { return m_icons.value(id); }
    int count() const { return static_cast<int>(m_icons.size()); }
    void clear() { m_icons.clear(); }

private:
    QHash<int, QIcon> m_icons;
};

} // namespace ribbon
