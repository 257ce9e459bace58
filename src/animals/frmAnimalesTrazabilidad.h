// The picker of the traceability listing: the animals that have at least one entry into the
// farm recorded, of which the user selects those whose path the listing prints. Shown modally;
// either button hides it, and the caller reads the choice before closing it.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class QPushButton;

namespace controls {
class ListView;
}

class frmAnimalesTrazabilidad : public QDialog {
    Q_OBJECT
public:
    explicit frmAnimalesTrazabilidad(QWidget* padre = nullptr);

    // True unless the user accepted.
    bool m_bCancel = true;

    void Form_Load();
    // The selected animals in list order: id and name.
    std::vector<std::pair<int32_t, QString>> seleccionados() const;

    controls::ListView* lvwAnimales;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
};
