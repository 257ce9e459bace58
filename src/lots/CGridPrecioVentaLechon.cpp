#include "lots/CGridPrecioVentaLechon.h"

#include "data/Trampa.h"
#include "lots/CPrecioVentaLechon.h"
#include "lots/CeldasBanda.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

namespace {
const QString Objeto = QStringLiteral("CGridPrecioVentaLechon");
constexpr int TablaPrecioVentaLechon = 103;
} // namespace

CGridPrecioVentaLechon::CGridPrecioVentaLechon() : CGridBase(0) {}

CGridPrecioVentaLechon::~CGridPrecioVentaLechon() = default;

void CGridPrecioVentaLechon::setGrid(QWidget* grilla)
{
    CGridBase::setGrid(grilla);
    grid::DataGrid* g = datos();
    if (!g)
        return;
    sellarCeldasEditadas();
    conectar(QObject::connect(g, &grid::DataGrid::BeforeUpdate, g, [this](bool& cancelar) {
        if (!grdDatos_BeforeUpdate())
            cancelar = true;
    }));
    registrarEliminaciones(TablaPrecioVentaLechon, QStringLiteral("GuidPrecioVentaLechon"));
    callarErrores();
    sellarFilasNuevas(QStringLiteral("GuidPrecioVentaLechon"));
}

void CGridPrecioVentaLechon::setContext(QWidget* ventana)
{
    CGridBase::setContext(ventana);
    if (datos())
        AlistarRejilla();
}

void CGridPrecioVentaLechon::AlistarRejilla()
{
    grid::DataGrid& g = *datos();
    Trampa t(QStringLiteral("AlistarRejilla"), Objeto);
    if (!enlazarGrilla(t, QStringLiteral("SELECT EdadInicial, EdadFinal, Precio, Modificado, GuidPrecioVentaLechon, "
                                         "IDPrecioVentaLechon FROM PrecioVentaLechon ORDER BY EdadInicial")))
        return;
    const struct {
        const char* titulo;
        int ancho;
    } visibles[] = {// The ages want a little more than their classic width here (a bold heading).
                    {"Edad inicial", 1400},
                    {"Edad final", 1400},
                    {"Precio", 1200}};
    for (int i = 0; i < 3; ++i)
        if (!t.paso(3 + i, [&] {
                grid::Column& c = g.Columns(i);
                c.setWidth(visibles[i].ancho);
                c.setCaption(QString::fromLatin1(visibles[i].titulo));
                c.setHeadAlignment(grid::dbgCenter);
                c.setAlignment(grid::dbgLeft);
                if (i == 2)
                    c.setNumberFormat(QStringLiteral("Currency"));
            }))
            return;
    if (!t.paso(6, [&] {
            for (const char* oculta : {"Modificado", "GuidPrecioVentaLechon", "IDPrecioVentaLechon"})
                g.Columns(QString::fromLatin1(oculta)).setVisible(false);
        }))
        return;
    conservarColumnas(t, 7);
}

void CGridPrecioVentaLechon::CargarPrecioVentaLechon()
{
    grid::DataGrid& g = *datos();
    m_banda = std::make_unique<CPrecioVentaLechon>();
    m_banda->setTipoCon(0);
    m_banda->EdadInicial = CeldasBanda::entero(g.Columns(0).Value());
    m_banda->EdadFinal = CeldasBanda::entero(g.Columns(1).Value());
    m_banda->Precio = CeldasBanda::numero(g.Columns(2).Value());
    m_banda->IDPrecioVentaLechon = CeldasBanda::entero(g.Columns(QStringLiteral("IDPrecioVentaLechon")).Value());
}

bool CGridPrecioVentaLechon::grdDatos_BeforeUpdate()
{
    CargarPrecioVentaLechon();
    if (m_banda->Validar())
        return true;
    dialogs::MsgBox(m_banda->Error(), dialogs::vbInformation);
    return false;
}
