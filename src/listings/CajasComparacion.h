// The three boxes of one comparison criterion: "Mayor que" (0), "Menor que" (1), "Igual a" (2).
// An exact value and a range never stand together: a change in "Igual a" empties both bounds,
// a change in a bound empties "Igual a" (the emptying itself is no change to which the rule
// applies). How a box takes what is typed depends on the item:
//   Ninguno          any text, and the rule does not apply;
//   NumeroAlCambiar  a typed text that is not a number empties the box; the rule on every change;
//   NumeroAlSalir    a box left holding text that is not a number keeps the focus; the rule
//                    applies when a box holding a number is left;
//   HoraAlCambiar    the text is shaped as a time while typed and written "hh:mm AM" on leaving;
//   NumeroConFoco    the rule applies to a number; other text stays and the box keeps the focus.
#pragma once

#include <QObject>
#include <QStringList>
#include <array>

class QLineEdit;

class CajasComparacion : public QObject {
    Q_OBJECT
public:
    enum class Manejo { Ninguno, NumeroAlCambiar, NumeroAlSalir, HoraAlCambiar, NumeroConFoco };

    CajasComparacion(const std::array<QLineEdit*, 3>& cajas, Manejo manejo, QObject* padre = nullptr);

    QLineEdit* caja(int i) const { return m_cajas[static_cast<size_t>(i)]; }
    // The comparison values of the boxes (see `TablaFiltro::ValoresComparacion`).
    QStringList valores() const;
    // Puts a stored value (operator and bound) into its box; a value without one of the three
    // operators changes nothing.
    void asignar(const QString& valor);
    // What leaving a box does (called on focus-out; tests call it directly).
    void alSalir(int i);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void alCambiar(int i);
    void alEscribir(int i);
    void aplicarRegla(int i);

    std::array<QLineEdit*, 3> m_cajas;
    Manejo m_manejo;
    bool m_vaciando = false;
};
