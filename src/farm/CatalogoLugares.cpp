#include "farm/CatalogoLugares.h"

#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

namespace CatalogoLugares {

namespace {

const QString Objeto = QStringLiteral("frmGranja");

bool esFaltaDeTabla(int numero)
{
    return numero == NumError::TablaNoExiste || numero == NumError::TablaNoExisteAlterar
           || numero == NumError::CampoNoEncontrado || numero == NumError::TablaEntradaNoEncontrada;
}

int64_t contarPaises(db::BaseDatosDAO& bd)
{
    return bd.conexion()->valorEscalar(QStringLiteral("SELECT count(*) FROM Paises")).toLong();
}

void crearTablaPaises(db::BaseDatosDAO& bd)
{
    bd.Execute(QStringLiteral(
        "CREATE TABLE Paises (IDPais INTEGER CONSTRAINT IDPais PRIMARY KEY AUTOINCREMENT, Codigo VARCHAR(2), "
        "Nombre VARCHAR(50) COLLATE NOCASE, GuidListaPais VARCHAR(38) COLLATE NOCASE DEFAULT ('{' || "
        "hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' || "
        "substr('89AB', 1 + abs(random()) % 4, 1) || substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)) || "
        "'}'), Creado DATETIME DEFAULT (datetime('now', 'localtime')), Modificado DATETIME DEFAULT "
        "(datetime('now', 'localtime')))"),
        {}, db::BaseDatosDAO::dbFailOnError);
}

std::vector<Entrada> leer(const QString& sql, const db::Parametros& parametros)
{
    std::vector<Entrada> r;
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(sql, parametros);
    for (; !rs->Eof(); rs->MoveNext())
        r.push_back({rs->valor(1).toString(), rs->valor(0).toInt32()});
    return r;
}

} // namespace

void PrepararTablasFinca()
{
    Trampa t(QStringLiteral("PrepararTablasFinca"), Objeto);
    AccionUsuario accion;
    // A missing object after the first statement is passed over like the engine's own
    // "nothing to do"; any other failure goes to the handler.
    const auto paso = [&t](int numero, const std::function<void()>& cuerpo) {
        return t.paso(numero, [&] {
            try {
                cuerpo();
            } catch (const ErrorEjecucion& e) {
                if (!esFaltaDeTabla(e.numero()))
                    throw;
            }
        });
    };
    int64_t cuenta = 0;
    if (!t.paso(1, [&] {
            db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
            try {
                cuenta = contarPaises(bd);
            } catch (const ErrorEjecucion& e) {
                if (!esFaltaDeTabla(e.numero()))
                    throw;
                crearTablaPaises(bd);
                cuenta = contarPaises(bd);
            }
        }))
        return;
    if (cuenta == 0) {
        static const char* const semillas[][2] = {{"CO", "Colombia"}, {"VE", "Venezuela"}, {"PE", "Perú"}, {"US", "EE.UU."}};
        for (const auto& s : semillas)
            if (!paso(2, [&] {
                    ConexionesAbiertas::dao().Execute(QStringLiteral("INSERT INTO Paises (Codigo, Nombre) VALUES (?, ?)"),
                                                      {QString::fromUtf8(s[0]), QString::fromUtf8(s[1])},
                                                      db::BaseDatosDAO::dbFailOnError);
                }))
                return;
    }
    if (!paso(3, [&] {
            const Variant co = ConexionesAbiertas::dao().conexion()->valorEscalar(
                QStringLiteral("SELECT IDPais FROM Paises WHERE Codigo = 'CO'"));
            // Without a country "CO" the departments stay as they are.
            if (co.sinValor())
                return;
            ConexionesAbiertas::dao().Execute(
                QStringLiteral("UPDATE Departamentos SET IDPais = ? WHERE IDPais IS NULL OR IDPais = 0"), {co},
                db::BaseDatosDAO::dbFailOnError);
        }))
        return;
    for (const char* control : {"cboPais", "txtCodigoWeb", "txtLatitud", "txtLongitud"}) {
        if (!paso(4, [&] {
                const QString c = QString::fromLatin1(control);
                const Variant hay = ConexionesAbiertas::dao().conexion()->valorEscalar(
                    QStringLiteral("SELECT count(*) FROM DatosFinca WHERE Control = ?"), {c});
                if (hay.toLong() == 0)
                    ConexionesAbiertas::dao().Execute(QStringLiteral("INSERT INTO DatosFinca (Control) VALUES (?)"), {c},
                                                      db::BaseDatosDAO::dbFailOnError);
            }))
            return;
    }
    accion.confirmar();
}

QString textoPais(const QString& nombre, const QString& codigo)
{
    return nombre + QStringLiteral(" (") + codigo + QLatin1Char(')');
}

QString codigoDeRespuesta(const QString& respuesta)
{
    return respuesta.left(2).toUpper();
}

std::vector<Entrada> paises()
{
    std::vector<Entrada> r;
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT IDPais, Codigo, Nombre FROM Paises ORDER BY Codigo"));
    for (; !rs->Eof(); rs->MoveNext())
        r.push_back({textoPais(rs->valor(2).toString(), rs->valor(1).toString()), rs->valor(0).toInt32()});
    return r;
}

std::vector<Entrada> departamentos()
{
    return leer(QStringLiteral("SELECT IDDepartamento, NombreDepartamento FROM Departamentos"), {});
}

std::vector<Entrada> departamentosDe(int idPais)
{
    return leer(QStringLiteral("SELECT IDDepartamento, NombreDepartamento FROM Departamentos WHERE IDPais = ?"), {idPais});
}

std::vector<Entrada> municipiosDe(int idDepartamento)
{
    return leer(QStringLiteral("SELECT IDMunicipio, NombreMunicipio FROM Municipios WHERE IDDepartamento = ?"),
                {idDepartamento});
}

QString crearPais(const QString& nombre, const QString& codigo)
{
    ConexionesAbiertas::dao().Execute(QStringLiteral("INSERT INTO Paises (Codigo, Nombre) VALUES (?, ?)"),
                                      {codigo, nombre}, db::BaseDatosDAO::dbFailOnError);
    return textoPais(nombre, codigo);
}

int crearDepartamento(const QString& nombre, int idPais)
{
    db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
    const int id = static_cast<int>(
        bd.conexion()->valorEscalar(QStringLiteral("SELECT coalesce(max(IDDepartamento), 0) + 1 FROM Departamentos")).toLong());
    bd.Execute(QStringLiteral("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (?, ?, ?)"),
               {id, nombre, idPais}, db::BaseDatosDAO::dbFailOnError);
    return id;
}

int crearMunicipio(int idDepartamento, const QString& nombre)
{
    db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
    const int id = static_cast<int>(bd.conexion()
                                        ->valorEscalar(QStringLiteral("SELECT coalesce(max(IDMunicipio), 0) + 1 FROM "
                                                                      "Municipios WHERE IDDepartamento = ?"),
                                                       {idDepartamento})
                                        .toLong());
    bd.Execute(QStringLiteral("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (?, ?, ?)"),
               {idDepartamento, id, nombre}, db::BaseDatosDAO::dbFailOnError);
    return id;
}

} // namespace CatalogoLugares
