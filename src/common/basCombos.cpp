#include "common/basCombos.h"

#include "data/CListaGenerica.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/controls/ComboBox.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/core/Twips.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace basFunciones {

namespace {

constexpr int OrdenConDistinct = 3093;  // ORDER BY a column that DISTINCT does not select

db::ConexionADO& ado()
{
    if (!gConexionADO)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto o de bloque With no establecida");
    return *gConexionADO;
}

db::BaseDatosDAO& dao()
{
    if (!gBaseDatos)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto o de bloque With no establecida");
    return *gBaseDatos;
}

QString sentenciaCombo(bool distinct, const QString& tabla, const QString& campoTexto, const QString& campoId,
                       const QString& orden, const QString& condicion)
{
    return QString("SELECT ") + (distinct ? "DISTINCT " : "") + campoId + ", " + campoTexto + " FROM " + tabla + " WHERE "
           + condicion + " ORDER BY " + orden;
}

// Runs a step, passing over the errors of the given numbers without a report.
bool pasoSinReporte(Trampa& t, int n, std::initializer_list<int> numeros, const std::function<void()>& cuerpo)
{
    return t.paso(n, [&] {
        try {
            cuerpo();
        } catch (const ErrorEjecucion& e) {
            for (int k : numeros)
                if (e.numero() == k)
                    return;
            throw;
        }
    });
}

} // namespace

QString DevolverMes(double mes)
{
    static const char* nombres[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                    "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    if (mes != std::floor(mes) || mes < 1 || mes > 12)
        return QString();
    return QString::fromUtf8(nombres[static_cast<int>(mes) - 1]);
}

void CargarComboGral(controls::IListaItems& lista, const QString& tabla, const QString& campoTexto,
                     const QString& campoId, const QString& orden, bool blancoPrimero, const QString& condicion,
                     const db::Parametros& parametros)
{
    Trampa t("CargarComboGral", "basFunciones");
    const std::initializer_list<int> pasar = {NumError::TiposNoCoinciden, NumError::Desbordamiento};
    std::shared_ptr<db::Recordset> rs;
    if (!pasoSinReporte(t, 1, pasar, [&] {
            lista.Clear();
            if (blancoPrimero) {
                lista.AddItem(QString());
                lista.setItemData(lista.NewIndex(), 0);
            }
            rs = ado().abrirRecordset(sentenciaCombo(true, tabla, campoTexto, campoId, orden, condicion), parametros);
        }))
        return;
    if (!rs)
        return;
    pasoSinReporte(t, 1, pasar, [&] {
        while (!rs->Eof()) {
            const Variant texto = rs->valor(1);
            lista.AddItem(texto.sinValor() ? QString() : texto.toString());
            const int nuevo = lista.NewIndex();
            try {
                lista.setItemData(nuevo, rs->valor(0).sinValor() ? 0 : rs->valor(0).toInt32());
            } catch (const ErrorEjecucion& e) {
                if (e.numero() != NumError::TiposNoCoinciden && e.numero() != NumError::Desbordamiento)
                    throw;
            }
            rs->MoveNext();
        }
        rs->Close();
    });
}

void CargarComboGralDBFinca(controls::IListaItems& lista, const QString& tabla, const QString& campoTexto,
                            const QString& campoId, const QString& orden, bool blancoPrimero, const QString& condicion,
                            const db::Parametros& parametros)
{
    Trampa t("CargarComboGralDBFinca", "basFunciones");
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(1, [&] {
            lista.Clear();
            if (blancoPrimero) {
                lista.AddItem(QString());
                lista.setItemData(lista.NewIndex(), 0);
            }
            try {
                rs = dao().OpenRecordset(sentenciaCombo(true, tabla, campoTexto, campoId, orden, condicion), parametros);
            } catch (const ErrorEjecucion& e) {
                if (e.numero() != OrdenConDistinct)
                    throw;
                rs = dao().OpenRecordset(sentenciaCombo(false, tabla, campoTexto, campoId, orden, condicion), parametros);
            }
            while (!rs->Eof()) {
                // A null text is shown as empty text, as the ADO loader shows it.
                lista.AddItem(rs->valor(1).toString());
                lista.setItemData(lista.NewIndex(), rs->valor(0).sinValor() ? 0 : rs->valor(0).toInt32());
                rs->MoveNext();
            }
            rs->Close();
        }))
        return;
}

void CargarComboGralMeses(controls::IListaItems& lista, const QString& tabla, const QString& campoTexto,
                          const QString& campoId, const QString& orden, bool blancoPrimero, const QString& condicion,
                          const db::Parametros& parametros)
{
    Trampa t("CargarComboGralMeses", "basFunciones");
    t.paso(1, [&] {
        lista.Clear();
        if (blancoPrimero) {
            lista.AddItem(QString());
            lista.setItemData(lista.NewIndex(), 0);
        }
        auto rs = ado().abrirRecordset(sentenciaCombo(true, tabla, campoTexto, campoId, orden, condicion), parametros);
        while (!rs->Eof()) {
            const Variant mes = rs->valor(1);
            lista.AddItem(mes.sinValor() ? QString() : DevolverMes(mes.toDouble()));
            lista.setItemData(lista.NewIndex(), rs->valor(0).sinValor() ? 0 : rs->valor(0).toInt32());
            rs->MoveNext();
        }
        rs->Close();
    });
}

