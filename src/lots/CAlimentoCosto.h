// A feed-cost band of a feeding plan (`AlimentoCosto`): for a band of age in days (holding its
// first age and the ages below its last) the feed given, an element of the supplies catalogue,
// and its cost per kg. The class finds the band of a plan that holds an age, checks a band
// before the feed-cost grid writes it, and loads and stores a band by key.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CAlimentoCosto {
public:
    // On the DAO side of the open farm file.
    CAlimentoCosto();
    ~CAlimentoCosto();

    void setDatabase(std::unique_ptr<IDataBase> bd);
    // The messages of the last `Validar`, each ended by a line break.
    const QString& Error() const { return m_error; }

    int32_t IDAlimentoCosto = 0;
    int32_t IDPlanAlimentacion = 0;
    int32_t IDReferencia = 0;
    double Costo = 0;
    int32_t EdadInicial = 0;
    int32_t EdadFinal = 0;
    QString Modificado;
    QString Creado;
    QString GuidAlimentoCosto;

    // Loads the band with that key; with none the properties keep their values.
    void Init(int32_t id);
    // Loads the band of the plan that holds the age (of several, the one stored first); with none
    // the properties keep their values, so a new object keeps key 0.
    void ObtenerPorEdadYPlanAlimentacion(int32_t edad, int32_t idPlanAlimentacion);
    // Inserts the band when its key is not stored (taking the new key), then updates it.
    bool Guardar();
    // Plan, feed, a cost above 0 and both ages above 0; neither the order of the ages nor the
    // other bands are looked at.
    bool Validar();

private:
    void CargarPropiedades();

    std::unique_ptr<IDataBase> m_bd;
    QString m_error;
};
