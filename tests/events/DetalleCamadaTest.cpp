// The litter piglet picker: which piglets each kind lists (a litter's current piglets follow its
// fosterings), the refusal of a tick beyond the count asked for, the count checked on OK, cancel,
// and the layout of the three kinds.
#include "Capturas.h"
#include "FincaEventos.h"
#include "RevisionDiseno.h"

#include "events/CriasCamada.h"
#include "events/basCamada.h"
#include "events/frmDetalleCamada.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/XArrayDB.h"

#include <QPushButton>

using dialogs::Guion;

namespace {

class DetalleCamadaTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_a = hembra("Aurora");
        m_b = hembra("Bruma");
        m_camadaA = camada(m_a, dia(2024, 6, 1));
        m_camadaB = camada(m_b, dia(2024, 6, 3));
        for (const char* n : {"A1", "A2", "A3"})
            m_cria[n] = cria(n, m_a, m_camadaA, n[1] == '2');
        for (const char* n : {"B1", "B2"})
            m_cria[n] = cria(n, m_b, m_camadaB, false);
    }
    int camada(int madre, const QDate& fecha)
    {
        ejecutar("INSERT INTO Camada (IDAnimal, IDParto, FechaCamada, NacidosVivos) VALUES (?, 1, ?, 3)",
                 {madre, Fecha::crear(fecha)});
        return static_cast<int>(conexion()->ultimoIdInsertado());
    }
    int cria(const QString& nombre, int madre, int idCamada, bool esHembra)
    {
        const int id = esHembra ? hembra(nombre, dia(2024, 6, 1)) : macho(nombre, dia(2024, 6, 1), false);
        ejecutar("UPDATE Animales SET IDMadre = ? WHERE IDAnimal = ?", {madre, id});
        ejecutar("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (?, 1, ?)", {idCamada, id});
        return id;
    }
    // A fostering of the named piglets from one litter to another.
    void atete(int entrega, int recibe, const QDate& fecha, const QStringList& crias)
    {
        ejecutar("INSERT INTO Atetes (FechaAtete, IDCamadaEntrega, IDCamadaRecibe, NumeroLechones) VALUES (?, ?, ?, ?)",
                 {Fecha::crear(fecha), entrega, recibe, static_cast<int>(crias.size())});
        const auto idAtete = conexion()->ultimoIdInsertado();
        for (const QString& c : crias)
            ejecutar("INSERT INTO AteteCria (IDAtete, IDCria) VALUES (?, ?)",
                     {static_cast<qint64>(idAtete), m_cria[c]});
    }
    // The names the picker lists, in its order.
    static QStringList nombres(const frmDetalleCamada& f)
    {
        QStringList n;
        const auto& a = *f.ArrayResultado;
        for (int i = a.LowerBound(1); i <= a.UpperBound(1); ++i)
            n << a.Value(i, 0).toString();
        return n;
    }
    static QStringList listados(int tipo, int idCamada)
    {
        frmDetalleCamada f;
        f.TipoGridCria = tipo;
        f.IDCamada = idCamada;
        f.show();
        return nombres(f);
    }
    // Ticks (or unticks) the piglet's row as the user would; false when the grid refused it.
    static bool marcar(frmDetalleCamada& f, const QString& nombre, int columna)
    {
        const auto& a = *f.ArrayResultado;
        for (int i = a.LowerBound(1); i <= a.UpperBound(1); ++i)
            if (a.Value(i, 0).toString() == nombre) {
                f.grdCrias->setRow(i);
                return f.grdCrias->alternarCasilla(columna);
            }
        ADD_FAILURE() << "no row for " << nombre.toStdString();
        return false;
    }
    static void aceptar(frmDetalleCamada& f) { f.findChild<QPushButton*>("cmdAceptar")->click(); }

    int m_a = 0, m_b = 0, m_camadaA = 0, m_camadaB = 0;
    std::map<QString, int> m_cria;
};

