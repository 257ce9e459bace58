// The farm the benchmarks run on: the reference farm (a simulated breeding herd), written once
// into the build's bench folder, keyed with the benchmarks' key, and reused by every later run;
// or a farm file given by option. Each benchmark works on its own copy in its temporary
// folder, so the cached or given file is never changed.
//
// Options, taken out of the command line before the benchmark library reads it (or the same
// from the environment):
//   --finca=ARCHIVO  HATORIS_BANCO_FINCA   an existing farm file; its key in HATORIS_BANCO_CLAVE
//                                          (none: a plain file)
//   --cerdas=N       HATORIS_BANCO_CERDAS  the reference farm's sows (5,000 by default)
//   --anios=Y        HATORIS_BANCO_ANIOS   and years (10 by default); e.g. 300 and 3 for a quick run
#pragma once

#include <QString>
#include <memory>

struct sqlite3;
namespace db {
class Conexion;
}

namespace banco {

struct FincaBanco {
    QString ruta;         // the benchmark's own copy
    QString clave;        // its key; empty for a plain file
    QString descripcion;  // what farm it is, for the report
};

void leerOpciones(int& argc, char** argv);

// The benchmark's copy of the farm, made at the first call (after writing the reference farm
// when it is not cached yet, with its progress on the terminal). Ends the program on failure.
const FincaBanco& finca();
// The copy opened with the engine's own connection (to prepare it or read what to measure).
std::shared_ptr<db::Conexion> conexion();
// The copy opened with the raw SQLCipher calls, for the floor; close it with sqlite3_close.
sqlite3* conexionCruda();
// The copy opened as the program opens a farm file, for the layers measured.
void abrirComoFinca();

// Whether a benchmark of this run asked for the farm.
bool fincaPreparada();

} // namespace banco
