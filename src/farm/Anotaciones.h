// The farm's free notes (`Anotacion`) grouped by topic (`ListaTemas`): reading them for the
// topic tree and the note editor, adding and renaming topics and notes, saving a note's Rich
// Text Format body, and deleting a note or a topic with its notes. Names compare without regard
// to letter case, as the farm file compares text. Notes are not exchanged with the
// synchronisation, so only a topic's deletion leaves a deletion record.
#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <vector>

namespace Anotaciones {

struct Entrada {
    int id = 0;
    QString descripcion;
};

// Every topic, by name.
std::vector<Entrada> temas();
// The notes of a topic, by name.
std::vector<Entrada> notasDe(int tema);

bool existeTema(const QString& nombre);
bool existeNota(int tema, const QString& nombre);
// Insert with the name as typed; the id the database gave.
int agregarTema(const QString& nombre);
int agregarNota(int tema, const QString& nombre);
void renombrarTema(int id, const QString& nombre);
void renombrarNota(int id, const QString& nombre);

void eliminarNota(int id);
// The topic's notes, its deletion record and the topic, as one action.
void eliminarTema(int id);

struct Nota {
    bool existe = false;
    Variant descripcion;
    Variant texto;
};
Nota leer(int id);
// Writes the body alone; false when the note no longer exists (nothing is written).
bool guardarTexto(int id, const QString& rtf);

} // namespace Anotaciones
