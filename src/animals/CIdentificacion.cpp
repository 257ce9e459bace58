#include "animals/CIdentificacion.h"

#include "animals/CAnimal.h"
#include "data/AccionUsuario.h"
#include "data/CargarPropiedad.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <QStringList>

namespace {

const QString Objeto = QStringLiteral("CIdentificacion");
const QString Columnas = QStringLiteral(
    "IDIdentificacion, IDAnimal, Nombre, Orejera, IdentificacionNacional, IdentificacionSanitaria, CertificadoADN, "
    "Otra, Modificado, Creado, GuidIdentificacion");

// The column that an identification type names, when `Identificacion` has it: type names are
// typed by users, so only a real column of the table is ever put into a statement.
QString columnaDeTipo(db::Conexion& c, const QString& parametro)
{
    const Variant tipo = c.valorEscalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ? LIMIT 1", {parametro});
    if (tipo.sinValor() || tipo.toString().trimmed().isEmpty())
        return {};
    const Variant nombre = c.valorEscalar(
        "SELECT NombreTipoIdentificacion FROM TipoIdentificacion WHERE IDTipoIdentificacion = ? LIMIT 1",
        {tipo.toString().trimmed()});
    if (nombre.sinValor())
        return {};
    const QString buscado = nombre.toString().trimmed();
    const db::Resultado columnas = c.consultar("PRAGMA table_info(Identificacion)");
    for (const auto& fila : columnas.filas)
        if (fila.size() > 1 && fila[1].toString().compare(buscado, Qt::CaseInsensitive) == 0)
            return fila[1].toString();
    return {};
}

// The object's database, as a failure for the handler when it is missing or closed.
db::BaseDatosDAO& base(const std::shared_ptr<db::BaseDatosDAO>& bd)
{
    if (!bd)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
    if (!bd->abierta())
        throw ErrorEjecucion(NumError::ObjetoInvalido, QStringLiteral("Objeto no válido o no establecido"));
    return *bd;
}

} // namespace

CIdentificacion::CIdentificacion() : BaseDeDatos(gBaseDatos) {}

// Runs a read on the object's database; a handle that is missing or no longer valid is bound
// to the open farm file again and the read runs once more.
template <typename F>
static void conBaseVigente(std::shared_ptr<db::BaseDatosDAO>& base, F&& cuerpo)
{
    for (int intento = 0;; ++intento) {
        try {
            if (!base || !base->abierta())
                throw ErrorEjecucion(NumError::ObjetoInvalido, QStringLiteral("Objeto no válido o no establecido"));
            cuerpo(*base);
            return;
        } catch (const ErrorEjecucion& e) {
            if (e.numero() != NumError::ObjetoInvalido || intento >= 1 || !gBaseDatos || base == gBaseDatos)
                throw;
            base = gBaseDatos;
        }
    }
}

void CIdentificacion::Init(int32_t idAnimal)
{
    IDAnimal = idAnimal;
    Trampa t(QStringLiteral("Init"), Objeto);
    t.paso(1, [&] {
        conBaseVigente(BaseDeDatos, [&](db::BaseDatosDAO& bd) {
            auto rs = bd.OpenRecordset("SELECT " + Columnas + " FROM Identificacion WHERE IDAnimal = ? ORDER BY IDIdentificacion",
                                       {idAnimal});
            CargarPropiedades(*rs);
        });
    });
}

