#include "listings/ListaCriterios.h"

#include "data/Trampa.h"
#include "listings/TablaFiltro.h"
#include "platform/controls/CheckListBox.h"

namespace {

bool esTodos(const QString& texto)
{
    return texto.startsWith(QLatin1Char('('));
}

} // namespace

ListaCriterios::ListaCriterios(controls::CheckListBox* lista, QObject* padre) : QObject(padre), m_lista(lista)
{
    connect(m_lista, &controls::ListBox::ItemCheck, this, &ListaCriterios::alCambiarMarca);
}

void ListaCriterios::vaciar()
{
    m_cargada = false;
    m_interno = true;
    m_lista->Clear();
    m_interno = false;
}

void ListaCriterios::cargar(const QString& subsistema, const QString& item, const QString& todos,
                            const QStringList& valores, bool ordenAlfabetico)
{
    vaciar();
    m_subsistema = subsistema;
    m_item = item;
    m_interno = true;
    m_lista->setSorted(false);
    m_lista->AddItem(todos, 0);
    m_lista->setSelected(0, true);
    for (const QString& v : valores)
        m_lista->AddItem(v);
    if (ordenAlfabetico) {
        // The all-entry keeps the top; the values take the list's own order below it.
        m_lista->sortItems();
        const int i = m_lista->row(m_lista->findItems(todos, Qt::MatchExactly).value(0));
        if (i > 0)
            m_lista->insertItem(0, m_lista->takeItem(i));
    }
    m_interno = false;
    marcar();
}

void ListaCriterios::marcar()
{
    Trampa t(QStringLiteral("SeleccionadosLista"), m_lista->window()->objectName());
    m_cargada = false;
    QStringList valores;
    if (!t.paso(1, [&] { valores = TablaFiltro::Valores(m_subsistema, m_item, TablaFiltro::Lista); }))
        return;
    bool alguno = false;
    m_interno = true;
    for (const QString& v : valores)
        for (int i = 1; i < m_lista->ListCount(); ++i)
            if (m_lista->List(i) == v) {
                m_lista->setSelected(i, true);
                alguno = true;
            }
    if (alguno && m_lista->ListCount() > 0)
        m_lista->setSelected(0, false);
    m_interno = false;
    m_cargada = true;
}

void ListaCriterios::marcarEntrada(int indice, bool marcada)
{
    m_interno = true;
    m_lista->setSelected(indice, marcada);
    m_interno = false;
}

bool ListaCriterios::algunValorMarcado() const
{
    for (int i = 1; i < m_lista->ListCount(); ++i)
        if (m_lista->Selected(i))
            return true;
    return false;
}

void ListaCriterios::alCambiarMarca(int indice)
{
    if (!m_cargada || m_interno || indice < 0 || indice >= m_lista->ListCount())
        return;
    Trampa t(QStringLiteral("lstIncluir_Click"), m_lista->window()->objectName());
    const QString texto = m_lista->List(indice);
    const bool marcada = m_lista->Selected(indice);
    if (marcada && !esTodos(texto)) {
        if (t.paso(1, [&] { TablaFiltro::Agregar(m_subsistema, m_item, texto, TablaFiltro::Lista); }))
            marcarEntrada(0, false);
        return;
    }
    if (marcada) {
        for (int i = 1; i < m_lista->ListCount(); ++i)
            if (m_lista->Selected(i)) {
                const QString valor = m_lista->List(i);
                if (!t.paso(2, [&] { TablaFiltro::Quitar(m_subsistema, m_item, valor, TablaFiltro::Lista); }))
                    return;
                marcarEntrada(i, false);
            }
        return;
    }
    if (!esTodos(texto) && !t.paso(3, [&] { TablaFiltro::Quitar(m_subsistema, m_item, texto, TablaFiltro::Lista); }))
        return;
    if (!algunValorMarcado())
        marcarEntrada(0, true);
}
