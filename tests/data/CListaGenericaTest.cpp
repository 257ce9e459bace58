// The generic catalogue lists: find by text, create, rename, delete after the deletion record.
#include "FincaPrueba.h"

#include "data/CListaGenerica.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

class ListaGenericaTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
    long long contar(const QString& sql, const db::Parametros& p = {})
    {
        return conexion()->valorEscalar(sql, p).toLong();
    }
};

TEST_F(ListaGenericaTest, LasQuinceListasTienenSuTablaYColumnas)
{
    for (int lista = 1; lista <= 15; ++lista) {
        auto l = basFactories::ObtenerListaGenerica(lista, 1);
        SCOPED_TRACE(l->ListaActualNombre().toStdString());
        ASSERT_FALSE(l->ListaActualNombre().isEmpty());
        // Each table exists with the key, text, stamps and GUID the list names.
        const auto r = conexion()->consultar(QString("SELECT %1, %2, Creado, Modificado FROM %3 LIMIT 0")
                                                 .arg(l->CampoIDNombre(), l->CampoDescripcionNombre(), l->ListaActualNombre()));
        EXPECT_EQ(r.columnas.size(), 4u);
        // And a row created by text gets its key, GUID and stamps from the table.
        const int id = l->ObtenerCrearIDPorDescripcion("Entrada de prueba", lista);
        EXPECT_GT(id, 0);
        l->InitById(id);
        EXPECT_EQ(l->Descripcion(), "Entrada de prueba");
        EXPECT_EQ(l->GuidLista().size(), 38);
        EXPECT_FALSE(l->Creado().isEmpty());
    }
    auto l = basFactories::ObtenerListaGenerica(2, 0);
    EXPECT_EQ(l->ListaActualNombre(), "ListaPreventiva");
    EXPECT_EQ(l->CampoIDNombre(), "IDPreventiva");
    EXPECT_EQ(l->CampoDescripcionNombre(), "DescripcionTratamiento");
    EXPECT_EQ(basFactories::ObtenerListaGenerica(11, 1)->CampoIDNombre(), "IDElemento");
}

TEST_F(ListaGenericaTest, InitEncuentraSinImportarMayusculasNiBlancos)
{
    conexion()->ejecutar("INSERT INTO ListaDiagnosticos (Descripcion) VALUES ('Neumonía')");
    const int id = static_cast<int>(conexion()->ultimoIdInsertado());
    CListaGenerica l;
    l.setListaActual(CListaGenerica::Diagnosticos);
    l.Init("  NEUMONÍA  ", 1);
    EXPECT_EQ(l.IDLista(), id);
    EXPECT_EQ(l.Descripcion(), "Neumonía");   // the stored form replaces the given one

    CListaGenerica nueva;
    nueva.setListaActual(CListaGenerica::Diagnosticos);
    nueva.Init("Diarrea", 0);
    EXPECT_EQ(nueva.IDLista(), 0);
    EXPECT_EQ(nueva.Descripcion(), "Diarrea");
    ASSERT_TRUE(nueva.Guardar());
    EXPECT_GT(nueva.IDLista(), id);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaDiagnosticos WHERE Descripcion = 'Diarrea' AND Modificado IS NOT NULL"), 1);
}

