// The exit of an animal from the farm: one row of `SalidaAnimales` (when it left, why, to whom,
// of what it died with the death certificate, the movement guide, weight, value and remarks).
// The class keeps one exit row per animal: storing finds the animal's rows and adds one only when
// it has none, else rewrites its latest. Storing with the stays also ends every open stay of the animal on the exit date and
// marks the animal as gone, all as one user action.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CSalidaAnimal {
public:
    CSalidaAnimal();
    ~CSalidaAnimal();
    CSalidaAnimal(const CSalidaAnimal&) = delete;
    CSalidaAnimal& operator=(const CSalidaAnimal&) = delete;

    // The motive of a death in `ListaMotivosSalida`.
    static constexpr int32_t MotivoMuerte = 2;

    int32_t IDSalidaAnimales = 0;
    // The exit date as a date text ("dd/MM/yyyy" when loaded; any date text when set).
    QString Fecha;
    int32_t IDAnimal = 0;
    int32_t IDMotivoSalida = 0;
    int32_t IDDiagnostico = 0;
    int32_t IDTransaccion = 0;
    int32_t Destino = 0;
    QString GuiaMovilizacion;
    QString ActaDefuncion;
    QString Observaciones;
    double Peso = 0;
    double Valor = 0;
    QString Modificado;
    QString Creado;
    QString GuidAnimalSalida;

    // The motive, the cause of death and the destination by name: setting looks the name up in
    // its list (letter case ignored; 0 when no row has it), getting gives the name of the held
    // id (empty when no row has it).
    QString MotivoSalida() const;
    void setMotivoSalida(const QString& nombre);
    QString Diagnostico() const;
    void setDiagnostico(const QString& nombre);
    QString DestinoDescripcion() const;
    void setDestinoDescripcion(const QString& nombre);

    // The day the exit date text holds; invalid when empty or no date.
    QDate dia() const;

    // Loads the animal's exit: its exit row, or else the exit date and motive on the animal's
    // record; an animal that has neither leaves `Fecha` empty.
    void Init(int32_t idAnimal);
    // Stores the exit as the animal's exit row: a new row for an animal without one, else its
    // latest row rewritten (earlier exits that the mass grid recorded keep theirs); true when
    // the final update ran.
    bool Guardar();
    // Stores the exit row, ends the animal's open stays on the exit date and marks the animal
    // gone with its exit date and motive, in this order, as one user action; false (and nothing
    // kept) when a step was left.
    bool GuardarSalidaPastoreo();
    // The id of the motive of that name; 0 when none.
    int16_t BuscarMotivoSalida(const QString& strNomMotSal);

private:
    void CargarPropiedades();

    std::unique_ptr<IDataBase> m_bd;
};
