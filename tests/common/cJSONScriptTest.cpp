// The JSON script evaluator: commands, variables across evaluations, comparisons, nesting
// limit, parser errors, failures, and the escaped key-value pairs sent to the services.
#include "common/JSON.h"
#include "common/ValorJson.h"
#include "common/cJSONScript.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <gtest/gtest.h>

namespace {

class cJSONScriptPrueba : public ::testing::Test {
protected:
    void SetUp() override { dialogs::Guion::limpiar(); }

    QString eval(const char* texto) { return cJSONScript::instancia().Eval(QString::fromUtf8(texto)); }
    int falla(const char* texto)
    {
        try {
            eval(texto);
        } catch (const ErrorEjecucion& e) {
            return e.numero();
        }
        return 0;
    }
    // A value read by the JSON reader (the first item of the text's array).
    static ValorJson valor(const QString& texto)
    {
        const auto c = JSON::ParseJsonArray(texto);
        EXPECT_TRUE(c && JSON::ObtenerErroresJson().isEmpty());
        return c->Item(1);
    }
};

} // namespace

TEST_F(cJSONScriptPrueba, TextosYNulosDelArreglo)
{
    EXPECT_EQ(eval(R"(["uno", "dos"])"), "unodos");
    EXPECT_EQ(eval(R"([null])"), "null");
    EXPECT_EQ(eval(R"([])"), "");
    EXPECT_EQ(eval(R"([["a", ["b", null]], "c"])"), "abnullc");
}

TEST_F(cJSONScriptPrueba, ReturnYMarcadores)
{
    EXPECT_EQ(eval(R"([{"return": "x"}])"), "x");
    EXPECT_EQ(eval(R"([{"saludo": "hola"}])"), "<%SALUDO(hola)%>");
    EXPECT_EQ(eval(R"([{"f": {"a": "1", "b": "2"}}])"), "<%F(1,2)%>");
    EXPECT_EQ(eval(R"([{"g": {"n": 2.50, "t": true, "e": "x"}}])"), "<%G(2.5,True,x)%>");
    EXPECT_EQ(eval(R"([{"h": ["a"]}])"), "<%H()%>");
    // Several keys of one object run in order.
    EXPECT_EQ(eval(R"([{"return": "a", "RETURN": "b", "k": "c"}])"), "ab<%K(c)%>");
}

TEST_F(cJSONScriptPrueba, ValoresDeCadaTipo)
{
    auto& s = cJSONScript::instancia();
    EXPECT_EQ(s.ExecCommand(ValorJson::null()), "null");
    EXPECT_EQ(s.ExecCommand(ValorJson(true)), "true");
    EXPECT_EQ(s.ExecCommand(ValorJson(false)), "false");
    EXPECT_EQ(s.ExecCommand(ValorJson()), "");
    EXPECT_EQ(s.ExecCommand(valor("[1.5e2]")), "150");
    EXPECT_EQ(s.ExecCommand(valor("[-0.25]")), "-0.25");
}

TEST_F(cJSONScriptPrueba, VariablesEntreEvaluaciones)
{
    EXPECT_EQ(eval(R"([{"set": {"name": "n", "value": "x"}}])"), "");
    EXPECT_EQ(eval(R"([{"get": {"name": "n"}}])"), "x");
    EXPECT_EQ(eval(R"([{"get": {"name": "N", "default": "por defecto"}}])"), "por defecto");
    EXPECT_EQ(eval(R"([{"get": {"name": "nunca"}}])"), "");
    // The value is evaluated when it is set.
    EXPECT_EQ(eval(R"([{"set": {"name": "m", "value": {"get": {"name": "n"}}}}, {"get": {"name": "m"}}])"), "x");
    EXPECT_EQ(eval(R"([{"set": {"name": "n", "value": "y"}}, {"get": {"name": "n"}}])"), "y");
}

TEST_F(cJSONScriptPrueba, ComparacionesDeIf)
{
    const struct {
        const char* tipo;
        const char* v1;
        const char* v2;
        const char* esperado;
    } casos[] = {
        {"gt", "10", "9", "F"},   // texts compare by character code
        {"lt", "10", "9", "T"},
        {"eq", "ABC", "abc", "T"},
        {"EQ", "ABC", "abd", "F"},
        {"gt", "b", "B", "T"},
        {"gte", "a", "a", "T"},
        {"lte", "a", "b", "T"},
        {"lte", "b", "a", "F"},
        {"ne", "a", "b", "F"},    // any other kind is false
    };
    for (const auto& c : casos) {
        const QString script = QString(R"([{"if": {"type": "%1", "value1": "%2", "value2": "%3", "true": "T", "false": "F"}}])")
                                   .arg(c.tipo, c.v1, c.v2);
        SCOPED_TRACE(script.toStdString());
        EXPECT_EQ(cJSONScript::instancia().Eval(script), c.esperado);
    }
    // Only the chosen branch is evaluated.
    EXPECT_EQ(eval(R"([{"if": {"type": "eq", "value1": "a", "value2": "a", "true": "si",
                             "false": {"set": {"name": "rama", "value": "mal"}}}}, {"get": {"name": "rama"}}])"),
              "si");
}

TEST_F(cJSONScriptPrueba, Switch)
{
    const char* script = R"([{"switch": {"case": "%1", "default": "ninguno",
        "items": [{"case": "a", "return": "es a"}, {"case": "B", "return": {"return": "es b"}}, {"case": "b", "return": "segundo b"}]}}])";
    EXPECT_EQ(cJSONScript::instancia().Eval(QString(script).arg("a")), "es a");
    EXPECT_EQ(cJSONScript::instancia().Eval(QString(script).arg("b")), "es b");
    EXPECT_EQ(cJSONScript::instancia().Eval(QString(script).arg("z")), "ninguno");
    EXPECT_EQ(eval(R"([{"switch": {"case": "1", "items": [{"case": 1, "return": "uno"}]}}])"), "uno");
}

