// The writers of the listings of pregnancy checks, farrowings, lactations, drying and weaning:
// each lays the work table `Personalizado` out on the listing page frame with its own heading,
// header cells and totals header cells. The rows and every value come from the listing's stored
// view; the writers only order or cut them where the listing asks for it.
#pragma once

#include <QString>

namespace reproduccion {

// Listing 12: gilts and sows that stand for a pregnancy check.
void ListPalpaciones(const QString& titulo);
// Listing 66: the pregnancy checks carried out.
void ListPalpado(const QString& titulo);
// Listing 14: farrowings of the period, by female and parity.
void PartosOcurridos(const QString& titulo);
// Listing 15: lactations in progress, the fewest litres at the last milk control first.
void LactanciasVigentes(const QString& titulo);
// Listing 16: lactations that ended in the period.
void LactanciasTerminadas(const QString& titulo);
// Listing 17: sows whose drying date falls before the projection date, earliest first.
void VacasSecar(const QString& titulo);
// Listing 18: the weaning programme.
void Destetes(const QString& titulo);

// The words of the header cells: sort as text or as numbers, totals of text or of numbers, and
// a cell two header rows high.
namespace celdas {
inline const QString Cadena = QStringLiteral("Cadena");
inline const QString Numero = QStringLiteral("numero");
inline const QString TotalNumero = QStringLiteral("Numero");
inline const QString DosFilas = QStringLiteral("rowspan='2'");
} // namespace celdas

// A row id's suffix from a date cell ("yyyy-MM-dd..."): its eight digits "yyyyMMdd", so that
// two rows of one animal keep apart; empty when the cell holds no date.
QString sufijoFecha(const QString& valor);

} // namespace reproduccion
