// The JSON reader: agreement with Python's json module (3.11, numbers read as decimal.Decimal)
// on a table of valid and malformed texts, the tolerant readings of this reader's own format,
// its exact error texts, and deep nesting.
#include "common/JSON.h"
#include "common/ValorJson.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// The value written back in the form of Python's json.dumps(ensure_ascii=True) with compact
// separators; numbers in plain notation without trailing zeros; the empty value as "<empty>".
QString canonico(const ValorJson& v);

QString cadena(const QString& s)
{
    QString r = "\"";
    for (const QChar c : s) {
        switch (c.unicode()) {
        case u'"': r += "\\\""; break;
        case u'\\': r += "\\\\"; break;
        case 8: r += "\\b"; break;
        case 12: r += "\\f"; break;
        case 10: r += "\\n"; break;
        case 13: r += "\\r"; break;
        case 9: r += "\\t"; break;
        default:
            if (c.unicode() < 0x20 || c.unicode() > 0x7E)
                r += QString("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    return r + "\"";
}

QString canonico(const ValorJson& v)
{
    switch (v.tipo()) {
    case ValorJson::Tipo::Empty: return "<empty>";
    case ValorJson::Tipo::Null: return "null";
    case ValorJson::Tipo::Booleano: return v.booleano() ? "true" : "false";
    case ValorJson::Tipo::Numero: return v.numero().aTexto();
    case ValorJson::Tipo::Texto: return cadena(v.texto());
    case ValorJson::Tipo::Diccionario: {
        const auto d = v.diccionario();
        QStringList partes;
        for (int i = 0; i < d->Count(); ++i)
            partes << cadena(d->Keys()[i]) + ":" + canonico(d->Items()[static_cast<size_t>(i)]);
        return "{" + partes.join(',') + "}";
    }
    case ValorJson::Tipo::Coleccion: {
        QStringList partes;
        for (const ValorJson& item : v.coleccion()->Items())
            partes << canonico(item);
        return "[" + partes.join(',') + "]";
    }
    }
    return {};
}

QString leer(const char* texto)
{
    const auto c = JSON::ParseJsonArray(QString::fromUtf8(texto));
    return c ? canonico(ValorJson(c)) : QString("<nada>");
}

struct Caso {
    const char* entrada;
    const char* esperado;
};

} // namespace

// Expected values: Python's json.loads(text, parse_float=Decimal, parse_int=Decimal) written
// back in the canonical form above.
TEST(JSON, CoincideConPythonEnTextosValidos)
{
    const Caso casos[] = {
        {"[]", "[]"},
        {"[{}]", "[{}]"},
        {"[1, 2.5, -3, 0.1, 1.5e2, 1E-3, 2.50, 0, -0.5, 1e0, 123456789012345678901234567]", "[1,2.5,-3,0.1,150,0.001,2.5,0,-0.5,1,123456789012345678901234567]"},
        {"[79228162514264337593543950335, -79228162514264337593543950335, 0.0000000000000000000000000001]", "[79228162514264337593543950335,-79228162514264337593543950335,0.0000000000000000000000000001]"},
        {"[\"a\", \"b\\\"c\", \"\\\\\\/\", \"\\b\\f\\n\\r\\t\", \"\\u00e9\\u20AC\", \"\\ud83d\\ude00\", \"\\u0001\"]", "[\"a\",\"b\\\"c\",\"\\\\/\",\"\\b\\f\\n\\r\\t\",\"\\u00e9\\u20ac\",\"\\ud83d\\ude00\",\"\\u0001\"]"},
        {"[true, false, null]", "[true,false,null]"},
        {"[{\"a\": 1, \"b\": [1, {\"c\": null}], \"\": \"empty key\"}]", "[{\"a\":1,\"b\":[1,{\"c\":null}],\"\":\"empty key\"}]"},
        {"[[[]], [[1]], {\"x\": {\"y\": {\"z\": \"deep\"}}}]", "[[[]],[[1]],{\"x\":{\"y\":{\"z\":\"deep\"}}}]"},
        {" \n\t[ 1 ,\r\n 2 ]", "[1,2]"},
        {"[{\"Nombre\": \"Cerda 12\", \"Peso\": 185.25, \"Activo\": true, \"Notas\": null}]", "[{\"Nombre\":\"Cerda 12\",\"Peso\":185.25,\"Activo\":true,\"Notas\":null}]"},
        {"[{\"A\": 1, \"a\": 2}]", "[{\"A\":1,\"a\":2}]"},
        {"[\"it's\", \"a/b\", \"tab\\there\", \"caf\xc3\xa9\"]", "[\"it's\",\"a/b\",\"tab\\there\",\"caf\\u00e9\"]"},
        {"[{\"k:1\": \"colon in key\"}]", "[{\"k:1\":\"colon in key\"}]"},
        {"[{\"IDAnimal\":\"12\",\"Fecha\":\"2024-03-01 00:00:00\",\"Datos\":[{\"Peso\":\"85.5\"},{\"Peso\":\"90\"}]}]", "[{\"IDAnimal\":\"12\",\"Fecha\":\"2024-03-01 00:00:00\",\"Datos\":[{\"Peso\":\"85.5\"},{\"Peso\":\"90\"}]}]"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(leer(c.entrada), QString::fromUtf8(c.esperado));
        EXPECT_EQ(JSON::ObtenerErroresJson(), QString());
    }
}

// Texts that Python rejects (its message in the comment): the reader reports each one in its
// error text, so no caller can take what it kept for the whole answer.
TEST(JSON, LoQuePythonRechazaDejaMensaje)
{
    const char* casos[] = {
        "",              // Expecting value
        "[",             // Expecting value
        "[1,]",          // Expecting value
        "[tru]",         // Expecting value
        "[nul]",         // Expecting value
        "[fals]",        // Expecting value
        "[\"abc",        // Unterminated string starting at
        "[{\"a\" 1}]",   // Expecting ':' delimiter
        "[{\"a\":1]",    // Expecting ',' delimiter
        "[1.2.3]",       // Expecting ',' delimiter
        "[--1]",         // Expecting value
        "[+]",           // Expecting value
        "[e]",           // Expecting value
        "[}",            // Expecting value
        "[[1]",          // Expecting ',' delimiter
        "[True]",        // Expecting value
        "[{\"a\":}]",    // Expecting value
        "[,]",           // Expecting value
        "[1,,2]",        // Expecting value
        "[{\"a\":1,}]",  // Expecting property name enclosed in double quotes
        "{\"a\":1",      // Expecting ',' delimiter
        "x",             // Expecting value
    };
    for (const char* c : casos) {
        SCOPED_TRACE(c);
        JSON::ParseJsonArray(QString::fromUtf8(c));
        EXPECT_FALSE(JSON::ObtenerErroresJson().isEmpty());
    }
}

// Readings of the services' own format that Python rejects: comments, parentheses, optional
// commas, apostrophes, keys without quotes, blanks dropped from keys, trailing text.
TEST(JSON, ToleraElFormatoPropioDeLosServicios)
{
    const Caso casos[] = {
        {"( [1] )", "[1]"},
        {"// comentario\n[1]", "[1]"},
        {"/* bloque\n de dos líneas */[1]", "[1]"},
        {"[1 /* dentro */ 2 // fin\n, 3]", "[1,2,3]"},
        {"[1 2]", "[1,2]"},
        {"[,1]", "[1]"},
        {"['a', 'b\"c']", "[\"a\",\"b\\\"c\"]"},
        {"[01]", "[1]"},
        {"[.5]", "[0.5]"},
        {"[\"\\x41\"]", "[\"x41\"]"},
        {"[\"a\\u00zz\"]", "[\"a\\u0000\"]"},
        {"[{first name: 'x'}]", "[{\"firstname\":\"x\"}]"},
        {"[{\"first name\":1}]", "[{\"firstname\":1}]"},
        {"[{'a b' : 'c'}]", "[{\"ab\":\"c\"}]"},
        {"[1] resto", "[1]"},
        {"[{1:2}]", "[{\"1\":2}]"},
        {"[\"a\" \"b\"]", "[\"a\",\"b\"]"},
        {"[\"sin cerrar", "[\"sin cerrar\"]"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(leer(c.entrada), QString::fromUtf8(c.esperado));
    }
}

TEST(JSON, SinArregloNoHayResultado)
{
    for (const char* c : {"", "{}", "  {\"a\":1}", "1", "// solo comentario"}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(JSON::ParseJsonArray(QString::fromUtf8(c)), nullptr);
        EXPECT_EQ(JSON::ObtenerErroresJson(), "Invalid JSON");
    }
    // The next reading starts with an empty error text.
    JSON::ParseJsonArray("[]");
    EXPECT_EQ(JSON::ObtenerErroresJson(), QString());
}

TEST(JSON, MensajesExactosDeCadaProblema)
{
    struct ConMensaje {
        const char* entrada;
        const char* lectura;
        const char* errores;
    };
    const ConMensaje casos[] = {
        {"[1,]", "[1]", "No coinciden los tipos: ]\r\n"},
        {"[1", "[<empty>]", "Missing ']': [1\r\n"},
        {"[1,", "[1,<empty>]", "Missing ']': [1,\r\n"},
        {"[\"abc", "[\"abc\"]", "Missing ']': [\"abc\r\n"},
        {"[tru]", "[false]", "Invalid Boolean at position 2 : tru]\r\n"},
        {"[1, fals, 2]", "[1,false]", "Invalid Boolean at position 5 : fals, 2]\r\n"},
        {"[nul]", "[<empty>]", "Invalid null value at position 2 : nul]\r\n"},
        {"[{\"a\" 1}]", "[{\"a\":1}]", "Invalid Key at position 7 : a\r\n"},
        // The repeated key ends its object; the array goes on from there and stumbles on ":".
        {"[{\"a\":1,\"a\":2,\"b\":3}]", "[{\"a\":1},\"b\"]",
         "Esta clave ya está asociada a un elemento de esta colección: a\r\nNo coinciden los tipos: :3}]\r\n"},
        {"[{\"a\":x}, 5]", "[{}]", "No coinciden los tipos: a\r\nNo coinciden los tipos: x}, 5]\r\n"},
        {"[1e999, 2]", "[]", "Desbordamiento: , 2]\r\n"},
        {"[[1,]], 2]", "[[1]]", "No coinciden los tipos: ]], 2]\r\n"},
        {"[{\"a\":1]", "[{\"a\":1,\"]\":<empty>}]", "Missing '}': [{\"a\":1]\r\nMissing ']': [{\"a\":1]\r\n"},
        {"[1, 2, 3, 4, 5, 6, 7, 8, 9, 10", "[1,2,3,4,5,6,7,8,9,<empty>]", "Missing ']': 4, 5, 6, 7, 8, 9, 10\r\n"},
    };
    for (const ConMensaje& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(leer(c.entrada), QString::fromUtf8(c.lectura));
        EXPECT_EQ(JSON::ObtenerErroresJson(), QString::fromUtf8(c.errores));
    }
}

TEST(JSON, NumerosDecimalesExactos)
{
    const auto c = JSON::ParseJsonArray("[0.1, 1.5e2, 3]");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->Count(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(c->Item(i).tipo(), ValorJson::Tipo::Numero);
    EXPECT_EQ(c->Item(1).numero(), *Decimal::desdeTexto(u"1e-1"));
    EXPECT_EQ(c->Item(2).numero(), Decimal(150));
    EXPECT_EQ(c->Item(3).numero(), Decimal(3));
    // Ten tenths are exactly one, as a decimal and not as a binary fraction.
    EXPECT_EQ(c->Item(1).numero().aTexto(), "0.1");
}

TEST(JSON, ClavesYPosiciones)
{
    const auto c = JSON::ParseJsonArray("[{\"b\":1,\"a\":\"x\",\"B\":true}]");
    ASSERT_TRUE(c);
    const auto d = c->Item(1).diccionario();
    EXPECT_EQ(d->Keys(), QStringList({"b", "a", "B"}));
    EXPECT_TRUE(d->Exists("B"));
    EXPECT_FALSE(d->Exists("A"));
    EXPECT_EQ(d->Item("a").texto(), "x");
    EXPECT_TRUE(d->Item("falta").esEmpty());
}

TEST(JSON, AnidamientoProfundoFallaSinRomperse)
{
    const int maximo = JSON::ProfundidadMaxima;
    const QString justo = QString(maximo, u'[') + QString(maximo, u']');
    ASSERT_TRUE(JSON::ParseJsonArray(justo));
    EXPECT_EQ(JSON::ObtenerErroresJson(), QString());

    const QString demasiado = QString(maximo + 1, u'[') + QString(maximo + 1, u']');
    ASSERT_TRUE(JSON::ParseJsonArray(demasiado));
    EXPECT_TRUE(JSON::ObtenerErroresJson().startsWith("Demasiados niveles de anidamiento: "));

    // Far deeper than any stack would follow.
    const int enorme = 200000;
    const QString abismo = QString(enorme, u'[') + "1" + QString(enorme, u']');
    ASSERT_TRUE(JSON::ParseJsonArray(abismo));
    EXPECT_FALSE(JSON::ObtenerErroresJson().isEmpty());

    const QString objetos = QString("[") + QString("{\"a\":").repeated(enorme) + "1" + QString(enorme, u'}') + "]";
    ASSERT_TRUE(JSON::ParseJsonArray(objetos));
    EXPECT_TRUE(JSON::ObtenerErroresJson().contains("Demasiados niveles de anidamiento: a\r\n"));
}

// Every misspelt literal in an object quotes the text after it, and the object goes on from
// there: a long answer full of them must leave a bounded error text in linear time.
TEST(JSON, ErroresAcotadosEnUnTextoLargoMalFormado)
{
    QString texto = "[{";
    for (int i = 0; i < 150000; ++i)
        texto += QString("k%1:t,").arg(i);
    texto += "}]";
    ASSERT_GT(texto.size(), 1000000);

    QElapsedTimer reloj;
    reloj.start();
    ASSERT_TRUE(JSON::ParseJsonArray(texto));
    // Linear work takes milliseconds; the old quadratic quoting took minutes and gigabytes.
    EXPECT_LT(reloj.elapsed(), 5000);

    const QString errores = JSON::ObtenerErroresJson();
    EXPECT_LE(errores.size(), JSON::LargoMaximoErrores);
    EXPECT_GT(errores.size(), JSON::LargoMaximoErrores - 1000);
    EXPECT_TRUE(errores.startsWith("Invalid Boolean at position 6 : " + texto.mid(5, JSON::LargoMaximoCita) + "\r\n"));
    EXPECT_TRUE(errores.endsWith("Hay más errores que no se muestran.\r\n"));
    for (const QString& linea : errores.split("\r\n"))
        EXPECT_LE(linea.size(), JSON::LargoMaximoCita + 50);

    // The next reading starts afresh.
    JSON::ParseJsonArray("[tru]");
    EXPECT_EQ(JSON::ObtenerErroresJson(), "Invalid Boolean at position 2 : tru]\r\n");
}

TEST(JSON, ClavesLargasSeCitanAcotadas)
{
    const QString clave(300000, u'k');
    const QString cita = clave.left(JSON::LargoMaximoCita);
    const struct {
        QString entrada;
        QString errores;
    } casos[] = {
        {"[{\"" + clave + "\" 1}]", "Invalid Key at position 300006 : " + cita + "\r\n"},
        {"[{\"" + clave + "\":x}]", "No coinciden los tipos: " + cita + "\r\nNo coinciden los tipos: x}]\r\n"},
    };
    for (const auto& c : casos) {
        JSON::ParseJsonArray(c.entrada);
        EXPECT_EQ(JSON::ObtenerErroresJson(), c.errores);
    }
}
