#include "common/basListas.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/core/ErrorEjecucion.h"

#include <QDir>
#include <QRegularExpression>

namespace basFunciones {

void fncRemoveLista(controls::IListaItems& lista, const QString& texto)
{
    Trampa t("fncRemoveLista", "basFunciones");
    t.paso(1, [&] {
        const QString buscado = texto.trimmed();
        // From the last entry back, so that removing one never skips the next.
        for (int i = lista.ListCount() - 1; i >= 0; --i)
            if (lista.List(i).trimmed().compare(buscado, Qt::CaseInsensitive) == 0)
                lista.RemoveItem(i);
    });
}

void fncSelListaByIdListBox(controls::ListBox& lista, double id)
{
    Trampa t("fncSelListaByIdListBox", "basFunciones");
    t.paso(1, [&] {
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.ItemData(i) == id) {
                lista.setSelected(i, true);
                return;
            }
    });
}

int fncGetItemDataListSeleccionado(const controls::ListBox& lista)
{
    int r = 0;
    Trampa t("fncGetItemDataListSeleccionado", "basFunciones");
    t.paso(1, [&] {
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.Selected(i)) {
                r = lista.ItemData(i);
                return;
            }
    });
    return r;
}

void fnSeleccionaUnSoloItemEnList(controls::ListBox& lista, int indice)
{
    Trampa t("fnSeleccionaUnSoloItemEnList", "basFunciones");
    t.paso(1, [&] {
        for (int i = 0; i < lista.ListCount(); ++i)
            if (i != indice && lista.Selected(i))
                lista.setSelected(i, false);
    });
}

int fncGetItemDataList(const controls::IListaItems& lista)
{
    int r = 0;
    Trampa t("fncGetItemDataList", "basFunciones");
    t.paso(1, [&] {
        const int i = lista.ListIndex();
        r = i >= 0 ? lista.ItemData(i) : 0;
    });
    return r;
}

std::vector<QString> fnObtenerListaTextos(const controls::IListaItems& lista)
{
    std::vector<QString> r;
    Trampa t("fnObtenerListaTextos", "basFunciones");
    t.paso(1, [&] {
        r.clear();
        for (int i = 0; i < lista.ListCount(); ++i)
            r.push_back(lista.List(i));
    });
    return r;
}

std::vector<int> ObtenerArregloIds(const controls::ListBox& lista)
{
    std::vector<int> r;
    Trampa t("ObtenerArregloIds", "basFunciones");
    t.paso(1, [&] {
        r.clear();
        for (int i = 0; i < lista.ListCount(); ++i)
            if (lista.Selected(i))
                r.push_back(lista.ItemData(i));
    });
    if (r.empty())
        r.push_back(0);
    return r;
}

void fnSeleccionaTodosEnListView(controls::ListView& lista, bool marcar)
{
    Trampa t("fnSeleccionaTodosEnListView", "basFunciones");
    t.paso(1, [&] {
        for (int i = 0; i < lista.Count(); ++i)
            lista.setChecked(i, marcar);
    });
}

std::vector<int> fncGetItemsMarcadosListView(const controls::ListView& lista)
{
    std::vector<int> r;
    Trampa t("fncGetItemsMarcadosListView", "basFunciones");
    t.paso(1, [&] {
        r.clear();
        for (int i = 0; i < lista.Count(); ++i)
            if (lista.Checked(i))
                r.push_back(i);
    });
    if (r.empty())
        r.push_back(-1);
    return r;
}

void fnSeleccionaUnSoloItemEnListView(controls::ListView& lista, int item)
{
    Trampa t("fnSeleccionaUnSoloItemEnListView", "basFunciones");
    t.paso(1, [&] {
        const QString texto = lista.Text(item);
        for (int i = 0; i < lista.Count(); ++i)
            if (lista.Text(i) != texto && lista.Checked(i))
                lista.setChecked(i, false);
    });
}

