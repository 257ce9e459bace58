// The installations window of the open farm: the farm's installations by name. It stands for
// the open farm: closing it asks whether to close the farm and, on OK, closes both connections
// and every other window of the program, and says so through `fincaCerrada`, on which the main
// window sets its menus for no farm. On Cancel it stays open and nothing changes.
#pragma once

#include <QWidget>

class QListWidget;

class frmPotreros : public QWidget {
    Q_OBJECT
public:
    explicit frmPotreros(QWidget* padre = nullptr);

    QListWidget* lstPotreros;

    // Fills the window from the open farm file.
    void Form_Load();

signals:
    void fincaCerrada();

protected:
    void closeEvent(QCloseEvent* evento) override;
};
