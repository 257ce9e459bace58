// Evaluates small scripts written as JSON (show a message, ask, choose among cases, set and
// get variables, compare, return a value) into one text, and writes the key-value pairs of
// the JSON that the program sends to its services. One default instance holds the script
// variables for the whole run.
#pragma once

#include "platform/core/Variant.h"

#include <QHash>
#include <QString>

class DiccionarioJson;
class ValorJson;

class cJSONScript {
public:
    static cJSONScript& instancia();

    // Reads the text (a top-level array) and collects the results of its items. A text that
    // the reader rejects or reports on shows the reader's messages titled "Parser Error" and
    // gives "". A number or boolean at the top, and the failures of the commands, raise.
    QString Eval(const QString& texto);
    QString ExecCommand(const ValorJson& valor);

    // "item":"value" as JSON text; both are escaped as JSON strings, numbers with ".".
    static QString GetItemValueJson(const QString& item, const Variant& valor);

    // Evaluations deeper than this give the nesting error text instead of their result.
    static constexpr int LimiteAnidamiento = 40;

private:
    QString ejecutarDiccionario(const DiccionarioJson& comandos);

    QHash<QString, QString> m_variables;
    int m_anidamiento = 0;
};
