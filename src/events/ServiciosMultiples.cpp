#include "events/ServiciosMultiples.h"

#include "data/ConexionesAbiertas.h"
#include "events/DiaEvento.h"
#include "events/ListasGrilla.h"
#include "events/RegistroEvento.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

namespace ServiciosMultiples {

namespace {

// The services of the female on the day, or her heats: either passes her over.
bool tieneCalorOServicio(int32_t id, const QDate& fecha)
{
    auto rs = ConexionesAbiertas::ado().abrirRecordset(
        "SELECT count(*) FROM CaloresServicios WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?",
        {id, DiaEvento::desde(fecha), DiaEvento::hasta(fecha)});
    return rs->valor(0).toLong() > 0;
}

bool esHembra(int32_t id)
{
    auto rs = ConexionesAbiertas::ado().abrirRecordset("SELECT Sexo FROM Animales WHERE IDAnimal = ?", {id});
    return !rs->Eof() && !rs->valor(0).sinValor() && rs->valor(0).toBool();
}

// Her newest check before the day that expects a farrowing expects it after the day.
bool esperaPartoDespues(int32_t id, const QDate& fecha)
{
    auto rs = ConexionesAbiertas::ado().abrirRecordset(
        "SELECT FechaPartoEsperado FROM Palpaciones WHERE IDAnimal = ? AND Fecha < ? AND FechaPartoEsperado IS NOT NULL "
        "ORDER BY Fecha DESC LIMIT 1",
        {id, DiaEvento::desde(fecha)});
    return !rs->Eof() && DiaEvento::dia(rs->valor(0).toString()) > fecha;
}

} // namespace

bool Registrar(const std::vector<int32_t>& animales, int32_t idToro, const QDate& fecha)
{
    return RegistroEvento::escribir("cmdAceptar_Click", "frmServicios", [&] {
        auto& ado = ConexionesAbiertas::ado();
        for (int32_t id : animales) {
            if (!esHembra(id) || tieneCalorOServicio(id, fecha))
                continue;
            if (esperaPartoDespues(id, fecha))
                ado.Execute("INSERT INTO Palpaciones (IDAnimal, IDHallazgoOvarico, DiasGestacion, Fecha, Tratamiento) "
                            "VALUES (?, 0, 0, ?, '')",
                            {id, DiaEvento::desde(fecha)});
            ado.Execute("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio, IDEmpleado) "
                        "VALUES (?, ?, ?, -1, NULL)",
                        {id, idToro, DiaEvento::desde(fecha)});
        }
        return true;
    });
}

std::shared_ptr<db::Recordset> ServiciosDelDia(const std::vector<int32_t>& animales, const QDate& fecha)
{
    db::Parametros valores;
    const QString lista = ListasGrilla::marcas(animales, valores);
    valores.push_back(DiaEvento::desde(fecha));
    valores.push_back(DiaEvento::hasta(fecha));
    return ConexionesAbiertas::ado().abrirRecordset(
        "SELECT Fecha, IDAnimal, IDToro, Observaciones, IDEmpleado, EsServicio FROM CaloresServicios "
        "WHERE IDAnimal IN (" + lista + ") AND Fecha >= ? AND Fecha < ?",
        valores);
}

void DisponerGrilla(grid::DataGrid& grilla)
{
    struct {
        const char* caption;
        int ancho;
    } columnas[] = {{"", 1500}, {"ID Hembra", 1500}, {"ID Semental", 1500}, {"Observaciones", 2000}, {"Encargado", 1500}};
    for (int i = 0; i < 5; ++i) {
        grid::Column& c = grilla.Columns(i);
        if (*columnas[i].caption)
            c.setCaption(QString::fromUtf8(columnas[i].caption));
        c.setWidth(columnas[i].ancho);
    }
    grilla.Columns(0).setNumberFormat("dd-MMM-yyyy");
    grilla.Columns(5).setVisible(false);
    ListasGrilla::Lista(grilla, 4, "ListaEmpleados", "IDEmpleado", "Nombre");
    if (grilla.RecordCount() == 0)
        return;
    const QDate dia = DiaEvento::dia(grilla.Columns(0).Value().toString());
    ListasGrilla::Hembras(grilla, 1);
    ListasGrilla::Toros(grilla, 2, dia);
}

} // namespace ServiciosMultiples
