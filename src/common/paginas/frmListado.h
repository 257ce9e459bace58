// The listing window: a strip of buttons ("Imprimir", "Guardar", "Enviar a grupo") over a
// browser. On loading it shows the listing page `Informe.htm` of the program folder; its opener
// may send it elsewhere. On loading and on activation it hands its page to the main window.
#pragma once

#include <QWidget>
#include <memory>

class IFileBehaviour;
class QPushButton;

namespace web {
class PageView;
}

class frmListado : public QWidget {
    Q_OBJECT
public:
    explicit frmListado(QWidget* padre = nullptr);
    ~frmListado() override;

    // What "Guardar" does with the shown page; none by default (the button then does nothing).
    void setGuardarBehaviour(std::shared_ptr<IFileBehaviour> comportamiento);

    QPushButton* cmdPrint;
    QPushButton* cmdGuardar;
    QPushButton* cmdEnviarAGrupo;
    web::PageView* webListado;

    void Form_Activate();
    void cmdPrint_Click();
    void cmdGuardar_Click();

signals:
    // "Enviar a grupo": the groups of animals take the listed animals.
    void cmdEnviarAGrupo_Click();

protected:
    void changeEvent(QEvent* evento) override;

private:
    void Form_Load();

    std::shared_ptr<IFileBehaviour> m_guardar;
};
