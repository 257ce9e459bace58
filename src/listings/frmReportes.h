// The criteria wizard "Informes": it restricts a listing to the animals or lots that meet the
// chosen criteria. Step 2 holds the qualitative lists by subsystem and item (every tick is a row
// of `Filtro` at once) and the quantitative ranges (written when the wizard finishes); step 5
// lets the user name the listing. Finishing evaluates the criteria into `Incluidos`, cuts the
// work table to them and, when the wizard edits a saved filter, stores the criteria into it.
// Cancelling sets `gCancelado`. Closing always empties `Filtro`; the close box ends the wizard
// without a result and without cancelling the listing.
//
// The opener sets the public members, then shows the window modally; the wizard prepares
// `Filtro` when it is shown.
#pragma once

#include <QDialog>
#include <QHash>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CajasComparacion;
class ListaCriterios;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
namespace controls {
class CheckListBox;
class TabStrip;
} // namespace controls

class frmReportes : public QDialog {
    Q_OBJECT
public:
    explicit frmReportes(QWidget* padre = nullptr);
    ~frmReportes() override;

    // The connection type of the wizard's data access and evaluation; it keeps the last value a
    // caller set, from one opening to the next.
    static int m_TipoConexionActual;
    bool bCargarFiltro = false;
    bool bGuardarFiltro = false;
    int32_t lIDFiltroPersonalizado = -1;

    QStackedWidget* pasos;
    QWidget* picPaso2;
    QWidget* picPaso5;
    controls::TabStrip* tabSubSistema;
    QGroupBox* frmCualitativos;
    controls::TabStrip* tabCualitativos;
    controls::CheckListBox* lstIncluir;
    QGroupBox* Frame4;
    QStackedWidget* panelesCuantitativos;
    QWidget* PicPoblacion;
    QWidget* PicProduccion;
    QWidget* picAlimento;
    QWidget* picITH;
    QCheckBox* chkGuardar;
    QLineEdit* txtNombre;
    QCheckBox* chkInvertirSeleccion;
    QPushButton* cmdCancel;
    QPushButton* cmdPrev;
    QPushButton* cmdNext;
    QPushButton* cmdTerminar;

    int pasoActual() const { return m_paso; }
    // The three boxes of a quantitative item by its key ("EdadDias", "Peso", ...).
    CajasComparacion* cajas(const QString& item) const;

    void Form_Load();
    void cmdNext_Click();
    void cmdPrev_Click();
    void chkGuardar_Click();
    void chkInvertirSeleccion_Click();
    void cmdTerminar_Click();
    void cmdCancel_Click();
    void tabSubSistema_Click();
    void AgregaTabs(const QString& subsistema);
    void tabCualitativos_Click();
    void SeleccionadosCuantitativos();
    void AgregarCuantitativos();

    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void construirPaso2();
    void construirPaso5();
    QWidget* construirPanel(const char* nombre, const QString& panel);
    void mostrarPanel(QWidget* panel);
    void irAPaso(int paso);
    void Form_Unload();

    struct Cuantitativo {
        QString panel;
        QString subsistema;
        QString item;
        CajasComparacion* cajas;
    };
    std::vector<Cuantitativo> m_cuantitativos;
    ListaCriterios* m_lista;
    int m_paso = 2;
    bool m_cargada = false;
    bool m_cerrada = false;
};