void fnMarcaItemPorKeyEnListView(controls::ListView& lista, int clave)
{
    Trampa t("fnMarcaItemPorKeyEnListView", "basFunciones");
    t.paso(1, [&] {
        for (int i = 0; i < lista.Count(); ++i) {
            bool ok = false;
            const double k = lista.Key(i).toDouble(&ok);
            if (ok && k == clave) {
                lista.setChecked(i, true);
                return;
            }
        }
    });
}

int fncGetItemDataListViewID(const controls::ListView& lista)
{
    int r = 0;
    Trampa t("fncGetItemDataListViewID", "basFunciones");
    t.paso(1, [&] {
        for (int i = 0; i < lista.Count(); ++i)
            if (lista.Checked(i)) {
                r = Variant(lista.Key(i)).toInt32();
                return;
            }
    });
    return r;
}

namespace {
// The control lacks the member: passed over without a report.
constexpr int SinMiembro = 438;
} // namespace

void CargarListViewGral(controls::ListView& lista, const QString& tabla, const QString& campoTexto,
                        const QString& campoId, const QString& orden, bool agregarVacio, const QString& condicion,
                        bool conVinetas, const QString& campoMarcado, int tipoConexion, const db::Parametros& parametros)
{
    Trampa t("CargarListViewGral", "basFunciones");
    std::unique_ptr<IDataBase> bd;
    auto paso = [&](int n, const std::function<void()>& cuerpo) {
        return t.paso(n, [&] {
            try {
                cuerpo();
            } catch (const ErrorEjecucion& e) {
                if (e.numero() != SinMiembro)
                    throw;
            }
        });
    };
    if (!paso(1, [&] { bd = basFactories::ObtenerBaseDatos(tipoConexion); }))
        return;
    if (!paso(2, [&] {
            lista.Clear();
            if (agregarVacio)
                lista.Add(QString(), QString());
        }))
        return;
    if (!paso(3, [&] {
            const QString donde = condicion.isEmpty() ? QStringLiteral("1") : condicion;
            QString sql = "SELECT DISTINCT " + campoId + ", " + campoTexto;
            if (!campoMarcado.isEmpty())
                sql += ", " + campoMarcado;
            sql += " FROM " + tabla + " WHERE " + donde + " ORDER BY " + orden;
            bd->OpenRecordset(sql, parametros);
        }))
        return;
    paso(4, [&] {
        const bool conMarca = bd->FieldsCount() == 3;
        while (!bd->Eof()) {
            const Variant texto = bd->Fields(1)->Value();
            const QString clave = bd->Fields(0)->Value().toString();
            // An id met a second time (a join giving one id two texts) keeps its row without a
            // key, rather than stopping the load half way on a key already in use.
            const int i = lista.Add(lista.indiceDeClave(clave) >= 0 ? QString() : clave,
                                    (texto.sinValor() ? QString() : texto.toString()) + (conVinetas ? SufijoVinetas : QString()));
            if (conMarca) {
                const Variant marca = bd->Fields(2)->Value();
                if (!marca.sinValor() && marca.esNumero() && marca.toDouble() == 1)
                    lista.setChecked(i, true);
            }
            bd->MoveNext();
        }
        bd->CloseRecordset();
    });
}

void CargarListViewGralArchivos(controls::ListView& lista, const QString& carpeta, bool agregarVacio,
                                const QString& patron, bool conVinetas)
{
    Trampa t("CargarListViewGralArchivos", "basFunciones");
    if (!t.paso(1, [&] {
            lista.Clear();
            if (agregarVacio)
                lista.Add(QString(), QString());
        }))
        return;
    t.paso(2, [&] {
        const QDir dir(carpeta);
        if (!dir.exists())
            throw ErrorEjecucion(76, "No se ha encontrado la ruta de acceso: " + carpeta);
        const QRegularExpression expresion(patron);
        if (!patron.isEmpty() && !expresion.isValid())
            throw ErrorEjecucion(NumError::LlamadaInvalida, "Expresión no válida: " + patron);
        for (const QString& nombre : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (!patron.isEmpty() && !expresion.match(nombre).hasMatch())
                continue;
            const int posicion = lista.Count() + 1;
            lista.Add(QString::number(posicion), nombre + (conVinetas ? SufijoVinetas : QString()));
        }
    });
}

} // namespace basFunciones
