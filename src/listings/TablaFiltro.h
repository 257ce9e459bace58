// The criteria table `Filtro`: the current selection criteria of listings and reports, one row
// per admitted value of a criterion item (a list value, `Tipo` 1, exactly as the list shows it)
// or per bound of a comparison (`Tipo` 2, an operator character followed by the bound as typed).
// The rows of one subsystem, item and type form one criterion; an item without rows restricts
// nothing. No two rows carry the same four values. Every value is bound, never pasted.
//
// Failures reach the caller (a missing table raises 3078), except where said.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace TablaFiltro {

inline constexpr int Lista = 1;
inline constexpr int Comparacion = 2;

struct Fila {
    QString subsistema;
    QString item;
    int tipo = 0;
    QString valor;
};

// Drops the table (a missing one is passed over) and creates it empty.
void CrearNuevo();
// Creates the table empty when the farm file lacks it.
void Asegurar();
// Deletes every row.
void Vaciar();
// Adds the row unless an identical one is there.
void Agregar(const QString& subsistema, const QString& item, const QString& valor, int tipo);
// Deletes the rows equal in all four columns; none is no failure.
void Quitar(const QString& subsistema, const QString& item, const QString& valor, int tipo);
// Deletes every comparison row.
void QuitarComparaciones();
// The values of one criterion, in the order the rows were added.
QStringList Valores(const QString& subsistema, const QString& item, int tipo);
// Every row, in the order they were added.
std::vector<Fila> Filas();

// The rows that three comparison boxes ("Mayor que", "Menor que", "Igual a") give: a box is
// blank when its text, trimmed, is empty; "Igual a" alone when it is not blank, else ">" and "<"
// for the bounds that are not blank. The texts are kept untrimmed.
QStringList ValoresComparacion(const QString& mayor, const QString& menor, const QString& igual);
// The box of a comparison value: 0 ">", 1 "<", 2 "=", -1 any other first character.
int CajaDeValor(const QString& valor);

} // namespace TablaFiltro
