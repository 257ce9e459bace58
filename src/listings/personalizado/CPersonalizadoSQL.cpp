// Work tables from other sources than a stored view: the rows of a view that meet a condition,
// the rows of a statement (turned into text, or with their own types), and one row per present
// lot with one column per field of the user-defined field catalogue. None of these makes or
// fills `Totales`.
#include "listings/personalizado/CPersonalizado.h"

#include "data/AccionUsuario.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "listings/CCampoPersonalizado.h"
#include "listings/personalizado/CamposLote.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"

bool CPersonalizado::CrearTablaPersonalizadoDesdeVista(const QString& vista, const QString& condicion)
{
    EliminarTablaPersonalizado();
    Trampa t(QStringLiteral("CrearTablaPersonalizadoDesdeVista"), ObjetoPersonalizado);
    if (!t.paso(1, [&] {
            conBase([&](db::BaseDatosDAO& b) {
                b.Execute("CREATE TABLE " + tablas::Personalizado + " AS SELECT * FROM " + tablas::cita(vista) + " WHERE "
                          + condicion);
            });
        }))
        return false;
    Calcular(tablas::Personalizado);
    return true;
}

bool CPersonalizado::CrearTablaPersonalizadoDesdeSQL(const QString& sentencia, const std::vector<Variant>& valores)
{
    EliminarTablaPersonalizado();
    Trampa t(QStringLiteral("CrearTablaPersonalizadoDesdeSQL"), ObjetoPersonalizado);
    if (!t.paso(1, [&] {
            conBase([&](db::BaseDatosDAO& b) {
                b.Execute("CREATE TABLE " + tablas::Personalizado + " AS SELECT XX.* FROM (" + sentencia + ") AS XX", valores);
            });
        }))
        return false;
    VolverCadenaCamposPersonalizado();
    Calcular(tablas::Personalizado);
    return true;
}

bool CPersonalizado::CrearTablaPersonalizadoDeSql(QString& sentencia)
{
    EliminarTablaPersonalizado();
    sentencia.remove(QLatin1Char(';'));
    Trampa t(QStringLiteral("CrearTablaPersonalizadoDeSql"), ObjetoPersonalizado);
    return t.paso(1, [&] {
        conBase([&](db::BaseDatosDAO& b) {
            b.Execute("CREATE TABLE " + tablas::Personalizado + " AS SELECT * FROM (" + sentencia + ") AS a");
        });
    });
}

void CPersonalizado::VolverCadenaCamposPersonalizado()
{
    // The engine changes no column's type in place: the table is made again with text columns
    // and the values' text forms, and takes the old one's name, all as one unit.
    const QString nueva = QStringLiteral("PersonalizadoTexto");
    Trampa t(QStringLiteral("VolverCadenaCamposPersonalizado"), ObjetoPersonalizado);
    t.paso(1, [&] {
        conBase([&](db::BaseDatosDAO& b) {
            const auto columnas = tablas::columnasDeTabla(b, tablas::Personalizado);
            QStringList definicion, valores;
            for (const auto& c : columnas) {
                definicion << tablas::cita(c.nombre) + " TEXT (255)";
                valores << "CAST(" + tablas::cita(c.nombre) + " AS TEXT)";
            }
            AccionUsuario accion(b.conexion());
            tablas::eliminar(b, nueva);
            b.Execute("CREATE TABLE " + nueva + " (" + definicion.join(", ") + ")");
            b.Execute("INSERT INTO " + nueva + " SELECT " + valores.join(", ") + " FROM " + tablas::Personalizado);
            b.Execute("DROP TABLE " + tablas::Personalizado);
            b.Execute("ALTER TABLE " + nueva + " RENAME TO " + tablas::Personalizado);
            accion.confirmar();
        });
    });
}

bool CPersonalizado::CrearTablaPersonalizado(const QStringList& campos, bool agregarNombreLote)
{
    // A list without any element is no list of fields.
    if (campos.isEmpty())
        return false;
    Trampa t(QStringLiteral("CrearTablaPersonalizado"), ObjetoPersonalizado);
    std::unique_ptr<IDataBase> base = basFactories::ObtenerBaseDatos(1);
    base->Execute("DROP TABLE " + tablas::Personalizado);

    CamposLote campo(agregarNombreLote ? QStringLiteral(", a.Nombre AS Lote") : QString());
    for (const QString& texto : campos) {
        const bool sigue = t.paso(1, [&] {
            const auto numero = LecturasTexto::numeroCompleto(texto);
            if (!numero)
                throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
            CCampoPersonalizado c;
            c.Init(static_cast<int32_t>(LecturasTexto::redondearPar(*numero)));
            if (c.IDCampoPersonalizado <= 0 || c.Consulta == QLatin1String("a.IDAnimal"))
                return;
            // A catalogue expression is text in the table; the listing builder keeps its type.
            campo.agregar(c.Consulta.isEmpty() ? QString() : "CAST((" + c.Consulta + ") AS TEXT)", c.Nombre, c.Tabla);
        });
        if (!sigue)
            return false;
    }
    if (base->Execute(campo.sentencia(true, false)))
        Calcular(tablas::Personalizado);
    return true;
}

bool CPersonalizado::CrearTablaPersonalizadoTemporal(const QStringList& campos)
{
    const bool resultado = CrearTablaPersonalizado(campos, true);
    Trampa t(QStringLiteral("CrearTablaPersonalizadoTemporal"), ObjetoPersonalizado);
    if (!t.paso(1, [&] {
            conBase([&](db::BaseDatosDAO& b) {
                b.Execute("CREATE TABLE " + tablas::PersonalizadoTmp + " AS SELECT * FROM " + tablas::Personalizado);
            });
        }))
        return false;
    return resultado;
}

bool CPersonalizado::EliminarPersonalizadoDetalleTemporal()
{
    bool resultado = true;
    Trampa t(QStringLiteral("EliminarPersonalizadoDetalleTemporal"), ObjetoPersonalizado);
    t.paso(1, [&] {
        try {
            conBase([&](db::BaseDatosDAO& b) {
                b.Execute(QStringLiteral("DELETE FROM PersonalizadoDetalle WHERE IDPersonalizadoDatos = "
                                         "(SELECT IDPersonalizadoDatos FROM PersonalizadoDatos WHERE Nombre = '' "
                                         "ORDER BY rowid LIMIT 1)"));
            });
        } catch (const ErrorEjecucion&) {
            resultado = false;
            throw;
        }
    });
    return resultado;
}
