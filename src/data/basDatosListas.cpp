#include "data/basDatosListas.h"

#include "data/AccionUsuario.h"
#include "data/CListaGenerica.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/controls/IListaItems.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QCoreApplication>

bool gFilaInvalida = false;
bool gComboSeleccionado = false;

namespace basDatos {

namespace {

const QString Modulo = QStringLiteral("basDatos");

int preguntarTipoTratamiento()
{
    return dialogs::MsgBox(QStringLiteral("Si desea crear un evento, oprima SI.\r\nSi desea crear un insumo, oprima NO.\r\n"
                                          "Cancelar para Salir."),
                           dialogs::vbYesNoCancel, QStringLiteral("Tipo de tratamiento"));
}

// The DAO reload of a combo from a table (every row, ordered by its text) and the selection of a
// text ignoring case, as the shared combo loaders do them.
void recargarCombo(controls::IListaItems& combo, const QString& tabla, const QString& columnaId, const QString& columnaTexto)
{
    combo.Clear();
    const QString id = db::citarIdentificador(columnaId);
    const QString texto = db::citarIdentificador(columnaTexto);
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT DISTINCT %1, %2 FROM %3 ORDER BY %2").arg(id, texto, db::citarIdentificador(tabla)));
    while (!rs->Eof()) {
        combo.AddItem(rs->valor(1).toString());
        combo.setItemData(combo.NewIndex(), rs->valor(0).toInt32());
        rs->MoveNext();
    }
    rs->Close();
}

void seleccionar(controls::IListaItems& combo, const QString& texto)
{
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i).compare(texto, Qt::CaseInsensitive) == 0) {
            combo.setListIndex(i);
            return;
        }
}

// Finds or creates the row of a generic list with that text. A row the file refused is a
// failure of the step that asked for it, not a silent miss.
void crearEnLista(int lista, const QString& texto, int tipoConexion)
{
    CListaGenerica l;
    l.setListaActual(lista);
    l.Init(texto, tipoConexion);
    if (!l.Guardar())
        throw ErrorEjecucion(NumError::NoActualizable, QStringLiteral("No se pudo guardar \"%1\" en la lista.").arg(texto));
}

} // namespace

void CrearPreventiva(const QString& descripcion)
{
    Trampa t(QStringLiteral("CrearPreventiva"), Modulo);
    t.paso(1, [&] {
        ConexionesAbiertas::dao().Execute(QStringLiteral("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES (?)"),
                                          {descripcion});
        QCoreApplication::processEvents();
    });
}

void CrearPreventivaCnFinca(const QString& descripcion)
{
    Trampa t(QStringLiteral("CrearPreventivaCnFinca"), Modulo);
    t.paso(1, [&] {
        ConexionesAbiertas::ado().Execute(QStringLiteral("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES (?)"),
                                          {descripcion});
        QCoreApplication::processEvents();
    });
}

int CrearEventoInsumoCombo(const QString& descripcion, controls::IListaItems& combo, const QString& tabla,
                           const QString& columnaId, const QString& columnaTexto)
{
    if (descripcion.isEmpty())
        return 0;
    int respuesta = 0;
    Trampa t(QStringLiteral("CrearEventoInsumoCombo"), Modulo);
    t.paso(1, [&] { respuesta = preguntarTipoTratamiento(); });
    if (respuesta == dialogs::vbCancel) {
        gFilaInvalida = true;
        return respuesta;
    }
    if (respuesta != dialogs::vbYes && respuesta != dialogs::vbNo)
        return respuesta;
    // The treatment and its supply are one action: a leave while creating the supply undoes
    // the treatment too.
    {
        AccionUsuario accion;
        CrearPreventiva(descripcion);
        if (respuesta == dialogs::vbNo && !t.paso(1, [&] { crearEnLista(CListaGenerica::Elementos, descripcion, 1); }))
            return respuesta;
        if (!accion.confirmar(t, 1))
            return respuesta;
    }
    if (!t.paso(1, [&] { recargarCombo(combo, tabla, columnaId, columnaTexto); }))
        return respuesta;
    t.paso(1, [&] { seleccionar(combo, descripcion); });
    return respuesta;
}

