#include "listings/personalizado/CalculosPorAnimal.h"

#include "animals/CCategoriaAnimal.h"
#include "animals/TextoComposicion.h"
#include "listings/personalizado/ReglaPorAnimal.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QSet>
#include <cmath>
#include <limits>

namespace CalculosPorAnimal {

// A set statement joins the set's temporary table with the farm tables. Without statistics the
// engine walks a whole farm table and looks each row up in the set: the cheaper way for a set of
// most of the herd, far dearer for a small set on a big farm. A small set is walked first
// (CROSS JOIN keeps that order).

namespace {

// The category numbers the name rules name, and the age bound of the age classes.
enum Categoria : int { HembraLactante = 1, MachoLactante = 2, HembraCrecimiento1 = 3, MachoCrecimiento1 = 4,
                       Nulipara = 7, MachoCeba = 8, Cerda = 9 };
constexpr int LimiteEdad = 240;

// The age class of a sex and an age in months: its number (0 when none) and name. The same
// statement as the animal record's, so that classes of equal limits resolve alike; each sex and
// age is looked up once.
class ClasesPorEdad {
public:
    explicit ClasesPorEdad(db::Conexion& conexion) : m_conexion(conexion) {}

    const std::pair<int, QString>& clase(int sexo, int edad)
    {
        const qint64 clave = (static_cast<qint64>(sexo) << 32) ^ static_cast<uint32_t>(edad);
        auto it = m_clases.constFind(clave);
        if (it != m_clases.constEnd())
            return it.value();
        std::pair<int, QString> c{0, QString()};
        const db::Resultado r = m_conexion.consultar(
            "SELECT IDCategoria, Nombre FROM Categorias WHERE Sexo = ? AND Maxima > ? AND Maxima < ? ORDER BY Maxima LIMIT 1",
            {sexo, edad, LimiteEdad});
        if (!r.filas.empty())
            c = {r.filas.front()[0].toInt32(), r.filas.front()[1].toString()};
        return m_clases.insert(clave, c).value();
    }

