// The criteria dialog of the period reports ("Filtro Informes"), and the same dialog for the
// sire reports with its own item tabs. Opening it starts an empty `Filtro`; every tick of a
// value is a row at once (a cancel leaves the rows); the parity boxes become rows on "Aceptar".
// The answer to the report command is `bInformes`: true after "Aceptar", false after
// "Cancelar", Escape or the close box.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class CajasComparacion;
class ListaCriterios;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
namespace controls {
class CheckListBox;
class TabStrip;
} // namespace controls

class VentanaFiltroInformes : public QDialog {
    Q_OBJECT
public:
    struct Pestana {
        QString clave;
        QString titulo;
    };

    bool bInformes = false;

    controls::TabStrip* tabSubSistema;
    QGroupBox* frmCualitativos;
    controls::TabStrip* tabCualitativos;
    QStackedWidget* listaOParto;
    controls::CheckListBox* lstIncluir;
    QWidget* PicReproduccion;
    QPushButton* cmdTerminar;
    QPushButton* cmdCancel;

    // The parity box of an index: 0 "Mayor que", 1 "Menor que", 2 "Igual a".
    QLineEdit* txtNumeroParto(int indice) const;

    void Form_Load();
    void tabSubSistema_Click();
    void AgregaTabs(const QString& subsistema);
    void tabCualitativos_Click();
    void AgregarCriterioNumeroParto();
    void cmdTerminar_Click();
    void cmdCancel_Click();
    void reject() override;

protected:
    // The dialog's name and the item tabs of its subsystem "Poblacion", in order.
    VentanaFiltroInformes(const QString& nombre, std::vector<Pestana> poblacion, QWidget* padre);
    void showEvent(QShowEvent* evento) override;

private:
    std::vector<Pestana> m_poblacion;
    ListaCriterios* m_lista;
    CajasComparacion* m_parto;
    bool m_cargada = false;
};

// The report criteria dialog of the period reports.
class frmFiltroInformes : public VentanaFiltroInformes {
    Q_OBJECT
public:
    explicit frmFiltroInformes(QWidget* padre = nullptr);
};

// The criteria dialog of the sire reports: it opens on the list of sires and offers no family.
class frmFiltroToro : public VentanaFiltroInformes {
    Q_OBJECT
public:
    explicit frmFiltroToro(QWidget* padre = nullptr);
};
