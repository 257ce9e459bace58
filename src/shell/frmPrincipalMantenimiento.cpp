// The main window's upkeep of the open farm file as a whole: the traceability of the present
// animals, the clean-up of duplicate farrowing rows after an open, and the compact command.
#include "shell/frmPrincipal.h"

#include "common/RegistroEliminado.h"
#include "data/CDataBaseTools.h"
#include "data/ConexionFinca.h"
#include "data/RutaArchivoFinca.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace {

const QString Objeto = QStringLiteral("frmPrincipal");
// The synchronisation number of `Partos`.
constexpr int TablaPartos = 97;

} // namespace

void frmPrincipal::mnuArActualizarTrazabilidad_Click()
{
    Trampa t(QStringLiteral("mnuArActualizarTrazabilidad_Click"), Objeto);
    // A value that is missing, null or blank counts as none; any other is taken as stored.
    auto valorFinca = [&](int paso, const char* control) {
        Variant valor = Variant::null();
        t.paso(paso, [&] {
            auto rs = gBaseDatos->OpenRecordset("SELECT Valor FROM DatosFinca WHERE Control = ?",
                                                {QString::fromLatin1(control)});
            if (rs->Eof())
                return;
            const Variant v = rs->valor(0);
            if (!v.esNull() && !v.toString().trimmed().isEmpty())
                valor = v;
        });
        return valor;
    };
    const Variant finca = valorFinca(1, "txtNomFinca");
    const Variant departamento = valorFinca(1, "cboDepto");
    const Variant municipio = valorFinca(1, "cboMpio");
    const Variant vereda = valorFinca(1, "txtVereda");
    if (t.salio())
        return;
    const QString archivo = QFileInfo(gRutaArchivoFinca).fileName();

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Present animals without an open row get one, entered on their latest entry date.
    const bool seguir = t.paso(4, [&] {
        gBaseDatos->conexion()->ejecutar(
            "INSERT INTO Trazabilidad (IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, "
            "FechaEntrada, FechaSalida) "
            "SELECT a.IDAnimal, ?, ?, ?, ?, ?, (SELECT max(e.Fecha) FROM EntradaAnimales e WHERE e.IDAnimal = a.IDAnimal), "
            "NULL FROM Animales a WHERE a.Presente <> 0 AND NOT EXISTS "
            "(SELECT 1 FROM Trazabilidad t WHERE t.IDAnimal = a.IDAnimal AND t.FechaSalida IS NULL)",
            {finca, archivo, departamento, municipio, vereda});
    }) && t.paso(5, [&] {
        // Every open row of a present animal takes the farm's current place.
        gBaseDatos->conexion()->ejecutar(
            "UPDATE Trazabilidad SET NombreFinca = ?, NombreBaseDatos = ?, Departamento = ?, Municipio = ?, "
            "Vereda = ?, Modificado = ? WHERE FechaSalida IS NULL AND IDAnimal IN "
            "(SELECT IDAnimal FROM Animales WHERE Presente <> 0)",
            {finca, archivo, departamento, municipio, vereda, Fecha::ahora()});
    });
    QGuiApplication::restoreOverrideCursor();
    if (!seguir)
        return;
    dialogs::MsgBox(QStringLiteral("Actualizacion de la trazabilidad terminada"), dialogs::vbOKOnly);
}

void frmPrincipal::mnuArCompactarBD_Click()
{
    if (!m_herramientasBD)
        m_herramientasBD = std::make_shared<CDataBaseTools>();
    m_herramientasBD->CompactAndRepairDataBase();
}

void frmPrincipal::EliminarPartosDobles()
{
    Trampa t(QStringLiteral("EliminarPartosDobles"), Objeto);
    std::unique_ptr<IDataBase> bd;
    std::unique_ptr<IDataBase> filas;
    if (!t.paso(1, [&] {
            bd = basFactories::ObtenerBaseDatos(1);
            filas = basFactories::ObtenerBaseDatos(1);
        }))
        return;
    std::shared_ptr<db::Recordset> grupos;
    if (!t.paso(2, [&] {
            bd->OpenRecordset("SELECT IDAnimal, IDParto, count(*) AS Cuenta FROM Partos GROUP BY IDAnimal, IDParto "
                              "HAVING count(*) > 1");
            grupos = bd->rs();
        }))
        return;
    if (!grupos)
        return;
    for (; !grupos->Eof(); grupos->MoveNext()) {
        const Variant animal = grupos->valor("IDAnimal");
        const Variant parto = grupos->valor("IDParto");
        int sinCria = 0;
        int conCria = 0;
        Variant criaSin;
        Variant criaCon;
        if (!t.paso(3, [&] {
                filas->OpenRecordset("SELECT IDAnimal, IDParto, IDCria FROM Partos WHERE IDAnimal = ? AND IDParto = ?",
                                     {animal, parto});
                for (auto rs = filas->rs(); rs && !rs->Eof(); rs->MoveNext()) {
                    const Variant cria = rs->valor("IDCria");
                    // A null offspring counts with the rows that have one.
                    if (!cria.esNull() && cria.toDouble() == 0) {
                        ++sinCria;
                        criaSin = cria;
                    } else {
                        ++conCria;
                        criaCon = cria;
                    }
                }
                filas->CloseRecordset();
            }))
            return;

        QString condicion = QStringLiteral("IDAnimal = ? AND IDParto = ? AND ");
        db::Parametros valores{animal, parto};
        if (sinCria == 1) {
            condicion += QStringLiteral("IDCria = ?");
            valores.push_back(criaSin);
        } else if (conCria == 1) {
            // IS NOT also keeps the one row when its offspring is null.
            condicion += QStringLiteral("IDCria IS NOT ?");
            valores.push_back(criaCon);
        } else {
            // Rows that share the earliest stamp stay, and so do rows without one.
            condicion += QStringLiteral("Modificado <> (SELECT min(Modificado) FROM Partos WHERE IDAnimal = ? AND IDParto = ?)");
            valores.push_back(animal);
            valores.push_back(parto);
        }
        // The deletion records and the delete stand or fall together: records of rows that
        // are still there would make the synchronisation delete them elsewhere.
        if (!t.paso(6, [&] {
                auto conexion = bd->Database();
                auto deshacer = [&] {
                    conexion->ejecutar("ROLLBACK TO PartosDobles");
                    conexion->ejecutar("RELEASE PartosDobles");
                };
                conexion->ejecutar("SAVEPOINT PartosDobles");
                try {
                    basFunciones::RegistrarEliminadosPorCondicion(TablaPartos, QStringLiteral("GuidParto"), condicion,
                                                                  *bd, valores);
                    if (!bd->Execute("DELETE FROM Partos WHERE " + condicion, valores)) {
                        deshacer();
                        return;
                    }
                } catch (...) {
                    deshacer();
                    throw;
                }
                conexion->ejecutar("RELEASE PartosDobles");
            }))
            return;
    }
    t.paso(7, [&] { bd->CloseRecordset(); });
}