TEST_F(DetalleCamadaTest, LasCriasDeCadaClaseSiguenLosAtetes)
{
    EXPECT_EQ(listados(frmDetalleCamada::Atetes, m_camadaA), QStringList({"A1", "A2", "A3"}));
    // A2 fostered to B and back again, A3 fostered to B for good; B1 to A and back to B.
    atete(m_camadaA, m_camadaB, dia(2024, 6, 5), {"A2", "A3"});
    atete(m_camadaB, m_camadaA, dia(2024, 6, 6), {"A2", "B1"});
    atete(m_camadaA, m_camadaB, dia(2024, 6, 7), {"B1"});
    // A1 weaned, B2 dead.
    ejecutar("UPDATE Animales SET FechaDestete = '2024-06-20 00:00:00' WHERE IDAnimal = ?", {m_cria["A1"]});
    ejecutar("UPDATE Animales SET Presente = 0 WHERE IDAnimal = ?", {m_cria["B2"]});

    EXPECT_EQ(listados(frmDetalleCamada::Atetes, m_camadaA), QStringList({"A1", "A2"}));
    EXPECT_EQ(listados(frmDetalleCamada::Destetes, m_camadaA), QStringList({"A2"})) << "a weaned piglet is not listed";
    EXPECT_EQ(listados(frmDetalleCamada::Atetes, m_camadaB), QStringList({"A3", "B1"}));
    // Deaths list the piglets born in the litter that are on the farm, fosterings aside.
    EXPECT_EQ(listados(frmDetalleCamada::Muertes, m_camadaA), QStringList({"A1", "A2", "A3"}));
    EXPECT_EQ(listados(frmDetalleCamada::Muertes, m_camadaB), QStringList({"B1"}));
    EXPECT_EQ(contar("SELECT count(*) FROM tmpIdAnimal"), 3)
        << "the work table holds the last litter computed, B2 included";
    EXPECT_EQ(listados(7, m_camadaA), QStringList()) << "an unknown kind lists nothing";
}

TEST_F(DetalleCamadaTest, LaTablaDeTrabajoSeCreaCuandoFalta)
{
    ejecutar("DROP TABLE IF EXISTS tmpIdAnimal");
    EXPECT_EQ(listados(frmDetalleCamada::Destetes, m_camadaB), QStringList({"B1", "B2"}));
    EXPECT_EQ(contar("SELECT count(*) FROM tmpIdAnimal"), 2);
}

TEST_F(DetalleCamadaTest, NoSeMarcanMasCriasQueLasDefinidas)
{
    struct Caso {
        int tipo;
        int columna;
        QString mensaje;
    };
    const Caso casos[] = {
        {frmDetalleCamada::Atetes, basCamada::CriasMarcadas::Seleccionar,
         "Seleccionó más crías de las definidas en el atete.\r\n"},
        {frmDetalleCamada::Muertes, basCamada::CriasMuertas::Seleccionar,
         "Seleccionó más crías de las definidas en la muerte.\r\n"},
    };
    for (const Caso& c : casos) {
        Guion::limpiar();
        frmDetalleCamada f;
        f.TipoGridCria = c.tipo;
        f.CantidadChequeable = 2;
        f.IDCamada = m_camadaA;
        f.show();
        EXPECT_TRUE(marcar(f, "A1", c.columna));
        EXPECT_TRUE(marcar(f, "A2", c.columna));
        EXPECT_FALSE(marcar(f, "A3", c.columna)) << "a third tick is refused at the cell";
        ASSERT_EQ(Guion::preguntas().size(), 1u);
        EXPECT_EQ(Guion::preguntas()[0].texto, c.mensaje);
        EXPECT_TRUE(marcar(f, "A2", c.columna)) << "unticking at the limit is accepted";
        EXPECT_TRUE(marcar(f, "A3", c.columna));
        aceptar(f);
        EXPECT_EQ(f.DialogResult, 1);
        EXPECT_FALSE(f.isVisible());
        const auto& a = *f.ArrayResultado;
        for (int i = 0; i <= a.UpperBound(1); ++i)
            EXPECT_EQ(a.Value(i, c.columna).toBool(), a.Value(i, 0).toString() != "A2")
                << a.Value(i, 0).toString().toStdString();
    }

    // With a count of 0 every tick is refused at once.
    Guion::limpiar();
    frmDetalleCamada cero;
    cero.CantidadChequeable = 0;
    cero.IDCamada = m_camadaA;
    cero.show();
    EXPECT_FALSE(marcar(cero, "A1", basCamada::CriasMarcadas::Seleccionar));
    aceptar(cero);
    EXPECT_EQ(cero.DialogResult, 1) << "no tick needed";
}

