#include "common/frmSeleccionarEncabezado.h"

#include "common/CentrarVentana.h"
#include "common/VistaPreviaImportacion.h"
#include "platform/sheet/Workbook.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace VP = VistaPreviaImportacion;

frmSeleccionarEncabezado::frmSeleccionarEncabezado(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmSeleccionarEncabezado");
    setWindowTitle(QStringLiteral("Seleccion Encabezado"));

    m_libro = new QTreeWidget(this);
    m_libro->setObjectName("lvwArchivo");
    m_libro->setRootIsDecorated(false);
    m_libro->setSelectionMode(QAbstractItemView::SingleSelection);
    m_libro->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList columnas;
    for (int c = 1; c <= VP::ColumnasVistas; ++c)
        columnas << VP::letraColumna(c);
    m_libro->setHeaderLabels(columnas);

    m_texto = new QListWidget(this);
    m_texto->setObjectName("lstArchivo");
    m_texto->setSelectionMode(QAbstractItemView::SingleSelection);

    // The two previews lie on top of each other; the one that fits the file comes to the front.
    m_pila = new QStackedWidget(this);
    m_pila->addWidget(m_libro);
    m_pila->addWidget(m_texto);

    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName("cmdAceptar");
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName("cmdCancelar");
    connect(aceptar, &QPushButton::clicked, this, &frmSeleccionarEncabezado::cmdAceptar_Click);
    connect(cancelar, &QPushButton::clicked, this, &frmSeleccionarEncabezado::cmdCancelar_Click);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_pila, 1);
    auto* botones = new QHBoxLayout();
    botones->addStretch(1);
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    capa->addLayout(botones);
    resize(720, 360);
}

void frmSeleccionarEncabezado::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_centrada) {
        m_centrada = true;
        CentrarVentana::centrar(this);
    }
}

void frmSeleccionarEncabezado::LeerArchivo()
{
    if (strFileName.isEmpty())
        return;
    if (sheet::Workbook::esNombreDeLibro(strFileName)) {
        bExcel = true;
        m_pila->setCurrentWidget(m_libro);
        const std::vector<QStringList> filas = VP::filasDeLibro(strFileName);
        m_libro->clear();
        for (size_t r = 0; r < filas.size(); ++r) {
            auto* item = new QTreeWidgetItem(m_libro, filas[r]);
            item->setData(0, Qt::UserRole, QString("k%1").arg(r + 1, 2, 10, QChar('0')));
        }
        if (m_libro->topLevelItemCount() > 0)
            m_libro->setCurrentItem(m_libro->topLevelItem(0));
    } else {
        bExcel = false;
        m_pila->setCurrentWidget(m_texto);
        m_texto->clear();
        m_texto->addItems(VP::lineasDeTexto(strFileName));
        if (m_texto->count() > 0)
            m_texto->setCurrentRow(0);
    }
}

void frmSeleccionarEncabezado::cmdAceptar_Click()
{
    if (bExcel) {
        QTreeWidgetItem* elegida = nullptr;
        int fila = 0;
        for (int i = 0; i < m_libro->topLevelItemCount(); ++i) {
            if (m_libro->topLevelItem(i)->isSelected()) {
                elegida = m_libro->topLevelItem(i);
                fila = i + 1;
                break;
            }
        }
        if (!elegida)
            return;  // no row chosen: the window stays open until one is
        QStringList celdas;
        for (int c = 0; c < m_libro->columnCount(); ++c)
            celdas << elegida->text(c);
        iHeaderRow = fila;
        strHeaders = VP::encabezadoDeFila(celdas);
    } else {
        const int fila = m_texto->currentRow();
        QListWidgetItem* item = m_texto->currentItem();
        strHeaders = (item && item->isSelected()) ? item->text() : QString();
        iHeaderRow = (item && item->isSelected()) ? fila : -1;
    }
    bCancel = false;
    hide();
    emit Aceptar(strHeaders, iHeaderRow, bExcel);
    done(QDialog::Accepted);
}

void frmSeleccionarEncabezado::cmdCancelar_Click()
{
    bCancel = true;
    emit Cancelar();
    hide();
    done(QDialog::Rejected);
}

void frmSeleccionarEncabezado::reject()
{
    cmdCancelar_Click();
}
