#include "listings/TextosListado.h"

#include "data/Trampa.h"
#include "listings/ConexionListados.h"
#include "platform/db/Conexion.h"

#include <QStringList>

namespace basListados {

namespace {

const QString Objeto = QStringLiteral("basListados");

bool separador(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\r')
           || c == QLatin1Char('\n');
}

bool finDeLinea(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Keeps in the work table the rows whose column holds one of the listed ids (each bound).
void cortarPorIds(const QString& columna, const QString& lista)
{
    QStringList ids;
    for (QString id : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        id = id.trimmed();
        if (id.startsWith(QLatin1Char('\'')) && id.endsWith(QLatin1Char('\'')) && id.size() >= 2)
            id = id.mid(1, id.size() - 2);
        ids << id;
    }
    if (ids.isEmpty())
        return;
    db::Parametros valores;
    QStringList marcas;
    for (const QString& id : ids) {
        valores.push_back(id.toLongLong());
        marcas << QStringLiteral("?");
    }
    const QString col = db::citarIdentificador(columna);
    ConexionListados::finca().ejecutar("DELETE FROM Personalizado WHERE " + col + " IS NULL OR CAST(" + col
                                           + " AS INTEGER) NOT IN (" + marcas.join(QStringLiteral(", ")) + ")",
                                       valores);
}

// One text of an animal's row; "" when it is Null or the animal is unknown.
QString textoDeAnimal(const char* procedimiento, const QString& sql, int32_t idAnimal)
{
    Trampa t(QString::fromLatin1(procedimiento), Objeto);
    QString texto;
    t.paso(1, [&] { texto = ConexionListados::finca().valorEscalar(sql, {idAnimal}).toString(); });
    return texto;
}

} // namespace

QString SiguientePalabra(int n, const QString& texto, int& cuenta)
{
    const int largo = static_cast<int>(texto.size());
    const auto en = [&](int p) { return p >= 1 && p <= largo ? texto[p - 1] : QChar(); };
    int p = 1;
    int contador = 0;
    bool corchete = false;
    QString palabra, resultado;
    while (p < largo) {
        if (!corchete)
            cuenta = ++contador;
        QChar c = en(p);
        while (!separador(c) && p < largo) {
            if (c == QLatin1Char('['))
                corchete = true;
            else if (c == QLatin1Char(']'))
                corchete = false;
            palabra += c;
            c = en(++p);
        }
        if (contador == n && !corchete) {
            resultado = palabra;
            palabra.clear();
            ++p;
        } else if (corchete) {
            palabra += c;
            ++p;
        } else {
            palabra.clear();
            if (c == QLatin1Char(','))
                p += 2;
            else if (finDeLinea(c))
                p += finDeLinea(en(p + 1)) ? 2 : 1;
            else if (c == QLatin1Char(';'))
                return resultado;
            else
                ++p;
        }
    }
    cuenta = contador;
    return resultado;
}

QString CargaFamilia(int32_t idAnimal)
{
    return textoDeAnimal("CargaFamilia", QStringLiteral("SELECT Familia AS descripcion FROM Animales WHERE IDAnimal = ?"),
                         idAnimal);
}

QString NombreAnimal(int32_t idAnimal)
{
    return textoDeAnimal("NombreAnimal", QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), idAnimal);
}

void FiltrarLabores(const QString& labores, const QString& potreros)
{
    Trampa t(QStringLiteral("FiltrarLabores"), Objeto);
    // The two cuts are independent: an ignored failure of the first still lets the second run.
    if (!labores.isEmpty() && !t.paso(1, [&] { cortarPorIds(QStringLiteral("IDLabor"), labores); }))
        return;
    if (!potreros.isEmpty())
        t.paso(2, [&] { cortarPorIds(QStringLiteral("IDPotrero"), potreros); });
}

void FiltrarPotreros(const QString& potreros)
{
    Trampa t(QStringLiteral("FiltrarPotreros"), Objeto);
    if (!potreros.isEmpty())
        t.paso(1, [&] { cortarPorIds(QStringLiteral("IDPotrero"), potreros); });
}

} // namespace basListados