TEST_F(DetalleCamadaTest, AceptarPideExactamenteLaCantidad)
{
    struct Caso {
        int tipo;
        int idCamada;
        int cantidad;
        QStringList marcar;
        QString mensaje; // empty: accepted
    };
    const int sinCrias = camada(m_b, dia(2024, 7, 1));
    const int unaCria = camada(m_b, dia(2024, 7, 2));
    cria("U1", m_b, unaCria, false);
    const Caso casos[] = {
        {frmDetalleCamada::Atetes, m_camadaA, 2, {"A1"}, "Debe seleccionar 2 cría(s) para ser atetada(s).\r\n"},
        {frmDetalleCamada::Muertes, m_camadaA, 2, {"A1"}, "Debe seleccionar 2 cría(s).\r\n"},
        {frmDetalleCamada::Destetes, m_camadaA, 3, {"A1", "A3"}, "Debe seleccionar 3 cría(s).\r\n"},
        {frmDetalleCamada::Destetes, m_camadaA, 2, {"A1", "A2", "A3"}, "Debe seleccionar 2 cría(s).\r\n"},
        {frmDetalleCamada::Destetes, m_camadaA, 3, {"A1", "A2", "A3"}, ""},
        // An empty litter: fostering and deaths need a count of 0, weaning takes it as it is.
        {frmDetalleCamada::Atetes, sinCrias, 1, {}, "Debe seleccionar 1 cría(s) para ser atetada(s).\r\n"},
        {frmDetalleCamada::Atetes, sinCrias, 0, {}, ""},
        {frmDetalleCamada::Destetes, sinCrias, 4, {}, ""},
        // A single piglet to wean: accepted ticked or not.
        {frmDetalleCamada::Destetes, unaCria, 1, {}, ""},
        {frmDetalleCamada::Destetes, unaCria, 5, {"U1"}, ""},
    };
    for (const Caso& c : casos) {
        Guion::limpiar();
        frmDetalleCamada f;
        f.TipoGridCria = c.tipo;
        f.CantidadChequeable = c.cantidad;
        f.IDCamada = c.idCamada;
        f.show();
        const int columna = c.tipo == frmDetalleCamada::Muertes ? basCamada::CriasMuertas::Seleccionar
                                                                : basCamada::CriasMarcadas::Seleccionar;
        for (const QString& n : c.marcar)
            ASSERT_TRUE(marcar(f, n, columna));
        aceptar(f);
        EXPECT_EQ(f.DialogResult, c.mensaje.isEmpty() ? 1 : 2) << c.mensaje.toStdString();
        EXPECT_EQ(f.isVisible(), !c.mensaje.isEmpty());
        EXPECT_EQ(f.Error, c.mensaje);
        EXPECT_EQ(Guion::preguntas().size(), c.mensaje.isEmpty() ? 0u : 1u);
    }
}

TEST_F(DetalleCamadaTest, CancelarYVolverAMostrar)
{
    frmDetalleCamada f;
    f.TipoGridCria = frmDetalleCamada::Destetes;
    f.CantidadChequeable = 1;
    f.IDCamada = m_camadaA;
    f.show();
    ASSERT_TRUE(marcar(f, "A1", basCamada::CriasMarcadas::Seleccionar));
    f.grdCrias->editarCelda(basCamada::CriasMarcadas::Peso);
    ASSERT_TRUE(f.grdCrias->terminarCelda(Variant(6.5)));
    f.findChild<QPushButton*>("cmdCancelar")->click();
    EXPECT_EQ(f.DialogResult, 2);
    EXPECT_FALSE(f.isVisible());
    // Shown again, the grid is read afresh: what was typed is gone.
    f.show();
    EXPECT_EQ(CriasCamada::ObtenerCriasSeleccionadas(*f.ArrayResultado, basCamada::CriasMarcadas::Seleccionar), 0);
}

TEST_F(DetalleCamadaTest, DisenoDeLasTresClases)
{
    const std::pair<int, const char*> clases[] = {{frmDetalleCamada::Atetes, "frmDetalleCamada_atetes"},
                                                  {frmDetalleCamada::Muertes, "frmDetalleCamada_muertes"},
                                                  {frmDetalleCamada::Destetes, "frmDetalleCamada_destetes"}};
    for (const auto& [tipo, captura] : clases) {
        frmDetalleCamada f;
        f.TipoGridCria = tipo;
        f.IDCamada = m_camadaA;
        f.show();
        EXPECT_EQ(f.windowTitle(), "Detalle crías camadas");
        EXPECT_TRUE(disenoCorrecto(&f)) << captura;
        MostrarYCapturar(f, captura);
        EXPECT_EQ(f.grdCrias->Columns(1).Text(), "Macho") << "sex shown through its list";
    }
}

} // namespace
