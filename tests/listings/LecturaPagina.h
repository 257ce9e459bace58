// Reading a written listing page as a browser and a reader do: the page parsed by an HTML
// parser (libxml2), its parse errors, and the texts of its tables, cells decoded from their
// character references and trimmed, each row led by its id.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class LecturaPagina {
public:
    // The bytes of a page in the pages' 8-bit code page.
    explicit LecturaPagina(const QByteArray& html);
    ~LecturaPagina();
    static LecturaPagina deArchivo(const QString& ruta);

    // What the parser reported, one line each; empty for a sound page.
    const QStringList& errores() const { return m_errores; }
    // Every table with an id: its rows, each "row id | cell | cell ...".
    std::map<QString, QStringList> tablas() const;
    // The rows of the first table without an id that has a cell of that text.
    QStringList tablaCon(const QString& celda) const;
    // The texts of the elements of a tag, in document order.
    QStringList textos(const QString& etiqueta) const;
    // The value of an attribute of every element of a tag that has it.
    QStringList atributos(const QString& etiqueta, const QString& atributo) const;

private:
    struct Documento;
    std::unique_ptr<Documento> m_doc;
    QStringList m_errores;
};
