// The data-access interface through which record classes, lists and reports run SQL on either
// connection of the open farm file (or on another farm file) without caring which one carries
// it. One object holds one connection and at most one current result set.
#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <memory>
#include <optional>

// A field that may be absent (no result set, an opening that failed and was ignored, no such
// column). Reading a member of an absent field raises 91 ("object variable not set") into the
// caller's step instead of touching nothing: `bd->Fields(0)->Value()` after a failed opening is
// a handled failure, not a crash.
class CampoOpcional : public std::optional<db::Campo> {
public:
    using std::optional<db::Campo>::optional;
    CampoOpcional(std::optional<db::Campo> c) : std::optional<db::Campo>(std::move(c)) {}

    db::Campo* operator->() { return &presente(); }
    const db::Campo* operator->() const { return &const_cast<CampoOpcional*>(this)->presente(); }
    db::Campo& operator*() { return presente(); }
    const db::Campo& operator*() const { return const_cast<CampoOpcional*>(this)->presente(); }

private:
    db::Campo& presente();
};

class IDataBase {
public:
    virtual ~IDataBase() = default;

    // The connection the object works on; on creation the program-wide one.
    virtual void setDatabase(std::shared_ptr<db::Conexion> conexion) = 0;
    virtual std::shared_ptr<db::Conexion> Database() const = 0;
    // Number of the last failed Execute (DAO side only; 0 on the ADO side).
    virtual int ErrorNumber() const = 0;
    // Opens the current result set on a query; values are bound, never written into the text.
    virtual void OpenRecordset(const QString& sql, const db::Parametros& parametros = {}) = 0;
    // True when the current result set is past its last row (or there is none).
    virtual bool Eof() = 0;
    virtual std::shared_ptr<db::Recordset> rs() const = 0;
    virtual void CloseRecordset() = 0;
    // The field of the current row by name or position; none when absent.
    virtual CampoOpcional Fields(const QString& nombre) = 0;
    virtual CampoOpcional Fields(int indice) = 0;
    virtual int FieldsCount() = 0;
    virtual bool FieldExists(const QString& nombre) = 0;
    // Runs a statement that changes data or schema; true when it counts as done.
    virtual bool Execute(const QString& sql, const db::Parametros& parametros = {}) = 0;
    virtual void MoveNext() = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveLast() = 0;
    virtual void Move(int filas) = 0;
    virtual int RecordCount() = 0;
    // 0 for the ADO implementation, 1 for the DAO one.
    virtual int ObtenerTipoConexion() const = 0;

    // True when the current result set has a column of that name, in any letter case.
    static bool tieneCampo(const std::shared_ptr<db::Recordset>& rs, const QString& nombre)
    {
        if (!rs || !rs->abierto())
            return false;
        const QString buscado = nombre.toUpper();
        for (const db::Columna& c : rs->columnas())
            if (c.nombre.toUpper() == buscado)
                return true;
        return false;
    }

    // The value of a column of the current row; Null when the field is absent.
    Variant valor(const QString& nombre)
    {
        const auto c = Fields(nombre);
        return c ? c->Value() : Variant::null();
    }
};
