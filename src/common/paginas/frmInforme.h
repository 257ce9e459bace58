// The report window: one browser over the whole window. Each instance is a window of its own;
// the shared instance is the one report window that the photo page and several report commands
// reuse while it stays open. On activation it hands its page to the main window.
#pragma once

#include <QWidget>

namespace web {
class PageView;
}

class frmInforme : public QWidget {
    Q_OBJECT
public:
    explicit frmInforme(QWidget* padre = nullptr);

    // The shared report window: created on first use, reused until it is closed.
    static frmInforme* compartida();

    web::PageView* webInforme;

    // Hands this window's page to the main window.
    void Form_Activate();

protected:
    void changeEvent(QEvent* evento) override;
};
