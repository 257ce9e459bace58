#include "platform/ribbon/RibbonImageList.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace ribbon {

namespace {

// Draws an SVG in one colour at any size; greyed when disabled.
class MonochromeEngine : public QIconEngine {
public:
    MonochromeEngine(const QByteArray& svg, const QColor& color) : m_svg(svg), m_color(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = m_color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(0.35f);
        QByteArray svg = m_svg;
        svg.replace("currentColor", color.name().toLatin1());
        QSvgRenderer renderer(svg);
        painter->save();
        painter->setOpacity(painter->opacity() * color.alphaF());
        renderer.render(painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString key = QStringLiteral("ribbon-icon-%1-%2-%3-%4x%5")
                                .arg(qHash(m_svg))
                                .arg(m_color.rgba())
                                .arg(int(mode))
                                .arg(size.width())
                                .arg(size.height());
        QPixmap pm;
        if (QPixmapCache::find(key, &pm))
            return pm;
        pm = QPixmap(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        p.end();
        QPixmapCache::insert(key, pm);
        return pm;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new MonochromeEngine(m_svg, m_color); }
    QString key() const override { return QStringLiteral("ribbon-monochrome"); }

private:
    QByteArray m_svg;
    QColor m_color;
};

} // namespace

bool ImageList::load(const QString& file, const QList<int>& ids)
{
    QPixmap picture;
    if (!picture.load(file))
        return false;
    const QIcon icon(picture);
    for (int id : ids) {
        m_icons.insert(id, icon);
        m_drawings.remove(id);
    }
    return true;
}

bool ImageList::loadMonochrome(const QString& file, const QList<int>& ids)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray svg = f.readAll();
    if (!QSvgRenderer(svg).isValid())
        return false;
    for (int id : ids) {
        m_drawings.insert(id, svg);
        m_icons.insert(id, QIcon(new MonochromeEngine(svg, m_color)));
    }
    return true;
}

void ImageList::clear()
{
    m_icons.clear();
    m_drawings.clear();
}

void ImageList::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    for (auto it = m_drawings.cbegin(); it != m_drawings.cend(); ++it)
        m_icons.insert(it.key(), QIcon(new MonochromeEngine(it.value(), m_color)));
}

} // namespace ribbon
