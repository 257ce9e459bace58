// The one rule by which a breed composition is shown as a short text: each breed with a
// numerator above 0 as its whole percentage (halves to even), "% " and its name, breeds 2 to 4
// each after one blank ("50% LW 50% LD"; a text without breed 1 begins with a blank).
#pragma once

#include <QString>
#include <functional>

class IDataBase;
class Trampa;

namespace TextoComposicion {

// The four breeds' numerators and denominators; `nombre(k)` (k from 0) is asked only for the
// breeds that take part. A denominator of 0 for such a breed raises 11 (division by zero),
// which goes to the handler through `t`: ignore leaves that breed out, leave ends the text
// with what was built so far.
QString Componer(Trampa& t, const double (&num)[4], const double (&den)[4], const std::function<QString(int)>& nombre);

// The text of the current row of `cns_Razas` open on `bd`, read by column name (a Null
// numerator counts as 0, a Null denominator as 0).
QString DeFila(Trampa& t, IDataBase& bd);

// The whole percentage of one share: num / den × 100, halves to even. Raises 11 for den 0.
long long Porcentaje(double num, double den);

} // namespace TextoComposicion
