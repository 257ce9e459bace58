// The breed composition record that windows, listings and reports use: one row of
// `RazaAnimales` (an animal's, or a lot's on a fattening farm) loaded and stored with its
// breed names, its short composition texts ("50% LW 50% LD") for an animal, its sire and its
// dam, and the derivation of an animal's composition from its parents'.
#pragma once

#include "animals/FilaRazaAnimales.h"

class CAnimalRaza : public FilaRazaAnimales {
public:
    // Starts on the DAO side of the open farm file, with every number 0.
    CAnimalRaza();

    // The name of the slot's breed (1 to 4), empty when none; setting finds the breed by name,
    // else by short name (0 when neither matches). Always through the DAO farm database.
    QString Raza(int n) const;
    void setRaza(int n, const QString& nombre);
    // The short name of the slot's breed, empty when none.
    QString RazaCorta(int n) const;

    // Opens the row of `id` and copies it (`CargarPropiedades`); without a row every property
    // but `IDAnimal` keeps its value.
    void Init(int32_t id);
    // Copies the current row of the open result, if any, and closes it.
    void CargarPropiedades();
    // Inserts the row of `IDAnimal` with the composition and both stamps when missing, then
    // writes the composition and the modification stamp. False when a statement was not done.
    bool Guardar();

    // Derives and stores an animal's composition from its sire's and dam's, on the DAO farm
    // database, and returns its text; a parent of -1 does nothing and returns "".
    QString DefineRaza(int32_t idAnimal, int32_t idPadre, int32_t idMadre);

    // Short composition texts. "-" when there is nothing to show.
    QString RazaPadre(int32_t idAnimal);
    QString RazaMadre(int32_t idAnimal);
    QString RazaAnimal(int32_t idAnimal);
    // The text of a stored animal (one that `Animales` holds); empty when none.
    QString BuscarRazaCortaId(int32_t idAnimal);
    // The text of a record's own fractions and short names; empty when none.
    QString BuscarRazaCortaObjeto(const CAnimalRaza& raza);
    QString ObtenerRazaCorta();
};
