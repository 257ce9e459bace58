// The controls and the state of the farm parameters window, declared once for the files of its
// tabs. Only the window's own files include this.
#pragma once

#include "farm/frmParametros.h"

#include <QPointer>
#include <QString>
#include <array>
#include <memory>

class IDataBase;
class IGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedLayout;
namespace controls {
class ComboBox;
class DatePicker;
class RichTextBox;
class TabStrip;
class TreeView;
}
namespace grid {
class DataGrid;
}
namespace db {
class Recordset;
}

struct ControlesParametros {
    controls::TabStrip* tabParam = nullptr;
    QStackedLayout* paneles = nullptr;
    std::array<QWidget*, 17> picparam{};  // indexes 1 to 16
    QWidget* picrazas = nullptr;

    std::unique_ptr<IDataBase> m_BaseDatos;
    // The refused box the focus is being sent back to.
    QPointer<QWidget> retenerFoco;
    std::shared_ptr<db::Recordset> m_rsValorizacion;
    std::shared_ptr<db::Recordset> m_rsMachosKilo;
    std::shared_ptr<db::Recordset> m_rsHembrasKilo;
    std::shared_ptr<db::Recordset> m_rsMachosEdad;
    std::shared_ptr<db::Recordset> m_rsHembrasEdad;
    std::shared_ptr<db::Recordset> m_rsPreventivaEdad;
    std::shared_ptr<db::Recordset> m_rsPreventivaFecha;
    std::shared_ptr<db::Recordset> m_rsPreventivaParto;
    std::shared_ptr<db::Recordset> m_rsTipos;
    std::shared_ptr<db::Recordset> m_rsPrefijos;
    std::shared_ptr<db::Recordset> m_rsRazas;
    std::shared_ptr<db::Recordset> m_rsAjuste;

    // Valuation.
    controls::TabStrip* tabSexo = nullptr;
    QRadioButton* OptEdad = nullptr;
    QRadioButton* OptKilo = nullptr;
    controls::DatePicker* dtpValorizacion = nullptr;
    grid::DataGrid* grdValoriza = nullptr;
    QWidget* ChartValor = nullptr;
    QLineEdit* txtEdadSalvamento = nullptr;
    QLineEdit* txtValorSalvamento = nullptr;

    // Preventive health.
    grid::DataGrid* grdEdad = nullptr;
    grid::DataGrid* grdFecha = nullptr;
    grid::DataGrid* grdParto = nullptr;

    // Trees.
    controls::TreeView* tvwEconomia = nullptr;
    controls::TreeView* tvwCategorias = nullptr;
    controls::TreeView* tvwActividades = nullptr;
    QString nodoArrastrado;          // key of the node the last press selected
    bool arrastreDesdeActividades = false;  // the tree of that node
    bool m_bDesdeCategorias = false;
    QString resaltado;               // the activity under the pointer while dragging

    // Identifications.
    grid::DataGrid* grdTipoIdentificacion = nullptr;
    grid::DataGrid* grdPrefijRazas = nullptr;
    grid::DataGrid* grdRazas = nullptr;
    controls::ComboBox* cboTipoIdentificacion = nullptr;
    controls::ComboBox* cboIdentificacionAlterna = nullptr;
    QString m_sNombreAnterior;
    QString m_sNombreNuevo;

    // Report header, ports.
    QCheckBox* chkMostrarTitulo = nullptr;
    QCheckBox* chkMostrarLogo = nullptr;
    QLineEdit* txtLogo = nullptr;
    QLabel* imgLogo = nullptr;
    controls::ComboBox* cboPuertoSensor = nullptr;
    controls::ComboBox* cboPuertoBascula = nullptr;
    controls::ComboBox* cboVelocidadSensor = nullptr;
    controls::ComboBox* cboVelocidadBascula = nullptr;
    QLineEdit* txtTiempoEsperaLector = nullptr;
    controls::RichTextBox* txtTitulo = nullptr;

    // Productivity, curves, feeding plan: the controllers of the curve, price and feed-cost
    // grids, kept while their grids show what they loaded.
    grid::DataGrid* grdAjusteEdadMadre = nullptr;
    controls::ComboBox* cboPlanAlimentacion = nullptr;
    std::shared_ptr<IGrid> m_grdPesoNormal;
    std::shared_ptr<IGrid> m_grdAlimentoNormal;
    std::shared_ptr<IGrid> m_grdPrecioVentaLechon;
    std::shared_ptr<IGrid> m_grdCostoAlimento;

    // Report header: the title was changed since it was last stored.
    bool m_tituloModificado = false;
};