TEST_F(ListaGenericaTest, ObtenerCrearNoDuplicaYDescripcionPorId)
{
    CListaGenerica l;
    const int id = l.ObtenerCrearIDPorDescripcion("Juan Pérez", CListaGenerica::Empleados);
    ASSERT_GT(id, 0);
    EXPECT_EQ(l.ObtenerCrearIDPorDescripcion("juan pérez", CListaGenerica::Empleados), id);
    EXPECT_EQ(l.ObtenerCrearIDPorDescripcion(" Juan Pérez ", CListaGenerica::Empleados), id);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaEmpleados"), 1);
    EXPECT_EQ(l.ObtenerCrearIDPorDescripcion("", CListaGenerica::Empleados), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaEmpleados"), 1);

    EXPECT_EQ(l.ObtenerDescripcionPorID(id, CListaGenerica::Empleados), "Juan Pérez");
    EXPECT_EQ(l.ObtenerDescripcionPorID(id + 50, CListaGenerica::Empleados), "");
    EXPECT_EQ(l.ObtenerDescripcionPorID(0, CListaGenerica::Empleados), "");
    EXPECT_EQ(l.ObtenerDescripcionPorID(-5, CListaGenerica::Empleados), "");
    EXPECT_EQ(l.IDLista(), 0);   // the object called on is not changed
}

TEST_F(ListaGenericaTest, GuardarCambiaElTextoDeUnaFilaCargada)
{
    CListaGenerica l;
    const int id = l.ObtenerCrearIDPorDescripcion("Concentrado", CListaGenerica::PlanAlimentacion);
    conexion()->ejecutar("UPDATE PlanAlimentacion SET Modificado = '2000-01-01 00:00:00'");
    l.setListaActual(CListaGenerica::PlanAlimentacion);
    l.InitById(id);
    l.setDescripcion("Concentrado inicial");
    ASSERT_TRUE(l.Guardar());
    EXPECT_EQ(l.IDLista(), id);
    const auto r = conexion()->consultar("SELECT Nombre, Modificado, count(*) FROM PlanAlimentacion");
    EXPECT_EQ(r.filas[0][0].toString(), "Concentrado inicial");
    EXPECT_NE(r.filas[0][1].toString(), "2000-01-01 00:00:00");
    EXPECT_EQ(r.filas[0][2].toLong(), 1);
}

TEST_F(ListaGenericaTest, EliminarEscribeElRegistroAntesDeBorrar)
{
    // The delete only goes through when the row's deletion record is already there.
    conexion()->ejecutar(
        "CREATE TRIGGER ExigeRegistro BEFORE DELETE ON ListaPreventiva WHEN NOT EXISTS (SELECT 1 FROM "
        "RegistroEliminado WHERE GuidRegistro = OLD.GuidListaTratamientoPreventivo AND NombreTabla = 'ListaPreventiva') "
        "BEGIN SELECT RAISE(ABORT, 'sin registro'); END");
    conexion()->ejecutar("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES ('Vacuna aftosa')");
    conexion()->ejecutar("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES ('Vermífugo')");
    const QString guid = conexion()->valorEscalar(
        "SELECT GuidListaTratamientoPreventivo FROM ListaPreventiva WHERE DescripcionTratamiento = 'Vacuna aftosa'").toString();

    for (int tipo : {1, 0}) {
        auto l = basFactories::ObtenerListaGenerica(CListaGenerica::Preventiva, tipo);
        EXPECT_TRUE(l->Eliminar("No existe", tipo));
    }
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);

    auto l = basFactories::ObtenerListaGenerica(CListaGenerica::Preventiva, 0);
    EXPECT_TRUE(l->Eliminar("Vacuna aftosa", 0));
    EXPECT_EQ(contar("SELECT count(*) FROM ListaPreventiva"), 1);
    const auto r = conexion()->consultar("SELECT NombreTabla, GuidRegistro, FechaModificacion FROM RegistroEliminado");
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.filas[0][0].toString(), "ListaPreventiva");
    EXPECT_EQ(r.filas[0][1].toString(), guid);
    EXPECT_FALSE(r.filas[0][2].esNull());
}

TEST_F(ListaGenericaTest, EliminarRegistraCadaFilaConElMismoTexto)
{
    conexion()->ejecutar("INSERT INTO ListaOrigen (Descripcion) VALUES ('Feria')");
    conexion()->ejecutar("INSERT INTO ListaOrigen (Descripcion) VALUES ('Feria')");
    CListaGenerica l;
    l.setListaActual(CListaGenerica::Origen);
    EXPECT_TRUE(l.Eliminar("Feria", 1));
    EXPECT_EQ(contar("SELECT count(*) FROM ListaOrigen"), 0);
    EXPECT_EQ(contar("SELECT count(DISTINCT GuidRegistro) FROM RegistroEliminado WHERE NombreTabla = 'ListaOrigen'"), 2);
}

TEST_F(ListaGenericaTest, ListaSinSincronizacionDejaRegistroSinNombre)
{
    CListaGenerica l;
    l.setListaActual(CListaGenerica::MotivoEntradaLote);
    ASSERT_GT(l.ObtenerCrearIDPorDescripcion("Compra", CListaGenerica::MotivoEntradaLote), 0);
    EXPECT_TRUE(l.Eliminar("Compra", 1));
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = ''"), 1);
}

TEST_F(ListaGenericaTest, TextosConCaracteresDeSqlSeGuardanTalCual)
{
    const QStringList textos = {"O'Higgins", "Prov'; DELETE FROM Proveedores; --", "a -- b", "x\" OR \"1\"=\"1"};
    CListaGenerica l;
    for (const QString& t : textos) {
        const int id = l.ObtenerCrearIDPorDescripcion(t, CListaGenerica::Proveedores);
        ASSERT_GT(id, 0) << t.toStdString();
        EXPECT_EQ(l.ObtenerDescripcionPorID(id, CListaGenerica::Proveedores), t);
    }
    EXPECT_EQ(contar("SELECT count(*) FROM Proveedores"), textos.size());
    l.setListaActual(CListaGenerica::Proveedores);
    EXPECT_TRUE(l.Eliminar(textos[1], 1));
    EXPECT_EQ(contar("SELECT count(*) FROM Proveedores"), textos.size() - 1);
}

