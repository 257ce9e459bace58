#include "common/cJSONScript.h"

#include "common/JSON.h"
#include "common/ValorJson.h"
#include "common/cStringBuilder.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Variant.h"
#include "platform/dialogs/MsgBox.h"

namespace {

constexpr int SeRequiereObjeto = 424;

[[noreturn]] void seRequiereObjeto()
{
    throw ErrorEjecucion(SeRequiereObjeto, QStringLiteral("Se requiere un objeto"));
}

// The value under a name of a parameter object: a dictionary answers the empty value for a
// name it lacks; a collection has no names.
ValorJson parametro(const ValorJson& objeto, const QString& nombre)
{
    if (objeto.tipo() == ValorJson::Tipo::Diccionario)
        return objeto.diccionario()->Item(nombre);
    throw ErrorEjecucion(NumError::LlamadaInvalida, QStringLiteral("Llamada a procedimiento o argumento no válido"));
}

QString escaparJson(const QString& texto)
{
    QString s;
    s.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case u'"': s += QStringLiteral("\\\""); break;
        case u'\\': s += QStringLiteral("\\\\"); break;
        case 8: s += QStringLiteral("\\b"); break;
        case 12: s += QStringLiteral("\\f"); break;
        case 10: s += QStringLiteral("\\n"); break;
        case 13: s += QStringLiteral("\\r"); break;
        case 9: s += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                s += c;
        }
    }
    return s;
}

// Keeps the nesting count right also when a failure leaves an evaluation early.
struct Nivel {
    explicit Nivel(int& contador) : c(contador) { ++c; }
    ~Nivel() { --c; }
    int& c;
};

} // namespace

cJSONScript& cJSONScript::instancia()
{
    static cJSONScript unica;
    return unica;
}

QString cJSONScript::Eval(const QString& texto)
{
    const auto coleccion = JSON::ParseJsonArray(texto);
    const QString errores = JSON::ObtenerErroresJson();
    if (!errores.isEmpty() || !coleccion) {
        dialogs::MsgBox(errores, dialogs::vbExclamation, QStringLiteral("Parser Error"));
        return QString();
    }
    cStringBuilder sb;
    for (const ValorJson& item : coleccion->Items()) {
        switch (item.tipo()) {
        case ValorJson::Tipo::Null: sb.Append(QStringLiteral("null")); break;
        case ValorJson::Tipo::Texto: sb.Append(item.texto()); break;
        case ValorJson::Tipo::Diccionario:
        case ValorJson::Tipo::Coleccion: sb.Append(ExecCommand(item)); break;
        default: seRequiereObjeto();
        }
    }
    return sb.toString();
}

QString cJSONScript::ExecCommand(const ValorJson& valor)
{
    if (m_anidamiento > LimiteAnidamiento)
        return QStringLiteral("ERROR: Nesting level exceeded.");
    Nivel nivel(m_anidamiento);
    switch (valor.tipo()) {
    case ValorJson::Tipo::Null: return QStringLiteral("null");
    case ValorJson::Tipo::Texto: return valor.texto();
    case ValorJson::Tipo::Booleano: return valor.booleano() ? QStringLiteral("true") : QStringLiteral("false");
    case ValorJson::Tipo::Empty: return QString();
    case ValorJson::Tipo::Numero: return valor.numero().aTexto().replace(u',', u'.');
    case ValorJson::Tipo::Diccionario: return ejecutarDiccionario(*valor.diccionario());
    case ValorJson::Tipo::Coleccion: {
        cStringBuilder sb;
        for (const ValorJson& item : valor.coleccion()->Items())
            sb.Append(ExecCommand(item));
        return sb.toString();
    }
    }
    return QString();
}

