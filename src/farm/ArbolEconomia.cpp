#include "farm/ArbolEconomia.h"

#include "common/RegistroEliminado.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "farm/ControlesFinca.h"
#include "data/Guid.h"
#include "platform/core/ErrorEjecucion.h"

#include <QHash>
#include <QSet>

namespace ArbolEconomia {

namespace {

constexpr int TablaRubros = 85;

db::Conexion& conexion()
{
    return *ConexionesAbiertas::dao().conexion();
}


} // namespace

std::vector<Nodo> nodos()
{
    db::Conexion& c = conexion();
    const auto actividades = c.consultar(QStringLiteral("SELECT IDActividad, Descripcion, Activo FROM ListaActividades "
                                                        "ORDER BY IDActividad"));
    const auto tipos = c.consultar(QStringLiteral("SELECT IDTipo, Descripcion FROM ListaTipos ORDER BY IDTipo"));
    const auto conceptos =
        c.consultar(QStringLiteral("SELECT IDConcepto, IDTipo, Descripcion FROM ListaConceptos ORDER BY IDConcepto"));
    const auto rubros = c.consultar(QStringLiteral("SELECT IDActividad, IDTipo, IDConcepto, Descripcion FROM ListaRubros "
                                                   "ORDER BY IDConcepto"));
    std::vector<Nodo> r;
    QSet<QString> claves;
    for (const auto& a : actividades.filas) {
        const QString ca = QStringLiteral("A") + QString::number(a[0].toLong());
        const bool gris = !a[2].sinValor() && !a[2].toBool();
        r.push_back({QString(), ca, a[1].toString(), gris});
        for (const auto& t : tipos.filas) {
            const QString ct = ca + QStringLiteral("T") + QString::number(t[0].toLong());
            r.push_back({ca, ct, t[1].toString()});
            for (const auto& d : conceptos.filas) {
                if (d[1].sinValor() || t[0].sinValor() || d[1].toLong() != t[0].toLong())
                    continue;
                const QString cd = ct + QStringLiteral("D") + QString::number(d[0].toLong());
                r.push_back({ct, cd, d[2].toString()});
                claves.insert(cd);
            }
        }
    }
    for (const auto& i : rubros.filas) {
        if (i[0].sinValor() || i[1].sinValor() || i[2].sinValor())
            continue;
        const QString padre = claveConcepto(static_cast<int>(i[0].toLong()), static_cast<int>(i[1].toLong()),
                                            static_cast<int>(i[2].toLong()));
        if (!claves.contains(padre))
            continue;
        r.push_back({padre, padre + QStringLiteral("I") + i[3].toString(), i[3].toString()});
    }
    return r;
}

Tipo tipoDeClave(const QString& clave)
{
    if (clave.contains(QLatin1Char('I')))
        return Tipo::Rubro;
    if (clave.contains(QLatin1Char('D')))
        return Tipo::Concepto;
    if (clave.contains(QLatin1Char('T')))
        return Tipo::TipoCuenta;
    return Tipo::Actividad;
}

Clave leerClave(const QString& clave)
{
    Clave k;
    const int t = clave.indexOf(QLatin1Char('T'));
    if (t < 0) {
        k.actividad = ControlesFinca::entero(clave.mid(1));
        return k;
    }
    k.actividad = ControlesFinca::entero(clave.mid(1, t - 1));
    const int d = clave.indexOf(QLatin1Char('D'));
    if (d < 0) {
        k.tipo = ControlesFinca::entero(clave.mid(t + 1));
        return k;
    }
    k.tipo = ControlesFinca::entero(clave.mid(t + 1, d - t - 1));
    const int i = clave.indexOf(QLatin1Char('I'));
    k.concepto = ControlesFinca::entero(i < 0 ? clave.mid(d + 1) : clave.mid(d + 1, i - d - 1));
    if (i >= 0)
        k.rubro = clave.mid(i + 1);
    return k;
}

QString claveConcepto(int actividad, int tipo, int concepto)
{
    return QStringLiteral("A%1T%2D%3").arg(actividad).arg(tipo).arg(concepto);
}

bool existeActividad(const QString& nombre)
{
    return conexion()
               .valorEscalar(QStringLiteral("SELECT count(*) FROM ListaActividades WHERE Descripcion = ?"), {nombre})
               .toLong()
           > 0;
}

int agregarActividad(const QString& nombre)
{
    ConexionesAbiertas::dao().Execute(QStringLiteral("INSERT INTO ListaActividades (Descripcion) VALUES (?)"), {nombre},
                                      db::BaseDatosDAO::dbFailOnError);
    return static_cast<int>(conexion().ultimoIdInsertado());
}

void agregarRubro(const Clave& k, const QString& nombre)
{
    ConexionesAbiertas::dao().Execute(
        QStringLiteral("INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (?, ?, ?, ?)"),
        {k.actividad, k.tipo, k.concepto, nombre}, db::BaseDatosDAO::dbFailOnError);
}

Eliminacion eliminarRubro(const Clave& k)
{
    if (k.rubro == QLatin1String("Vacas descarte") || k.rubro == QLatin1String("Cerdas descarte"))
        return Eliminacion::Obligatorio;
    // The item's own name decides, letter case included: the key holds it exactly.
    const auto filas = conexion().consultar(
        QStringLiteral("SELECT IDRubro, GuidListaRubroEconomia, Descripcion FROM ListaRubros WHERE IDActividad = ? AND "
                       "IDTipo = ? AND IDConcepto = ? ORDER BY IDRubro"),
        {k.actividad, k.tipo, k.concepto});
    const std::vector<Variant>* fila = nullptr;
    for (const auto& f : filas.filas)
        if (f[2].toString() == k.rubro) {
            fila = &f;
            break;
        }
    if (!fila)
        return Eliminacion::NoExiste;
    const Variant id = (*fila)[0];
    if (conexion().valorEscalar(QStringLiteral("SELECT count(*) FROM Economia WHERE IDRubro = ?"), {id}).toLong() > 0)
        return Eliminacion::ConMovimientos;
    AccionUsuario accion;
    QString guid = basFunciones::NormalizarGuid((*fila)[1].toString());
    basFunciones::RegistrarEliminado(TablaRubros, guid, 0);
    ConexionesAbiertas::dao().Execute(QStringLiteral("DELETE FROM ListaRubros WHERE IDRubro = ?"), {id},
                                      db::BaseDatosDAO::dbFailOnError);
    accion.confirmar();
    return Eliminacion::Eliminado;
}

void activarActividad(int actividad, bool activa)
{
    ConexionesAbiertas::dao().Execute(QStringLiteral("UPDATE ListaActividades SET Activo = ? WHERE IDActividad = ?"),
                                      {activa ? 1 : 0, actividad}, db::BaseDatosDAO::dbFailOnError);
}

} // namespace ArbolEconomia
