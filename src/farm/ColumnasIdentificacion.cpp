#include "farm/ColumnasIdentificacion.h"

#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "farm/ParametroFinca.h"
#include "platform/core/Fecha.h"
#include "platform/core/ErrorEjecucion.h"

namespace ColumnasIdentificacion {

namespace {

const QString Tabla = QStringLiteral("Identificacion");
constexpr int LargoMaximo = 64;

db::Conexion& conexion()
{
    return *ConexionesAbiertas::dao().conexion();
}

// The name of an identifier as written in SQL text ("...", [...], `...`, '...' or bare).
QString sinComillas(const QString& t)
{
    const QString s = t.trimmed();
    if (s.size() >= 2) {
        const QChar a = s.front(), z = s.back();
        if ((a == '"' && z == '"') || (a == '`' && z == '`') || (a == '\'' && z == '\'')) {
            QString dentro = s.mid(1, s.size() - 2);
            return dentro.replace(QString(2, a), QString(a));
        }
        if (a == '[' && z == ']')
            return s.mid(1, s.size() - 2);
    }
    return s;
}

// The parts of a list in SQL text separated by commas outside parentheses and quotes.
QStringList partes(const QString& texto)
{
    QStringList r;
    QString actual;
    int nivel = 0;
    QChar comilla;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (!comilla.isNull()) {
            actual += c;
            if (c == (comilla == '[' ? QChar(']') : comilla))
                comilla = QChar();
            continue;
        }
        if (c == '"' || c == '\'' || c == '`' || c == '[')
            comilla = c;
        else if (c == '(')
            ++nivel;
        else if (c == ')')
            --nivel;
        else if (c == ',' && nivel == 0) {
            r << actual;
            actual.clear();
            continue;
        }
        actual += c;
    }
    r << actual;
    return r;
}

// The first token of a column definition (its name as written) and the rest.
std::pair<QString, QString> nombreYResto(const QString& definicion)
{
    const QString d = definicion.trimmed();
    if (d.isEmpty())
        return {};
    const QChar a = d.front();
    int fin = 0;
    if (a == '"' || a == '`' || a == '\'' || a == '[') {
        const QChar cierre = a == '[' ? QChar(']') : a;
        fin = 1;
        while (fin < d.size()) {
            if (d.at(fin) == cierre) {
                if (cierre != ']' && fin + 1 < d.size() && d.at(fin + 1) == cierre) {
                    fin += 2;
                    continue;
                }
                ++fin;
                break;
            }
            ++fin;
        }
    } else {
        while (fin < d.size() && !d.at(fin).isSpace())
            ++fin;
    }
    return {d.left(fin), d.mid(fin)};
}

bool esRestriccion(const QString& definicion)
{
    const QString primera = definicion.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    return primera == QLatin1String("CONSTRAINT") || primera == QLatin1String("PRIMARY") || primera == QLatin1String("UNIQUE")
           || primera == QLatin1String("CHECK") || primera == QLatin1String("FOREIGN");
}

// A statement "CREATE ... (list) ..." with every item of its first list whose name is `anterior`
// renamed; `soloPrimerToken`: the items are column definitions (else index columns).
QString renombrarEnLista(const QString& sql, const QString& anterior, const QString& nuevo)
{
    const int abre = sql.indexOf(QLatin1Char('('));
    const int cierra = sql.lastIndexOf(QLatin1Char(')'));
    if (abre < 0 || cierra <= abre)
        return sql;
    QStringList items = partes(sql.mid(abre + 1, cierra - abre - 1));
    for (QString& item : items) {
        if (esRestriccion(item))
            continue;
        const auto [nombre, resto] = nombreYResto(item);
        if (sinComillas(nombre).compare(anterior, Qt::CaseInsensitive) == 0)
            item = QLatin1Char(' ') + db::citarIdentificador(nuevo) + resto;
    }
    return sql.left(abre + 1) + items.join(QLatin1Char(',')) + sql.mid(cierra);
}

} // namespace

QStringList columnas()
{
    QStringList r;
    for (const auto& f : conexion().consultar(QStringLiteral("PRAGMA table_info(Identificacion)")).filas)
        r << f[1].toString();
    return r;
}

QString motivoNoValido(const QString& nombre, const QString& anterior)
{
    if (nombre.trimmed().isEmpty())
        return QStringLiteral("el nombre está vacío");
    for (const QChar c : nombre)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("el nombre tiene caracteres de control");
    if (nombre.size() > LargoMaximo)
        return QStringLiteral("el nombre tiene más de %1 caracteres").arg(LargoMaximo);
    for (const char* fija : {"IDIdentificacion", "IDAnimal", "Creado", "Modificado", "GuidIdentificacion"})
        if (nombre.compare(QLatin1String(fija), Qt::CaseInsensitive) == 0)
            return QStringLiteral("es una columna propia de las identificaciones");
    for (const QString& c : columnas()) {
        if (c.compare(nombre, Qt::CaseInsensitive) != 0)
            continue;
        if (!anterior.isEmpty() && c.compare(anterior, Qt::CaseInsensitive) == 0)
            continue;
        return QStringLiteral("ya existe una identificación con ese nombre");
    }
    return {};
}

