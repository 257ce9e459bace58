#include "common/JSON.h"

#include "common/ValorJson.h"
#include "common/cStringBuilder.h"
#include "platform/core/ErrorEjecucion.h"

#include <new>

namespace JSON {

namespace {

QString& errores()
{
    static QString texto;
    return texto;
}

// The last line of an error text that reached its bound.
const QString Omitidos = QStringLiteral("Hay más errores que no se muestran.\r\n");

// A value that could not be read: the enclosing array or object records it and ends.
struct Fallo {
    QString descripcion;
};

class Lector {
public:
    explicit Lector(const QString& texto) : t(texto), n(texto.size()) {}

    std::shared_ptr<ColeccionJson> leer()
    {
        saltar();
        if (pos >= n || t[pos] != u'[') {
            errores() = QStringLiteral("Invalid JSON");
            return nullptr;
        }
        return leerArreglo(1);
    }

private:
    void anotar(const QString& mensaje)
    {
        QString& texto = errores();
        if (texto.endsWith(Omitidos))
            return;
        if (texto.size() + mensaje.size() + 2 + Omitidos.size() > LargoMaximoErrores) {
            texto += Omitidos;
            return;
        }
        texto += mensaje + QStringLiteral("\r\n");
    }
    static QString cita(const QString& s) { return s.left(LargoMaximoCita); }
    QString ultimos20() const { return t.right(20); }
    QString desdeAqui(qsizetype cuantos) const { return pos < n ? t.mid(pos, cuantos) : QString(); }
    QString restoDelTexto() const { return desdeAqui(LargoMaximoCita); }
    QString posicion1() const { return QString::number(pos + 1); }

    // Blanks, parentheses, line ends and comments; the flags follow the character table of
    // the format the services write (a lone "/" or "*" outside a comment is a blank).
    void saltar()
    {
        bool pendiente = false, comentario = false, bloque = false;
        while (pos < n) {
            const QChar c = t[pos];
            if (c == u'\r' || c == u'\n') {
                if (!bloque)
                    pendiente = comentario = false;
            } else if (c == u'\t' || c == u' ' || c == u'(' || c == u')') {
            } else if (c == u'/') {
                if (!bloque) {
                    if (pendiente) {
                        pendiente = false;
                        comentario = true;
                    } else {
                        pendiente = true;
                        comentario = false;
                    }
                } else if (pendiente) {
                    pendiente = comentario = bloque = false;
                }
            } else if (c == u'*') {
                if (pendiente) {
                    pendiente = false;
                    comentario = bloque = true;
                } else {
                    pendiente = true;
                }
            } else if (!comentario) {
                return;
            }
            ++pos;
        }
    }

    // `invalido` is set when the value was a misspelt true, false or null.
    ValorJson leerValor(int profundidad, bool& invalido)
    {
        invalido = false;
        saltar();
        if (pos >= n)
            return leerNumero();
        const QChar c = t[pos];
        if (c == u'{' || c == u'[') {
            if (profundidad > ProfundidadMaxima)
                throw Fallo{QStringLiteral("Demasiados niveles de anidamiento")};
            if (c == u'{')
                return leerObjeto(profundidad);
            return leerArreglo(profundidad);
        }
        if (c == u'"' || c == u'\'')
            return leerCadena();
        if (c == u't' || c == u'f')
            return leerBooleano(invalido);
        if (c == u'n')
            return leerNulo(invalido);
        return leerNumero();
    }

    std::shared_ptr<ColeccionJson> leerArreglo(int profundidad)
    {
        auto coleccion = std::make_shared<ColeccionJson>();
        ++pos;
        for (;;) {
            saltar();
            if (pos < n && t[pos] == u']') {
                ++pos;
                return coleccion;
            }
            if (pos < n && t[pos] == u',') {
                ++pos;
                saltar();
            } else if (pos >= n) {
                anotar(QStringLiteral("Missing ']': ") + ultimos20());
                return coleccion;
            }
            bool invalido = false;
            try {
                coleccion->Add(leerValor(profundidad + 1, invalido));
            } catch (const Fallo& f) {
                anotar(f.descripcion + QStringLiteral(": ") + desdeAqui(20));
                return coleccion;
            } catch (const ErrorEjecucion& e) {
                anotar(cita(e.descripcion()) + QStringLiteral(": ") + desdeAqui(20));
                return coleccion;
            } catch (const std::bad_alloc&) {
                anotar(QStringLiteral("Memoria insuficiente: ") + desdeAqui(20));
                return coleccion;
            }
            if (invalido)
                return coleccion;
        }
    }

