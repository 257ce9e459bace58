#include "lots/CGridPreventiva.h"

#include "common/basCombos.h"
#include "data/CLoginInterno.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "lots/AnchoEncabezados.h"
#include "lots/CPreventivaAplicada.h"
#include "lots/SalidaTratamiento.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/ValueItems.h"

namespace {
const QString Objeto = QStringLiteral("CGridPreventiva");
constexpr int TablaPreventivaAplicada = 105;
constexpr int MotivoPreventiva = 3;
// The generic list of the preventive treatments.
constexpr int ListaTratamientos = 2;
constexpr int ColumnaSalida = 7;
} // namespace

CGridPreventiva::CGridPreventiva()
    : CGridTratamiento({Objeto, QStringLiteral("GuidPreventivaAplicada"), TablaPreventivaAplicada,
                        QStringLiteral("¿Está seguro que desea eliminar este registro de salud preventiva?"), ColumnaSalida})
{
}

CGridPreventiva::~CGridPreventiva() = default;

void CGridPreventiva::AlistarRejilla()
{
    grid::DataGrid& g = *datos();
    Trampa t(QStringLiteral("AlistarRejillaPreventiva"), Objeto);
    // No stored row has no animal: the grid opens empty and shows the rows typed since. The
    // key, hidden last, lets a row written in the grid be changed or deleted there.
    if (!enlazarGrilla(t, QStringLiteral("SELECT Fecha, IDAnimal, IDPreventiva, Valor, IDListaCuentasKardex, Modificado, "
                                         "GuidPreventivaAplicada, IDSalidaKardex, IDPreventivaAplicada FROM PreventivaAplicada "
                                         "WHERE IDAnimal IS NULL")))
        return;
    auto columna = [&](int i, const QString& titulo, int ancho) -> grid::Column& {
        grid::Column& c = g.Columns(i);
        c.setWidth(ancho);
        if (!titulo.isEmpty())
            c.setCaption(titulo);
        c.setHeadAlignment(grid::dbgCenter);
        if (i > 0)
            c.setAlignment(grid::dbgLeft);
        return c;
    };
    // An ignored failure skips only its own column.
    t.paso(0, [&] { columna(0, QString(), 1500).setNumberFormat(QStringLiteral("dd-MMM-yyyy")); });
    t.paso(0, [&] {
        columna(1, QStringLiteral("ID Animal"), 1500);
        cargarAnimales();
    });
    t.paso(0, [&] {
        columna(2, QStringLiteral("Tratamiento"), 1500);
        basFunciones::CargarComboGrilla(g, 2, QStringLiteral("ListaPreventiva"), QStringLiteral("IDPreventiva"),
                                        QStringLiteral("DescripcionTratamiento"), 1500, QStringLiteral("1 = 1"),
                                        QStringLiteral("DescripcionTratamiento"), QString(), 0, grid::dbgSortedComboBox);
    });
    t.paso(0, [&] { columna(3, QStringLiteral("Cantidad"), 1500); });
    t.paso(0, [&] {
        columna(4, QStringLiteral("Cuenta kardex"), 2000);
        basFunciones::CargarComboGrilla(g, 4, QStringLiteral("ListaCuentasKardex"), QStringLiteral("IDListaCuentasKardex"),
                                        QStringLiteral("Descripcion"), 2000, QStringLiteral("1 = 1"), QString(), QString(), 0,
                                        grid::dbgSortedComboBox);
    });
    t.paso(0, [&] {
        for (const char* oculta : {"Modificado", "GuidPreventivaAplicada", "IDSalidaKardex", "IDPreventivaAplicada"})
            g.Columns(QString::fromLatin1(oculta)).setVisible(false);
        ensancharAEncabezados(g);
    });
    permitirEdicion();
    conservarColumnas(t, 0);
}

bool CGridPreventiva::validarCelda(int col)
{
    grid::DataGrid& g = *datos();
    if (col == 2) {
        // A treatment typed instead of picked may be created; the cell is accepted either way.
        basDatos::CrearListaNueva(ListaTratamientos, QStringLiteral("el tratamiento preventivo"), g.Columns(2).Text(), g, 2);
        return true;
    }
    if (col == 3) {
        const Variant v = g.Columns(3).Value();
        bool numerico = v.esNumero();
        if (!numerico && !v.sinValor())
            v.toString().trimmed().toDouble(&numerico);
        if (!numerico) {
            dialogs::MsgBox(QStringLiteral("No es numérico"), dialogs::vbInformation);
            return false;
        }
    }
    return true;
}

QString CGridPreventiva::procesarFila(CKardexSalida& salida)
{
    if (!m_tratamiento)
        m_tratamiento = std::make_unique<CPreventivaAplicada>();
    CPreventivaAplicada& p = *m_tratamiento;
    p.Cantidad = numero(3);
    p.Fecha = textoFecha(0);
    p.IDAnimal = entero(1);
    p.IDListaCuentasKardex = entero(4);
    p.IDPreventiva = entero(2);
    p.IDSalidaKardex = entero(ColumnaSalida);
    const QString errores = p.Validar(m_login) ? QString() : p.Error();
    return SalidaTratamiento::procesar(errores, salida, p.IDPreventiva, p.Fecha, MotivoPreventiva, p.Cantidad, p.IDListaCuentasKardex,
                                       p.IDAnimal, m_login ? m_login->Usuario() : QString());
}
