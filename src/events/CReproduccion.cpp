#include "events/CReproduccion.h"

#include "animals/CAnimal.h"
#include "animals/CCategoriaAnimal.h"
#include "data/Trampa.h"
#include "events/CCalorServicio.h"
#include "events/CCamada.h"
#include "events/CDesteteCamada.h"
#include "events/CPalpacion.h"
#include "events/CParto.h"
#include "events/CSecado.h"
#include "events/DiaEvento.h"
#include "listings/CFechasListados.h"
#include "platform/core/Fecha.h"

namespace {

const QString Objeto = QStringLiteral("CReproduccion");
constexpr int CategoriaNulipara = 7;
constexpr int CategoriaCerda = 9;

int32_t idDe(const CAnimal& animal)
{
    return static_cast<int32_t>(animal.IDAnimal);
}

// A pregnancy check since her last farrowing decides the status: found pregnant or found empty;
// without one the status stays.
QString segunPalpacion(int32_t palpacion, const QString& estatus)
{
    if (palpacion == 1)
        return QString::fromUtf8("Servida preñada");
    if (palpacion == 0)
        return QString::fromUtf8("Servida vacía");
    return estatus;
}

} // namespace

bool CReproduccion::esCategoria(const char* procedimiento, const CAnimal& animal, const QDate& fecha, int categoria)
{
    bool es = false;
    Trampa t(procedimiento, Objeto);
    t.paso(1, [&] {
        CCategoriaAnimal categorias;
        es = categorias.ObtenerCategoriaAnimal(animal, Fecha::crear(fecha)) == categoria;
    });
    return es;
}

bool CReproduccion::EsNulipara(const CAnimal& animal, const QDate& fecha)
{
    return esCategoria("EsNulipara", animal, fecha, CategoriaNulipara);
}

bool CReproduccion::EsCerda(const CAnimal& animal, const QDate& fecha)
{
    return esCategoria("EsCerda", animal, fecha, CategoriaCerda);
}

bool CReproduccion::EsServida(const CAnimal& animal, const QDate& fecha)
{
    return CCalorServicio::Predeterminado().EsServida(idDe(animal), fecha);
}

int32_t CReproduccion::EstatusPalpacion(const CAnimal& animal, const QDate& fecha)
{
    return CPalpacion::Predeterminado().EstatusPalpacion(idDe(animal), fecha);
}

bool CReproduccion::TieneCamada(const CAnimal& animal, const QDate& fecha)
{
    return CCamada::TieneCamada(idDe(animal), fecha);
}

bool CReproduccion::EsDesteta(const CAnimal& animal, const QDate& fecha)
{
    return CDesteteCamada::EsDesteta(idDe(animal), fecha);
}

QString CReproduccion::ObtenerEstatusNulipara(int32_t idAnimal, const QDate& fecha)
{
    QString estatus;
    Trampa t("ObtenerEstatusNulipara", Objeto);
    t.paso(1, [&] {
        CAnimal animal;
        animal.Init(idAnimal);
        if (!EsNulipara(animal, fecha))
            return;
        estatus = QStringLiteral("Apta");
        if (!EsServida(animal, fecha))
            return;
        estatus = QStringLiteral("Servida");
        estatus = segunPalpacion(EstatusPalpacion(animal, fecha), estatus);
    });
    return estatus;
}

QString CReproduccion::ObtenerEstatusCerda(int32_t idAnimal, const QDate& fecha)
{
    QString estatus;
    Trampa t("ObtenerEstatusCerda", Objeto);
    t.paso(1, [&] {
        CAnimal animal;
        animal.Init(idAnimal);
        if (!animal.Sexo || !EsCerda(animal, fecha))
            return;
        if (TieneCamada(animal, fecha))
            estatus = QStringLiteral("Lactante");
        if (EsDesteta(animal, fecha))
            estatus = QStringLiteral("Desteta");
        if (EsServida(animal, fecha))
            estatus = QStringLiteral("Desteta servida");
        estatus = segunPalpacion(EstatusPalpacion(animal, fecha), estatus);
    });
    return estatus;
}

namespace basReproduccion {

QString ObtenerEstadoReproductivoHembra(int32_t idAnimal)
{
    QString estado;
    Trampa t("ObtenerEstadoReproductivoHembra", "basReproduccion");
    t.paso(1, [&] {
        const QDate fecha = CFechasListados::Instancia().Proyeccion().date();
        const QString texto = DiaEvento::texto(fecha);
        const auto animal = CAnimal::Predeterminado().BuscarAnimal(idAnimal, false);
        if (!animal || !animal->Sexo)
            return;
        if (CParto::ObtenerFechaUltimoParto(idAnimal, fecha).isValid())
            estado = QStringLiteral("Parida");
        if (CSecado::Predeterminado().ObtenerFechaSecadoPorFecha(idAnimal, fecha).isValid())
            estado = QStringLiteral("Seca");
        CCalorServicio servicio;
        servicio.ObtenerUltimoServicio(idAnimal, texto);
        if (servicio.IDAnimal != 0)
            estado = QStringLiteral("Servida");
        CPalpacion palpacion;
        palpacion.ObtenerUltimaPalpacion(idAnimal, texto);
        if (palpacion.IDAnimal != 0) {
            if (estado.isEmpty())
                estado = QStringLiteral("Palpada");
            estado += palpacion.DiasGestacion > 0 ? QString::fromUtf8(" preñada") : QString::fromUtf8(" vacía");
        }
        if (estado.isEmpty())
            estado = QString::fromUtf8("Vacía");
    });
    return estado;
}

} // namespace basReproduccion
