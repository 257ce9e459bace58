// The fixture of the farm-record and parameter tests: a farm file from the template opened as
// the program's connections, an installation file whose key protects the web passwords, and
// small readers of the farm file and of the questions the script answered.
#pragma once

#include "FincaPrueba.h"

#include "platform/core/Variant.h"

#include <QStringList>

class PruebaFinca : public FincaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the installation file with these lines and reads it again.
    void instalacion(const QString& contenido);
    Variant valor(const QString& sql, const db::Parametros& p = {}) { return conexion()->valorEscalar(sql, p); }
    int64_t cuenta(const QString& sql, const db::Parametros& p = {}) { return valor(sql, p).toLong(); }
    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }
    // The texts of the questions of a kind asked so far.
    QStringList preguntas(const QString& tipo = QStringLiteral("MsgBox")) const;
    // The deletion records of a table.
    QStringList eliminados(const QString& tabla);
};
