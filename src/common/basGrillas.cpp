#include "common/basGrillas.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/XArrayDB.h"

namespace basFunciones {

void CargarComboFijoGrilla(grid::DataGrid& grid, const QString& tipo, int columna)
{
    Trampa t("CargarComboFijoGrilla", "basFunciones");
    grid::Column* c = nullptr;
    if (!t.paso(1, [&] { c = &grid.Columns(columna); }))
        return;
    if (!t.paso(2, [&] {
            c->ValueItems().setTranslate(true);
            c->ValueItems().setPresentation(grid::dbgSortedComboBox);
        }))
        return;
    t.paso(3, [&] {
        if (tipo == QLatin1String("Sexo")) {
            c->ValueItems().Add(Variant(0), "Macho");
            c->ValueItems().Add(Variant(-1), "Hembra");
            c->setButton(true);
        } else if (tipo == QLatin1String("EstimarPor")) {
            c->ValueItems().Add(Variant(0), "Servicio");
            c->ValueItems().Add(Variant(-1), "Cont. Rep.");
        } else if (tipo == QLatin1String("AdultoCamada")) {
            c->ValueItems().Add(Variant(0), "Adulto");
            c->ValueItems().Add(Variant(-1), "Camada");
        }
        grid.Refresh();
    });
}

void CargarComboSiNo(int columna, const QString& textoSi, const QString& textoNo, grid::DataGrid& grid)
{
    Trampa t("CargarComboSiNo", "basFunciones");
    grid::Column* c = nullptr;
    if (!t.paso(1, [&] { c = &grid.Columns(columna); }))
        return;
    t.paso(2, [&] {
        c->ValueItems().Clear();
        c->ValueItems().setTranslate(true);
        c->ValueItems().setPresentation(grid::dbgSortedComboBox);
        c->ValueItems().Add(Variant(true), textoSi);
        c->ValueItems().Add(Variant(false), textoNo);
        grid.Refresh();
    });
}

std::shared_ptr<grid::XArrayDB> ObtenerXArrayDeRecordset(db::Recordset& rs)
{
    auto arreglo = std::make_shared<grid::XArrayDB>();
    Trampa t("ObtenerXArrayDeRecordset", "basFunciones");
    if (!t.paso(1, [&] { arreglo->ReDim(0, rs.RecordCount() - 1, 0, rs.FieldsCount() - 1); }))
        return nullptr;
    int fila = 0;
    if (!t.paso(2, [&] {
            while (!rs.Eof()) {
                for (int c = 0; c < rs.FieldsCount(); ++c)
                    arreglo->setValue(fila, c, rs.valor(c));
                ++fila;
                rs.MoveNext();
            }
        }))
        return nullptr;
    return arreglo;
}

QString ObtenerCampoPorID(const QString& tabla, const QString& campoId, const QString& campo, int id, int tipoConexion)
{
    // Straight on the connection of the type, so that every failure reaches the caller.
    const QString sql = "SELECT " + db::citarIdentificador(campo) + " FROM " + db::citarIdentificador(tabla) + " WHERE "
                        + db::citarIdentificador(campoId) + " = ?";
    std::shared_ptr<db::Recordset> rs;
    if (tipoConexion == 0) {
        if (!gConexionADO)
            throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto o de bloque With no establecida");
        rs = gConexionADO->abrirRecordset(sql, {Variant(id)});
    } else {
        if (!gBaseDatos)
            throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto o de bloque With no establecida");
        rs = gBaseDatos->OpenRecordset(sql, {Variant(id)});
    }
    QString texto;
    if (!rs->Eof()) {
        const Variant v = rs->valor(0);
        if (v.esNull())
            throw ErrorEjecucion(NumError::UsoInvalidoDeNull, "Uso no válido de Null");
        texto = v.toString();
    }
    rs->Close();
    return texto;
}

} // namespace basFunciones
