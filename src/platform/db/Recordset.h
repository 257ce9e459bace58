// A result set read whole into memory when it is opened, with a current row. Opened on the DAO
// side it is a read-only snapshot; on the ADO side it is updatable: rows added, edited or
// deleted are written back to their base tables by key, and Requery reads the query again.
// Clones share the rows and the pending edit, as bound grids expect.
#pragma once

#include "platform/db/Conexion.h"

#include <QHash>
#include <QMap>
#include <memory>

namespace db {

enum class Lado { DAO, ADO };

class Recordset;

// One field of the current row.
class Campo {
public:
    Campo(Recordset* rs, int indice) : m_rs(rs), m_indice(indice) {}
    QString Name() const;
    // The type code of the side the recordset was opened on (DAO or ADO codes).
    int Type() const;
    int DefinedSize() const;
    Variant Value() const;
    void setValue(const Variant& valor);
    int indice() const { return m_indice; }

private:
    Recordset* m_rs;
    int m_indice;
};

class Recordset {
public:
    Recordset(std::shared_ptr<Conexion> conexion, const QString& sql, const Parametros& parametros, Lado lado);

    Lado lado() const { return m_lado; }
    bool actualizable() const { return m_lado == Lado::ADO; }
    bool abierto() const { return m_abierto; }
    void Close();

    // Position. EOF and BOF are as the engine reports them: both true on an empty set.
    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int filas);
    int RecordCount() const;
    // 0-based position of the current row; -1 before the first and RecordCount at the end.
    int AbsolutePosition() const { return m_pos; }
    // A bookmark is a stable row identity among clones; 3001 when it no longer names a row.
    int Bookmark() const;
    void setBookmark(int marca);

    int FieldsCount() const { return static_cast<int>(m_datos->columnas.size()); }
    // Field by name (case-insensitive) or position; 3265 when there is none.
    Campo Fields(const QString& nombre);
    Campo Fields(int indice);
    int indiceCampo(const QString& nombre) const;
    const std::vector<Columna>& columnas() const { return m_datos->columnas; }
    const Columna& columna(int indice) const;

    // Value of a column of the current row; 3021 when there is no current row.
    Variant valor(int columna) const;
    Variant valor(const QString& nombre) const { return valor(indiceRequerido(nombre)); }
    // Sets a column of the current row; on an updatable set this starts an edit.
    void asignar(int columna, const Variant& valor);
    void asignar(const QString& nombre, const Variant& valor) { asignar(indiceRequerido(nombre), valor); }

    // Editing (updatable sets only; a snapshot raises 3027).
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    bool editando() const { return m_datos->edicion != Edicion::Ninguna; }
    bool agregando() const { return m_datos->edicion == Edicion::Agregando; }
    void Requery();
    std::shared_ptr<Recordset> Clone() const;

    const QString& sql() const { return m_sql; }
    std::shared_ptr<Conexion> conexion() const { return m_conexion; }

private:
    enum class Edicion { Ninguna, Editando, Agregando };
    struct Fila {
        int id;                      // bookmark
        std::vector<Variant> valores;
        std::vector<Variant> originales;  // values as read, used to find the row when writing
    };
    struct Datos {
        std::vector<Columna> columnas;
        std::vector<Fila> filas;
        int siguienteId = 1;
        Edicion edicion = Edicion::Ninguna;
        Fila pendiente;
        int filaEditada = -1;
        std::vector<bool> cambiados;
        // Column positions by lower-case name, built on the first lookup by name.
        mutable QHash<QString, int> indicePorNombre;
    };

    Recordset() = default;
    void leer();
    void comprobarAbierto() const;
    void comprobarActualizable() const;
    void comprobarFilaActual() const;
    int indiceRequerido(const QString& nombre) const;
    int posicionDeId(int id) const;
    QMap<QString, std::vector<int>> columnasPorTabla() const;
    QString condicionDeFila(const QString& tabla, const std::vector<int>& cols, const Fila& fila,
                            Parametros& valores) const;
    void escribirFila(Fila& fila, bool nueva);
    void borrarFila(const Fila& fila);
    Campo crearCampo(int indice) { return Campo(this, indice); }

    std::shared_ptr<Conexion> m_conexion;
    QString m_sql;
    Parametros m_parametros;
    Lado m_lado = Lado::DAO;
    bool m_abierto = false;
    int m_pos = -1;
    std::shared_ptr<Datos> m_datos;

    friend class Campo;
};

// Field type codes as each side names them.
int codigoTipoDAO(const QString& tipoDeclarado, const Variant& muestra);
int codigoTipoADO(const QString& tipoDeclarado, const Variant& muestra);

} // namespace db