    // The label of a category number; "-1" when it has none.
    const QString& etiqueta(int categoria)
    {
        auto it = m_etiquetas.constFind(categoria);
        if (it != m_etiquetas.constEnd())
            return it.value();
        QString nombre = QStringLiteral("-1");
        const Variant v = m_conexion.valorEscalar("SELECT Etiqueta FROM Categorias WHERE IDCategoria = ?", {categoria});
        if (!v.esNull())
            nombre = v.toString();
        return m_etiquetas.insert(categoria, nombre).value();
    }

private:
    db::Conexion& m_conexion;
    QHash<qint64, std::pair<int, QString>> m_clases;
    QHash<int, QString> m_etiquetas;
};

// How many animal records the farm holds, to choose the order of the walk. Counting reads a
// whole index of the table, a noticeable part of a short listing on a big farm, so the count is
// kept and only taken again when the file may have changed in a way that matters: another
// connection wrote it (its data version), an animal was added at the top of the numbering (its
// highest record number) or another file is open. A count left behind by deletions only moves
// the point where the order changes, never a row of the answer.
qint64 registrosDeAnimales(db::Conexion& conexion)
{
    struct Cuenta {
        QString ruta;
        const void* conexion = nullptr;
        qint64 maximo = -1;
        qint64 version = -1;
        qint64 registros = 0;
    };
    static Cuenta guardada;
    const Variant mayor = conexion.valorEscalar(QStringLiteral("SELECT max(IDAnimal) FROM Animales"));
    const qint64 maximo = mayor.esNull() ? 0 : mayor.toLong();
    const qint64 version = conexion.valorEscalar(QStringLiteral("PRAGMA data_version")).toLong();
    if (guardada.conexion != &conexion || guardada.ruta != conexion.ruta() || guardada.maximo != maximo
        || guardada.version != version)
        guardada = {conexion.ruta(), &conexion, maximo, version,
                    conexion.valorEscalar(QStringLiteral("SELECT count(*) FROM Animales")).toLong()};
    return guardada.registros;
}

// The join that starts a set statement: " CROSS JOIN " for a set below a quarter of the herd's
// records, " INNER JOIN " otherwise.
QString unionDesdeElLote(db::Conexion& conexion, size_t animales)
{
    const qint64 registros = registrosDeAnimales(conexion);
    return static_cast<qint64>(animales) * 4 < registros ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(" INNER JOIN ");
}

std::optional<int32_t> entero(double v)
{
    const double r = std::nearbyint(v);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(r);
}

// The short breed text of each animal of the set that has a composition; an animal with more
// than one composition row, or whose composition divides by zero, is marked unsure (none).
QHash<int32_t, std::optional<QString>> textosDeRaza(db::Conexion& conexion, const std::vector<int32_t>& animales)
{
    ReglasCalculo::cargarAnimales(conexion, animales);
    // The rows of the composition view joined with the animals' records, as the record reads
    // them for one animal, written out over its tables so that the engine walks from the set's
    // animals instead of building the whole view first.
    const db::Resultado r = conexion.consultar(
        "SELECT t.IDAnimal, c.Num1, c.Den1, r1.NombreCorto, c.Num2, c.Den2, r2.NombreCorto, c.Num3, c.Den3, r3.NombreCorto, "
        "c.Num4, c.Den4, r4.NombreCorto FROM "
        + ReglasCalculo::AnimalesDelCalculo
        + " t" + unionDesdeElLote(conexion, animales.size()) + "RazaAnimales c ON c.IDAnimal = t.IDAnimal INNER JOIN Animales a ON a.IDAnimal = c.IDAnimal "
          "LEFT JOIN Razas r1 ON r1.IDRaza = c.IDRaza1 LEFT JOIN Razas r2 ON r2.IDRaza = c.IDRaza2 "
          "LEFT JOIN Razas r3 ON r3.IDRaza = c.IDRaza3 LEFT JOIN Razas r4 ON r4.IDRaza = c.IDRaza4");
    QHash<int32_t, std::optional<QString>> textos;
    for (const auto& f : r.filas) {
        const int32_t id = f[0].toInt32();
        if (textos.contains(id)) {
            textos[id] = std::nullopt;
            continue;
        }
        const auto numero = [](const Variant& v) { return v.sinValor() ? 0.0 : v.toDouble(); };
        std::optional<QString> texto = QString();
        for (int k = 0; k < 4; ++k) {
            const double num = numero(f[1 + 3 * k]);
            const double den = numero(f[2 + 3 * k]);
            if (!(num > 0))
                continue;
            if (den == 0) {
                texto = std::nullopt;
                break;
            }
            const QString parte = QString::number(TextoComposicion::Porcentaje(num, den)) + QStringLiteral("% ")
                                  + f[3 + 3 * k].toString();
            *texto += k == 0 ? parte : QStringLiteral(" ") + parte;
        }
        textos.insert(id, texto);
    }
    return textos;
}

} // namespace

QHash<int32_t, QString> categorias(PasadaCalculo& pasada, const std::vector<int32_t>& animales)
{
    db::Conexion& c = pasada.conexion;
    ReglasCalculo::cargarAnimales(c, animales);
    const QString junta = unionDesdeElLote(c, animales.size());
    QSet<int32_t> paridas;
    for (const auto& f : c.consultar("SELECT DISTINCT t.IDAnimal FROM " + ReglasCalculo::AnimalesDelCalculo
                                     + " t" + junta + "Partos p ON p.IDAnimal = t.IDAnimal WHERE p.IDParto > 0")
                             .filas)
        paridas.insert(f[0].toInt32());
    const db::Resultado r = c.consultar("SELECT t.IDAnimal, a.Sexo, a.Nacimiento, a.Fechadesalida, a.FechaDestete FROM "
                                        + ReglasCalculo::AnimalesDelCalculo
                                        + " t" + junta + "Animales a ON a.IDAnimal = t.IDAnimal");

    // An animal without a record, a sex or a birth date has no category.
    QHash<int32_t, QString> resultado;
    for (const int32_t id : animales)
        resultado.insert(id, QStringLiteral("  -"));
    ClasesPorEdad clases(c);
    for (const auto& f : r.filas) {
        const int32_t id = f[0].toInt32();
        const Variant &sexo = f[1], &nacimiento = f[2], &salida = f[3], &destete = f[4];
        if (sexo.esNull() || nacimiento.esNull())
            continue;
        const bool hembra = sexo.toBool();
        // The name follows the age at the exit whatever the date.
        int edad = 0;
        try {
            edad = CCategoriaAnimal::MesesCategoria(nacimiento.toDate(), salida.esNull() ? pasada.proyeccion : salida.toDate());
        } catch (const ErrorEjecucion&) {
            // An age out of range goes to the central handler on the row road.
            resultado.remove(id);
            continue;
        }
        auto [categoria, nombre] = clases.clase(hembra ? -1 : 0, edad);
        if (categoria == 0 && id != 0) {
            categoria = hembra ? (paridas.contains(id) ? Cerda : Nulipara) : MachoCeba;
            nombre = clases.etiqueta(categoria);
        }
        if (!destete.esNull() && (categoria == HembraLactante || categoria == MachoLactante))
            nombre = clases.etiqueta(categoria == HembraLactante ? HembraCrecimiento1 : MachoCrecimiento1);
        resultado.insert(id, nombre);
    }
    return resultado;
}

QHash<int32_t, QString> razas(PasadaCalculo& pasada, const std::vector<int32_t>& animales, DeQuien deQuien)
{
    db::Conexion& c = pasada.conexion;
    // Whose composition each animal's cell shows: its own, or its recorded parent's (-1 when
    // none is recorded, 0 when the animal has no record).
    QHash<int32_t, std::optional<int32_t>> de;
    for (const int32_t id : animales)
        de.insert(id, deQuien == DeQuien::Animal ? id : 0);
    if (deQuien != DeQuien::Animal) {
        ReglasCalculo::cargarAnimales(c, animales);
        const QString columna = deQuien == DeQuien::Padre ? QStringLiteral("a.IDPadre") : QStringLiteral("a.IDMadre");
        for (const auto& f : c.consultar("SELECT t.IDAnimal, " + columna + " FROM " + ReglasCalculo::AnimalesDelCalculo
                                         + " t" + unionDesdeElLote(c, animales.size()) + "Animales a ON a.IDAnimal = t.IDAnimal")
                                 .filas)
            de.insert(f[0].toInt32(), f[1].sinValor() ? std::optional<int32_t>(-1) : entero(f[1].toDouble()));
    }
    std::vector<int32_t> objetivos;
    QSet<int32_t> vistos;
    for (const auto& o : de)
        if (o && !vistos.contains(*o)) {
            vistos.insert(*o);
            objetivos.push_back(*o);
        }
    const auto textos = textosDeRaza(c, objetivos);

    QHash<int32_t, QString> resultado;
    for (auto it = de.constBegin(); it != de.constEnd(); ++it) {
        if (!it.value())
            continue;
        const auto t = textos.constFind(*it.value());
        if (t == textos.constEnd()) {
            resultado.insert(it.key(), QStringLiteral("-"));
        } else if (t.value()) {
            resultado.insert(it.key(), t.value()->isEmpty() ? QStringLiteral("-") : *t.value());
        }
    }
    return resultado;
}

} // namespace CalculosPorAnimal
