// Recording the exit of one animal, or of several at once, from what the exit dialog collects:
// the checks of the form, and per animal its value at exit, its exit record (exit row, open stays
// ended, animal marked gone) and its weighing at exit, as one user action with one line of report.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

// The fields of the exit dialog as typed or picked; an id of 0 is nothing picked.
struct DatosSalida {
    int32_t idMotivo = 0;
    QString motivo;  // the picked motive's name
    QDate fecha;
    QString guia;
    int32_t idDestino = 0;
    QString peso;  // as typed
    QString valor;
    int32_t idCausa = 0;
    QString acta;
    QString observaciones;
};

namespace RegistroSalida {

// True for the motives that mean death ("Muerte", "Muerto"), in any letter case.
bool esMuerte(const QString& motivo);

// The checks of the form, one line each (CR LF after each); empty when it may be accepted.
// `unAnimal` is the dialog's one-animal mode, with the animal it was opened on.
QString ValidarFormulario(const DatosSalida& datos, bool unAnimal, int32_t idAnimal);

// The exit of one animal: what the farm file says against it first, then its value at exit (when
// one is typed), its exit record and its weighing at exit (when a weight is typed). Everything is
// kept only when every step succeeded. Appends the animal's line to `mensaje`.
bool RealizarSalidaUnica(const DatosSalida& datos, int32_t idAnimal, const QString& nombre, QString& mensaje);

// The same for each animal in turn; a failed animal does not stop the others. True when every
// exit succeeded (also when there is none).
bool RealizarSalidaMultiple(const DatosSalida& datos, const std::vector<int32_t>& animales, QString& mensaje);

} // namespace RegistroSalida
