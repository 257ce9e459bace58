// Storing an animal's review, apart from its window: the `Animales` row (created, moved to a new
// number, updated), its entry and exit records with the stays the exit closed, its first stay,
// the parity rows of a female and the pending breed composition; or, for a sire used only
// through semen, its semen record. The steps run under the central handler as "GrabarAnimal" or
// "GrabarPajilla" of "frmAnimal"; the caller holds the user action that keeps or undoes them.
#pragma once

#include "animals/ResenaAnimal.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class IDataBase;
class Trampa;

// A new exit that the save hands to the exit window: its date, animal and motive by name.
struct SalidaPorRegistrar {
    QString fecha;
    int32_t idAnimal = 0;
    QString motivo;
};

// The breeder of an animal born on the farm, taken from the farm record: the texts and the ids
// of the places chosen (0 for a list left on its placeholder).
struct CriadorDeLaFinca {
    QString criador;
    QString tecnico;
    QString finca;
    int32_t pais = 0;
    int32_t departamento = 0;
    int32_t municipio = 0;
};

struct ResultadoResena {
    // The save ran to its end: the row was updated and the window shows the animal again.
    bool terminada = false;
    // The save ended when it handed a new exit motive to the exit window.
    bool entregada = false;
    // The exit the exit window is to record, when the animal had none and a date was typed.
    std::optional<SalidaPorRegistrar> salida;
    // The farm's breeder data given to a new animal born on the farm (the window shows them).
    std::optional<CriadorDeLaFinca> criador;
    // The blank exit motive emptied the exit date.
    bool fechaSalidaVaciada = false;
    // The exit date the window keeps as loaded: emptied when the save removed the exit.
    Variant fechaSalidaOriginal = Variant::null();
    // A female's parity numbers after the save, for her parity tabs.
    std::vector<int32_t> partos;
};

class GrabacionResena {
public:
    explicit GrabacionResena(DatosResena& datos);
    ~GrabacionResena();
    GrabacionResena(const GrabacionResena&) = delete;
    GrabacionResena& operator=(const GrabacionResena&) = delete;

    // An ordinary animal. False when the handler answered leave.
    bool GrabarAnimal();
    // A semen record: stored not present and not alive, with no stay, entry, parity or
    // identification row. False when the handler answered leave.
    bool GrabarPajilla();

    const ResultadoResena& resultado() const { return m_resultado; }

private:
    bool renumerar(Trampa& t);
    bool crear(Trampa& t);
    bool leerGuardado(Trampa& t);
    bool criadorDeLaFinca(Trampa& t);
    bool entradas(Trampa& t);
    bool cambiosYSalida(Trampa& t);
    bool entregarSalida();
    bool actualizar(Trampa& t);
    bool partos(Trampa& t);
    bool razaPendiente(Trampa& t);
    bool conciliarSalida(Trampa& t);
    // Removes the exit found by the loaded exit date: its deletion records, its rows, the
    // reopening of the stays it closed, and the animal present again.
    void quitarSalida();
    // Moves the exit found by the loaded exit date, with the stays it closed, to another day.
    void moverSalida(const QDate& nueva);

    Variant guardado(const char* columna) const;
    // The exit motive chosen, read as the list's item data; 381 when no entry is chosen.
    int32_t motivoSalidaElegido() const;

    DatosResena& d;
    ResultadoResena m_resultado;
    std::unique_ptr<IDataBase> m_bd;
    int32_t m_numero = 0;
    bool m_hayGuardado = false;
    std::map<QString, Variant> m_guardado;
    bool m_cambio = false;
    bool m_salidaMovida = false;
};
