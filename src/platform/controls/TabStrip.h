// A tab strip of keyed tabs. BeforeClick comes before the user changes tab and may refuse the
// change; Click comes after every change of the selected tab, whether by the user or by code,
// but not while tabs are added.
#pragma once

#include <QTabBar>

namespace controls {

class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // Adds a tab at the end (or a 0-based position); 35602 when the key is in use.
    int TabsAdd(const QString& clave, const QString& caption, const QString& toolTip = QString(), int posicion = -1);
    void TabsRemove(const QString& clave);
    void TabsRemove(int indice);
    void TabsClear();
    int TabsCount() const { return count(); }
    int indiceDeClave(const QString& clave) const;
    QString Key(int indice) const;

    // The selected tab (0-based, -1 when none) and its key.
    int SelectedIndex() const { return currentIndex(); }
    QString SelectedKey() const;
    // Selects a tab from code: Click follows, also when the tab was already selected.
    void setSelectedIndex(int indice);
    void setSelectedKey(const QString& clave);

signals:
    void BeforeClick(bool& cancel);
    void Click();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    bool permitir();
    bool m_silencio = false;
};

} // namespace controls