void CargarComboTratamiento(controls::IListaItems& lista)
{
    CargarComboGral(lista, "ListaPreventiva", "DescripcionTratamiento", "IDPreventiva", "DescripcionTratamiento", false,
                    "Activo = -1");
}

void CargarComboTratamientoDBFinca(controls::ComboBox& combo)
{
    CargarComboGralDBFinca(combo, "ListaPreventiva", "DescripcionTratamiento", "IDPreventiva", "DescripcionTratamiento",
                           false, "Activo = -1");
    AjustarAnchoListaCombo(&combo);
}

void fncSelLista(controls::IListaItems& lista, const QString& texto)
{
    Trampa t("fncSelLista", "basFunciones");
    t.paso(1, [&] {
        const QString buscado = texto.toUpper();
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.List(i).toUpper() == buscado) {
                lista.setListIndex(i);
                return;
            }
    });
}

void fncSelListaById(controls::IListaItems& lista, double id)
{
    Trampa t("fncSelListaById", "basFunciones");
    t.paso(1, [&] {
        lista.setListIndex(-1);
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.ItemData(i) == id) {
                lista.setListIndex(i);
                return;
            }
    });
}

void BuscarRegCombo(controls::ComboBox& combo, const QString& texto, const QString& tabla, const QString& columna,
                    const QString& campoId)
{
    Trampa t("BuscarRegCombo", "basFunciones");
    t.paso(1, [&] {
        const QString col = db::citarIdentificador(columna);
        const QString tab = db::citarIdentificador(tabla);
        auto rs = ado().abrirRecordset("SELECT " + col + " FROM " + tab + " WHERE " + col + " = ? COLLATE NOCASE",
                                       {Variant(texto)});
        const bool existe = !rs->Eof();
        rs->Close();
        if (existe) {
            fncSelLista(combo, texto);
            return;
        }
        if (dialogs::MsgBox("El registro no existe.\n¿Desea agregarlo?", dialogs::vbYesNo | dialogs::vbInformation,
                            "Agregar Datos")
            != dialogs::vbYes)
            return;
        ado().Execute("INSERT INTO " + tab + " (" + col + ") VALUES (?)", {Variant(texto)});
        CargarComboGral(combo, tabla, columna, campoId, columna, false, "1");
        fncSelLista(combo, texto);
    });
}

void ValidarNuevoItemCombo(controls::ComboBox& combo, const QString& tabla, const QString& campoId,
                           const QString& campoTexto)
{
    Trampa t("ValidarNuevoItemCombo", "basFunciones");
    t.paso(1, [&] {
        const QString texto = combo.Text();
        if (texto.isEmpty())
            return;
        const QString tab = db::citarIdentificador(tabla);
        const QString colTexto = db::citarIdentificador(campoTexto);
        const QString colId = db::citarIdentificador(campoId);
        auto rs = dao().OpenRecordset("SELECT * FROM " + tab + " WHERE " + colTexto + " = ? COLLATE NOCASE",
                                      {Variant(texto)});
        if (!rs->Eof()) {
            const QString guardado = rs->valor(campoTexto).toString();
            rs->Close();
            fncSelLista(combo, guardado);
            return;
        }
        rs->Close();
        if (dialogs::MsgBox("¿Desea agregar el nuevo dato a la lista?", dialogs::vbYesNo | dialogs::vbInformation,
                            "Nuevos Datos")
            != dialogs::vbYes)
            return;
        dao().Execute("INSERT INTO " + tab + " (" + colTexto + ") VALUES (?)", {Variant(texto)},
                      db::BaseDatosDAO::dbFailOnError);
        CargarComboGralDBFinca(combo, tabla, campoTexto, campoId, campoTexto, false, "1");
        const Variant ultimo = dao().conexion()->valorEscalar("SELECT " + colTexto + " FROM " + tab + " WHERE " + colId
                                                             + " = (SELECT MAX(" + colId + ") FROM " + tab + ")");
        fncSelLista(combo, ultimo.toString());
    });
}

bool ValidarCrearItemCombo(controls::ComboBox& combo, int lista, const QString& campoTexto, const QString& campoId,
                           const QString& orden, const QString& mensaje, bool blancoPrimero, const QString& condicion,
                           const db::Parametros& parametros)
{
    Trampa t("ValidarCrearItemCombo", "basFunciones");
    t.paso(1, [&] {
        const QString texto = combo.Text();
        if (combo.ListIndex() >= 0 || texto.isEmpty())
            return;
        QString pregunta = mensaje;
        pregunta.replace("{dato}", texto);
        if (dialogs::MsgBox(pregunta, dialogs::vbYesNo) != dialogs::vbYes)
            return;
        CListaGenerica generica;
        generica.setDescripcion(texto);
        generica.setListaActual(lista);
        generica.Guardar();
        CargarComboGral(combo, generica.ListaActualNombre(), campoTexto, campoId, orden, blancoPrimero, condicion,
                        parametros);
        fncSelLista(combo, texto);
    });
    return true;
}