TEST_F(cJSONScriptPrueba, AlertEInputPasanPorLaCapaDeMensajes)
{
    EXPECT_EQ(eval(R"([{"alert": {"message": "Hola", "title": "Aviso"}}, "fin"])"), "fin");
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "Hola");
    EXPECT_EQ(dialogs::Guion::preguntas()[0].titulo, "Aviso");
    EXPECT_EQ(dialogs::Guion::preguntas()[0].estilo, dialogs::vbInformation);

    dialogs::Guion::responderTexto("42");
    EXPECT_EQ(eval(R"([{"input": {"prompt": "¿Cuántos?", "title": "Pregunta", "default": "1"}}])"), "42");
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 2u);
    EXPECT_EQ(dialogs::Guion::preguntas()[1].tipo, "InputBox");
    EXPECT_EQ(dialogs::Guion::preguntas()[1].texto, QString::fromUtf8("¿Cuántos?"));
}

TEST_F(cJSONScriptPrueba, LimiteDeAnidamiento)
{
    auto& s = cJSONScript::instancia();
    auto anidado = [](int colecciones) {
        return valor("[" + QString(colecciones, u'[') + "\"x\"" + QString(colecciones, u']') + "]");
    };
    EXPECT_EQ(s.ExecCommand(anidado(40)), "x");
    EXPECT_EQ(s.ExecCommand(anidado(41)), "ERROR: Nesting level exceeded.");
    // The evaluations around the exceeded one go on.
    EXPECT_EQ(s.ExecCommand(valor(R"([["a", )" + QString(41, u'[') + "\"x\"" + QString(41, u']') + ", \"b\"]]")),
              "aERROR: Nesting level exceeded.b");
}

TEST_F(cJSONScriptPrueba, ErrorDelLectorSeMuestraYNoDaNada)
{
    EXPECT_EQ(eval("{}"), "");
    EXPECT_EQ(eval(R"(["a", tru])"), "");
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 2u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "Invalid JSON");
    EXPECT_EQ(dialogs::Guion::preguntas()[0].titulo, "Parser Error");
    EXPECT_EQ(dialogs::Guion::preguntas()[0].estilo, dialogs::vbExclamation);
    EXPECT_EQ(dialogs::Guion::preguntas()[1].texto, "Invalid Boolean at position 7 : tru]\r\n");
}

TEST_F(cJSONScriptPrueba, FallosLleganAlLlamador)
{
    EXPECT_EQ(falla("[1]"), 424);                               // a number at the top
    EXPECT_EQ(falla("[true]"), 424);
    EXPECT_EQ(falla(R"([{"k": 5}])"), 424);                     // a key whose value is a number
    EXPECT_EQ(falla(R"([{"k": null}])"), 424);
    EXPECT_EQ(falla(R"([{"alert": "texto"}])"), 424);           // a command without its object
    EXPECT_EQ(falla(R"([{"return": {"a": "b"}}])"), 424);
    EXPECT_EQ(falla(R"([{"alert": ["x"]}])"), 5);               // a collection has no named parameters
    EXPECT_EQ(falla(R"([{"f": {"a": {"b": "c"}}}])"), 13);      // a value that is no text
    EXPECT_EQ(falla(R"([{"f": {"a": null}}])"), 94);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
    // Failures do not leave the nesting count behind.
    for (int i = 0; i < 50; ++i)
        falla(R"([[[{"k": 5}]]])");
    EXPECT_EQ(cJSONScript::instancia().ExecCommand(valor("[" + QString(40, u'[') + "\"x\"" + QString(40, u']') + "]")), "x");
}

TEST_F(cJSONScriptPrueba, GetItemValueJsonEscapaComoCadenaJson)
{
    EXPECT_EQ(cJSONScript::GetItemValueJson("GestacionVacas", 285), R"("GestacionVacas":"285")");
    EXPECT_EQ(cJSONScript::GetItemValueJson("Peso", 12.5), R"("Peso":"12.5")");
    EXPECT_EQ(cJSONScript::GetItemValueJson("Nombre", QString::fromUtf8("La \"Negra\" \\ 1\r\n\t")),
              QString::fromUtf8(R"("Nombre":"La \"Negra\" \\ 1\r\n\t")"));
    EXPECT_EQ(cJSONScript::GetItemValueJson("a\"b", QString(QChar(1))), R"("a\"b":"\u0001")");

    // Joined as the services receive them, the pairs read back as the values given.
    const QString nombre = QString::fromUtf8("Granja \"El Ñandú\" \\ norte");
    const QString cuerpo = "[{" + cJSONScript::GetItemValueJson("Finca", nombre) + ", " +
                           cJSONScript::GetItemValueJson("Cerdas", 120) + "}]";
    const auto c = JSON::ParseJsonArray(cuerpo);
    ASSERT_TRUE(c);
    EXPECT_EQ(JSON::ObtenerErroresJson(), QString());
    const auto d = c->Item(1).diccionario();
    EXPECT_EQ(d->Keys(), QStringList({"Finca", "Cerdas"}));
    EXPECT_EQ(d->Item("Finca").texto(), nombre);
    EXPECT_EQ(d->Item("Cerdas").texto(), "120");
}
