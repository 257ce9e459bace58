// The least work-table engine: stored views copied as text, the counts and groupings of every
// column as a column of text (no column-type dictionary yet), no custom listing page.
#include "listings/MotorListado.h"

#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "listings/ConexionListados.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <QStringList>

namespace MotorListado {

namespace {

const QString Objeto = QStringLiteral("CPersonalizado");

QStringList columnasDe(db::Conexion& c, const QString& fuente)
{
    QStringList nombres;
    for (const db::Columna& col : c.consultar("SELECT * FROM " + db::citarIdentificador(fuente) + " LIMIT 0").columnas)
        nombres << col.nombre;
    return nombres;
}

QString definicion(const QStringList& columnas)
{
    QStringList defs;
    for (const QString& n : columnas)
        defs << db::citarIdentificador(n) + " TEXT";
    return defs.join(QStringLiteral(", "));
}

} // namespace

const QHash<QString, int>& DicCamposTipo()
{
    static const QHash<QString, int> vacio;
    return vacio;
}

void GeneraTabla(const QString& fuente)
{
    Trampa t(QStringLiteral("GeneraTabla"), Objeto);
    t.paso(0, [&] {
        db::Conexion& c = ConexionListados::finca();
        const QStringList columnas = columnasDe(c, fuente);
        c.ejecutar(QStringLiteral("DROP TABLE IF EXISTS Personalizado"));
        c.ejecutar(QStringLiteral("DROP TABLE IF EXISTS Totales"));
        c.ejecutar("CREATE TABLE Personalizado (" + definicion(columnas) + ")");
        c.ejecutar("CREATE TABLE Totales (" + definicion(columnas) + ")");
        c.ejecutar("INSERT INTO Personalizado SELECT * FROM " + db::citarIdentificador(fuente));
        // A missing value is "-" in every work table.
        for (const QString& n : columnas.mid(1)) {
            const QString col = db::citarIdentificador(n);
            c.ejecutar("UPDATE Personalizado SET " + col + " = '-' WHERE " + col + " IS NULL OR trim(" + col + ") = ''");
        }
    });
}

void LlenarTotales(const QString&)
{
    Trampa t(QStringLiteral("LlenarTotales"), Objeto);
    t.paso(0, [&] {
        db::Conexion& c = ConexionListados::finca();
        if (!c.existeTabla(QStringLiteral("Personalizado")) || !c.existeTabla(QStringLiteral("Totales"))
            || c.valorEscalar(QStringLiteral("SELECT count(*) FROM Personalizado")).toLong() == 0)
            return;
        const QStringList columnas = columnasDe(c, QStringLiteral("Personalizado"));
        QStringList cuenta, grupos, vacias;
        for (const QString& n : columnas) {
            const QString col = db::citarIdentificador(n);
            cuenta << "(SELECT count(*) FROM Personalizado WHERE " + col + " NOT IN ('0', '-'))";
            grupos << "(SELECT count(DISTINCT " + col + ") FROM Personalizado WHERE " + col + " <> '-')";
            vacias << QStringLiteral("NULL");
        }
        c.ejecutar("INSERT INTO Totales SELECT " + cuenta.join(QStringLiteral(", ")));
        for (int i = 0; i < 5; ++i)
            c.ejecutar("INSERT INTO Totales VALUES (" + vacias.join(QStringLiteral(", ")) + ")");
        c.ejecutar("INSERT INTO Totales SELECT " + grupos.join(QStringLiteral(", ")));
    });
}

bool ImprimirDisponible()
{
    return false;
}

void Imprimir()
{
    throw ErrorEjecucion(438, QStringLiteral("El objeto no admite esta propiedad o método: Imprimir"));
}

void EnviarAnimalesAGrupo(const std::vector<int32_t>& grupos)
{
    Trampa t(QStringLiteral("EnviarAnimalesAGrupo"), Objeto);
    bool enviar = false;
    if (!t.paso(1, [&] {
            db::Conexion& c = ConexionListados::finca();
            const QStringList columnas = columnasDe(c, QStringLiteral("Personalizado"));
            enviar = !columnas.isEmpty() && columnas.first() == QLatin1String("Animal") && !grupos.empty() && grupos[0] >= 1
                     && c.valorEscalar(QStringLiteral("SELECT count(*) FROM Personalizado")).toLong() > 0;
        })
        || !enviar)
        return;
    AccionUsuario accion(gBaseDatos->conexion());
    for (int32_t grupo : grupos)
        if (!t.paso(2, [&] {
                ConexionListados::finca().ejecutar(
                    QStringLiteral("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) SELECT DISTINCT ?, CAST(p.Animal AS "
                                   "INTEGER), ? FROM Personalizado p WHERE NOT EXISTS (SELECT 1 FROM Grupos g WHERE "
                                   "g.IDGrupo = ? AND g.IDAnimal = CAST(p.Animal AS INTEGER))"),
                    {grupo, Fecha::hoy(), grupo});
            }))
            return;
    accion.confirmar(t, 3);
}

} // namespace MotorListado
