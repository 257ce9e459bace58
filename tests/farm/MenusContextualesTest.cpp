// The context-menu host driven headless with stand-ins for the windows that pop its menus and
// for the windows its items open: the menus and their captions, popping a menu under the
// script, retiring and filtering installations, the record items, group memberships, stored
// listings, and the items that only report the choice.
#include "PruebaFinca.h"

#include "farm/EstadoVentanas.h"
#include "farm/IVentanasConMenu.h"
#include "farm/VentanasVecinas.h"
#include "farm/frmPopup.h"
#include "listings/VariablesListado.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QAction>

using dialogs::Guion;

namespace {

// The installations window as the menus see it.
struct Potreros : IVentanaPotreros {
    QString clave, texto;
    QDate fecha{2024, 3, 10};
    QStringList llamadas;
    QString claveNodoSeleccionado() const override { return clave; }
    QString textoNodoSeleccionado() const override { return texto; }
    QDate fechaPotreros() const override { return fecha; }
    void CargarLvwAnimales(bool restringido, int id) override
    {
        llamadas << QStringLiteral("CargarLvwAnimales(%1,%2)").arg(restringido).arg(id);
    }
    void Form_Load() override { llamadas << "Form_Load"; }
    void Transferencia(QString& ruta) override { llamadas << "Transferencia(" + ruta + ")"; }
};

struct Grupos : IVentanaGrupos {
    QStringList claves, llamadas;
    QString seleccionado;
    QDate fecha{2024, 5, 1};
    QDate fechaGrupos() const override { return fecha; }
    void CargarGrupos() override { llamadas << "CargarGrupos"; }
    void CargarAnimalesGrupo() override { llamadas << "CargarAnimalesGrupo"; }
    QStringList clavesGrupos() const override { return claves; }
    void seleccionarGrupo(const QString& c) override { seleccionado = c; }
};

struct Listados : IVentanaListados {
    QString seleccionado;
    int rellenados = 0;
    QString listadoSeleccionado() const override { return seleccionado; }
    void LLenarAnteriores() override { ++rellenados; }
};

class MenusContextualesTest : public PruebaFinca {
protected:
    void SetUp() override
    {
        PruebaFinca::SetUp();
        host.ventanaPotreros = &potreros;
        host.ventanaGrupos = &grupos;
        host.ventanaListados = &listados;
        for (const char* v : {"frmDetallePotrero", "frmAnimal", "frmSalida", "frmSalud", "frmServicios", "frmReportes",
                              "frmPropListados", "GeneraTabla", "PasosListados"}) {
            const QString nombre = QString::fromLatin1(v);
            VentanasVecinas::registrar(nombre, [this, nombre](const QVariantMap& a) {
                QStringList partes;
                for (auto it = a.cbegin(); it != a.cend(); ++it)
                    partes << it.key() + "=" + it.value().toString();
                abiertas << nombre + "(" + partes.join(",") + ")";
                if (nombre == "frmReportes")
                    filtroDuranteAsistente = gFiltroInforme;
            });
        }
        gFiltroInforme = false;
        gFiltroListado = false;
    }
    void TearDown() override
    {
        for (const char* v : {"frmDetallePotrero", "frmAnimal", "frmSalida", "frmSalud", "frmServicios", "frmReportes",
                              "frmPropListados", "GeneraTabla", "PasosListados"})
            VentanasVecinas::registrar(QString::fromLatin1(v), {});
        PruebaFinca::TearDown();
    }
    // Installations: 1 farm > 2 shed > 3 pen; 4 another shed.
    void instalaciones()
    {
        ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, IDPotreroPadre, TipoInstalacion) VALUES (1, 'Granja', 0, 1), "
                 "(2, 'Galpón A', 1, 2), (3, 'Corral 1', 2, 3), (4, 'Galpón B', 1, 2)");
    }
    void animal(int id, const QString& nombre, bool presente = true)
    {
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (?, ?, ?)", {id, nombre, presente ? -1 : 0});
    }
    void estancia(int animal, int potrero, const QString& entrada, const QVariant& salida = {})
    {
        ejecutar("INSERT INTO Pastoreo (IDAnimal, IDPotrero, FechaEntrada, FechaSalida) VALUES (?, ?, ?, ?)",
                 {animal, potrero, entrada + " 00:00:00",
                  salida.isValid() ? Variant(salida.toString() + " 00:00:00") : Variant::null()});
    }
    // The group tables of the template (made here for a template without them).
    void gruposTablas()
    {
        ejecutar("CREATE TABLE IF NOT EXISTS ListaGrupo (IDGrupo INTEGER PRIMARY KEY AUTOINCREMENT, Descripcion VARCHAR(50))");
        ejecutar("CREATE TABLE IF NOT EXISTS Grupos (IDAnimal INTEGER, IDGrupo INTEGER, FechaEntrada DATETIME, FechaSalida DATETIME, "
                 "GuidGrupoAnimal VARCHAR(38) DEFAULT ('{' || hex(randomblob(16)) || '}'))");
    }

    frmPopup host;
    Potreros potreros;
    Grupos grupos;
    Listados listados;
    QStringList abiertas;
    bool filtroDuranteAsistente = false;
};

