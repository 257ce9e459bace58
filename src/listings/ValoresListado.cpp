#include "listings/ValoresListado.h"

#include "animals/CCategoria.h"
#include "animals/TextoComposicion.h"
#include "common/TextoNumerico.h"
#include "data/Trampa.h"
#include "listings/ConexionListados.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace basListados {

namespace {

const QString Objeto = QStringLiteral("basListados");

QString nombre(const std::shared_ptr<CCategoriaDto>& c)
{
    return c ? c->Nombre : QString();
}

double maxima(const std::shared_ptr<CCategoriaDto>& c)
{
    return c ? c->Maxima : 0;
}

// A dated record of the animal (a weaning, or a farrowing after the placeholder) on or before the
// end of the listing period.
bool tieneAntesDelFinal(db::Conexion& c, const QString& tabla, int32_t id)
{
    if (!c.existeTabla(tabla))
        return false;
    const QString extra = tabla == QLatin1String("Partos") ? QStringLiteral(" AND x.IDParto > 0") : QString();
    return c.valorEscalar("SELECT count(*) FROM " + tabla
                              + " x, FechasListados fl WHERE x.IDAnimal = ? AND x.Fecha IS NOT NULL AND x.Fecha <= fl.Final"
                              + extra,
                          {id})
               .toLong()
           > 0;
}

} // namespace

