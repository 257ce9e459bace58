// The row of tab captions of the ribbon. Tabs take the width their caption needs; when the row
// is narrower than that, the space around the captions shrinks first and then the captions'
// font, so that every caption stays whole.
#pragma once

#include <QFont>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QWidget>

namespace ribbon {

class RibbonBar;

class RibbonTabBar : public QWidget {
    Q_OBJECT
public:
    RibbonTabBar(RibbonBar* bar, QWidget* parent);

    int count() const { return static_cast<int>(m_tabs.size()); }
    void insertTab(int index, const QString& text);
    void removeTab(int index);
    QString tabText(int index) const;
    void setTabText(int index, const QString& text);
    bool isTabVisible(int index) const;
    void setTabVisible(int index, bool visible);
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // Where the tab stands; empty when hidden.
    QRect tabRect(int index) const;

    // Fits the captions into the width: the padding around them, then their font.
    void fitTo(int width);
    // The width the tabs take with the padding and font of the last fit.
    int neededWidth() const;
    QFont captionFont() const { return m_captionFont; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QList<QPair<QString, QRect>> textPieces() const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct TabEntry {
        QString text;
        bool visible = true;
    };
    int widthFor(const QFont& font, int padding) const;
    void relayout();
    void ensureCurrentVisible();

    RibbonBar* m_bar;
    QList<TabEntry> m_tabs;
    QList<QRect> m_rects;
    int m_current = -1;
    int m_hover = -1;
    int m_padding = 12;
    int m_fitWidth = 0;
    QFont m_captionFont;
};

} // namespace ribbon
