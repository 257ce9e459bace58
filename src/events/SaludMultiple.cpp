#include "events/SaludMultiple.h"

#include "common/basCombos.h"
#include "data/ConexionesAbiertas.h"
#include "events/DiaEvento.h"
#include "events/ListasGrilla.h"
#include "events/RegistroEvento.h"
#include "inventory/CKardexSalida.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

namespace SaludMultiple {

namespace {

constexpr int MotivoCurativa = 2;
constexpr int MotivoPreventiva = 3;

bool yaRegistrado(int32_t id, const TratamientoMultiple& t)
{
    const Variant desde = DiaEvento::desde(t.fecha);
    const Variant hasta = DiaEvento::hasta(t.fecha);
    auto rs = t.curativa
                  ? ConexionesAbiertas::ado().abrirRecordset(
                        "SELECT count(*) FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = ? AND IDTratamiento = ? "
                        "AND Fecha >= ? AND Fecha < ?",
                        {id, t.idLista, t.idTratamiento, desde, hasta})
                  : ConexionesAbiertas::ado().abrirRecordset(
                        "SELECT count(*) FROM PreventivaAplicada WHERE IDAnimal = ? AND IDPreventiva = ? "
                        "AND Fecha >= ? AND Fecha < ?",
                        {id, t.idLista, desde, hasta});
    return rs->valor(0).toLong() > 0;
}

} // namespace

bool Registrar(const std::vector<int32_t>& animales, const TratamientoMultiple& t, QStringList& avisos)
{
    QStringList refusadas;
    const bool hecho = RegistroEvento::escribir("cmdAceptar_Click", "frmSalud", [&] {
        refusadas.clear();
        auto& ado = ConexionesAbiertas::ado();
        const Variant dia = DiaEvento::desde(t.fecha);
        for (int32_t id : animales) {
            if (yaRegistrado(id, t))
                continue;
            if (t.curativa)
                ado.Execute("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento, Valor, IDTratamiento, "
                            "IDListaCuentasKardex) VALUES (?, ?, ?, ?, ?, ?, ?)",
                            {id, t.idLista, dia, t.detalle, t.cantidad, t.idTratamiento, t.cuenta});
            else
                ado.Execute("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor, IDListaCuentasKardex) "
                            "VALUES (?, ?, ?, ?, ?)",
                            {id, t.idLista, dia, t.cantidad, t.cuenta});
            CKardexSalida salida;
            if (!salida.CrearSalidaKardexDesdePreventiva(t.curativa ? t.idTratamiento : t.idLista,
                                                         DiaEvento::texto(t.fecha),
                                                         t.curativa ? MotivoCurativa : MotivoPreventiva, t.cantidad,
                                                         t.cuenta, id, t.usuario))
                refusadas << salida.Error();
        }
        return true;
    });
    if (hecho)
        avisos << refusadas;
    return hecho;
}

std::shared_ptr<db::Recordset> FilasDelDia(const std::vector<int32_t>& animales, const TratamientoMultiple& t)
{
    db::Parametros valores;
    const QString lista = ListasGrilla::marcas(animales, valores);
    valores.push_back(DiaEvento::desde(t.fecha));
    valores.push_back(DiaEvento::hasta(t.fecha));
    valores.push_back(t.idLista);
    const QString cuenta = QStringLiteral(
        "(SELECT k.Descripcion FROM ListaCuentasKardex k WHERE k.IDListaCuentasKardex = x.IDListaCuentasKardex) AS Cuenta");
    if (!t.curativa)
        return ConexionesAbiertas::ado().abrirRecordset(
            "SELECT x.Fecha AS Fecha, x.IDAnimal AS IDAnimal, x.IDPreventiva AS IDPreventiva, x.Valor AS Valor, " +
                cuenta + " FROM PreventivaAplicada x JOIN Animales a ON a.IDAnimal = x.IDAnimal WHERE x.IDAnimal IN (" +
                lista + ") AND x.Fecha >= ? AND x.Fecha < ? AND x.IDPreventiva = ? ORDER BY a.Nombre",
            valores);
    valores.push_back(t.idTratamiento);
    return ConexionesAbiertas::ado().abrirRecordset(
        "SELECT x.Fecha AS Fecha, x.IDAnimal AS IDAnimal, x.IDDiagnostico AS IDDiagnostico, "
        "(SELECT p.DescripcionTratamiento FROM ListaPreventiva p WHERE p.IDPreventiva = x.IDTratamiento) AS Tratamiento, "
        "x.Valor AS Valor, " + cuenta + ", x.Tratamiento AS Observaciones FROM Curativa x JOIN Animales a "
        "ON a.IDAnimal = x.IDAnimal WHERE x.IDAnimal IN (" + lista + ") AND x.Fecha >= ? AND x.Fecha < ? "
        "AND x.IDDiagnostico = ? AND x.IDTratamiento = ? ORDER BY a.Nombre",
        valores);
}

void DisponerGrilla(grid::DataGrid& grilla, bool curativa)
{
    const QStringList captions = curativa ? QStringList{"", "ID Animal", QString::fromUtf8("Diagnóstico"), "Tratamiento",
                                                       "Cantidad", "Cuenta kardex", "Detalle"}
                                          : QStringList{"", "ID Animal", "Tratamiento", "Cantidad", "Cuenta kardex"};
    for (int i = 0; i < captions.size() && i < grilla.ColumnsCount(); ++i) {
        grid::Column& c = grilla.Columns(i);
        c.setWidth(1500);
        if (!captions[i].isEmpty())
            c.setCaption(captions[i]);
    }
    grilla.Columns(0).setNumberFormat("dd-MMM-yyyy");
    ListasGrilla::Animales(grilla, 1);
    if (curativa)
        ListasGrilla::Lista(grilla, 2, "ListaDiagnosticos", "IDDiagnostico", "Descripcion");
    else
        basFunciones::CargarComboGrillaTratamiento(grilla, 2);
    grilla.setAllowAddNew(false);
    grilla.setAllowDelete(false);
    grilla.setAllowUpdate(false);
}

} // namespace SaludMultiple