TEST_F(MenusContextualesTest, MenusConSusTitulosYUnMenuElegidoPorElGuion)
{
    EXPECT_EQ(host.items("mnuAnimal"), (QStringList{"Nuevo Animal", "Buscar Animal", "Eliminar Animal", "&Transferir Animal",
                                                     "Ficha animal", "Salidas", "-", "Salud", "Servicios", "-",
                                                     "Listado Animales Potrero"}));
    EXPECT_EQ(host.items("mnuPotrero"), (QStringList{"Nuevo", "Borrar", "-", "Filtro", "-", "Propiedades"}));
    EXPECT_EQ(host.items("mnuGrupoAnimalGrupo"), (QStringList{"Ficha Animal", "Sacar de grupo", "Borrar de grupo"}));
    EXPECT_EQ(host.items("mnuTemaOperaciones"), (QStringList{"Eliminar Tema", "Adicionar Anotación"}));
    EXPECT_EQ(host.items("mnuNuevActiv"), QStringList{"Adicionar actividad"});

    // The script chooses "Salud"; a greyed item cannot be chosen.
    Guion::encolar("Menu", QString("mnuAnSalud"));
    host.PopupMenu("mnuAnimal", {});
    EXPECT_EQ(abiertas, QStringList{"frmSalud()"});
    host.item("mnuAnSalidas")->setEnabled(false);
    Guion::encolar("Menu", QString("mnuAnSalidas"));
    host.PopupMenu("mnuAnimal", {});
    EXPECT_EQ(abiertas.size(), 1);
    ASSERT_EQ(Guion::preguntas().size(), 2u);
    EXPECT_EQ(Guion::preguntas()[0].tipo, "Menu");
    EXPECT_EQ(Guion::preguntas()[0].texto, "mnuAnimal");

    // "Eliminar Animal" does nothing even when enabled.
    host.item("mnuAnEliminar")->trigger();
    EXPECT_EQ(abiertas.size(), 1);
}

TEST_F(MenusContextualesTest, ItemsDeEventoSoloAvisanSuNombre)
{
    QStringList avisados;
    QObject::connect(&host, &frmPopup::MenuPopUp, [&](QString& n) { avisados << n; });
    for (const char* n : {"mnuNuevoLote", "mnuBuscarLote", "mnuEliminarLote", "mnuFichaLote", "mnuListadoLotesInst",
                          "mnuBuscarAnimal", "mnuEliminarPersonalizado", "mnuEliminarAnalisisMineral"})
        host.item(QString::fromLatin1(n))->trigger();
    EXPECT_EQ(avisados, (QStringList{"mnuNuevoLote", "mnuBuscarLote", "mnuEliminarLote", "mnuFichaLote",
                                     "mnuListadoLotesInst", "mnuBuscarAnimal", "mnuEliminarPersonalizado",
                                     "mnuEliminarAnalisisMineral"}));
    EXPECT_TRUE(abiertas.isEmpty());
}

