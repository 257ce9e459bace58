// A farm file of its own for each test of the work-table engine, with the shared engine's
// listing state (grouping and order columns, period flag) back at its start, and readers of the
// work tables.
#pragma once

#include "FincaPrueba.h"
#include "listings/VariablesListado.h"
#include "listings/personalizado/CPersonalizado.h"

#include <QStringList>

class MotorPrueba : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        gPersonalizado().setAgrupamiento({});
        gPersonalizado().setOrden({});
        gPersonalizado().setMostrarPeriodo(true);
        gFiltroListado = false;
        gFormatoExcel = false;
        gVerIdentAlterna = false;
        gTituloListado.clear();
    }

    // The rows of a table, each cell as text ("NULL" for Null), in stored order unless told.
    std::vector<QStringList> filas(const QString& tabla, const QString& columnas = "*", const QString& orden = "rowid")
    {
        std::vector<QStringList> r;
        const auto res = conexion()->consultar("SELECT " + columnas + " FROM " + tabla + " ORDER BY " + orden);
        for (const auto& f : res.filas) {
            QStringList l;
            for (const auto& v : f)
                l << (v.esNull() ? QStringLiteral("NULL") : v.toString());
            r.push_back(l);
        }
        return r;
    }

    // "name type" of each column of a table, in order.
    QStringList definicion(const QString& tabla)
    {
        QStringList l;
        for (const auto& f : conexion()->consultar("PRAGMA table_info(\"" + tabla + "\")").filas)
            l << f[1].toString() + " " + f[2].toString();
        return l;
    }

    bool existe(const QString& tabla) { return conexion()->existeTabla(tabla); }
};
