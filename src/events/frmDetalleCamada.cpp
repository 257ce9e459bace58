#include "events/frmDetalleCamada.h"

#include "data/ConexionesAbiertas.h"
#include "events/BotonesDialogo.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/XArrayDB.h"

#include <QPushButton>
#include <QVBoxLayout>

frmDetalleCamada::frmDetalleCamada(QWidget* padre) : QDialog(padre), m_crias(std::make_shared<grid::XArrayDB>())
{
    setObjectName("frmDetalleCamada");
    setWindowTitle(QStringLiteral("Detalle crías camadas"));
    setModal(true);
    grdCrias = new grid::DataGrid(this);
    grdCrias->setObjectName("grdCrias");
    auto* botones = BotonesDialogo::fila(this, {{"cmdAceptar", "Aceptar"}, {"cmdCancelar", "Cancelar"}});
    cmdAceptar = findChild<QPushButton*>("cmdAceptar");
    cmdCancelar = findChild<QPushButton*>("cmdCancelar");
    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addWidget(grdCrias);
    cuerpo->addLayout(botones);
    resize(520, 320);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmDetalleCamada::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDetalleCamada::setIDCamada(int32_t idCamada)
{
    // Still present for a cross-fostering or a death; not weaned yet for a weaning.
    const QString condicion = TipoGridCria == 2 ? QStringLiteral("a.FechaDestete IS NULL") : QStringLiteral("a.Presente <> 0");
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT a.Nombre, a.Sexo, a.IDAnimal FROM CamadaCria cc INNER JOIN Animales a ON a.IDAnimal = cc.IDCria "
                       "WHERE cc.IDCamada = ? AND %1 ORDER BY a.Nombre")
            .arg(condicion),
        {idCamada});
    const int n = rs->RecordCount();
    m_crias->ReDim(0, n - 1, 0, 5);
    for (int i = 0; i < n; ++i, rs->MoveNext()) {
        m_crias->setValue(i, 0, rs->valor(0));
        m_crias->setValue(i, 1, Variant(rs->valor(1).toBool() ? QStringLiteral("Hembra") : QStringLiteral("Macho")));
        m_crias->setValue(i, columnaMarca(), Variant(false));
        m_crias->setValue(i, TipoGridCria == 1 ? 5 : 4, rs->valor(2));
    }
    grdCrias->setArray(m_crias);
    grdCrias->setAllowUpdate(true);
    const QStringList titulos = TipoGridCria == 1
        ? QStringList{"Nombre", "Sexo", "Acta defunción", "Observaciones", "Marcar", "ID"}
        : QStringList{"Nombre", "Sexo", "Peso", "Marcar", "ID", ""};
    for (int c = 0; c < grdCrias->ColumnsCount(); ++c) {
        grdCrias->Columns(c).setCaption(titulos.value(c));
        grdCrias->Columns(c).setVisible(c < 4 || (TipoGridCria == 1 && c == 4));
        grdCrias->Columns(c).setLocked(c < 2);
    }
    grdCrias->Columns(columnaMarca()).ValueItems().setPresentation(grid::dbgCheckBox);
}

basCamada::ArregloCrias frmDetalleCamada::ArrayResultado() const
{
    basCamada::ArregloCrias filas;
    for (int i = 0; i < m_crias->Count(1); ++i) {
        std::vector<Variant> fila;
        for (int c = 0; c <= 5; ++c)
            fila.push_back(m_crias->Value(i, c));
        // The routines read a tick as -1.
        const Variant marca = fila[static_cast<size_t>(columnaMarca())];
        fila[static_cast<size_t>(columnaMarca())] = Variant(!marca.sinValor() && marca.toBool() ? -1 : 0);
        filas.push_back(std::move(fila));
    }
    return filas;
}

void frmDetalleCamada::cmdAceptar_Click()
{
    grdCrias->confirmarFila();
    int marcadas = 0;
    for (int i = 0; i < m_crias->Count(1); ++i) {
        const Variant marca = m_crias->Value(i, columnaMarca());
        if (!marca.sinValor() && marca.toBool())
            ++marcadas;
    }
    if (marcadas != CantidadChequeable) {
        dialogs::MsgBox(QStringLiteral("Debe marcar %1 lechones.").arg(CantidadChequeable));
        return;
    }
    m_resultado = 1;
    accept();
}
