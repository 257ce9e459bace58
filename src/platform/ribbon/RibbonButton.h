// The button that shows a ribbon control, drawn as an office ribbon draws it: large (a 32-pixel
// picture above a caption of up to two lines) or small (a 16-pixel picture beside a one-line
// caption), and the text-only buttons of the tab row. A drop-down opens its menu from anywhere on
// the button; a split button has two parts: the picture and caption run the command, the arrow
// part opens the menu, each part enabled on its own. Captions are never cut: the size the
// button asks for holds its whole caption in the ribbon's font.
#pragma once

#include <QIcon>
#include <QList>
#include <QPair>
#include <QRect>
#include <QToolButton>

namespace ribbon {

class RibbonBar;

class RibbonButton : public QToolButton {
    Q_OBJECT
public:
    enum Presentation { Large, Small, TabRow };
    enum Kind { Plain, DropDown, Split };

    RibbonButton(RibbonBar* bar, QWidget* parent);

    void setPresentation(Presentation presentation);
    Presentation presentation() const { return m_presentation; }
    void setKind(Kind kind);
    Kind kind() const { return m_kind; }
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    // The picture; a null icon shows none.
    void setPicture(const QIcon& picture);
    QIcon picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }
    // The part that runs the command and the arrow part of a split button or drop-down.
    void setParts(bool mainEnabled, bool arrowEnabled);
    bool mainEnabled() const { return m_mainEnabled; }
    bool arrowEnabled() const { return m_arrowEnabled; }
    // Colours of the system button.
    void setSystemLook(bool on);

    QSize sizeHint() const override { return sizeFor(m_presentation); }
    // The size the button takes in a presentation.
    QSize sizeFor(Presentation presentation) const;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The texts drawn and the rectangles they are drawn in (for checks of the layout).
    QList<QPair<QString, QRect>> textPieces() const;
    QRect arrowRect() const;

    // Sizes in the current font.
    static int largeHeight(const QFontMetrics& fm);
    static int smallHeight(const QFontMetrics& fm);

signals:
    // The arrow part (or a drop-down) was pressed and the button has no menu of its own.
    void dropDownRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    struct Lines {
        QString first;
        QString second;
    };
    Lines captionLines(Presentation presentation) const;
    QString plainCaption() const;
    int lineWidth(const QString& text) const;
    void openDropDown();
    void updateEnabled();

    RibbonBar* m_bar;
    Presentation m_presentation = Large;
    Kind m_kind = Plain;
    QString m_caption;
    QIcon m_picture;
    bool m_mainEnabled = true;
    bool m_arrowEnabled = true;
    bool m_systemLook = false;
    bool m_hoverArrow = false;
};

} // namespace ribbon
