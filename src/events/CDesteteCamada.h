// The weaning of a litter: one row of `DesteteCamada`, the day a sow's litter was weaned with the
// number of piglets weaned and their weight. A litter is open from its row in `Camada` until its
// weaning row exists. Besides its row, the class answers whether a female counts as weaned at a
// date, which of her litters is open at a date and how many piglets a litter still raises, and
// records the weaning of the dam's open litter when one of her offspring is weaned on its own.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CDesteteCamada {
public:
    CDesteteCamada();
    ~CDesteteCamada();
    CDesteteCamada(const CDesteteCamada&) = delete;
    CDesteteCamada& operator=(const CDesteteCamada&) = delete;

    // The instance for the questions about a female.
    static CDesteteCamada& Predeterminado();

    int32_t IDDestete = 0;
    int32_t IDAnimal = 0;
    int32_t IDCamada = 0;
    // Date text.
    QString FechaDestete;
    int32_t NumeroLechonesDestetos = 0;
    double PesoDestete = 0;
    QString Modificado;
    QString Creado;
    QString GuidDesteteCamada;
    // The messages of the last validation, each followed by CR LF; empty when valid.
    QString Error;

    // Sets the female and loads one litter weaning of hers.
    void Init(int32_t idHembra);
    // Her litter weanings after her last farrowing before the date and before the date, open on
    // the object's data access (the caller reads and closes them).
    IDataBase& BuscarDestetesCamadaPosteriorUltimoParto(int32_t idHembra, const QString& fecha);
    // True from the day after a litter weaning that follows her last farrowing up to and
    // including the day of her next farrowing.
    static bool EsDesteta(int32_t idHembra, const QDate& fecha);
    // Inserts the weaning of the female's litter when it has none (taking the new number), then
    // writes the row named by `IDDestete`; one user action. False when a statement was refused
    // or the handler answered leave. Nothing is validated here.
    bool Guardar();
    bool ValidarDesteteCamada();
    // Validates, then saves; false when either fails (nothing is then written).
    bool GuardarValidando();
    // The open litter of the female at the date (dated on or before it, not weaned); 0 when none.
    int32_t BuscarIDCamadaActual(int32_t idHembra, const QString& fecha);
    // The piglets of the litter still being raised; 0 when the litter is not known.
    int32_t BuscarLechonesADestetar(int32_t idHembra, int32_t idCamada);
    // After an animal was weaned on its own: records its dam's open litter at the date as weaned
    // that day, with the piglets it still raises and the given weight (a text that is no number
    // gives 0). Nothing when the animal is still an unweaned piglet on the farm, is unknown, has
    // no dam or its dam no open litter then. False only when the weaning could not be stored.
    bool DestetarCamada(int32_t idCria, const QString& fecha, const QString& peso);

private:
    void CargarPropiedades(IDataBase& bd);

    std::unique_ptr<IDataBase> m_bd;
};
