// The parameters dialog of the reports by breed composition and by parity: main breed, up to
// three secondary breeds, projection and start dates, number of intervals and whether the
// selection criteria apply. A valid acceptance writes them into the program-wide report state
// and sets `bResponse`, which the opener reads after the dialog closes. The sire reports ask the
// same parameters in a variant of their own (their criteria always follow).
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
namespace controls {
class ComboBox;
class DatePicker;
class ListBox;
} // namespace controls

class frmGenetica : public QDialog {
    Q_OBJECT
public:
    explicit frmGenetica(QWidget* parent = nullptr);

    // True after a valid acceptance, false after a cancel (or a close by the title bar); kept
    // from one showing to the next, false before the first.
    bool bResponse = false;
    // The step the handler is told; the validation counts it from 1 to 5.
    int PasoProcedimiento() const { return m_paso; }

    // The validation's error lines, each followed by CR LF; empty when every field is valid.
    QString ValidarCampos();

    void reject() override;

protected:
    // What a variant of the dialog changes: its name and caption, the intervals it proposes,
    // whether the criteria box is offered (when not, the criteria always apply) and whether the
    // secondary breeds are ticked in check boxes instead of selected.
    struct Variante {
        QString objeto;
        QString titulo;
        QString intervalos;
        bool conCasillaFiltro;
        bool casillas;
    };
    frmGenetica(const Variante& variante, QWidget* parent);

    void showEvent(QShowEvent* evento) override;

private:
    void Form_Load();
    void cargarCboRazas();
    void cargarLstRazasSec();
    // `clicada`: the entry whose tick changed; -1: the current entry.
    void lstRazaSec_Click(int clicada = -1);
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    int m_paso = 0;
    QString m_intervalos;
    controls::ComboBox* m_cboRazaPrincipal;
    controls::ListBox* m_lstRazaSec;
    controls::DatePicker* m_dpProyeccion;
    controls::DatePicker* m_dpInicial;
    QLineEdit* m_txtNumCol;
    QCheckBox* m_chkFiltro;
};