TEST_F(ListaGenericaTest, VerificarListaGenericaExiste)
{
    CListaGenerica l;
    l.setListaActual(CListaGenerica::Proveedores);
    EXPECT_EQ(l.VerificarListaGenericaExiste("Agroinsumos"),
              "El proveedor Agroinsumos no existía y se creó satisfactoriamente.");
    EXPECT_GT(l.IDLista(), 0);
    EXPECT_EQ(l.VerificarListaGenericaExiste("AGROINSUMOS"), "");
    EXPECT_EQ(contar("SELECT count(*) FROM Proveedores"), 1);

    // A row the database refuses to create: the save fails and says so, whatever the list.
    conexion()->ejecutar("CREATE TRIGGER sinAltas BEFORE INSERT ON ListaOrigen BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    CListaGenerica origen;
    origen.setListaActual(CListaGenerica::Origen);
    EXPECT_EQ(origen.VerificarListaGenericaExiste("Feria"), "El proveedor Feria no existe y no se pudo crear.");
    EXPECT_EQ(origen.IDLista(), 0);
    EXPECT_EQ(origen.ObtenerCrearIDPorDescripcion("Feria", CListaGenerica::Origen), 0);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

// A row is stored whole or not at all, and a deletion keeps no deletion record of a row that
// stays.
TEST_F(ListaGenericaTest, GuardarYEliminarNoDejanNadaAMedias)
{
    // The file refuses the text and stamp of a new row: no bare row is left.
    conexion()->ejecutar("CREATE TRIGGER sinCambios BEFORE UPDATE ON ListaOrigen BEGIN SELECT RAISE(ABORT, 'no'); END");
    CListaGenerica l;
    l.setListaActual(CListaGenerica::Origen);
    l.setDescripcion("Feria");
    EXPECT_FALSE(l.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM ListaOrigen"), 0);
    conexion()->ejecutar("DROP TRIGGER sinCambios");

    // The file refuses the deletion, on either side: it is reported, and not counted as done.
    conexion()->ejecutar("INSERT INTO ListaOrigen (Descripcion) VALUES ('Subasta')");
    conexion()->ejecutar("CREATE TRIGGER sinBajas BEFORE DELETE ON ListaOrigen BEGIN SELECT RAISE(ABORT, 'no'); END");
    for (int tipo : {1, 0}) {
        dialogs::Guion::responder(dialogs::vbIgnore);
        EXPECT_FALSE(l.Eliminar("Subasta", tipo)) << tipo;
        EXPECT_EQ(contar("SELECT count(*) FROM ListaOrigen"), 1) << tipo;
        EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0) << tipo;
    }
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 2u);
}

TEST_F(ListaGenericaTest, ListaInvalidaFallaPorElManejador)
{
    for (int lista : {0, 16}) {
        CListaGenerica l;
        l.setListaActual(lista);
        EXPECT_TRUE(l.ListaActualNombre().isEmpty());
        EXPECT_TRUE(l.CampoIDNombre().isEmpty());
        dialogs::Guion::responder(dialogs::vbAbort);
        l.Init("algo", 1);
        EXPECT_EQ(l.IDLista(), 0);
    }
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 2u);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroErrores WHERE Objeto = 'CListaGenerica' AND Procedimiento = 'Init'"), 2);
}

TEST_F(ListaGenericaTest, OtraBaseDeDatosSeUsaTambienEnInitYEliminar)
{
    const QString otraRuta = crearFinca("Otra.fin");
    auto otra = db::Conexion::abrir(otraRuta, QString());
    otra->ejecutar("INSERT INTO ListaMotivosCompraKardex (Descripcion) VALUES ('Traslado')");
    CListaGenerica l;
    l.setListaActual(CListaGenerica::MotivosCompraKardex);
    l.setBaseDeDatos(otra);
    EXPECT_EQ(l.VerificarListaGenericaExiste("Traslado"), "");
    EXPECT_EQ(contar("SELECT count(*) FROM ListaMotivosCompraKardex"), 0);   // the open farm file is untouched
    EXPECT_TRUE(l.Eliminar("Traslado", 1));
    EXPECT_EQ(otra->valorEscalar("SELECT count(*) FROM ListaMotivosCompraKardex").toLong(), 0);
    EXPECT_EQ(otra->valorEscalar("SELECT count(*) FROM RegistroEliminado").toLong(), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado"), 0);
}
