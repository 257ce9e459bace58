#include "animals/LugaresNacimiento.h"

#include "data/ConexionesAbiertas.h"

namespace LugaresNacimiento {

namespace {

// The rows of a level as (id, shown text, name).
struct Fila {
    int32_t id;
    QString texto;
    QString nombre;
};

std::vector<Fila> filas(Nivel nivel, int32_t padre)
{
    std::shared_ptr<db::Recordset> rs;
    db::ConexionADO& ado = ConexionesAbiertas::ado();
    switch (nivel) {
    case Nivel::Pais:
        rs = ado.abrirRecordset(QStringLiteral("SELECT IDPais, Nombre, Codigo FROM Paises ORDER BY Nombre"));
        break;
    case Nivel::Departamento:
        rs = ado.abrirRecordset(QStringLiteral("SELECT IDDepartamento, NombreDepartamento FROM Departamentos WHERE IDPais = ?"),
                                {padre});
        break;
    case Nivel::Municipio:
        rs = ado.abrirRecordset(
            QStringLiteral("SELECT IDMunicipio, NombreMunicipio FROM Municipios WHERE IDDepartamento = ?"), {padre});
        break;
    }
    std::vector<Fila> r;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString nombre = rs->valor(1).toString();
        const QString texto = nivel == Nivel::Pais ? nombre + QStringLiteral(" (") + rs->valor(2).toString() + QLatin1Char(')')
                                                   : nombre;
        r.push_back({rs->valor(0).toInt32(), texto, nombre});
    }
    rs->Close();
    return r;
}

int32_t siguiente(const QString& sql, const db::Parametros& parametros)
{
    const Variant mayor = ConexionesAbiertas::ado().conexion()->valorEscalar(sql, parametros);
    return mayor.sinValor() ? 1 : mayor.toInt32() + 1;
}

} // namespace

std::vector<Lugar> Lugares(Nivel nivel, int32_t padre)
{
    std::vector<Lugar> r;
    for (const Fila& f : filas(nivel, padre))
        r.push_back({f.id, f.texto});
    return r;
}

int32_t Buscar(Nivel nivel, const QString& nombre, int32_t padre)
{
    for (const Fila& f : filas(nivel, padre))
        if (f.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return f.id;
    return 0;
}

int32_t Agregar(Nivel nivel, const QString& nombre, int32_t padre)
{
    db::ConexionADO& ado = ConexionesAbiertas::ado();
    int32_t id = 0;
    switch (nivel) {
    case Nivel::Pais:
        id = siguiente(QStringLiteral("SELECT max(IDPais) FROM Paises"), {});
        ado.Execute(QStringLiteral("INSERT INTO Paises (IDPais, Codigo, Nombre) VALUES (?, ?, ?)"),
                    {id, nombre.left(2).toUpper(), nombre});
        break;
    case Nivel::Departamento:
        id = siguiente(QStringLiteral("SELECT max(IDDepartamento) FROM Departamentos"), {});
        ado.Execute(QStringLiteral("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (?, ?, ?)"),
                    {id, nombre.toUpper(), padre});
        break;
    case Nivel::Municipio:
        id = siguiente(QStringLiteral("SELECT max(IDMunicipio) FROM Municipios WHERE IDDepartamento = ?"), {padre});
        ado.Execute(QStringLiteral("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (?, ?, ?)"),
                    {padre, id, nombre.toUpper()});
        break;
    }
    return id;
}

} // namespace LugaresNacimiento
