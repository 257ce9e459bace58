// One installation of the farm (table `Potreros`): the farm (type 1), a shed (2), a pen (3) or a
// cage (4), kept as a tree by the parent id. Besides loading and storing its row, it owns the
// three rules of the hierarchy: the composite name that spells an installation's place in the
// tree ("farm / shed / pen / cage"), the refresh that rebuilds every stored composite name, and
// the main installation (the first farm), where animals and lots without a stay are placed.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CPotrero {
public:
    // The separator of the parts of a composite name.
    static constexpr const char* Separador = " / ";

    CPotrero();
    ~CPotrero();

    int32_t IDPotrero = 0;
    int32_t IDDispositivoITH = 0;
    QString Nombre;
    double Area = 0;
    QString FuentesDeAgua;
    QString TipoPasto;
    QString Topografia;
    int32_t IDPastoreo = 0;
    bool Activo = false;
    int32_t IDPersona = 0;
    QString Persona;
    QString Ubicacion;
    int32_t IDPotreroPadre = 0;
    int32_t TipoInstalacion = 0;
    // `IDNombreCompuesto` of the row.
    QString NombreCompuesto;
    QString TipoPiso;
    QString Modificado;
    QString Creado;
    QString GuidListaPotrero;

    // Sets the id and loads that row; without a row the other properties keep their values (a
    // missing installation shows as an empty GUID). Null numbers load as -1.
    void Init(int32_t idPotrero);
    // Inserts the row when the id is not stored (the new id is read back), then writes every
    // column from the properties. Ids below 1 and the loader's -1 are stored as null (a parent of
    // 0 or -1 keeps a root a root). False when a statement failed or the handler said leave.
    bool Guardar();
    // Rebuilds the composite name of every installation that has a parent and stores the ones
    // that differ (exactly) from a stored non-null name, with a new stamp. Roots keep theirs.
    // False when any update failed; every row is tried.
    bool ActualizarJerarquias();
    // The stored composite name of an installation; empty when there is none.
    QString ObtenerNombreCompuestoPotreroById(int32_t idPotrero);
    // The main installation: the farm (type 1, active or not) with the lowest id; -1 when none.
    static int32_t ObtenerIDPotreroPrincipal();
    // The composite name an installation named `nombre` gets under the parent: by the parent's
    // type, farm / name, or main / shed / name, or main / shed / pen / name (a missing shed is
    // left out). Empty for a parent that is missing, a cage or untyped, and when a main
    // installation is needed and there is none.
    QString ArmarJerarquia(const QString& nombre, int32_t idPadre);

private:
    void CargarPropiedades();

    std::unique_ptr<IDataBase> m_bd;
};
