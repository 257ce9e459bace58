// What a ribbon group shows: its controls over its caption, in one of three sizes. At full size
// every control is large; reduced, the plain buttons stand small in columns of three while
// drop-downs stay large; collapsed, the group is one large button with the group's caption that
// opens the whole group in a pop-up. The tab's page chooses the size that fits.
#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QWidget>

namespace ribbon {

class Group;
class RibbonBar;
class RibbonButton;

class GroupWidget : public QWidget {
    Q_OBJECT
public:
    enum Level { Full = 0, Reduced = 1, Collapsed = 2 };

    GroupWidget(RibbonBar* bar, Group* group, QWidget* parent);
    ~GroupWidget() override;

    // Where the controls' buttons live (in the group, or in the pop-up when collapsed).
    QWidget* body() const { return m_body; }
    Level level() const { return m_level; }
    void setLevel(Level level);
    // The width the group takes at a level, in the current font.
    int widthAt(Level level) const;
    // Lays the buttons out again (after a change of caption, picture, visibility or font).
    void relayout();
    // The collapsed button's state follows the controls'.
    void refreshCollapsedButton();

    RibbonButton* collapsedButton() const { return m_collapsedButton; }
    QWidget* popup() const { return m_popup; }
    void showPopup();
    // The caption drawn and where (for checks of the layout).
    QList<QPair<QString, QRect>> textPieces() const;

    // Height of every group of a page in a font.
    static int groupHeight(const QFontMetrics& fm);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class GroupPopup;
    // Places the buttons in the body for a level; returns the content's width.
    int layoutButtons(Level level, bool place) const;
    QString captionText() const;
    void paintFrame(QPainter& painter, const QRect& rect, bool withCaption) const;

    RibbonBar* m_bar;
    Group* m_group;
    Level m_level = Full;
    QWidget* m_body = nullptr;
    RibbonButton* m_collapsedButton = nullptr;
    QWidget* m_popup = nullptr;
};

} // namespace ribbon
