#include "lots/CGridCurativa.h"

#include "common/basCombos.h"
#include "common/basGrillas.h"
#include "data/CLoginInterno.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "events/CCurativa.h"
#include "lots/AnchoEncabezados.h"
#include "lots/SalidaTratamiento.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/ValueItems.h"

namespace {
const QString Objeto = QStringLiteral("CGridCurativa");
constexpr int TablaCurativa = 33;
constexpr int MotivoCurativa = 2;
// The generic list of the diagnoses.
constexpr int ListaDiagnosticos = 9;
constexpr int ColumnaSalida = 10;
} // namespace

CGridCurativa::CGridCurativa()
    : CGridTratamiento({Objeto, QStringLiteral("GuidCurativa"), TablaCurativa,
                        QStringLiteral("¿Está seguro que desea eliminar este registro de salud curativa?"), ColumnaSalida})
{
}

CGridCurativa::~CGridCurativa() = default;

void CGridCurativa::AlistarRejilla()
{
    grid::DataGrid& g = *datos();
    Trampa t(QStringLiteral("AlistarRejillaCurativa"), Objeto);
    // No valid treatment has no animal: the grid opens empty and shows the rows typed since.
    // The key, hidden last, lets a row written in the grid be changed or deleted there.
    if (!enlazarGrilla(t, QStringLiteral("SELECT Fecha, IDAnimal, IDDiagnostico, IDTratamiento, Valor, TipoAnimal, "
                                         "IDListaCuentasKardex, Modificado, GuidCurativa, Tratamiento, IDSalidaKardex, IDCurativa "
                                         "FROM Curativa WHERE IDAnimal IS NULL")))
        return;
    t.paso(0, [&] {
        grid::Column& fecha = g.Columns(0);
        fecha.setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
        fecha.setWidth(1500);
        fecha.setHeadAlignment(grid::dbgCenter);
        const char* const titulos[] = {"ID Animal", "Diagnóstico", "Tratamiento", "Cantidad", "Tipo Animal", "Cuenta kardex"};
        for (int i = 1; i <= 6; ++i) {
            grid::Column& c = g.Columns(i);
            c.setWidth(i == 6 ? 2000 : 1500);
            c.setCaption(QString::fromUtf8(titulos[i - 1]));
            c.setHeadAlignment(grid::dbgCenter);
            c.setAlignment(grid::dbgLeft);
        }
    });
    // The animal list waits for a date accepted in the row.
    t.paso(0, [&] {
        basFunciones::CargarComboGrilla(g, 2, QStringLiteral("ListaDiagnosticos"), QStringLiteral("IDDiagnostico"),
                                        QStringLiteral("Descripcion"), 1500, QStringLiteral("1 = 1"), QStringLiteral("Descripcion"),
                                        QString(), 0, grid::dbgSortedComboBox);
    });
    t.paso(0, [&] { basFunciones::CargarComboGrillaTratamiento(g, 3); });
    t.paso(0, [&] { basFunciones::CargarComboSiNo(5, QStringLiteral("Adulto"), QStringLiteral("Camada"), g); });
    t.paso(0, [&] {
        basFunciones::CargarComboGrilla(g, 6, QStringLiteral("ListaCuentasKardex"), QStringLiteral("IDListaCuentasKardex"),
                                        QStringLiteral("Descripcion"), 2000, QStringLiteral("1 = 1"), QString(), QString(), 0,
                                        grid::dbgSortedComboBox);
    });
    t.paso(0, [&] {
        for (int i = 7; i <= 11; ++i)
            g.Columns(i).setVisible(false);
        ensancharAEncabezados(g);
    });
    permitirEdicion();
    conservarColumnas(t, 0);
}

void CGridCurativa::alElegir(int col)
{
    // The treatment's description goes with the row as its text.
    if (col == 3)
        datos()->Columns(9).setValue(Variant(datos()->Columns(3).Text()));
}

bool CGridCurativa::validarCelda(int col)
{
    grid::DataGrid& g = *datos();
    // A diagnosis typed instead of picked may be created; the cell is accepted either way.
    if (col == 2)
        basDatos::CrearListaNueva(ListaDiagnosticos, QStringLiteral("el diagnóstico"), g.Columns(2).Text(), g, 2);
    return true;
}

QString CGridCurativa::procesarFila(CKardexSalida& salida)
{
    if (!m_curativa) {
        m_curativa = std::make_unique<CCurativa>();
        m_curativa->setTipoConexion(0);
    }
    CCurativa& c = *m_curativa;
    grid::DataGrid& g = *datos();
    c.setCantidad(numero(4));
    c.Fecha = textoFecha(0);
    c.IDAnimal = entero(1);
    c.IDListaCuentasKardex = entero(6);
    c.IDDiagnostico = entero(2);
    c.IDTratamiento = entero(3);
    c.Tratamiento = g.Columns(3).Text();
    c.IDSalidaKardex = entero(ColumnaSalida);
    const QString errores = c.Validar(m_login) ? QString() : c.Error;
    return SalidaTratamiento::procesar(errores, salida, c.IDTratamiento, c.Fecha, MotivoCurativa, c.Cantidad(), c.IDListaCuentasKardex,
                                       c.IDAnimal, m_login ? m_login->Usuario() : QString());
}
