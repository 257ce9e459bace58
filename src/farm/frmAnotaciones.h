// The note editor ("Anotaciones"): the Rich Text Format body of one note in a rich text box,
// with a toolbar to save it, print it (or its selection) and change the font of the selection.
// One editor per opening; closing it drops unsaved changes without asking.
#pragma once

#include <QWidget>

class QToolBar;
namespace controls {
class RichTextBox;
}

class frmAnotaciones : public QWidget {
    Q_OBJECT
public:
    explicit frmAnotaciones(QWidget* padre = nullptr);

    // The note shown; set by the opener before `CargarAnotacion`.
    int m_lIDAnotacion = 0;

    void CargarAnotacion();
    void GuardarAnotacion();
    void Imprimir();
    void CambiarFuente();

    controls::RichTextBox* texto() const { return m_txtTexto; }

private:
    void ArmarToolbar();

    QToolBar* m_tbrRtf;
    controls::RichTextBox* m_txtTexto;
};
