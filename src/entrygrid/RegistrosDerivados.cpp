#include "entrygrid/RegistrosDerivados.h"

#include "common/RegistroEliminado.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "events/DiaEvento.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace RegistrosDerivados {

namespace {

const QString Objeto = QStringLiteral("frmDatos");
constexpr int DiagnosticoReabsorcion = 23;
constexpr int HallazgoUteroVacio = 44;
constexpr int TablaSalidasSemen = 116;

using DiaEvento::desde;
using DiaEvento::hasta;

db::BaseDatosDAO& dao()
{
    return ConexionesAbiertas::dao();
}

void ejecutar(const QString& sql, const db::Parametros& valores)
{
    dao().Execute(sql, valores, db::BaseDatosDAO::dbFailOnError);
}

bool existe(const QString& sql, const db::Parametros& valores)
{
    return !dao().OpenRecordset(sql, valores)->Eof();
}

} // namespace

int32_t BuscarIDCamada()
{
    int32_t id = 1;
    Trampa t(QStringLiteral("BuscarIDCamada"), Objeto);
    t.paso(0, [&] {
        const Variant mayor = dao().conexion()->valorEscalar(QStringLiteral("SELECT MAX(IDCamada) FROM Camada"));
        id = mayor.sinValor() ? 1 : static_cast<int32_t>(mayor.toLong()) + 1;
    });
    return id;
}

int32_t CrearNuevaCamada(int32_t idHembra, int lechones, const QDate& fecha)
{
    Trampa t(QStringLiteral("CrearNuevaCamada"), Objeto);
    int32_t id = 0;
    Variant parto = Variant(0);
    double peso = 0;
    if (!t.paso(1, [&] { id = BuscarIDCamada(); }))
        return 0;
    // A female without a farrowing before the date has no parity for the litter: the handler
    // is asked, and going on attaches the litter to parity 0.
    if (!t.paso(2, [&] {
            const Variant mayor = dao().conexion()->valorEscalar(
                QStringLiteral("SELECT MAX(IDParto) FROM Partos WHERE IDAnimal = ? AND Fecha < ?"), {idHembra, desde(fecha)});
            if (mayor.sinValor())
                throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
            parto = mayor;
        }))
        return 0;
    if (!t.paso(3, [&] {
            bool hay = false;
            const QString valor = DiaEvento::parametro(QStringLiteral("PesoNacimientoLechones"), &hay);
            bool ok = false;
            const double v = valor.trimmed().toDouble(&ok);
            peso = hay && ok ? std::round(v * 100.0) / 100.0 : 0.0;
        }))
        return 0;
    if (!t.paso(4, [&] {
            ejecutar(QStringLiteral("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, Nacidos, Momias, Mortinatos, NacidosVivos, "
                                    "PesoAlNacer, FechaCamada) VALUES (?, ?, ?, ?, 0, 0, ?, ?, ?)"),
                     {id, idHembra, parto, lechones, lechones, peso, desde(fecha)});
        }))
        return 0;
    return id;
}

void CreaReabsorcionEmbrionaria(int32_t idHembra, int, const QDate& fecha)
{
    Trampa t(QStringLiteral("CreaReabsorcionEmbrionaria"), Objeto);
    if (!t.paso(1, [&] { RegistrarCurativa(idHembra, DiagnosticoReabsorcion, fecha); }))
        return;
    t.paso(2, [&] {
        ejecutar(QStringLiteral("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, EstimarPorPalpacion, IDHallazgoUtero) "
                                "VALUES (?, ?, 0, 0, ?)"),
                 {idHembra, desde(fecha), HallazgoUteroVacio});
    });
}

void MarcarAborto(int32_t idHembra, const QDate& fecha)
{
    ejecutar(QStringLiteral("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, EstimarPorPalpacion, IDHallazgoUtero) "
                            "VALUES (?, ?, 0, 0, ?)"),
             {idHembra, desde(fecha), HallazgoUteroVacio});
}

