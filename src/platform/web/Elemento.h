// What the program reads of an element of a shown page, and what it writes into one. The web
// engine runs out of process, so the program never holds live DOM nodes: an event hands over a
// copy of its source element with its context, `PageView::snapshot` copies every element of the
// document at once, and `PageView::apply` writes a batch of changes in one call.
#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QVariantMap>

namespace web {

struct Elemento {
    QString tag;        // upper case: "TD", "SPAN", "INPUT"
    QString id;
    QString name;
    // In document order, names as the engine reports them (HTML lower-cases them).
    QList<QPair<QString, QString>> atributos;
    QString innerHTML;
    QString innerText;
    QString value;      // form fields only; "" for other elements
    QString idPadre;
    QString tagPadre;
    QString idAbuelo;
    QString tagAbuelo;
    int indice = -1;    // position among all the elements of the document, in document order

    // The value of an attribute, the name compared without case; "" when there is none.
    QString atributo(const QString& nombre) const;
    bool tieneAtributo(const QString& nombre) const;

    static Elemento desdeMapa(const QVariantMap& mapa);
};

// One write into a page, addressed by element id (exact first, else ignoring case).
struct Cambio {
    enum class Propiedad {
        Texto,        // innerText
        Valor,        // value of a form field
        Html,         // innerHTML
        Atributo,     // the attribute named in `atributo`
        TextoOValor,  // innerText of a SPAN, value of anything else (labels and inputs of a form)
    };
    QString id;
    Propiedad propiedad = Propiedad::Texto;
    QString valor;
    QString atributo;
};

} // namespace web

Q_DECLARE_METATYPE(web::Elemento)
