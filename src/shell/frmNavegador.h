// Two small windows that hold nothing but a browser filling them: `frmNavegador` ("Informe"),
// which shows the expert-system page and other addresses, and `frmTutorial` ("Tutorial").
// Their pages are never handed to the main window: a remote page shown here reaches nothing of
// the program (the viewer gives the page channel only to pages the program wrote itself).
#pragma once

#include <QWidget>

namespace web {
class PageView;
}

class frmNavegador : public QWidget {
    Q_OBJECT
public:
    explicit frmNavegador(QWidget* padre = nullptr);

    web::PageView* webInforme;
};

class frmTutorial : public QWidget {
    Q_OBJECT
public:
    explicit frmTutorial(QWidget* padre = nullptr);

    web::PageView* webTutorial;
};
