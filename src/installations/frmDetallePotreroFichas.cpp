// The body of the installation record card: the tabs and the panel each one brings to the
// front, the review fields, the labour and forage-yield grids bound to the installation's rows
// with their list columns, and the list of the animals present at a date.
#include "installations/frmDetallePotrero.h"

#include "common/basCombos.h"
#include "common/basDisenoVentanas.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "installations/BaseFinca.h"
#include "installations/EstadoInstalaciones.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/core/Twips.h"
#include "platform/fs/AppPaths.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>

namespace {

const QString Objeto = QStringLiteral("frmDetallePotrero");
constexpr int IconoAnimal = 1;

// Cell text and heading centred.
void centrar(grid::Column& c)
{
    c.setAlignment(grid::dbgCenter);
    c.setHeadAlignment(grid::dbgCenter);
}

// No column narrower than its heading: widths given for another font must not cut it.
void anchoMinimo(grid::DataGrid& g)
{
    const QFontMetrics letras(g.horizontalHeader()->font());
    for (int i = 0; i < g.ColumnsCount(); ++i) {
        grid::Column& c = g.Columns(i);
        const int necesario = twips::desdePixeles(letras.horizontalAdvance(c.Caption()) + 12);
        if (c.Visible() && c.Width() < necesario)
            c.setWidth(necesario);
    }
}

// The list tables whose rows the grid's list columns show, by position of their columns.
bool tablaDeLista(const QString& tabla)
{
    return tabla == QLatin1String("ListaLabores") || tabla == QLatin1String("ListaUnidad");
}

} // namespace

void frmDetallePotrero::Form_Load()
{
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    if (!t.paso(1, [&] { basFunciones::ModificarDisenoGrid(*grdPotreros); }))
        return;
    t.paso(2, [&] { CargarComboSensorITH(); });
}

void frmDetallePotrero::CargarComboSensorITH()
{
    Trampa t(QStringLiteral("CargarComboSensorITH"), Objeto);
    t.paso(1, [&] {
        basFunciones::CargarComboGral(*cboSensorITH, QStringLiteral("TolvaneDispositivo"), QStringLiteral("Imei"),
                                      QStringLiteral("IDTolvaneDispositivo"), QStringLiteral("Imei"), true, QStringLiteral("1"));
    });
}

void frmDetallePotrero::alFrente(int panel)
{
    paneles->setCurrentWidget(picPotrero[panel]);
}

QString frmDetallePotrero::pestanaActual() const
{
    return tabPotrero->SelectedKey();
}

void frmDetallePotrero::tabPotrero_Click()
{
    Trampa t(QStringLiteral("tabPotrero_Click"), Objeto);
    if (!t.paso(1, [&] { grdPotreros->ClearFields(); }))
        return;
    if (tabPotrero->SelectedIndex() < 1) {
        t.paso(2, [&] {
            alFrente(1);
            CargarDatosResena(gIDPotreroActual);
        });
        return;
    }
    if (!t.paso(3, [&] {
            while (grdPotreros->ColumnsCount() > 0)
                grdPotreros->ColumnsRemove(0);
        }))
        return;
    t.paso(4, [&] {
        const QString clave = pestanaActual();
        if (clave == QLatin1String("Pastoreo")) {
            dtFecha->setValue(Variant(Fecha::hoy()));
            alFrente(3);
            AlistarRejillaPastoreo();
        } else if (clave == QLatin1String("Labores")) {
            AlistarRejillaLabores();
            alFrente(2);
        } else if (clave == QLatin1String("Aforos")) {
            AlistarRejillaAforos();
            alFrente(2);
        }
    });
}

void frmDetallePotrero::CargarDatosResena(int32_t numPotrero)
{
    Trampa t(QStringLiteral("CargarDatosResena"), Objeto);
    t.paso(1, [&] {
        if (numPotrero <= 0)
            return;
        auto rs = BaseFinca::dao().OpenRecordset(QStringLiteral("SELECT * FROM Potreros WHERE IDPotrero = ?"), {gIDPotreroActual});
        if (rs->Eof())
            return;
        const Variant area = rs->valor(QStringLiteral("Area"));
        txtArea->setText(area.sinValor() ? QString() : area.toString());
        txtFuentes->setText(rs->valor(QStringLiteral("FuentesDeAgua")).toString());
        txtPasto->setText(rs->valor(QStringLiteral("TipoPasto")).toString());
        txtTopografia->setText(rs->valor(QStringLiteral("Topografia")).toString());
        txtTipoPiso->setText(rs->valor(QStringLiteral("TipoPiso")).toString());
        const Variant sensor = rs->valor(QStringLiteral("IDDispositivoITH"));
        if (!sensor.sinValor())
            basFunciones::fncSelListaById(*cboSensorITH, sensor.toDouble());
        const Variant pastoreo = rs->valor(QStringLiteral("IDPastoreo"));
        if (!pastoreo.sinValor())
            for (int i = 0; i < cboPastoreo->ListCount(); ++i)
                if (cboPastoreo->ItemData(i) == pastoreo.toLong()) {
                    cboPastoreo->setListIndex(i);
                    break;
                }
    });
    // Filling the boxes ran their change events: a freshly loaded card counts as unchanged.
    gDatosModificados = false;
    cmdApply->setEnabled(false);
}

