// The identifications of all animals in one editable grid over `Identificacion`. Editing the
// column that the farm uses as the animal's name renames the animal in `Animales` as well; the
// row and the animal's name are written as one user action.
#pragma once

#include <QDialog>
#include <memory>

class AccionUsuario;
class QPushButton;
class Variant;

namespace db {
class Recordset;
}
namespace grid {
class DataGrid;
}

class frmIdentificaciones : public QDialog {
    Q_OBJECT
public:
    explicit frmIdentificaciones(QWidget* padre = nullptr);
    ~frmIdentificaciones() override;

    // Binds the grid to every identification row and finds the name column.
    void Form_Load();
    // The grid's fixed layout: no adding or deleting of rows, the two keys hidden, the other
    // columns captioned and wide enough for their captions and values.
    void AlistarRejilla();

    // The `Identificacion` column that holds the animal's name; empty when the farm's chosen
    // identification type does not exist.
    QString columnaNombre() const { return m_columnaNombre; }

    grid::DataGrid* grdIdentificaciones;
    QPushButton* cmdCerrar;

    // Grid events.
    void grdIdentificaciones_BeforeColUpdate(int col);
    void grdIdentificaciones_BeforeUpdate(bool& cancel);
    void grdIdentificaciones_AfterUpdate();
    void grdIdentificaciones_HeadClick(int col);

protected:
    void done(int resultado) override;

private:
    void abrir(const QString& sql);
    // Readable captions, and widths that show each caption and the values whole.
    void rotularColumnas();
    // Binds the grid to the rows again, as the farm file holds them.
    void releer();

    std::shared_ptr<db::Recordset> m_rs;
    QString m_sql;
    // The write of the row being left, open from before the row is written until its
    // animal's name is written too.
    std::unique_ptr<AccionUsuario> m_accion;
    QString m_columnaNombre;
    QString m_nombrePendiente;
    int m_animalPendiente = 0;
};