    std::shared_ptr<DiccionarioJson> leerObjeto(int profundidad)
    {
        auto diccionario = std::make_shared<DiccionarioJson>();
        ++pos;
        for (;;) {
            saltar();
            if (pos < n && t[pos] == u'}') {
                ++pos;
                return diccionario;
            }
            if (pos < n && t[pos] == u',') {
                ++pos;
                saltar();
            } else if (pos >= n) {
                anotar(QStringLiteral("Missing '}': ") + ultimos20());
                return diccionario;
            }
            const QString clave = leerClave();
            // After a misspelt literal the position has not moved: the next key starts on it.
            bool invalido = false;
            try {
                diccionario->Add(clave, leerValor(profundidad + 1, invalido));
            } catch (const Fallo& f) {
                anotar(f.descripcion + QStringLiteral(": ") + cita(clave));
                return diccionario;
            } catch (const ErrorEjecucion& e) {
                anotar(cita(e.descripcion()) + QStringLiteral(": ") + cita(clave));
                return diccionario;
            } catch (const std::bad_alloc&) {
                anotar(QStringLiteral("Memoria insuficiente: ") + cita(clave));
                return diccionario;
            }
        }
    }

    // Keys have no escapes; blanks and line ends are dropped, even between quotes.
    QString leerClave()
    {
        saltar();
        QString clave;
        bool doble = false, simple = false;
        while (pos < n) {
            const QChar c = t[pos];
            if (c == u'"' || c == u'\'') {
                ++pos;
                bool& bandera = c == u'"' ? doble : simple;
                bandera = !bandera;
                if (!bandera) {
                    saltar();
                    if (pos >= n || t[pos] != u':') {
                        anotar(QStringLiteral("Invalid Key at position ") + posicion1() + QStringLiteral(" : ") + cita(clave));
                        return clave;
                    }
                }
            } else if (c == u':') {
                ++pos;
                if (!doble && !simple)
                    return clave;
                clave += c;
            } else if (c == u'\r' || c == u'\n' || c == u'\t' || c == u' ') {
                ++pos;
            } else {
                clave += c;
                ++pos;
            }
        }
        return clave;
    }

    static int valorHex(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    }

    QString leerCadena()
    {
        const QChar delimitador = t[pos];
        ++pos;
        cStringBuilder sb;
        while (pos < n) {
            // The run of ordinary characters up to the next backslash or delimiter at once.
            qsizetype fin = pos;
            while (fin < n && t[fin] != u'\\' && t[fin] != delimitador)
                ++fin;
            if (fin > pos) {
                sb.Append(t.mid(pos, fin - pos));
                pos = fin;
                continue;
            }
            if (t[pos] == delimitador) {
                ++pos;
                return sb.toString();
            }
            ++pos;   // the backslash
            if (pos >= n)
                break;
            const QChar e = t[pos];
            switch (e.unicode()) {
            case u'"':
            case u'\\':
            case u'/':
            case u'\'': sb.Append(QString(e)); ++pos; break;
            case u'b': sb.Append(QString(QChar(8))); ++pos; break;
            case u'f': sb.Append(QString(QChar(12))); ++pos; break;
            case u'n': sb.Append(QString(QChar(10))); ++pos; break;
            case u'r': sb.Append(QString(QChar(13))); ++pos; break;
            case u't': sb.Append(QString(QChar(9))); ++pos; break;
            case u'u': {
                ++pos;
                char16_t codigo = 0;
                for (qsizetype i = pos; i < pos + 4 && i < n; ++i) {
                    const int h = valorHex(t[i]);
                    if (h < 0)
                        break;
                    codigo = static_cast<char16_t>(codigo * 16 + h);
                }
                sb.Append(QString(QChar(codigo)));
                pos = std::min(pos + 4, n);
                break;
            }
            default:
                // Nothing collected: the character is taken next as an ordinary one.
                break;
            }
        }
        return sb.toString();
    }

    ValorJson leerNumero()
    {
        saltar();
        const qsizetype inicio = pos;
        static const QString permitidos = QStringLiteral("+-0123456789.eE");
        while (pos < n && permitidos.contains(t[pos]))
            ++pos;
        if (pos >= n)
            return ValorJson();   // a number that runs to the end of the text
        bool desbordado = false;
        const auto d = Decimal::desdeTexto(QStringView(t).mid(inicio, pos - inicio), &desbordado);
        if (!d)
            throw Fallo{desbordado ? QStringLiteral("Desbordamiento") : QStringLiteral("No coinciden los tipos")};
        return *d;
    }

    ValorJson leerBooleano(bool& invalido)
    {
        if (QStringView(t).mid(pos, 4) == u"true") {
            pos += 4;
            return ValorJson(true);
        }
        if (QStringView(t).mid(pos, 5) == u"false") {
            pos += 5;
            return ValorJson(false);
        }
        anotar(QStringLiteral("Invalid Boolean at position ") + posicion1() + QStringLiteral(" : ") + restoDelTexto());
        invalido = true;
        return ValorJson(false);
    }

    ValorJson leerNulo(bool& invalido)
    {
        if (QStringView(t).mid(pos, 4) == u"null") {
            pos += 4;
            return ValorJson::null();
        }
        anotar(QStringLiteral("Invalid null value at position ") + posicion1() + QStringLiteral(" : ") + restoDelTexto());
        invalido = true;
        return ValorJson();
    }

    const QString& t;
    const qsizetype n;
    qsizetype pos = 0;
};

} // namespace

std::shared_ptr<ColeccionJson> ParseJsonArray(const QString& texto)
{
    errores().clear();
    try {
        return Lector(texto).leer();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

QString ObtenerErroresJson()
{
    return errores();
}

} // namespace JSON