QString cJSONScript::ejecutarDiccionario(const DiccionarioJson& comandos)
{
    cStringBuilder sb;
    const QStringList& claves = comandos.Keys();
    for (int i = 0; i < claves.size(); ++i) {
        const QString& clave = claves[i];
        const ValorJson& valor = comandos.Items()[static_cast<size_t>(i)];
        QString textoValor;
        ValorJson objeto;   // the parameter object, when the value is one
        if (valor.tipo() == ValorJson::Tipo::Texto)
            textoValor = valor.texto();
        else if (valor.esObjeto())
            objeto = valor;
        else
            seRequiereObjeto();

        auto p = [&](const QString& nombre) { return ExecCommand(parametro(objeto, nombre)); };
        auto necesitaObjeto = [&] {
            if (!objeto.esObjeto())
                seRequiereObjeto();
        };
        const QString comando = clave.toLower();

        if (comando == u"alert") {
            necesitaObjeto();
            const QString mensaje = p(QStringLiteral("message"));
            const QString titulo = p(QStringLiteral("title"));
            dialogs::MsgBox(mensaje, dialogs::vbInformation, titulo);
        } else if (comando == u"input") {
            necesitaObjeto();
            const QString pregunta = p(QStringLiteral("prompt"));
            const QString titulo = p(QStringLiteral("title"));
            const QString porDefecto = p(QStringLiteral("default"));
            sb.Append(dialogs::InputBox(pregunta, titulo, porDefecto));
        } else if (comando == u"switch") {
            necesitaObjeto();
            QString resultado = p(QStringLiteral("default"));
            const QString buscado = p(QStringLiteral("case")).toLower();
            const ValorJson items = parametro(objeto, QStringLiteral("items"));
            if (items.tipo() != ValorJson::Tipo::Coleccion)
                seRequiereObjeto();
            for (const ValorJson& item : items.coleccion()->Items()) {
                if (item.tipo() != ValorJson::Tipo::Diccionario)
                    seRequiereObjeto();
                const auto caso = item.diccionario();
                if (caso->Item(QStringLiteral("case")).comoTexto().toLower() == buscado) {
                    resultado = ExecCommand(caso->Item(QStringLiteral("return")));
                    break;
                }
            }
            sb.Append(resultado);
        } else if (comando == u"set") {
            necesitaObjeto();
            const QString nombre = parametro(objeto, QStringLiteral("name")).comoTexto();
            m_variables.insert(nombre, p(QStringLiteral("value")));
        } else if (comando == u"get") {
            necesitaObjeto();
            const QString nombre = parametro(objeto, QStringLiteral("name")).comoTexto();
            QString resultado = ExecCommand(ValorJson(m_variables.value(nombre)));
            if (resultado.isEmpty())
                resultado = p(QStringLiteral("default"));
            sb.Append(resultado);
        } else if (comando == u"if") {
            necesitaObjeto();
            const QString izquierda = p(QStringLiteral("value1"));
            const QString derecha = p(QStringLiteral("value2"));
            const QString tipo = parametro(objeto, QStringLiteral("type")).comoTexto().toLower();
            // The orderings compare character codes, case-sensitively ("10" < "9").
            const int orden = QString::compare(izquierda, derecha, Qt::CaseSensitive);
            bool cumple = false;
            if (tipo == u"eq")
                cumple = izquierda.toLower() == derecha.toLower();
            else if (tipo == u"gt")
                cumple = orden > 0;
            else if (tipo == u"lt")
                cumple = orden < 0;
            else if (tipo == u"gte")
                cumple = orden >= 0;
            else if (tipo == u"lte")
                cumple = orden <= 0;
            sb.Append(p(cumple ? QStringLiteral("true") : QStringLiteral("false")));
        } else if (comando == u"return") {
            if (objeto.esObjeto())
                seRequiereObjeto();
            sb.Append(textoValor);
        } else {
            QString parametros = textoValor;
            if (objeto.tipo() == ValorJson::Tipo::Diccionario) {
                QStringList textos;
                for (const ValorJson& v : objeto.diccionario()->Items())
                    textos.append(v.comoTexto());
                parametros = textos.join(u',');
            }
            sb.Append(QStringLiteral("<%") + clave.toUpper() + u'(' + parametros + QStringLiteral(")%>"));
        }
    }
    return sb.toString();
}

QString cJSONScript::GetItemValueJson(const QString& item, const Variant& valor)
{
    return u'"' + escaparJson(item) + QStringLiteral("\":\"") + escaparJson(valor.toString()) + u'"';
}
