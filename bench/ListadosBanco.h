// Listings run through the listing run on the benchmarks' farm (the work table from the
// listing's stored view, its totals and its page written by the listing's writer), each beside a
// hand-written SQL over the farm's own tables that gives the same rows, over the same file in the
// same run. Before anything is timed both sides are run once and their keys compared (the first
// column of the hand SQL against the work table's first column, its key); a listing whose rows differ is
// reported and not timed. Prints the ratio of each pair.
#pragma once

#include "ApoyoBanco.h"

#include <functional>
#include <string>
#include <vector>

namespace banco {

struct ParListado {
    std::string nombre;  // what the listing is, for the report
    int numero;          // the listing's number in the listing catalogue
    std::string sql;     // the hand-written rows, key first
    // Prepares the farm copy before the first run (a period, a parameter), on the engine's connection.
    std::function<void()> preparar = {};
    // The order of the page matters: the keys are compared in order, not as sets.
    bool ordenado = false;
    // Builds the work table in place of the listing's stored view (a listing whose own filter
    // window fills it).
    std::function<void()> tabla = {};
    // Writes the page in place of the catalogue's writer (a listing the catalogue does not hold).
    std::function<void()> pagina = {};
};

// The listing period of the benchmarks: the year up to the farm's last farrowing, projected to
// that last farrowing.
void periodoUltimoAnio();

// Runs a statement on the farm the listings run over (a `preparar` step's data).
void ejecutar(const char* sql);

// Takes `--lotes` out of the command line: when given, the run is a fattening farm's (the farm
// mode by lots, its listing catalogue). Returns whether it was given.
bool tomarOpcionLotes(int& argc, char** argv);

// A fattening farm on the copy, made once per run, in the listing period of the last year: a lot
// of each litter of that year and the 170 days before, entered at 21 days, weighed on entry and
// each 30 days to 150 days, treated at 10 days (every third one also cured at 20), closed at 170
// days; the health plan and the feeding of a plan.
void prepararLotes();

// Registers the pairs, runs what the command line selects and prints the ratios (then those
// `otras` prints, of benchmarks the caller registered itself).
int correrListados(int argc, char** argv, const std::vector<ParListado>& pares,
                   const std::function<void(const InformeConTiempos&)>& otras = {});

} // namespace banco