TEST_F(MenusContextualesTest, BorrarPotreroConAnimalesSeRehusaYSinEllosSeRetira)
{
    instalaciones();
    animal(1, "Luna");
    potreros.clave = "k002";
    potreros.texto = "Galpón A";
    estancia(1, 2, "2024-01-01");
    Guion::responder(dialogs::vbYes);
    host.mnuPoBorrar_Click();
    ASSERT_EQ(Guion::preguntas().size(), 2u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "¿Esta seguro que desea eliminar el potrero Galpón A?");
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Borrar Potrero");
    EXPECT_EQ(Guion::preguntas()[1].texto,
              "El potrero no se puede borrar por que tiene animales.\nTraslade los animales antes de borrar el potrero");
    EXPECT_EQ(Guion::preguntas()[1].titulo, "Aviso");
    EXPECT_EQ(valor("SELECT Activo FROM Potreros WHERE IDPotrero = 2").toLong(), -1);

    // Answering No changes nothing either.
    Guion::limpiar();
    ejecutar("UPDATE Pastoreo SET FechaSalida = '2024-02-01 00:00:00'");
    Guion::responder(dialogs::vbNo);
    host.mnuPoBorrar_Click();
    EXPECT_EQ(valor("SELECT Activo FROM Potreros WHERE IDPotrero = 2").toLong(), -1);

    // Only closed stays here and an open one below: retired and stamped for the synchronisation,
    // the window rebuilt.
    estancia(1, 3, "2024-02-01");
    ejecutar("UPDATE Potreros SET Modificado = '2000-01-01 00:00:00'");
    Guion::limpiar();
    Guion::responder(dialogs::vbYes);
    host.mnuPoBorrar_Click();
    EXPECT_EQ(valor("SELECT Activo FROM Potreros WHERE IDPotrero = 2").toLong(), 0);
    EXPECT_EQ(valor("SELECT Activo FROM Potreros WHERE IDPotrero = 3").toLong(), -1);
    EXPECT_GT(valor("SELECT Modificado FROM Potreros WHERE IDPotrero = 2").toString(), "2024");
    EXPECT_EQ(valor("SELECT Modificado FROM Potreros WHERE IDPotrero = 3").toString(), "2000-01-01 00:00:00");
    EXPECT_EQ(potreros.llamadas, QStringList{"Form_Load"});

    // No node selected: nothing at all.
    potreros.clave.clear();
    Guion::limpiar();
    host.mnuPoBorrar_Click();
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(MenusContextualesTest, FiltroDeUnaInstalacionConLasEstanciasVigentesDebajo)
{
    instalaciones();
    for (int i = 1; i <= 5; ++i)
        animal(i, QString("Animal %1").arg(QChar('F' - i)));
    estancia(1, 3, "2024-01-01");                 // in a pen below: current
    estancia(2, 2, "2024-01-01", "2024-03-10");   // left on the date: not current
    estancia(3, 2, "2024-03-10", "2024-04-01");   // entered on the date: current
    estancia(4, 4, "2024-01-01");                 // another shed
    estancia(5, 2, "2024-03-11");                 // enters later
    ejecutar("DROP TABLE tmpPastoreo");
    potreros.clave = "k002";

    host.mnuFiltroPotrero_Click();
    EXPECT_TRUE(Guion::preguntas().empty());
    const auto filas = conexion()->consultar("SELECT animal FROM tmpPastoreo ORDER BY rowid").filas;
    ASSERT_EQ(filas.size(), 2u);
    // In the order of the animal names: "Animal B" (3) before "Animal E" (1).
    EXPECT_EQ(filas[0][0].toLong(), 3);
    EXPECT_EQ(filas[1][0].toLong(), 1);
    EXPECT_EQ(valor("SELECT Inicial || ' ' || Final || ' ' || Proyeccion FROM FechasListados").toString(),
              "1950-01-01 00:00:00 2024-03-10 00:00:00 2024-03-10 00:00:00");
    EXPECT_EQ(abiertas, (QStringList{"GeneraTabla(vista=vw_ListTmpPastoreo)", "frmReportes(m_TipoConexionActual=1)"}));
    EXPECT_TRUE(filtroDuranteAsistente);
    EXPECT_EQ(potreros.llamadas, QStringList{"CargarLvwAnimales(1,2)"});
    EXPECT_FALSE(gFiltroInforme);
    EXPECT_TRUE(gFiltroListado);
    // The work table's view reads the filtered stays.
    EXPECT_EQ(cuenta("SELECT count(*) FROM vw_ListTmpPastoreo"), 2);
}

TEST_F(MenusContextualesTest, PropiedadesNuevoYFichasAbrenSusVentanas)
{
    potreros.clave = "k1234";
    potreros.texto = "Corral grande";
    gIDPotreroActual = 9;
    host.mnuPoNuevo_Click();
    EXPECT_EQ(gIDPotreroActual, 0);
    host.mnuPoPropiedades_Click();
    host.itmX = ElementoLista{"k00000004212024-01-01", "Luna", Variant()};
    host.mnuAnPropiedades_Click();
    EXPECT_TRUE(gAbrirAnimalActual);
    EXPECT_EQ(gIDAnimalActual, 421);
    host.itmX = ElementoLista{"k0000000077G0003", "Sol", Variant()};
    host.mnuGruposAnimalFichaAnimal_Click();
    EXPECT_EQ(gIDAnimalActual, 77);
    host.mnuAnNuevo_Click();
    host.mnuAnSalidas_Click();
    host.mnuAnServicios_Click();
    host.mnuAnListado_Click();
    host.mnuLiPropiedades_Click();
    EXPECT_EQ(abiertas, (QStringList{"frmDetallePotrero(IDPotreroActual=0)",
                                     "frmDetallePotrero(IDPotreroActual=1234,txtPotrero=Corral grande)",
                                     "frmAnimal(descargar=true)", "frmAnimal(descargar=true)", "frmAnimal(nuevo=true)",
                                     "frmSalida(iTipoSalida=1)", "frmServicios()", "PasosListados(numero=79)",
                                     "frmPropListados()"}));
    gAbrirAnimalActual = false;
}

TEST_F(MenusContextualesTest, MiembrosDeGrupoSeSacanOSeBorranYSeCreanGrupos)
{
    gruposTablas();
    ejecutar("INSERT INTO Grupos (IDAnimal, IDGrupo, FechaEntrada, FechaSalida) VALUES (7, 3, '2024-06-01 00:00:00', NULL), "
             "(7, 3, '2023-01-01 00:00:00', '2023-02-01 00:00:00'), (8, 3, '2024-01-01 00:00:00', NULL)");
    // A membership that already has its exit date: refused with that date.
    host.itmX = ElementoLista{"k0000000007G0003", "Siete", Variant(QDate(2023, 2, 1))};
    host.mnuAnimalSacarGrupo_Click();
    EXPECT_EQ(preguntas(),
              QStringList{"Esta acción no puede realizarse ya que el animal salió del grupo el día 2023-02-01"});
    // An open one takes the editor's date, also one before its entry.
    host.itmX->Tag = Variant::null();
    host.mnuAnimalSacarGrupo_Click();
    EXPECT_EQ(valor("SELECT FechaSalida FROM Grupos WHERE IDAnimal = 7 AND FechaEntrada = '2024-06-01 00:00:00'").toString(),
              "2024-05-01 00:00:00");
    EXPECT_EQ(grupos.llamadas, QStringList{"CargarAnimalesGrupo"});

    // Deleted without a question, its deletion record first; closed memberships stay.
    const QString guid = valor("SELECT GuidGrupoAnimal FROM Grupos WHERE IDAnimal = 8").toString();
    host.itmX = ElementoLista{"k0000000008G0003", "Ocho", Variant()};
    Guion::limpiar();
    host.mnuAnimaBorrarGrupo_Click();
    EXPECT_TRUE(Guion::preguntas().empty());
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos WHERE IDAnimal = 8"), 0);
    EXPECT_EQ(eliminados("Grupos"), QStringList{guid});
    EXPECT_EQ(cuenta("SELECT count(*) FROM Grupos WHERE IDAnimal = 7"), 2);

    // New groups: an empty answer adds nothing; a repeated name adds a second group.
    Guion::responderTexto("");
    host.mnuNuevoGrupo_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaGrupo"), 0);
    grupos.claves = {"k0001", "k0002"};
    ejecutar("INSERT INTO ListaGrupo (Descripcion) VALUES ('Engorde')");
    Guion::responderTexto("Engorde");
    host.mnuNuevoGrupo_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaGrupo WHERE Descripcion = 'Engorde'"), 2);
    EXPECT_EQ(grupos.seleccionado, "k0002");
    EXPECT_EQ(grupos.llamadas.mid(1), (QStringList{"CargarAnimalesGrupo", "CargarGrupos", "CargarAnimalesGrupo"}));
}

TEST_F(MenusContextualesTest, EliminarListadoGuardadoTrasConfirmar)
{
    ejecutar("CREATE VIEW \"p_Cerdas \"\"viejas\"\"\" AS SELECT 1 AS x");
    listados.seleccionado = "Cerdas \"viejas\"";
    Guion::responder(dialogs::vbCancel);
    host.mnuLiElimina_Click();
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto,
              "Está seguro de que desea eliminar\nel listado personalizado:\n          \"Cerdas \"viejas\"\"");
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Eliminar listado");
    EXPECT_EQ(cuenta("SELECT count(*) FROM sqlite_master WHERE name = 'p_Cerdas \"viejas\"'"), 1);
    Guion::responder(dialogs::vbOK);
    host.mnuLiElimina_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM sqlite_master WHERE name = 'p_Cerdas \"viejas\"'"), 0);
    EXPECT_EQ(listados.rellenados, 1);
}

} // namespace