void frmDetallePotrero::CargarComboGeneral(const QString& tabla, int col, int posicionId, int posicionTexto)
{
    Trampa t(QStringLiteral("CargarComboGeneral"), Objeto);
    t.paso(1, [&] {
        if (!tablaDeLista(tabla))
            throw ErrorEjecucion(NumError::TablaEntradaNoEncontrada, QStringLiteral("Tabla no válida: ") + tabla);
        auto rs = BaseFinca::ado().abrirRecordset(QStringLiteral("SELECT * FROM ") + db::citarIdentificador(tabla));
        grid::Column& c = grdPotreros->Columns(col);
        c.ValueItems().setTranslate(true);
        c.ValueItems().setPresentation(grid::dbgSortedComboBox);
        for (; !rs->Eof(); rs->MoveNext())
            c.ValueItems().Add(rs->valor(posicionId), rs->valor(posicionTexto).toString());
    });
}

int32_t frmDetallePotrero::AdicionaDatosCombo(const QString& tabla, int col, int posicionId, int posicionTexto)
{
    int32_t id = 0;
    Trampa t(QStringLiteral("AdicionaDatosCombo"), Objeto);
    t.paso(1, [&] {
        if (!tablaDeLista(tabla))
            throw ErrorEjecucion(NumError::TablaEntradaNoEncontrada, QStringLiteral("Tabla no válida: ") + tabla);
        auto rs = BaseFinca::ado().abrirRecordset(QStringLiteral("SELECT * FROM ") + db::citarIdentificador(tabla));
        if (rs->Eof())
            return;
        rs->MoveLast();
        grdPotreros->Columns(col).ValueItems().Add(rs->valor(posicionId), rs->valor(posicionTexto).toString());
        id = rs->valor(posicionId).toInt32();
    });
    return id;
}

// The hidden columns that both grids share: the installation (given to new rows) and the stamp.
static void columnasOcultas(grid::DataGrid& g, int colModificado)
{
    g.Columns(0).setVisible(false);
    g.Columns(0).setDefaultValue(gIDPotreroActual);
    g.Columns(colModificado).setCaption(QStringLiteral("Modificado"));
    g.Columns(colModificado).setVisible(false);
    g.Columns(colModificado).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
}

void frmDetallePotrero::AlistarRejillaLabores()
{
    Trampa t(QStringLiteral("AlistarRejillaLabores"), Objeto);
    if (!t.paso(1, [&] {
            grdPotreros->setDataSource(BaseFinca::ado().abrirRecordset(
                QStringLiteral("SELECT IDPotrero, Fecha, Detalle, IDElemento, Cantidad, Unidades, Valor, IDListaCuentasKardex, "
                               "Modificado FROM Labores WHERE IDPotrero = ?"),
                {gIDPotreroActual}));
        }))
        return;
    t.paso(2, [&] {
        grid::DataGrid& g = *grdPotreros;
        columnasOcultas(g, 8);
        g.Columns(1).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
        g.Columns(1).setWidth(1100);
        g.Columns(2).setCaption(QStringLiteral("Labor"));
        g.Columns(2).setWidth(2000);
        g.Columns(2).setDataWidth(250);
        CargarComboGeneral(QStringLiteral("ListaLabores"), 2, 0, 1);
        g.Columns(3).setCaption(QStringLiteral("Elemento"));
        basFunciones::CargarComboGrilla(g, 3, QStringLiteral("ListaElementos"), QStringLiteral("IDElemento"),
                                        QStringLiteral("Descripcion"), 1500, QStringLiteral("1"), QStringLiteral("Descripcion"),
                                        QString(), 0, grid::dbgSortedComboBox);
        centrar(g.Columns(3));
        g.Columns(4).setWidth(700);
        centrar(g.Columns(4));
        g.Columns(5).setWidth(1000);
        g.Columns(5).setVisible(false);
        CargarComboGeneral(QStringLiteral("ListaUnidad"), 5, 0, 1);
        g.Columns(6).setNumberFormat(QStringLiteral("Currency"));
        centrar(g.Columns(6));
        g.Columns(7).setCaption(QStringLiteral("Cuenta Kardex"));
        g.Columns(7).setWidth(1000);
        g.Columns(7).setHeadAlignment(grid::dbgCenter);
        basFunciones::CargarComboGrilla(g, 7, QStringLiteral("ListaCuentasKardex"), QStringLiteral("IDListaCuentasKardex"),
                                        QStringLiteral("Descripcion"), 1500, QStringLiteral("1"), QStringLiteral("Descripcion"),
                                        QString(), 0, grid::dbgSortedComboBox);
        anchoMinimo(g);
    });
}