void RegistrarAborto(int32_t idHembra, const QDate& fecha, int edadFeto, int sexo, const QString& observaciones)
{
    const auto rs = dao().OpenRecordset(
        QStringLiteral("SELECT Aborto FROM Abortos WHERE IDAnimal = ? ORDER BY Fecha DESC"), {idHembra});
    const int numero = rs->Eof() || rs->valor(0).sinValor() ? 1 : static_cast<int>(rs->valor(0).toLong()) + 1;
    ejecutar(QStringLiteral("INSERT INTO Abortos (IDAnimal, Aborto, Fecha, EdadFeto, Sexo, Observaciones) VALUES (?, ?, ?, ?, ?, ?)"),
             {idHembra, numero, desde(fecha), edadFeto, sexo, observaciones});
}

void RegistrarCurativa(int32_t idAnimal, int diagnostico, const QDate& fecha)
{
    ejecutar(QStringLiteral("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento) VALUES (?, ?, ?, '+')"),
             {idAnimal, diagnostico, desde(fecha)});
}

void PrimerControlLechero(int32_t idHembra, const QDate& fecha)
{
    ejecutar(QStringLiteral("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (?, ?, 1, -1)"),
             {idHembra, desde(fecha)});
}

void FechaPrimerControl(int32_t idHembra, const QDate& fecha)
{
    ejecutar(QStringLiteral("UPDATE Partos SET FechaPrimerControl = ? WHERE IDAnimal = ? AND IDParto > 0 "
                            "AND FechaPrimerControl IS NULL"),
             {desde(fecha), idHembra});
}

void ControlLechero(int32_t idHembra, const QDate& fecha, double litros, const QString& diasLactancia)
{
    const Variant dias = diasLactancia.trimmed().isEmpty() ? Variant::null() : Variant(DiaEvento::numero(diasLactancia));
    ejecutar(QStringLiteral("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, DiasLactancia) VALUES (?, ?, ?, ?)"),
             {idHembra, desde(fecha), litros, dias});
}

bool tieneControlLechero(int32_t idHembra, const QDate& fecha)
{
    return existe(QStringLiteral("SELECT 1 FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"),
                  {idHembra, desde(fecha), hasta(fecha)});
}

void CondicionCorporal(int32_t idAnimal, const QDate& fecha, double condicion, bool reemplazar)
{
    if (tieneCondicion(idAnimal, fecha)) {
        if (reemplazar)
            ejecutar(QStringLiteral("UPDATE CondicionCorporal SET Condicion = ? WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"),
                     {condicion, idAnimal, desde(fecha), hasta(fecha)});
        return;
    }
    ejecutar(QStringLiteral("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (?, ?, ?)"),
             {idAnimal, desde(fecha), condicion});
}

bool tieneCondicion(int32_t idAnimal, const QDate& fecha)
{
    return existe(QStringLiteral("SELECT 1 FROM CondicionCorporal WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"),
                  {idAnimal, desde(fecha), hasta(fecha)});
}

void Secado(int32_t idHembra, const QDate& fecha, int diasLactancia)
{
    ejecutar(QStringLiteral("INSERT INTO Secado (IDAnimal, Fecha, DiasLactancia) VALUES (?, ?, ?)"),
             {idHembra, desde(fecha), diasLactancia});
}

void ServicioTransferencia(int32_t idReceptora, int32_t idPadre, const QDate& fecha)
{
    ejecutar(QStringLiteral("INSERT INTO CaloresServicios (IDAnimal, IDToro, IDEmpleado, Fecha, Observaciones, EsServicio) "
                            "VALUES (?, ?, 0, ?, 'Transferencia', -1)"),
             {idReceptora, idPadre, desde(fecha)});
}

void AgregarALista(const QString& sql, const QString& texto, int parte)
{
    if (parte >= 0)
        ejecutar(sql, {parte, texto});
    else
        ejecutar(sql, {texto});
}

void EliminarSalidaSemen(int32_t idElemento, const QDate& fecha)
{
    const auto rs = dao().OpenRecordset(
        QStringLiteral("SELECT IDSalidaSemen, GuidSemenSalida FROM SalidasSemen WHERE IDElemento = ? AND Fecha >= ? AND Fecha < ?"),
        {idElemento, desde(fecha), hasta(fecha)});
    if (rs->Eof())
        return;
    QString guid = rs->valor(1).toString();
    const Variant id = rs->valor(0);
    basFunciones::RegistrarEliminado(TablaSalidasSemen, guid, 0);
    ejecutar(QStringLiteral("DELETE FROM SalidasSemen WHERE IDSalidaSemen = ?"), {id});
}

} // namespace RegistrosDerivados