void agregar(const QString& nombre)
{
    ConexionesAbiertas::dao().Execute(QStringLiteral("ALTER TABLE Identificacion ADD COLUMN ") + db::citarIdentificador(nombre)
                                          + QStringLiteral(" VARCHAR(50) COLLATE NOCASE"),
                                      {}, db::BaseDatosDAO::dbFailOnError);
}

void renombrar(const QString& anterior, const QString& nuevo)
{
    db::Conexion& c = conexion();
    const QStringList antes = columnas();
    if (!antes.contains(anterior, Qt::CaseInsensitive))
        throw ErrorEjecucion(NumError::CampoNoEncontrado, QStringLiteral("No se encontró el elemento: ") + anterior);
    const QString tablaSql =
        c.valorEscalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {Tabla}).toString();
    QStringList indices;
    for (const auto& f : c.consultar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                                    "AND sql IS NOT NULL"),
                                     {Tabla})
                             .filas)
        indices << renombrarEnLista(f[0].toString(), anterior, nuevo);
    QStringList origen, destino;
    for (const QString& col : antes) {
        origen << db::citarIdentificador(col);
        destino << db::citarIdentificador(col.compare(anterior, Qt::CaseInsensitive) == 0 ? nuevo : col);
    }
    const QString temporal = QStringLiteral("Identificacion_renombrada");
    // The table is made again under a temporary name with the column renamed, filled, and put
    // in the old one's place; the whole of it lands or none.
    QString crear = renombrarEnLista(tablaSql, anterior, nuevo);
    crear = QStringLiteral("CREATE TABLE ") + db::citarIdentificador(temporal) + crear.mid(crear.indexOf(QLatin1Char('(')));
    AccionUsuario accion;
    db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
    const int fallo = db::BaseDatosDAO::dbFailOnError;
    bd.Execute(crear, {}, fallo);
    bd.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                   .arg(db::citarIdentificador(temporal), destino.join(QLatin1Char(',')), origen.join(QLatin1Char(',')),
                        db::citarIdentificador(Tabla)),
               {}, fallo);
    bd.Execute(QStringLiteral("DROP TABLE Identificacion"), {}, fallo);
    bd.Execute(QStringLiteral("ALTER TABLE %1 RENAME TO Identificacion").arg(db::citarIdentificador(temporal)), {}, fallo);
    for (const QString& indice : indices)
        bd.Execute(indice, {}, fallo);
    accion.confirmar();
}

void aplicarTipos(int idPrincipal, const QString& principal, int idAlterno, const QString& alterno)
{
    db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
    const int fallo = db::BaseDatosDAO::dbFailOnError;
    const QDateTime ahora = Fecha::ahora();
    const QString nuevo = db::citarIdentificador(principal);
    const QString alt = db::citarIdentificador(alterno);
    AccionUsuario accion;
    bd.Execute(QStringLiteral("INSERT INTO Identificacion (IDAnimal) SELECT a.IDAnimal FROM Animales a WHERE NOT EXISTS "
                              "(SELECT 1 FROM Identificacion i WHERE i.IDAnimal = a.IDAnimal) ORDER BY a.IDAnimal"),
               {}, fallo);
    // The names of the outgoing main type stay in its own column.
    bool hayAnterior = false;
    const int idAnterior = ParametroFinca::texto(QStringLiteral("TipoIdentificacion")).trimmed().toInt(&hayAnterior);
    const Variant anterior =
        hayAnterior ? conexion().valorEscalar(QStringLiteral("SELECT NombreTipoIdentificacion FROM TipoIdentificacion "
                                                             "WHERE IDTipoIdentificacion = ?"),
                                              {idAnterior})
                    : Variant::null();
    if (!anterior.sinValor() && columnas().contains(anterior.toString(), Qt::CaseInsensitive))
        bd.Execute(QStringLiteral("UPDATE Identificacion SET %1 = (SELECT a.Nombre FROM Animales a WHERE a.IDAnimal = "
                                  "Identificacion.IDAnimal), Modificado = ? WHERE IDAnimal IN (SELECT IDAnimal FROM Animales)")
                       .arg(db::citarIdentificador(anterior.toString())),
                   {ahora}, fallo);
    ParametroFinca::guardar(QStringLiteral("TipoIdentificacion"), QString::number(idPrincipal));
    ParametroFinca::guardar(QStringLiteral("IdentificacionAlterna"), QString::number(idAlterno));
    bd.Execute(QStringLiteral("UPDATE Identificacion SET %1 = '$$_' || coalesce(Nombre, ''), Modificado = ? WHERE %1 IS NULL")
                   .arg(nuevo),
               {ahora}, fallo);
    bd.Execute(QStringLiteral("UPDATE Animales SET Nombre = (SELECT i.%1 FROM Identificacion i WHERE i.IDAnimal = "
                              "Animales.IDAnimal ORDER BY i.rowid LIMIT 1), NombreAlterno = (SELECT i.%2 FROM Identificacion i "
                              "WHERE i.IDAnimal = Animales.IDAnimal ORDER BY i.rowid LIMIT 1), Modificado = ? WHERE IDAnimal IN "
                              "(SELECT IDAnimal FROM Identificacion)")
                   .arg(nuevo, alt),
               {ahora}, fallo);
    accion.confirmar();
}

} // namespace ColumnasIdentificacion