void frmDetallePotrero::AlistarRejillaAforos()
{
    Trampa t(QStringLiteral("AlistarRejillaAforos"), Objeto);
    if (!t.paso(1, [&] {
            grdPotreros->setDataSource(BaseFinca::ado().abrirRecordset(
                QStringLiteral("SELECT IDPotrero, Fecha, Aforo, Modificado FROM Aforos WHERE IDPotrero = ?"), {gIDPotreroActual}));
        }))
        return;
    t.paso(2, [&] {
        grid::DataGrid& g = *grdPotreros;
        columnasOcultas(g, 3);
        g.Columns(1).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
        centrar(g.Columns(1));
        g.Columns(2).setCaption(QStringLiteral("Aforos(Kilos)"));
        centrar(g.Columns(2));
        anchoMinimo(g);
    });
}

void frmDetallePotrero::AlistarRejillaPastoreo()
{
    Trampa t(QStringLiteral("AlistarRejillaPastoreo"), Objeto);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(1, [&] {
            const QString ruta = fs::AppPaths::carpetaPrograma() + QStringLiteral("/res/AnimalAlto32.png");
            lvwAnimales->setIcono(IconoAnimal, QFileInfo::exists(ruta) ? QIcon(ruta)
                                                                        : QApplication::style()->standardIcon(QStyle::SP_FileIcon));
            lvwAnimales->Clear();
            txtTotalAnimales->setText(QStringLiteral("0"));
        }))
        return;
    // On a fattening farm the stays are of lots, listed by the lot's name.
    const QString nombre = gModoFinca == 1 ? QStringLiteral("NombreLote") : QStringLiteral("Nombre");
    const QDate dia = dtFecha->Value().toDate().date();
    if (!t.paso(2, [&] {
            const Variant siguiente(Fecha::crear(dia.addDays(1)));
            rs = BaseFinca::dao().OpenRecordset(QStringLiteral("SELECT IDAnimal, FechaEntrada, ") + nombre
                                               + QStringLiteral(" AS Nombre FROM cns_Pastoreo WHERE IDPotrero = ? AND "
                                                                "FechaEntrada < ? AND (FechaSalida IS NULL OR FechaSalida >= ?) "
                                                                "ORDER BY ")
                                               + nombre,
                                           {gIDPotreroActual, siguiente, siguiente});
        }))
        return;
    if (!t.paso(3, [&] { lvwAnimales->Clear(); }))
        return;
    int total = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        if (!t.paso(4, [&] {
                const QString clave = QStringLiteral("k%1%2")
                                          .arg(rs->valor(0).toLong(), 6, 10, QLatin1Char('0'))
                                          .arg(rs->valor(1).toDate().date().toString(QStringLiteral("yyyy-MM-dd")));
                lvwAnimales->Add(clave, rs->valor(2).toString(), -1, IconoAnimal);
                txtTotalAnimales->setText(QString::number(++total));
            }))
            return;
    }
}

void frmDetallePotrero::grdPotreros_BeforeColEdit(int col, int, bool&)
{
    Trampa t(QStringLiteral("grdPotreros_BeforeColEdit"), Objeto);
    t.paso(1, [&] {
        grid::Column& c = grdPotreros->Columns(col);
        const int presentacion = c.ValueItems().Presentation();
        if (presentacion != grid::dbgComboBox && presentacion != grid::dbgSortedComboBox)
            return;
        // The list opens as the edit begins, on a cleared value.
        c.ValueItems().setAutoDropDown(true);
        c.setValue(Variant(0));
        gComboSeleccionado = false;
    });
}