void CIdentificacion::CargarPropiedades(db::Recordset& rs)
{
    Trampa t(QStringLiteral("CargarPropiedades"), Objeto);
    t.paso(1, [&] {
        if (!rs.Eof()) {
            using basFunciones::CargarPropiedad;
            const db::Lado lado = db::Lado::DAO;
            CargarPropiedad(IDIdentificacion, rs.Fields("IDIdentificacion"), lado);
            CargarPropiedad(IDAnimal, rs.Fields("IDAnimal"), lado);
            CargarPropiedad(Nombre, rs.Fields("Nombre"), lado);
            CargarPropiedad(Orejera, rs.Fields("Orejera"), lado);
            CargarPropiedad(IdentificacionNacional, rs.Fields("IdentificacionNacional"), lado);
            CargarPropiedad(IdentificacionSanitaria, rs.Fields("IdentificacionSanitaria"), lado);
            CargarPropiedad(CertificadoADN, rs.Fields("CertificadoADN"), lado);
            CargarPropiedad(Otra, rs.Fields("Otra"), lado);
            CargarPropiedad(Modificado, rs.Fields("Modificado"), lado);
            CargarPropiedad(Creado, rs.Fields("Creado"), lado);
            CargarPropiedad(GuidIdentificacion, rs.Fields("GuidIdentificacion"), lado);
        }
    });
    rs.Close();
}

QString CIdentificacion::ObtenerOrejeraPorIdAnimal(int32_t idAnimal)
{
    QString resultado;
    Trampa t(QStringLiteral("ObtenerOrejeraPorIdAnimal"), Objeto);
    t.paso(1, [&] {
        auto rs = base(BaseDeDatos).OpenRecordset("SELECT Orejera FROM Identificacion WHERE IDAnimal = ? ORDER BY IDIdentificacion",
                                             {idAnimal});
        if (!rs->Eof())
            resultado = rs->valor(0).toString();
    });
    return resultado;
}

QString CIdentificacion::ObtenerNombrePorIdAnimal(int32_t idAnimal)
{
    QString resultado;
    Trampa t(QStringLiteral("ObtenerNombrePorIdAnimal"), Objeto);
    t.paso(1, [&] {
        auto rs = base(BaseDeDatos).OpenRecordset("SELECT Nombre FROM Identificacion WHERE IDAnimal = ? ORDER BY IDIdentificacion",
                                             {idAnimal});
        if (!rs->Eof())
            resultado = rs->valor(0).toString();
    });
    return resultado;
}

int32_t CIdentificacion::ObtenerIDAnimalPorNombre(const QString& nombre)
{
    int32_t resultado = 0;
    Trampa t(QStringLiteral("ObtenerIDAnimalPorNombre"), Objeto);
    t.paso(1, [&] {
        conBaseVigente(BaseDeDatos, [&](db::BaseDatosDAO& bd) {
            auto rs = bd.OpenRecordset("SELECT IDAnimal FROM Identificacion WHERE Nombre = ?", {nombre});
            if (!rs->Eof() && !rs->valor(0).esNull())
                resultado = rs->valor(0).toInt32();
        });
    });
    return resultado;
}

int32_t CIdentificacion::ObtenerIDAnimalPorOrejera(const QString& orejera)
{
    int32_t resultado = 0;
    Trampa t(QStringLiteral("ObtenerIDAnimalPorOrejera"), Objeto);
    t.paso(1, [&] {
        auto rs = base(BaseDeDatos).OpenRecordset("SELECT IDAnimal FROM Identificacion WHERE Orejera = ?", {orejera});
        if (!rs->Eof() && !rs->valor(0).esNull())
            resultado = rs->valor(0).toInt32();
    });
    return resultado;
}

QString CIdentificacion::ValidarDatos() const
{
    return IDAnimal == 0 ? QStringLiteral("El animal no existe.\r\n") : QString();
}

