// The rules of the calculated columns of work tables, registered by the exact column name. A
// rule receives the pass and the column, and fills every cell of that column that holds the
// placeholder "Calculado", each from its row's `Animal` (and, for a few rules, other cells of the
// row). Rules that can compute every row with one statement over the work table do so.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>

class CPersonalizado;
class Trampa;
namespace db {
class Conexion;
}

// What one calculation pass shares with its rules.
struct PasadaCalculo {
    CPersonalizado& motor;
    db::Conexion& conexion;
    QString tabla;
    int diasGestacion = 0;
    QDateTime proyeccion;
    QDateTime inicial;
    QDateTime final;
    // The pass's error handling: a rule's failure goes to its handler; a leave ends the pass.
    Trampa& trampa;
    // The herd median of adjusted weights, computed by its first user in the pass.
    double medianaPesoAjustado = -1;
    // The age class of the relative-value gathering, carried from row to row.
    int claseEdad = 0;
    // The mean litres a day of each animal's latest lactation, measured by the first milk-mean
    // column that reaches the animal.
    QHash<int32_t, QString> lecheDiaria;
    // Each animal's category at the projection date and breed, worked out once per pass: an
    // animal moved or weighed several times has several rows.
    QHash<int32_t, QString> categorias;
    QHash<int32_t, QString> razas;
    // The breed of each boar named in a "Toro" cell, looked up once per pass: a listing of
    // services names the same few boars on many rows.
    QHash<QString, QString> razaPorToro;
};

using ReglaColumna = std::function<void(PasadaCalculo& pasada, const QString& columna)>;

namespace ReglasCalculo {

// The rule registered under a column name; none when no rule has that name.
const ReglaColumna* regla(const QString& columna);

} // namespace ReglasCalculo
