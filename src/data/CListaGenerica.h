// One class for the fifteen catalogue tables of the same shape (key, typed text, stamps, GUID):
// a list number chooses the table and its columns; the object then finds a row by its text,
// creates it, changes its text or deletes it (after its deletion record). Callers use it chiefly
// to turn a typed text into the row's key, creating the row when it is new.
#pragma once

#include <QString>
#include <memory>

class IDataBase;
namespace db { class Conexion; }

class CListaGenerica {
public:
    // The list numbers.
    enum Lista : int {
        Elementos = 1, Preventiva = 2, Empleados = 3, CuentasKardex = 4, MotivosCompraKardex = 5,
        MotivosSalidaKardex = 6, MotivosSalida = 7, Destino = 8, Diagnosticos = 9, MotivosVenta = 10,
        Semen = 11, MotivoEntradaLote = 12, Origen = 13, PlanAlimentacion = 14, Proveedores = 15,
    };

    // Starts on the DAO side of the open farm file, with no list chosen.
    CListaGenerica();
    ~CListaGenerica();

    // A new data-access object of the connection type (0 ADO, else DAO).
    void setTipoConexion(int tipoConexion);
    // Works on another farm file's connection; `Init` and `Eliminar` keep to it as well.
    void setBaseDeDatos(std::shared_ptr<db::Conexion> conexion);

    int IDLista() const { return m_id; }
    void setIDLista(int id) { m_id = id; }
    QString CampoIDNombre() const { return m_campoId; }
    QString CampoDescripcionNombre() const { return m_campoDescripcion; }
    QString Descripcion() const { return m_descripcion; }
    void setDescripcion(const QString& v) { m_descripcion = v; }
    QString Modificado() const { return m_modificado; }
    void setModificado(const QString& v) { m_modificado = v; }
    QString Creado() const { return m_creado; }
    void setCreado(const QString& v) { m_creado = v; }
    QString GuidLista() const { return m_guid; }
    void setGuidLista(const QString& v) { m_guid = v; }
    // Chooses the list; a number outside 1 to 15 leaves the names empty (the next operation
    // then fails through the central handler) and the synchronisation number as it was.
    void setListaActual(int lista);
    QString ListaActualNombre() const { return m_tabla; }
    // The list's number in the synchronisation catalogue, and the table name its deletion
    // records carry (empty for a list the synchronisation does not carry).
    int NumeroSincronizacion() const { return m_numeroSincronizacion; }
    QString TablaRegistroEliminado() const { return m_tablaEliminado; }

    // Loads the first row whose text equals the given one, blind to letter case and to outer
    // blanks; when none matches, `IDLista` keeps its value and `Descripcion` holds the text.
    void Init(const QString& texto, int tipoConexion);
    // Loads the row with that key.
    void InitById(int id);
    // Loads the properties from the current row, if any, and closes the result.
    void CargarPropiedades();
    // Writes the deletion record of every row with exactly that text, then deletes them. True
    // also when none matched; false only when the handler answered leave.
    bool Eliminar(const QString& texto, int tipoConexion);
    // Inserts the row when neither its text nor its key is stored yet, then stores the text
    // and the modification stamp. False when a statement was not done or on leave.
    bool Guardar();
    // Empty text when a row with the text exists; otherwise creates it and says so.
    QString VerificarListaGenericaExiste(const QString& texto);
    // The text of a row of a list by key (empty for a key of 0 or less, or none found).
    QString ObtenerDescripcionPorID(int id, int lista);
    // The key of the row of a list with the text, created when missing; 0 for an empty text.
    int ObtenerCrearIDPorDescripcion(const QString& texto, int lista);

private:
    void nuevaBaseDatos(int tipoConexion);
    void comprobarLista() const;
    void cargarFila();

    std::unique_ptr<IDataBase> m_bd;
    std::shared_ptr<db::Conexion> m_conexionPropia;
    int m_tipoConexion = 1;
    int m_id = 0;
    QString m_descripcion;
    QString m_modificado;
    QString m_creado;
    QString m_guid;
    int m_lista = 0;
    QString m_tabla;
    QString m_campoId;
    QString m_campoDescripcion;
    QString m_campoGuid;
    int m_numeroSincronizacion = 0;
    QString m_tablaEliminado;
};

namespace basFactories {

// A new generic list set to the list number and then to the connection type.
std::unique_ptr<CListaGenerica> ObtenerListaGenerica(int lista, int tipoConexion);

} // namespace basFactories
