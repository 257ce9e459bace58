// The header-row chooser shown before an import: it previews the first ten rows of a workbook
// or text file and lets the user pick the row that holds the column names. The caller sets
// `strFileName`, calls `LeerArchivo`, shows the window modally and then reads `bCancel`,
// `strHeaders`, `iHeaderRow` and `bExcel` (or handles `Aceptar` / `Cancelar`).
#pragma once

#include <QDialog>

class QListWidget;
class QStackedWidget;
class QTreeWidget;

class frmSeleccionarEncabezado : public QDialog {
    Q_OBJECT
public:
    explicit frmSeleccionarEncabezado(QWidget* parent = nullptr);

    // Path of the file to preview, set by the caller.
    QString strFileName;
    // True when the file is a workbook (set by LeerArchivo).
    bool bExcel = false;
    // The chosen row: the sheet row (1 to 10) of a workbook, the 0-based line of a text file.
    int iHeaderRow = 0;
    // The chosen row's cells joined by "," (a workbook), or the whole line (a text file).
    QString strHeaders;
    // True when the user cancelled (or closed the window), false when the user accepted.
    bool bCancel = false;

    // Fills the preview from `strFileName`; nothing happens for an empty name. Failures (a
    // file that cannot be read, a cell holding an error value) reach the caller.
    void LeerArchivo();

    QTreeWidget* lvwArchivo() const { return m_libro; }
    QListWidget* lstArchivo() const { return m_texto; }

    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // The close box and Escape cancel.
    void reject() override;

signals:
    void Aceptar(const QString& strHeaders, int iHeaderRow, bool bExcel);
    void Cancelar();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QTreeWidget* m_libro;
    QListWidget* m_texto;
    QStackedWidget* m_pila;
    bool m_centrada = false;
};