bool CIdentificacion::Guardar()
{
    Error = ValidarDatos();
    if (!Error.isEmpty())
        return false;
    Trampa t(QStringLiteral("Guardar"), Objeto);
    auto paso = [&](const std::function<void()>& cuerpo) {
        return t.paso(1, [&] {
            try {
                cuerpo();
            } catch (const ErrorEjecucion&) {
                Error += QStringLiteral("Error guardando identificación\r\n");
                throw;
            }
        });
    };
    // The row and its values land together: a leave after the insert undoes it.
    std::unique_ptr<AccionUsuario> accion;
    const bool ok = paso([&] { accion = std::make_unique<AccionUsuario>(base(BaseDeDatos).conexion()); }) && paso([&] {
        if (base(BaseDeDatos).OpenRecordset("SELECT IDAnimal FROM Identificacion WHERE IDAnimal = ?", {IDAnimal})->Eof())
            base(BaseDeDatos).Execute("INSERT INTO Identificacion (IDAnimal) VALUES (?)", {IDAnimal}, db::BaseDatosDAO::dbFailOnError);
    }) && paso([&] {
        base(BaseDeDatos).Execute("UPDATE Identificacion SET Nombre = ?, Orejera = ?, IdentificacionNacional = ?, "
                             "IdentificacionSanitaria = ?, CertificadoADN = ?, Otra = ?, Modificado = ? WHERE IDAnimal = ?",
                             {Nombre, Orejera, IdentificacionNacional, IdentificacionSanitaria, CertificadoADN, Otra,
                              Fecha::ahora(), IDAnimal},
                             db::BaseDatosDAO::dbFailOnError);
    });
    // A row that was not written is not reported as stored, even when the user went on.
    return ok && accion->confirmar(t, 1) && t.fallos() == 0;
}

QString CIdentificacion::GrabarSiniiga(const QString& numeroNacional)
{
    Init(IDAnimal);
    IdentificacionNacional = numeroNacional;
    return Guardar() ? QString() : Error;
}

QString CIdentificacion::GrabarSiniigaPorId(int32_t idAnimal, const QString& numeroNacional)
{
    IDAnimal = idAnimal;
    return GrabarSiniiga(numeroNacional);
}

QString CIdentificacion::GrabarNombreSP()
{
    return GrabarNombre(Nombre);
}

QString CIdentificacion::GrabarNombre(const QString& nombre)
{
    // Taken before the reload, which may overwrite the property.
    const QString nuevo = nombre;
    Init(IDAnimal);
    Nombre = nuevo;
    return Guardar() ? QString() : Error;
}

QString CIdentificacion::GrabarNombrePorId(int32_t idAnimal, const QString& nombre)
{
    IDAnimal = idAnimal;
    return GrabarNombre(nombre);
}

void CIdentificacion::GrabarIdentificacionCompleta()
{
    Trampa t(QStringLiteral("GrabarIdentificacionCompleta"), Objeto);
    int paso = 5;
    Guardar();
    QString columna;
    QString alterna;
    if (!t.paso(paso, [&] {
            auto c = gBaseDatos->conexion();
            columna = columnaDeTipo(*c, QStringLiteral("TipoIdentificacion"));
            alterna = columnaDeTipo(*c, QStringLiteral("IdentificacionAlterna"));
        }))
        return;
    std::unique_ptr<CAnimal> animal;
    paso = 4;
    if (!t.paso(paso, [&] {
            CAnimal buscador;
            animal = buscador.BuscarAnimal(IDAnimal, false);
        }))
        return;
    paso = 5;
    t.paso(paso, [&] {
        if (columna.isEmpty() || !animal || animal->IDAnimal <= 0)
            return;
        QString sql = "SELECT IDAnimal, " + db::citarIdentificador(columna);
        if (!alterna.isEmpty())
            sql += ", " + db::citarIdentificador(alterna);
        sql += " FROM Identificacion WHERE IDAnimal = ? ORDER BY IDIdentificacion";
        auto rs = gBaseDatos->OpenRecordset(sql, {IDAnimal});
        if (rs->Eof() || rs->valor(0).toDouble() != animal->IDAnimal)
            return;
        const Variant nombre = rs->valor(1);
        if (nombre.sinValor() || nombre.toString().isEmpty())
            return;
        animal->NombreAnimal = nombre.toString();
        animal->GrabarSoloNombre();
    });
}