void CrearEventoInsumoGrillaCnFinca(grid::DataGrid& grilla, const QString& descripcion, int columna, bool columnaTratamiento)
{
    int respuesta = 0;
    Trampa t(QStringLiteral("CrearEventoInsumoGrillaCnFinca"), Modulo);
    if (!t.paso(1, [&] { respuesta = preguntarTipoTratamiento(); }))
        return;
    if (respuesta == dialogs::vbCancel) {
        gFilaInvalida = true;
        return;
    }
    if (respuesta != dialogs::vbYes && respuesta != dialogs::vbNo)
        return;
    {
        AccionUsuario accion;
        CrearPreventivaCnFinca(descripcion);
        if (respuesta == dialogs::vbNo && !t.paso(1, [&] { crearEnLista(CListaGenerica::Elementos, descripcion, 0); }))
            return;
        if (!accion.confirmar(t, 1))
            return;
    }
    QString tabla;
    QString orden;
    if (columnaTratamiento) {
        tabla = QStringLiteral("ListaPreventiva");
        orden = QStringLiteral("IDPreventiva");
    } else if (respuesta == dialogs::vbNo) {
        tabla = QStringLiteral("ListaElementos");
        orden = QStringLiteral("IDElemento");
    } else {
        // An event asked for in a supply column: no supply was created, so there is no row of
        // this call to offer, and another supply's id must not land in the cell.
        return;
    }
    const int valor = AgregarUltimoItemGrilla(tabla, columna, 0, 1, grilla, orden);
    t.paso(1, [&] { grilla.Columns(columna).setValue(valor); });
}

int AgregarUltimoItemGrilla(const QString& tabla, int columna, int posValor, int posDisplay, grid::DataGrid& grilla,
                            const QString& orden)
{
    int resultado = 0;
    Trampa t(QStringLiteral("AgregarUltimoItemGrilla"), Modulo);
    t.paso(0, [&] {
        QString sql = QStringLiteral("SELECT * FROM ") + db::citarIdentificador(tabla);
        if (!orden.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + db::citarIdentificador(orden);
        const auto rs = ConexionesAbiertas::ado().abrirRecordset(sql);
        rs->MoveLast();
        const Variant valor = rs->valor(posValor);
        grilla.Columns(columna).ValueItems().Add(valor, rs->valor(posDisplay).toString());
        rs->Close();
        const int64_t v = valor.toLong();
        if (v > 32767 || v < -32768)
            throw ErrorEjecucion(NumError::Desbordamiento, QStringLiteral("Desbordamiento"));
        resultado = static_cast<int>(v);
    });
    return resultado;
}

void CrearListaNueva(int lista, const QString& frase, const QString& descripcion, grid::DataGrid& grilla, int columna)
{
    int respuesta = 0;
    Trampa t(QStringLiteral("CrearListaNueva"), Modulo);
    if (!t.paso(1, [&] {
            respuesta = dialogs::MsgBox(QStringLiteral("¿Está seguro que desea crear ") + frase + QStringLiteral(" ")
                                            + descripcion + QStringLiteral("?"),
                                        dialogs::vbYesNo);
        }))
        return;
    if (respuesta != dialogs::vbYes)
        return;
    CListaGenerica l;
    if (!t.paso(1, [&] {
            l.setListaActual(lista);
            l.Init(grilla.Columns(columna).Text(), 0);
            l.Guardar();
        }))
        return;
    const int valor = AgregarUltimoItemGrilla(l.ListaActualNombre(), columna, 0, 1, grilla, l.CampoIDNombre());
    t.paso(1, [&] { grilla.Columns(columna).setValue(valor); });
}

} // namespace basDatos
