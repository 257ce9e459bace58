#include "farm/TrazabilidadFinca.h"

#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "platform/core/Variant.h"

namespace TrazabilidadFinca {

QString valorFinca(const QString& control, bool& vacio)
{
    const Variant v = ConexionesAbiertas::dao().conexion()->valorEscalar(
        QStringLiteral("SELECT Valor FROM DatosFinca WHERE Control = ?"), {control});
    vacio = v.sinValor() || v.toString().trimmed().isEmpty();
    return vacio ? QString() : v.toString();
}

void actualizar(const QString& nombreArchivo)
{
    db::Parametros valores;
    for (const char* control : {"txtNomFinca", "cboDepto", "cboMpio", "txtVereda"}) {
        bool vacio = false;
        const QString v = valorFinca(QString::fromLatin1(control), vacio);
        valores.push_back(vacio ? Variant::null() : Variant(v));
    }
    // Name, file, department, municipality, vereda: the order of the statements' parameters.
    valores.insert(valores.begin() + 1, Variant(nombreArchivo));

    AccionUsuario accion;
    db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
    bd.Execute(QStringLiteral(
                   "INSERT INTO Trazabilidad (IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, "
                   "FechaEntrada, FechaSalida) "
                   "SELECT a.IDAnimal, ?, ?, ?, ?, ?, (SELECT max(e.Fecha) FROM EntradaAnimales e WHERE e.IDAnimal = "
                   "a.IDAnimal), NULL FROM Animales a WHERE a.Presente <> 0 AND NOT EXISTS (SELECT 1 FROM Trazabilidad t "
                   "WHERE t.IDAnimal = a.IDAnimal AND t.FechaSalida IS NULL)"),
               valores, db::BaseDatosDAO::dbFailOnError);
    bd.Execute(QStringLiteral("UPDATE Trazabilidad SET NombreFinca = ?, NombreBaseDatos = ?, Departamento = ?, "
                              "Municipio = ?, Vereda = ? WHERE FechaSalida IS NULL AND IDAnimal IN "
                              "(SELECT IDAnimal FROM Animales WHERE Presente <> 0)"),
               valores, db::BaseDatosDAO::dbFailOnError);
    accion.confirmar();
}

} // namespace TrazabilidadFinca
