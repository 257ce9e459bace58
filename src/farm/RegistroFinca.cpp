#include "farm/RegistroFinca.h"

#include "common/RegistroEliminado.h"
#include "data/AccionUsuario.h"
#include "data/ClaveWebFinca.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace RegistroFinca {

namespace {

const QString Objeto = QStringLiteral("frmGranja");
constexpr int TablaDatosFinca = 45;

// A coordinate passes when it is empty or a number from -180 to 180, limits included.
bool coordenadaValida(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v >= -180 && v <= 180;
}

} // namespace

bool esClaveWeb(const QString& control)
{
    return control == QLatin1String("txtPassword") || control == QLatin1String("txtPwdTecnico");
}

std::vector<std::pair<QString, Variant>> leer()
{
    std::vector<std::pair<QString, Variant>> filas;
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(QStringLiteral("SELECT Control, Valor FROM DatosFinca"));
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString control = rs->valor(0).toString();
        Variant valor = rs->valor(1);
        if (esClaveWeb(control) && !valor.sinValor())
            valor = ClaveWebFinca::recuperar(valor.toString());
        filas.emplace_back(control, valor);
    }
    return filas;
}

void eliminarClave(const QString& control)
{
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    AccionUsuario accion;
    if (!t.paso(6, [&] {
            auto bd = basFactories::ObtenerBaseDatos(1);
            basFunciones::RegistrarEliminadosPorCondicion(TablaDatosFinca, QStringLiteral("GuidFincaDatoBasico"),
                                                          QStringLiteral("Control = ?"), *bd, {control});
            ConexionesAbiertas::dao().Execute(QStringLiteral("DELETE FROM DatosFinca WHERE Control = ?"), {control},
                                              db::BaseDatosDAO::dbFailOnError);
        }))
        return;
    accion.confirmar(t, 6);
}

ResultadoGuardar guardar(const QHash<QString, std::optional<QString>>& valores)
{
    ResultadoGuardar r;
    Trampa t(QStringLiteral("cmdAplicar_Click"), Objeto);
    AccionUsuario accion;
    std::vector<std::pair<int64_t, QString>> filas;
    if (!t.paso(1, [&] {
            filas.clear();
            const auto rs = ConexionesAbiertas::dao().OpenRecordset(
                QStringLiteral("SELECT rowid, Control FROM DatosFinca ORDER BY rowid"));
            for (; !rs->Eof(); rs->MoveNext())
                filas.emplace_back(rs->valor(0).toLong(), rs->valor(1).toString());
        }))
        return r;
    // Every written row gets the same moment, also when its value did not change.
    const QDateTime ahora = Fecha::ahora();
    for (const auto& [fila, control] : filas) {
        if (!t.paso(2, [&] {
                const auto it = valores.constFind(control);
                if (it == valores.constEnd())
                    throw ErrorEjecucion(NumError::CampoNoEncontrado,
                                         QStringLiteral("El control '%1' no existe en la ventana").arg(control));
                if (!it.value())
                    return;
                QString valor = *it.value();
                if (esClaveWeb(control)) {
                    if (!ClaveWebFinca::disponible()) {
                        r.claveSinProteger = true;
                        return;
                    }
                    valor = ClaveWebFinca::proteger(valor);
                }
                ConexionesAbiertas::dao().Execute(
                    QStringLiteral("UPDATE DatosFinca SET Valor = ?, Modificado = ? WHERE rowid = ?"),
                    {valor, ahora, static_cast<long long>(fila)}, db::BaseDatosDAO::dbFailOnError);
            }))
            return r;
    }
    r.guardado = accion.confirmar(t, 3);
    return r;
}

QStringList mensajesCoordenadas(const QString& latitud, const QString& longitud)
{
    QStringList m;
    if (!coordenadaValida(latitud))
        m << QStringLiteral("La latitud debe ser un número decimal mayor a -180 y menor que 180");
    if (!coordenadaValida(longitud))
        m << QStringLiteral("La longitud debe ser un número decimal mayor a -180 y menor que 180");
    return m;
}

} // namespace RegistroFinca
