// The review of an animal as its record window collects it: every value of the review and
// breeder tabs as plain data, with the window state the save depends on. The checks and the
// saves of the review work on this, so a table of cases tests them without the window.
#pragma once

#include "platform/core/Variant.h"

#include <QDate>
#include <QString>
#include <optional>

// The review of a stored animal as its window showed it right after loading it. A field that the
// user leaves as shown keeps what the farm file holds behind it: a Null date or text, a date's
// time of day, a score that was never given, the breeding flag that the window does not show for
// a female, an entry motive that is no longer in the list.
struct ResenaMostrada {
    int32_t idAnimal = 0;
    int sexo = 0;
    bool reproductor = false;
    QDate nacimiento;
    QDate ingresoGranja;
    QDate ingresoSistema;
    QString color;
    QString comentarios;
    QString puntaje;
    QString fechaDestete;
    QString fechaSalida;
    bool castrado = false;
    QDate fechaCastrado;
    std::optional<int32_t> motivoIngreso;
};

// The review fields whose stored value a save keeps while the user leaves them as shown.
enum class CampoResena {
    Nacimiento,
    IngresoGranja,
    IngresoSistema,
    Color,
    Comentarios,
    Puntaje,
    Reproductor,
    FechaDestete,
    FechaSalida,
    Castracion,
    MotivoIngreso,
    // The animal is the one loaded (its birthplace lists show what is stored).
    Lugares,
};

struct DatosResena {
    // The selector: its selected index (0 = the new-animal row, -1 = none) and that row's animal.
    int indiceSelector = 0;
    int32_t idSeleccionado = 0;

    QString numero;  // the number box as typed: the animal's `IDAnimal`
    QString nombre;
    QString nombreBrandal;
    bool brandalVisible = false;
    QString microchip;
    bool pajilla = false;
    int sexo = 0;  // 0 none chosen, 1 "Macho", 2 "Hembra"
    QString raza;
    QDate nacimiento;
    QDate ingresoGranja;
    QDate ingresoSistema;
    QString fechaDestete;
    QString posicionTatuaje;
    QString color;
    QString puntaje;
    QString familia;
    QString comentarios;
    // The item data of a chosen list entry; none when no entry is chosen.
    std::optional<int32_t> padre;
    std::optional<int32_t> madre;
    bool reproductor = false;
    bool presente = true;
    bool castrado = false;
    QDate fechaCastrado;
    std::optional<int32_t> motivoIngreso;
    QString textoMotivoIngreso;
    QString fechaSalida;
    int indiceMotivoSalida = -1;  // 0 is the blank entry
    std::optional<int32_t> motivoSalida;
    QString textoMotivoSalida;
    // Breeder tab.
    QString criador;
    QString tecnico;
    QString fincaCriador;
    std::optional<int32_t> pais;
    std::optional<int32_t> departamento;
    std::optional<int32_t> municipio;
    // A female that arrives with farrowings: her last parity number and its date.
    QString numeroParto = QStringLiteral("0");
    bool fechaPartoVisible = false;
    QDate fechaParto;

    // Window state.
    bool animalNuevo = false;
    bool numeroModificado = false;
    // The exit date stored when the review was loaded; Null when the animal had none.
    Variant fechaSalidaOriginal = Variant::null();

    // The review as loaded, when the window shows a stored animal.
    std::optional<ResenaMostrada> mostrada;

    // The field holds what the load showed for the animal being saved: the save keeps the stored
    // value. The breeding flag counts as shown only while the sex is the one loaded too.
    bool sinTocar(CampoResena campo) const;
    // These fields as they stand, kept by the window when its load has filled them.
    ResenaMostrada comoMostrada() const;

    // The leading number of the number box (0 when there is none), as the window reads it.
    double valorNumero() const;
    int32_t numeroEntero() const;
    // A stored animal whose number box holds another number: the save moves it there.
    bool renumera() const;
};

// A refused review: the message to show, the control that takes the focus, and whether the
// breed dialog opens after the message.
struct RechazoResena {
    QString mensaje;
    QString control;
    bool abrirRaza = false;
};

namespace ResenaAnimal {

// The checks a review must pass before it is stored, in their order; the first that fails.
// Reads the farm file for the name and number checks. A number that another animal holds is
// refused, for a new animal and for a renumbered one alike, so that no save ever writes over
// another animal's row.
std::optional<RechazoResena> Validar(const DatosResena& d);

// The number typed belongs to another animal: any stored number for a new animal, another
// animal's number for a stored one. Reads the farm file.
bool NumeroAjeno(const DatosResena& d);

} // namespace ResenaAnimal
