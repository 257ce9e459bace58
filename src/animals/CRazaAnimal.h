// The breed composition record that the saves use: one row of `RazaAnimales` (an animal's, or
// a lot's on a fattening farm) that is validated with its messages, stored, prepared as the
// pending breed write, or derived from the sire's and dam's compositions.
#pragma once

#include "animals/FilaRazaAnimales.h"

class CLote;

class CRazaAnimal : public FilaRazaAnimales {
public:
    // Starts on the DAO side of the open farm file, with every number 0.
    CRazaAnimal();

    // Sets the slot's breed (1 to 4) from a breed name or short name; 0 when none matches.
    void setRaza(int n, const QString& nombre);

    // The lot the record belongs to, or none; only its presence counts (a lot's record gets
    // its id when the lot is stored).
    CLote* Lote() const { return m_lote; }
    void setLote(CLote* lote) { m_lote = lote; }

    // The messages of the last `Validar`, each followed by CR LF; empty when valid.
    QString Error;

    // Loads the row of `id`; without a row every property but `IDAnimal` keeps its value.
    void Init(int32_t id);
    // Inserts the row of `IDAnimal` with the id alone when missing, then writes the
    // composition and the modification stamp. False when a statement was not done.
    bool Guardar();
    // Checks the composition and fills `Error`; a breed repeated in a later slot becomes -1.
    bool Validar();
    // With sire and dam known (> 0) derives the animal's composition from theirs, stores it,
    // empties the pending breed write and returns its text ("50% A 50% B "). Otherwise leaves
    // the record's own composition, when valid, as the pending breed write and returns "".
    QString RegistraRaza(int32_t idAnimal, int32_t idPadre, int32_t idMadre);
    // The same under the animal save's earlier calling form: with a parent unknown the record's
    // own composition is stored at once instead of left pending. False, with the reason in
    // `mensaje`, when nothing could be stored.
    bool RegistraRaza(int32_t idAnimal, int32_t idPadre, int32_t idMadre, QString& mensaje);
    // True when the last `RegistraRaza` stored nothing it should have (a refused or abandoned
    // write, or an invalid composition left unwritten).
    bool RegistroFallido() const { return m_registroFallido; }

private:
    // Validates, then leaves the insert or update of the record as the pending breed write
    // without running it; returns its statement, empty when invalid or abandoned.
    QString GenerarRaza();

    CLote* m_lote = nullptr;
    bool m_registroFallido = false;
};