void CargarComboGrilla(grid::DataGrid& grid, int columna, const QString& tabla, const QString& campoValor,
                       const QString& campoTexto, int ancho, const QString& condicion, const QString& orden,
                       const QString& primerTexto, int primerValor, int presentacion, const db::Parametros& parametros)
{
    Trampa t("CargarComboGrilla", "basFunciones");
    t.paso(0, [&] {
        grid::Column& c = grid.Columns(columna);
        c.setWidth(ancho);
        QString sql = "SELECT * FROM " + tabla + " WHERE " + condicion;
        if (!orden.isEmpty())
            sql += " ORDER BY " + orden;
        auto rs = ado().abrirRecordset(sql, parametros);
        grid::ValueItems& vi = c.ValueItems();
        vi.setTranslate(true);
        vi.setPresentation(presentacion);
        vi.Clear();
        if (!primerTexto.isEmpty())
            vi.Add(Variant(primerValor), primerTexto);
        while (!rs->Eof()) {
            vi.Add(rs->valor(campoValor), rs->valor(campoTexto).toString());
            rs->MoveNext();
        }
        rs->Close();
        grid.Refresh();
    });
}

void CargarComboGrillaMeses(grid::DataGrid& grid, int columna, const QString& primerTexto, int primerValor,
                            int presentacion)
{
    Trampa t("CargarComboGrillaMeses", "basFunciones");
    t.paso(0, [&] {
        grid::ValueItems& vi = grid.Columns(columna).ValueItems();
        vi.setTranslate(true);
        vi.setPresentation(presentacion);
        vi.Clear();
        if (!primerTexto.isEmpty())
            vi.Add(Variant(primerValor), primerTexto);
        for (int mes = 1; mes <= 12; ++mes)
            vi.Add(Variant(mes), DevolverMes(mes));
        grid.Refresh();
    });
}

void CargarComboGrillaTratamiento(grid::DataGrid& grid, int columna)
{
    CargarComboGrilla(grid, columna, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento", 1500, "Activo = -1",
                      "DescripcionTratamiento", QString(), 0, grid::dbgSortedComboBox);
}

bool AjustarAnchoListaCombo(QWidget* control)
{
    auto* combo = qobject_cast<controls::ComboBox*>(control);
    // Measuring needs a window around the box, as the drop-down list opens over it.
    if (!combo || !combo->parentWidget() || combo->count() == 0)
        return false;
    try {
        const QFontMetrics medidas(combo->font());
        int mayor = 0;
        for (int i = 0; i < combo->count(); ++i)
            mayor = std::max(mayor, medidas.boundingRect(combo->itemText(i)).width() + 20);
        if (combo->anchoLista() > mayor)
            return true;
        const QScreen* pantalla = combo->screen() ? combo->screen() : QGuiApplication::primaryScreen();
        if (pantalla)
            mayor = std::min(mayor, pantalla->geometry().width() - 20);
        combo->setAnchoLista(mayor);
        return combo->anchoLista() > 0;
    } catch (const ErrorEjecucion&) {
        return false;
    }
}

void CrearElementosFaltantes()
{
    Trampa t("CrearElementosFaltantes", "basFunciones");
    t.paso(0, [&] {
        ado().Execute("insert into listapreventiva(DescripcionTratamiento) "
                      "SELECT b.descripcion from listaelementos as b left join listapreventiva as a "
                      "on a.DescripcionTratamiento = b.Descripcion where a.idpreventiva is null");
    });
}

void ActualizarElemento(const QString& anterior, const QString& nuevo)
{
    Trampa t("ActualizarElemento", "basFunciones");
    pasoSinReporte(t, 0, {NumError::AdoFalloGeneral}, [&] {
        ado().Execute("update ListaElementos set Descripcion = ?, Modificado = ? where Descripcion = ?",
                      {Variant(nuevo), Variant(Fecha::ahora()), Variant(anterior)});
    });
}

void ActualizarTratamiento(const QString& anterior, const QString& nuevo)
{
    Trampa t("ActualizarTratamiento", "basFunciones");
    if (!pasoSinReporte(t, 0, {NumError::AdoFalloGeneral}, [&] {
            ado().Execute("update listapreventiva set DescripcionTratamiento = ?, Modificado = ? "
                          "where DescripcionTratamiento = ?",
                          {Variant(nuevo), Variant(Fecha::ahora()), Variant(anterior)});
        }))
        return;
    CrearElementosFaltantes();
}

} // namespace basFunciones
