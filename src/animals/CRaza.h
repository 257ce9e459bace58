// The breed catalogue `Razas`: one breed (id, name, short name, stamps, GUID) loaded and stored,
// and a breed's id found by its name or short name. Compositions name breeds by id; their texts
// use the short name and lists show the name.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CRaza {
public:
    // Starts on the DAO side of the open farm file.
    CRaza();
    ~CRaza();
    CRaza(const CRaza&) = delete;
    CRaza& operator=(const CRaza&) = delete;

    // The object kept for the whole run, made at its first use, for callers that hold none.
    static CRaza& Compartido();

    // Replaces the data access that `Init` and `Guardar` use.
    void setDatabase(std::unique_ptr<IDataBase> bd);
    // The class produces no messages.
    QString Error() const { return QString(); }

    int32_t IDRaza = 0;
    QString Nombre;
    QString NombreCorto;
    QString Modificado;
    QString Creado;
    QString GuidListaRaza;

    // Loads the breed with that id; an unknown id changes nothing.
    void Init(int32_t idRaza);
    // Inserts the breed when its id matches no row (the new id is left in `IDRaza`), else
    // updates its name and short name. Stamps are set by the store; the GUID comes from the
    // table. False when a statement was not done or the handler answered leave.
    bool Guardar();
    // The id of a breed whose name or short name equals the text (letter case aside); 0 when
    // none. Connection type 0 reads through the ADO side, any other value through DAO.
    int32_t ObtenerIDRaza(const QString& NombreRaza, int TipoConexion);

private:
    void CargarPropiedades();

    std::unique_ptr<IDataBase> m_bd;
};
