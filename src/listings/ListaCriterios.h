// A check-box list of the values of one criterion item, kept in step with `Filtro`: the list
// opens with its all-entry ("(Todos)", "(Todas)" or "(Ambos)") ticked at the top, the values
// below it; the values that `Filtro` holds for the item are ticked (and the all-entry then
// unticked). A user's tick of a value adds its row at once and unticks the all-entry; an untick
// removes the row, and the all-entry comes back when no value is left ticked; ticking the
// all-entry removes every ticked value's row. The ticks the list makes itself are not the
// user's and write nothing.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace controls {
class CheckListBox;
}

class ListaCriterios : public QObject {
    Q_OBJECT
public:
    explicit ListaCriterios(controls::CheckListBox* lista, QObject* padre = nullptr);

    // Empties the list and fills it for a criterion: the all-entry, then the values in the
    // list's alphabetical order, or in the given order when `ordenAlfabetico` is false. Then
    // marks it from `Filtro`.
    void cargar(const QString& subsistema, const QString& item, const QString& todos, const QStringList& valores,
                bool ordenAlfabetico = true);
    // Empties the list; ticks are then not the user's until the next `cargar`.
    void vaciar();
    // Ticks the values that `Filtro` holds for the criterion.
    void marcar();

    bool cargada() const { return m_cargada; }

private:
    void alCambiarMarca(int indice);
    void marcarEntrada(int indice, bool marcada);
    bool algunValorMarcado() const;

    controls::CheckListBox* m_lista;
    QString m_subsistema;
    QString m_item;
    bool m_cargada = false;
    bool m_interno = false;
};
