#include "events/basCamada.h"

#include "animals/CAnimal.h"
#include "animals/CSalidaAnimal.h"
#include "common/TextoNumerico.h"
#include "data/AccionUsuario.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/CAteteCria.h"
#include "events/CCalorServicio.h"
#include "events/CCamadaCria.h"
#include "events/CPesaje.h"
#include "events/CriasCamada.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"
#include "platform/grid/XArrayDB.h"

#include <cmath>
#include <functional>

namespace basCamada {

namespace {

const QString Objeto = QStringLiteral("basCamada");

// A cell's number: a number, or a text that reads as one; 0 otherwise.
double numeroDe(const Variant& v)
{
    if (v.sinValor())
        return 0;
    if (v.esNumero())
        return v.toDouble();
    const QString t = v.toString().trimmed();
    return TextoNumerico::esNumerico(t) ? t.toDouble() : 0;
}

bool tieneNombre(const Variant& v)
{
    return !v.sinValor() && !v.toString().isEmpty();
}

// A row of the picker that an operation takes: it names a piglet and its tick is set.
bool tomada(const grid::XArrayDB& crias, int fila, int columnaNombre, int columnaMarca)
{
    return tieneNombre(crias.Value(fila, columnaNombre)) && CriasCamada::EstaMarcada(crias.Value(fila, columnaMarca));
}

// Runs `unaFila` for each row of the array in one user action; each row is written whole (a
// retried row starts again from nothing). A row that is not written undoes the whole call.
bool porFila(const QString& procedimiento, const grid::XArrayDB* filas, const std::function<bool(int)>& unaFila)
{
    if (!filas)
        return true;
    AccionUsuario accion;
    Trampa t(procedimiento, Objeto);
    for (int fila = filas->LowerBound(1); fila <= filas->UpperBound(1); ++fila) {
        bool hecha = false;
        if (!t.paso(1,
                    [&] {
                        hecha = false;
                        AccionUsuario unaCria;
                        if (unaFila(fila)) {
                            unaCria.confirmar();
                            hecha = true;
                        }
                    })
            || !hecha)
            return false;
    }
    return accion.confirmar(t, 2);
}

bool pesar(int32_t idAnimal, const QDate& dia, double peso)
{
    if (peso <= 0)
        return true;
    CPesaje pesaje;
    pesaje.IDAnimal = idAnimal;
    pesaje.Fecha = DiaEvento::texto(dia);
    pesaje.Peso = peso;
    return pesaje.Guardar();
}

struct Cria {
    QString nombre;
    bool hembra = true;
    double peso = 0;
};

// One piglet of a farrowing: the animal (the one that already bears the name, or a new one), its
// birth weighing and its link to the litter.
bool crearCria(const Cria& cria, int32_t idPadre, int32_t idMadre, const QDate& nacimiento, int32_t idCamada,
               int32_t idParto, bool ingresaAlNacer)
{
    auto animal = CAnimal::Predeterminado().BuscarAnimalNombre(cria.nombre, false);
    if (!animal)
        return false;
    animal->NombreAnimal = cria.nombre;
    animal->NombreFamiliar = cria.nombre;
    animal->Sexo = cria.hembra;
    animal->IDPadre = idPadre;
    animal->IDMadre = idMadre;
    animal->idMotivoIngreso = 1;
    animal->setFechaNacimiento(Fecha::crear(nacimiento));
    animal->setFechaIngresoSistema(Fecha::hoy());
    if (ingresaAlNacer)
        animal->setFechaIngresoGranja(Fecha::crear(nacimiento));
    if (!animal->GrabarAnimal())
        return false;
    const auto id = static_cast<int32_t>(std::lround(animal->IDAnimal));
    if (!pesar(id, nacimiento, cria.peso))
        return false;
    CCamadaCria enlace;
    enlace.IDCria = id;
    enlace.IDCamada = idCamada;
    enlace.idParto = idParto;
    return enlace.Guardar();
}

} // namespace

bool CrearCriasCamada(int32_t idMadre, const QDate& nacimiento, const DiccionarioCrias& crias, int32_t idCamada,
                      int32_t idParto)
{
    int32_t padre = -1;
    Trampa t("CrearCriasCamada", Objeto);
    if (!t.paso(1, [&] { padre = CCalorServicio::Predeterminado().BuscarPadreUltimoServicio(idMadre, nacimiento); }))
        return false;
    // The walk ends at an entry without a key; an entry without a name is passed over.
    std::vector<Cria> nombradas;
    for (const auto& [clave, datos] : crias) {
        if (clave.isEmpty())
            break;
        if (datos[0].isEmpty())
            continue;
        const bool macho = datos[1] == QLatin1String("M") || datos[1] == QLatin1String("MACHO");
        nombradas.push_back({datos[0], !macho, numeroDe(Variant(datos[2]))});
    }
    grid::XArrayDB filas(0, static_cast<int>(nombradas.size()) - 1, 0, 0);
    return porFila("CrearCriasCamada", &filas, [&](int fila) {
        return crearCria(nombradas[static_cast<size_t>(fila)], padre, idMadre, nacimiento, idCamada, idParto, false);
    });
}

bool CrearCriasCamadaArray(int32_t idMadre, int32_t idPadre, const QDate& nacimiento, int32_t idCamada, int32_t idParto,
                           const grid::XArrayDB* crias)
{
    return porFila("CrearCriasCamadaArray", crias, [&](int fila) {
        const Variant nombre = crias->Value(fila, DetalleParto::Nombre);
        const Variant sexo = crias->Value(fila, DetalleParto::Sexo);
        if (!tieneNombre(nombre) || sexo.sinValor())
            return true;
        // A mummified, stillborn or absent piglet is no animal of the farm: it stays a count.
        const double codigo = numeroDe(sexo);
        if (codigo != DetalleParto::Macho && codigo != DetalleParto::Hembra)
            return true;
        const Cria cria{nombre.toString(), codigo == DetalleParto::Hembra,
                        numeroDe(crias->Value(fila, DetalleParto::Peso))};
        return crearCria(cria, idPadre, idMadre, nacimiento, idCamada, idParto, true);
    });
}

bool CrearDesteteCamadaArray(const QString& fecha, int32_t idCamada, const grid::XArrayDB* crias)
{
    const QDate dia = DiaEvento::dia(fecha);
    return porFila("CrearDesteteCamadaArray", crias, [&](int fila) {
        if (!tomada(*crias, fila, CriasMarcadas::Nombre, CriasMarcadas::Seleccionar))
            return true;
        // Only the weaning date changes: the rest of the piglet's record stays as stored.
        const int32_t id = crias->Value(fila, CriasMarcadas::IDAnimal).toInt32();
        auto bd = basFactories::ObtenerBaseDatos(1);
        return bd->Execute("UPDATE Animales SET FechaDestete = ?, Modificado = ? WHERE IDAnimal = ?",
                           {DiaEvento::valorDia(fecha), Fecha::ahora(), id})
               && pesar(id, dia, numeroDe(crias->Value(fila, CriasMarcadas::Peso)));
    });
}

bool CrearMuerteCamadaArray(const QString& fecha, int32_t idDiagnostico, const grid::XArrayDB* crias)
{
    return porFila("CrearMuerteCamadaArray", crias, [&](int fila) {
        if (!tomada(*crias, fila, CriasMuertas::Nombre, CriasMuertas::Seleccionar))
            return true;
        CSalidaAnimal salida;
        salida.IDAnimal = crias->Value(fila, CriasMuertas::IDAnimal).toInt32();
        salida.Fecha = fecha;
        salida.IDMotivoSalida = CSalidaAnimal::MotivoMuerte;
        salida.ActaDefuncion = crias->Value(fila, CriasMuertas::ActaDefuncion).toString();
        salida.Observaciones = crias->Value(fila, CriasMuertas::Observaciones).toString();
        salida.IDDiagnostico = idDiagnostico;
        return salida.GuardarSalidaPastoreo();
    });
}

bool CrearCriasAtetarArray(int32_t idAtete, const QString& fecha, const grid::XArrayDB* crias)
{
    const QDate dia = DiaEvento::dia(fecha);
    return porFila("CrearCriasAtetarArray", crias, [&](int fila) {
        if (!tomada(*crias, fila, CriasMarcadas::Nombre, CriasMarcadas::Seleccionar))
            return true;
        CAteteCria enlace;
        enlace.IDAtete = idAtete;
        enlace.IDCria = crias->Value(fila, CriasMarcadas::IDAnimal).toInt32();
        return enlace.Guardar() && pesar(enlace.IDCria, dia, numeroDe(crias->Value(fila, CriasMarcadas::Peso)));
    });
}

} // namespace basCamada