QString FormatoMiles(double valor)
{
    const double redondeado = std::round(valor);  // halves away from zero
    if (redondeado == 0)
        return QString();
    QString digitos = QString::number(static_cast<long long>(std::fabs(redondeado)));
    for (int i = static_cast<int>(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char(','));
    return redondeado < 0 ? QLatin1Char('-') + digitos : digitos;
}

std::optional<double> CalculoMediana(const QString& tabla, const QString& columna)
{
    Trampa t(QStringLiteral("CalculoMediana"), Objeto);
    std::vector<double> valores;
    if (!t.paso(1, [&] {
            const QString col = db::citarIdentificador(columna);
            const auto r = ConexionListados::finca().consultar(
                "SELECT " + col + " FROM " + db::citarIdentificador(tabla) + " WHERE " + col + " IS NOT NULL AND " + col
                + " <> '-' AND " + col + " <> ''");
            for (const auto& f : r.filas)
                valores.push_back(TextoNumerico::valorInicial(f[0].toString()));
        }))
        return std::nullopt;
    if (valores.empty())
        return std::nullopt;
    std::sort(valores.begin(), valores.end());
    const size_t n = valores.size();
    if (n % 2 == 1)
        return valores[n / 2];
    return (valores[n / 2 - 1] + valores[n / 2]) / 2;
}

QString RazaAnimal(int32_t idAnimal)
{
    Trampa t(QStringLiteral("RazaAnimal"), Objeto);
    QString texto;
    t.paso(1, [&] {
        db::Conexion& c = ConexionListados::finca();
        const auto fila = c.consultar(QStringLiteral("SELECT Num1, Den1, IDRaza1, Num2, Den2, IDRaza2, Num3, Den3, IDRaza3, "
                                                     "Num4, Den4, IDRaza4 FROM RazaAnimales WHERE IDAnimal = ?"),
                                      {idAnimal});
        if (fila.filas.empty())
            return;
        const auto& v = fila.filas[0];
        for (size_t i = 0; i < 4; ++i) {
            const Variant& num = v[3 * i];
            const Variant& den = v[3 * i + 1];
            double porcentaje = 0;
            const double numerador = num.sinValor() ? 0 : num.toDouble();
            if (numerador != 0) {
                if (i > 0 && !texto.isEmpty())
                    texto += QLatin1Char('_');
                porcentaje = numerador;
            }
            // A slot without a denominator (which the breed validation refuses) is shown undivided.
            if (!den.sinValor() && den.toDouble() != 0)
                porcentaje = static_cast<double>(TextoComposicion::Porcentaje(porcentaje, den.toDouble()));
            const auto raza = c.consultar(QStringLiteral("SELECT NombreCorto FROM Razas WHERE IDRaza = ?"), {v[3 * i + 2]});
            if (raza.filas.empty())
                return;
            if (porcentaje != 0)
                texto += QString::number(porcentaje, 'f', 0) + raza.filas[0][0].toString();
        }
    });
    return texto.isEmpty() ? QStringLiteral("-") : texto;
}

QString Categoria(int32_t idAnimal)
{
    const QString sinCategoria = QStringLiteral("  -");
    Trampa t(QStringLiteral("Categoria"), Objeto);
    QString resultado;
    if (!t.paso(1, [&] {
            db::Conexion& c = ConexionListados::finca();
            const auto a = c.consultar(
                QStringLiteral("SELECT Sexo, Nacimiento, Fechadesalida, Rep FROM Animales WHERE IDAnimal = ?"), {idAnimal});
            if (a.filas.empty() || a.filas[0][0].sinValor() || a.filas[0][1].sinValor()) {
                resultado = sinCategoria;
                return;
            }
            const auto& fila = a.filas[0];
            int edad = 0;
            const Variant proyeccion = c.valorEscalar(QStringLiteral("SELECT Proyeccion FROM FechasListados"));
            if (!proyeccion.sinValor()) {
                QDateTime referencia = proyeccion.toDate();
                if (!fila[2].sinValor() && fila[2].toDate() <= referencia)
                    referencia = fila[2].toDate();
                edad = static_cast<int>(std::floor(fila[1].toDate().daysTo(referencia) / 30.416));
            }
            // The same ladder for both sexes: suckling (until weaned), growing I, growing II, then
            // the adult category that the animal's history gives.
            CCategoria& k = CCategoria::Predeterminado().Instancia();
            const bool hembra = fila[0].toBool();
            const auto lactante = hembra ? k.HembraLactante() : k.MachoLactante();
            const auto crecimiento1 = hembra ? k.HembraCrecimiento1() : k.MachoCrecimiento1();
            const auto crecimiento2 = hembra ? k.HembraCrecimiento2() : k.MachoCrecimiento2();
            if (edad < maxima(lactante))
                resultado = nombre(tieneAntesDelFinal(c, QStringLiteral("Destetes"), idAnimal) ? crecimiento1 : lactante);
            else if (edad < maxima(crecimiento1))
                resultado = nombre(crecimiento1);
            else if (edad < maxima(crecimiento2))
                resultado = nombre(crecimiento2);
            else if (hembra)
                resultado = nombre(tieneAntesDelFinal(c, QStringLiteral("Partos"), idAnimal) ? k.Cerda() : k.Nulipara());
            else
                resultado = nombre(!fila[3].sinValor() && fila[3].toBool() ? k.Reproductor() : k.MachoCeba());
        }))
        return QString();
    return resultado;
}

QString GananciaDiariaPeso(int32_t idAnimal)
{
    Trampa t(QStringLiteral("GananciaDiariaPeso"), Objeto);
    QString resultado;
    t.paso(1, [&] {
        db::Conexion& c = ConexionListados::finca();
        if (c.valorEscalar(QStringLiteral("SELECT count(*) FROM sb_GanDiariaPeso")).toLong() < 2) {
            resultado = QStringLiteral("0");
            return;
        }
        const auto r = c.consultar(QStringLiteral("SELECT Fecha, Peso FROM sb_GanDiariaPeso WHERE Animal = ? ORDER BY Fecha"),
                                   {idAnimal});
        if (r.filas.size() < 2) {
            resultado = QStringLiteral("-");
            return;
        }
        const auto& antes = r.filas[r.filas.size() - 2];
        const auto& ultima = r.filas.back();
        const qint64 dias = antes[0].toDate().daysTo(ultima[0].toDate());
        if (dias == 0)
            throw ErrorEjecucion(NumError::DivisionPorCero, QStringLiteral("División por cero"));
        resultado = FormatoMiles(1000 * (ultima[1].toDouble() - antes[1].toDouble()) / static_cast<double>(dias));
    });
    return resultado;
}

} // namespace basListados
