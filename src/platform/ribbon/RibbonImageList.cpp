#include "platform/ribbon/RibbonImageList.h"

#include <QPixmap>

namespace ribbon {

bool ImageList::load(const QString& file, const QList<int>& ids)
{
    QPixmap picture;
    if (!picture.load(file))
        return false;
    const QIcon icon(picture);
    for (int id : ids)
        m_icons.insert(id, icon);
    return true;
}

} // namespace ribbon
