// The columns of a kept statement are read once, and read again when the schema changes under it
// (by this connection or by another one on the same file).
#include "platform/db/Conexion.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MetadatosSentenciaTest, UnCambioDeEsquemaRenuevaLasColumnas)
{
    QTemporaryDir dir;
    const QString ruta = dir.path() + "/m.fin";
    auto c = db::Conexion::abrir(ruta, "k", {.crear = true});
    c->ejecutar("CREATE TABLE T (a INTEGER)");
    c->ejecutar("INSERT INTO T (a) VALUES (1)");
    const QString sql = "SELECT * FROM T";
    for (int vez = 0; vez < 2; ++vez)
        ASSERT_EQ(c->consultar(sql).columnas.size(), 1u);

    auto otra = db::Conexion::abrir(ruta, "k");
    otra->ejecutar("ALTER TABLE T ADD COLUMN Fecha DATETIME");
    otra->ejecutar("UPDATE T SET Fecha = '2024-05-01 00:00:00'");
    db::Resultado r = c->consultar(sql);
    ASSERT_EQ(r.columnas.size(), 2u);
    EXPECT_EQ(r.columnas[1].nombre, "Fecha");
    EXPECT_EQ(r.columnas[1].tipoDeclarado, "DATETIME");
    EXPECT_EQ(r.filas.at(0)[1].tipo(), Variant::Tipo::Date) << "read by the new column's type";

    c->ejecutar("ALTER TABLE T ADD COLUMN Peso REAL");
    c->ejecutar("UPDATE T SET Peso = 3");
    r = c->consultar(sql);
    ASSERT_EQ(r.columnas.size(), 3u);
    EXPECT_EQ(r.columnas[2].tabla, "T");
    EXPECT_EQ(r.filas.at(0)[2].tipo(), Variant::Tipo::Double);
    // An empty result still names its columns.
    EXPECT_EQ(c->consultar("SELECT * FROM T WHERE a = 99").columnas.size(), 3u);
    otra->cerrar();
    c->cerrar();
}
