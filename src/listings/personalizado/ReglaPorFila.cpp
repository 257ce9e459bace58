#include "listings/personalizado/ReglaPorFila.h"

#include "data/Trampa.h"
#include "listings/personalizado/EscrituraCeldas.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QLocale>

const Variant& FilaCalculo::celda(const QString& columna) const
{
    return m_valores[indice(columna)];
}

int FilaCalculo::indice(const QString& columna) const
{
    const auto it = m_indices.constFind(columna.toLower());
    if (it == m_indices.constEnd())
        throw ErrorEjecucion(NumError::CampoNoEncontrado, "Elemento no encontrado en esta colección: " + columna);
    return it.value();
}

int32_t FilaCalculo::animal() const
{
    const auto n = LecturasTexto::numeroCompleto(celda(QStringLiteral("Animal")).toString());
    if (!n)
        throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
    return static_cast<int32_t>(LecturasTexto::redondearPar(*n));
}

void FilaCalculo::escribir(const QString& columna, const Variant& valor)
{
    const int i = indice(columna);
    m_valores[i] = valor;
    m_escritas[i] = valor;
}

namespace ReglasCalculo {

ReglaColumna porFila(CalculoCelda calculo)
{
    return [calculo](PasadaCalculo& pasada, const QString& columna) {
        const QString c = tablas::cita(columna);
        const QString tabla = tablas::cita(pasada.tabla);
        const auto r = pasada.conexion.consultar("SELECT rowid, * FROM " + tabla + " WHERE " + c + " = 'Calculado' ORDER BY rowid");
        QHash<QString, int> indices;
        QStringList nombres;
        for (size_t i = 1; i < r.columnas.size(); ++i) {
            indices.insert(r.columnas[i].nombre.toLower(), static_cast<int>(i) - 1);
            nombres << r.columnas[i].nombre;
        }
        // The cells the rows write, by column: written together at the end of the column, or
        // before the pass leaves it early.
        std::map<int, db::Parametros> escritas;
        const auto volcar = [&] {
            for (const auto& [i, pares] : escritas)
                EscrituraCeldas::escribir(pasada.conexion, pasada.tabla, r.columnas[i + 1].nombre, pares);
            escritas.clear();
        };
        try {
            for (const auto& valores : r.filas) {
                FilaCalculo fila(pasada, nombres, indices, std::vector<Variant>(valores.begin() + 1, valores.end()));
                const bool sigue = pasada.trampa.paso(0, [&] {
                    try {
                        if (const auto v = calculo(fila))
                            fila.escribir(columna, *v);
                    } catch (const ErrorEjecucion& e) {
                        // A column the table lacks is passed over silently, like a wrong kind of value.
                        if (e.numero() != NumError::CampoNoEncontrado)
                            throw;
                    }
                });
                for (const auto& [i, v] : fila.escritas()) {
                    auto& pares = escritas[i];
                    pares.push_back(valores[0]);
                    // A cell holds text: a number in its general form, a date in the canonical one.
                    if (v.tipo() == Variant::Tipo::Long || v.tipo() == Variant::Tipo::Double)
                        pares.push_back(general(v.toDouble()));
                    else
                        pares.push_back(v.tipo() == Variant::Tipo::Date ? Variant(v.toString()) : v);
                }
                if (!sigue)
                    break;
            }
        } catch (...) {
            volcar();
            throw;
        }
        volcar();
    };
}

std::optional<Variant> primerValor(PasadaCalculo& pasada, const QString& sql, const std::vector<Variant>& valores)
{
    const auto r = pasada.conexion.consultar(sql, valores);
    if (r.filas.empty() || r.filas[0].empty())
        return std::nullopt;
    return r.filas[0][0];
}

Variant valorRequerido(PasadaCalculo& pasada, const QString& sql, const std::vector<Variant>& valores)
{
    auto v = primerValor(pasada, sql, valores);
    if (!v)
        throw ErrorEjecucion(NumError::RegistroActualNoExiste, QStringLiteral("No hay un registro actual."));
    return *v;
}

Variant parametro(PasadaCalculo& pasada, const QString& nombre)
{
    return valorRequerido(pasada, QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ? ORDER BY rowid LIMIT 1"),
                          {nombre});
}

QDate dia(const Variant& valor)
{
    if (valor.tipo() == Variant::Tipo::Date)
        return valor.toDate().date();
    const auto f = LecturasTexto::fecha(valor.toString());
    if (!f)
        throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
    return f->date();
}

double numero(const Variant& valor)
{
    if (valor.tipo() == Variant::Tipo::Long || valor.tipo() == Variant::Tipo::Double)
        return valor.toDouble();
    const auto n = LecturasTexto::numeroCompleto(valor.toString());
    if (!n)
        throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
    return *n;
}

QString general(double numero)
{
    return LecturasTexto::textoNumero(numero);
}

QString diaBarras(const QDate& d)
{
    const QString separador = QLocale().dateFormat(QLocale::ShortFormat).contains('-') ? QStringLiteral("-")
                              : QLocale().dateFormat(QLocale::ShortFormat).contains('.') ? QStringLiteral(".")
                                                                                          : QStringLiteral("/");
    return d.toString("yyyy" + separador + "MM" + separador + "dd");
}

} // namespace ReglasCalculo
