#include "RevisionHtml.h"

#include <QRegularExpression>
#include <QSet>

QStringList fallasHtml(const QString& html)
{
    static const QSet<QString> vacios = {"hr", "br", "img", "link", "meta", "input"};
    static const QRegularExpression atributo(
        QStringLiteral(R"(\s+([A-Za-z_:][-A-Za-z0-9_:.]*)(\s*=\s*("[^"]*"|'[^']*'|[^\s"'=<>`]+))?)"));
    QStringList fallas;
    QStringList pila;
    QSet<QString> ids;
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype abre = html.indexOf('<', i);
        const QString texto = html.mid(i, abre < 0 ? -1 : abre - i);
        if (texto.contains('>'))
            fallas << "'>' suelto en el texto: " + texto.left(60);
        if (abre < 0)
            break;
        // The end of the tag: the first '>' outside a quoted value.
        qsizetype j = abre + 1;
        QChar comilla;
        while (j < html.size() && (html[j] != '>' || !comilla.isNull())) {
            if (comilla.isNull() && (html[j] == '"' || html[j] == '\''))
                comilla = html[j];
            else if (html[j] == comilla)
                comilla = QChar();
            else if (comilla.isNull() && html[j] == '<')
                fallas << "'<' dentro de una etiqueta en " + QString::number(j);
            ++j;
        }
        if (j >= html.size()) {
            fallas << "etiqueta sin cerrar en " + QString::number(abre);
            break;
        }
        const QString etiqueta = html.mid(abre + 1, j - abre - 1);
        i = j + 1;
        const bool cierre = etiqueta.startsWith('/');
        const QString cuerpo = cierre ? etiqueta.mid(1) : etiqueta;
        const qsizetype fin = cuerpo.indexOf(QRegularExpression("[\\s/]"));
        const QString nombre = (fin < 0 ? cuerpo : cuerpo.left(fin)).toLower();
        if (nombre.isEmpty() || !nombre[0].isLetter()) {
            fallas << "etiqueta mal formada: <" + etiqueta + ">";
            continue;
        }
        if (cierre) {
            if (pila.isEmpty() || pila.last() != nombre)
                fallas << "</" + nombre + "> cierra " + (pila.isEmpty() ? QStringLiteral("nada") : "<" + pila.last() + ">");
            else
                pila.removeLast();
            continue;
        }
        // Attributes: the rest of the tag must be made of name[=value] pairs only.
        QString resto = fin < 0 ? QString() : cuerpo.mid(fin);
        if (resto.endsWith('/'))
            resto.chop(1);
        qsizetype k = 0;
        while (k < resto.size()) {
            const auto m = atributo.match(resto, k, QRegularExpression::NormalMatch,
                                          QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch()) {
                if (!resto.mid(k).trimmed().isEmpty())
                    fallas << "atributos mal formados en <" + etiqueta.left(80) + ">";
                break;
            }
            if (m.captured(1).compare("id", Qt::CaseInsensitive) == 0) {
                QString valor = m.captured(3);
                if (valor.startsWith('"') || valor.startsWith('\''))
                    valor = valor.mid(1, valor.size() - 2);
                if (ids.contains(valor))
                    fallas << "id repetido: " + valor;
                ids.insert(valor);
            }
            k = m.capturedEnd();
        }
        if (!vacios.contains(nombre))
            pila << nombre;
    }
    for (const QString& abierta : pila)
        fallas << "<" + abierta + "> sin cerrar";
    return fallas;
}
