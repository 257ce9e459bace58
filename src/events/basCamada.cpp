#include "events/basCamada.h"

#include "animals/CAnimal.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "events/CPesaje.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"

namespace basCamada {

namespace {

const QString Modulo = QStringLiteral("basCamada");
constexpr int MotivoMuerte = 2;

Variant celda(const std::vector<Variant>& fila, size_t columna)
{
    return columna < fila.size() ? fila[columna] : Variant();
}

bool marcada(const std::vector<Variant>& fila, size_t columna)
{
    const Variant v = celda(fila, 0);
    const Variant tic = celda(fila, columna);
    return !v.toString().isEmpty() && !tic.sinValor() && tic.toString() != QStringLiteral("0") && tic.toString() != QStringLiteral("False");
}

double peso(const std::vector<Variant>& fila, size_t columna)
{
    return DiaEvento::numero(celda(fila, columna).toString());
}

void pesar(int32_t animal, const QString& fecha, double kilos)
{
    if (kilos <= 0)
        return;
    CPesaje p;
    p.IDAnimal = animal;
    p.Fecha = fecha;
    p.Peso = kilos;
    p.Guardar();
}

void ejecutar(const QString& sql, const db::Parametros& valores)
{
    ConexionesAbiertas::dao().Execute(sql, valores, db::BaseDatosDAO::dbFailOnError);
}

} // namespace

void CrearCriasCamadaArray(int32_t idMadre, int32_t idPadre, const QDate& fecha, int32_t idCamada, int32_t parto,
                           const ArregloCrias& crias)
{
    Trampa t(QStringLiteral("CrearCriasCamadaArray"), Modulo);
    for (const auto& fila : crias) {
        const QString nombre = celda(fila, 0).toString();
        const int codigo = static_cast<int>(DiaEvento::numero(celda(fila, 1).toString()));
        // Mummified, stillborn and absent piglets stay counts of the litter.
        if (nombre.isEmpty() || (codigo != 0 && codigo != -1))
            continue;
        if (!t.paso(1, [&] {
                CAnimal cria;
                cria.NombreAnimal = nombre;
                cria.NombreFamiliar = nombre;
                cria.Sexo = codigo == -1;
                cria.IDPadre = idPadre;
                cria.IDMadre = idMadre;
                cria.idMotivoIngreso = 1;
                cria.setFechaNacimiento(Fecha::crear(fecha));
                cria.setFechaIngresoSistema(Fecha::hoy());
                cria.setFechaIngresoGranja(Fecha::crear(fecha));
                if (!cria.GrabarAnimal())
                    return;
                const int32_t id = static_cast<int32_t>(cria.IDAnimal);
                ejecutar(QStringLiteral("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (?, ?, ?)"), {idCamada, parto, id});
                pesar(id, DiaEvento::texto(fecha), peso(fila, 2));
            }))
            return;
    }
}

void CrearDesteteCamadaArray(const QString& fecha, int32_t, const ArregloCrias& crias)
{
    Trampa t(QStringLiteral("CrearDesteteCamadaArray"), Modulo);
    for (const auto& fila : crias) {
        if (!marcada(fila, 3))
            continue;
        if (!t.paso(1, [&] {
                CAnimal buscador;
                auto cria = buscador.BuscarAnimal(static_cast<int>(DiaEvento::numero(celda(fila, 4).toString())), false);
                cria->sFechaDestete = fecha;
                if (cria->GrabarAnimal())
                    pesar(static_cast<int32_t>(cria->IDAnimal), fecha, peso(fila, 2));
            }))
            return;
    }
}

void CrearMuerteCamadaArray(const QString& fecha, int32_t idDiagnostico, const ArregloCrias& crias)
{
    Trampa t(QStringLiteral("CrearMuerteCamadaArray"), Modulo);
    const Variant dia = DiaEvento::valorDia(fecha);
    for (const auto& fila : crias) {
        if (!marcada(fila, 4))
            continue;
        const Variant cria = celda(fila, 5);
        if (!t.paso(1, [&] {
                // The piglet's exit, its open stay closed and the animal marked gone.
                ejecutar(QStringLiteral("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida, IDDiagnostico, ActaDefuncion, "
                                        "Observaciones) VALUES (?, ?, ?, ?, ?, ?)"),
                         {cria, dia, MotivoMuerte, idDiagnostico, celda(fila, 2).toString(), celda(fila, 3).toString()});
                ejecutar(QStringLiteral("UPDATE Pastoreo SET FechaSalida = ? WHERE IDAnimal = ? AND FechaSalida IS NULL"), {dia, cria});
                ejecutar(QStringLiteral("UPDATE Animales SET Presente = 0, Fechadesalida = ?, MotivoSalida = ? WHERE IDAnimal = ?"),
                         {dia, MotivoMuerte, cria});
            }))
            return;
    }
}

void CrearCriasAtetarArray(int32_t idAtete, const QString& fecha, const ArregloCrias& crias)
{
    Trampa t(QStringLiteral("CrearCriasAtetarArray"), Modulo);
    for (const auto& fila : crias) {
        if (!marcada(fila, 3))
            continue;
        if (!t.paso(1, [&] {
                const int32_t cria = static_cast<int32_t>(DiaEvento::numero(celda(fila, 4).toString()));
                ejecutar(QStringLiteral("INSERT INTO AteteCria (IDAtete, IDCria) VALUES (?, ?)"), {idAtete, cria});
                pesar(cria, fecha, peso(fila, 2));
            }))
            return;
    }
}

} // namespace basCamada
