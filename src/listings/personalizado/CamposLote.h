// The statement that makes `Personalizado` of lots from catalogue fields: the key column `Animal`
// (the lot's id as text), then one column per field (its expression, or the placeholder
// "Calculado" for a calculated field), over the lots crossed with the listing period (alias fl),
// limited to the present lots when asked, and joined on the lot's id with each table the
// fields name, once each in the order the fields first name them.
#pragma once

#include <QString>
#include <QStringList>

class CamposLote {
public:
    // `extra`: columns written right after the key (the lot's name, say).
    explicit CamposLote(QString extra = QString()) : m_columnas(std::move(extra)) {}

    // An empty expression gives the calculated placeholder.
    void agregar(const QString& expresion, const QString& nombre, const QString& tabla);
    // `distintos`: repeated rows are dropped and the rows come in the order of the lots' names.
    QString sentencia(bool soloPresentes, bool distintos) const;

private:
    QString m_columnas;
    QStringList m_tablas;
};
