// The curative treatment record, the treatment catalogue and the supply exit of a treatment: one
// row per key, the checks of an animal's and a lot's treatment with the inventory login, the
// records derived from a farrowing, the latest treatments up to a date; finding or creating a
// treatment by its description; a treatment's exit priced, refused for short stock or a closed
// month, or not made when the farm records no exits.
#include "FincaEventos.h"

#include "data/CLoginInterno.h"
#include "data/IDataBase.h"
#include "events/CCurativa.h"
#include "events/CListaPreventiva.h"
#include "inventory/CKardexSalida.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

namespace {

const QString Fin = "\r\n";

class CurativaTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_cerda = hembra("Luna");
        ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (1, 'Mastitis')");
        ejecutar("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (5, 'Penicilina')");
        ejecutar("INSERT INTO ListaCuentasKardex (IDListaCuentasKardex, Descripcion) VALUES (2, 'Cerdas')");
    }
    CCurativa tratamiento(const QString& fecha, int diagnostico = 1)
    {
        CCurativa c;
        c.IDAnimal = m_cerda;
        c.IDDiagnostico = diagnostico;
        c.IDTratamiento = 5;
        c.Fecha = fecha;
        return c;
    }
    int m_cerda = 0;
};

TEST_F(CurativaTest, UnaFilaPorClave)
{
    CCurativa c = tratamiento("2025-03-05");
    c.setCantidad(1.23456);
    EXPECT_DOUBLE_EQ(c.Valor, 1.2346);
    c.Tratamiento = "Inyectable";
    ASSERT_TRUE(c.Guardar());
    c.setCantidad(2);
    c.Tratamiento = "Segunda";
    c.IDListaCuentasKardex = 2;
    ASSERT_TRUE(c.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM Curativa"), 1);
    CCurativa leida;
    leida.Init(m_cerda, 1, 5, "05/03/2025");
    EXPECT_EQ(leida.Tratamiento, "Segunda");
    EXPECT_EQ(leida.Cantidad(), 2);
    EXPECT_EQ(leida.IDListaCuentasKardex, 2);
    leida.IDLote() = 77;
    EXPECT_EQ(leida.IDAnimal, 77) << "a lot's treatment holds the lot in the animal's place";

    // The records of a farrowing: code 5 is mummified piglets; a second call adds nothing.
    CCurativa parto;
    ASSERT_TRUE(parto.IngresarCurativaPorTipoParto(5, "2025-03-01", m_cerda));
    ASSERT_TRUE(parto.IngresarCurativaPorTipoParto(5, "2025-03-01", m_cerda));
    EXPECT_EQ(contar("SELECT count(*) FROM Curativa WHERE IDDiagnostico = 20 AND Tratamiento = '+' AND IDTratamiento = 0 "
                     "AND Valor = 0"),
              1);
    CCurativa otro;
    EXPECT_FALSE(otro.IngresarCurativaPorTipoParto(9, "2025-03-01", m_cerda)) << "no diagnosis for that code";
    // An embryonic reabsorption of another animal on that day is not hers.
    CCurativa reabsorcion;
    ASSERT_TRUE(reabsorcion.IngresarCurativa(CCurativa::ReabsorcionEmbrionaria, "2025-03-02", hembra("Otra")));
    EXPECT_FALSE(c.ObtenerReabsorcionEmbrionaria(m_cerda, "2025-03-02"));
    ASSERT_TRUE(reabsorcion.IngresarCurativa(CCurativa::ReabsorcionEmbrionaria, "2025-03-02", m_cerda));
    EXPECT_TRUE(c.ObtenerReabsorcionEmbrionaria(m_cerda, "2025-03-02"));
}

TEST_F(CurativaTest, ValidacionDelAnimal)
{
    CCurativa vacia;
    EXPECT_FALSE(vacia.ValidarDatos());
    EXPECT_EQ(vacia.Error, "Debe ingresar el animal." + Fin + QString::fromUtf8("Debe ingresar el diagnóstico.") + Fin +
                               "Debe ingresar la fecha." + Fin + "Debe ingresar el tratamiento." + Fin);
    EXPECT_EQ(vacia.Tratamiento, " ") << "an empty text becomes one blank";

    CCurativa c = tratamiento("2025-03-05");
    EXPECT_TRUE(c.ValidarDatos());
    parametro("GrabarMovimientosKardex", "SI");
    EXPECT_FALSE(c.ValidarDatos());
    EXPECT_EQ(c.Error, QString::fromUtf8("Debe ingresar la cuenta de kárdex.") + Fin);
    c.IDListaCuentasKardex = 2;
    ASSERT_TRUE(c.Guardar());
    EXPECT_FALSE(c.ValidarDatos());
    EXPECT_EQ(c.Error, "Ya existe un registro igual para el animal en la misma fecha." + Fin);

    // The inventory login: asked when the farm wants it; an accepted login is not asked again.
    parametro("UsuarioKardex", "SI");
    auto login = std::make_shared<CLoginInterno>();
    login->setAceptar(true);
    CCurativa nueva = tratamiento("2025-03-06");
    nueva.IDListaCuentasKardex = 2;
    EXPECT_TRUE(nueva.Validar(login));
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(CurativaTest, ValidacionDelLote)
{
    ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaInicio, FechaFin) VALUES (4, 'Ceba 4', '2024-03-06 00:00:00', "
             "'2024-04-01 00:00:00')");
    auto login = std::make_shared<CLoginInterno>();
    struct {
        QString fecha;
        double cantidad;
        QString esperado;
    } casos[] = {
        {"2024-03-10", 2, ""},
        {"2024-03-05", 2, QString::fromUtf8("El lote Ceba 4 está inactivo a la fecha 2024-03-05.") + Fin},
        {"2024-04-01", 2, QString::fromUtf8("El lote Ceba 4 está inactivo a la fecha 2024-04-01.") + Fin},
        {"2024-03-10", 0, "Debe ingresar la cantidad." + Fin},
    };
    for (const auto& c : casos) {
        CCurativa t;
        t.IDLote() = 4;
        t.Fecha = c.fecha;
        t.setCantidad(c.cantidad);
        EXPECT_EQ(t.ValidarLote(login), c.esperado.isEmpty());
        EXPECT_EQ(t.Error, c.esperado) << c.fecha.toStdString();
    }
    // The key already stored, the row under edit included.
    CCurativa t;
    t.IDLote() = 4;
    t.Fecha = "2024-03-10";
    t.setCantidad(1);
    ASSERT_TRUE(t.Guardar());
    EXPECT_FALSE(t.ValidarLote(login));
    EXPECT_EQ(t.Error, "Ya existe un registro igual para el animal en la misma fecha." + Fin);
}

TEST_F(CurativaTest, UltimosTratamientosHastaUnaFecha)
{
    auto guardar = [&](const char* fecha, int diagnostico) {
        CCurativa c = tratamiento(fecha, diagnostico);
        c.IDListaCuentasKardex = diagnostico == 1 ? 2 : 0;
        ASSERT_TRUE(c.Guardar());
    };
    CCurativa consulta;
    auto ninguno = consulta.ObtenerUltimasCurativasAnterioresA(m_cerda, dia(2025, 6, 1), 2, 1);
    ASSERT_TRUE(ninguno);
    EXPECT_TRUE(ninguno->Eof());

    guardar("2025-03-01", 1);
    guardar("2025-03-05", 19);
    guardar("2025-03-09", 1);
    guardar("2025-04-01", 20);  // after the date asked
    auto dos = consulta.ObtenerUltimasCurativasAnterioresA(m_cerda, dia(2025, 3, 20), 2, 1);
    ASSERT_TRUE(dos);
    EXPECT_EQ(dos->RecordCount(), 2);
    EXPECT_EQ(dos->valor("Fecha").toString(), "2025-03-05 00:00:00") << "the older first";
    EXPECT_EQ(dos->valor("Diagnostico").toString(), "Aborto");
    EXPECT_EQ(dos->valor("CuentaKardex").toString(), "");
    dos->MoveNext();
    EXPECT_EQ(dos->valor("Elemento").toString(), "Penicilina");
    EXPECT_EQ(dos->valor("CuentaKardex").toString(), "Cerdas");

    // Three on the latest day: asked for two, all three come.
    guardar("2025-03-09", 20);
    guardar("2025-03-09", 21);
    auto empate = consulta.ObtenerUltimasCurativasAnterioresA(m_cerda, dia(2025, 3, 20), 2, 1);
    EXPECT_EQ(empate->RecordCount(), 3);
}

TEST_F(CurativaTest, CatalogoDeTratamientos)
{
    CListaPreventiva nuevo;
    nuevo.DescripcionTratamiento = "Ivermectina";
    ASSERT_TRUE(nuevo.Guardar());
    EXPECT_GT(nuevo.IDPreventiva, 5);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Ivermectina' AND Activo <> 0 "
                     "AND Modificado IS NOT NULL"),
              1);
    for (const char* texto : {"Ivermectina", "IVERMECTINA"}) {
        CListaPreventiva otra;
        otra.DescripcionTratamiento = texto;
        ASSERT_TRUE(otra.Guardar());
        EXPECT_EQ(otra.IDPreventiva, 0) << texto;
    }
    EXPECT_EQ(contar("SELECT count(*) FROM ListaPreventiva WHERE upper(DescripcionTratamiento) = 'IVERMECTINA'"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Ivermectina'"), 1)
        << "nothing changed";
    CListaPreventiva leida;
    leida.Init(nuevo.IDPreventiva);
    EXPECT_EQ(leida.DescripcionTratamiento, "Ivermectina");
}

TEST_F(CurativaTest, SalidaDeInventarioDeUnTratamiento)
{
    ejecutar("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (8, ' penicilina ')");
    ejecutar("INSERT INTO InventarioKardex (IDElemento, Fecha, Cantidad, Valor) VALUES (8, '2025-03-01 00:00:00', 2, 10)");
    ejecutar("INSERT INTO EntradasKardex (IDElemento, Fecha, Cantidad, Valor) VALUES (8, '2025-03-10 00:00:00', 4, 26), "
             "(8, '2025-02-10 00:00:00', 50, 1)");
    CKardexSalida sinRegistro;
    EXPECT_TRUE(sinRegistro.CrearSalidaKardexDesdePreventiva(5, "2025-03-15", 2, 100, 2, m_cerda, "ana"));
    EXPECT_EQ(contar("SELECT count(*) FROM SalidasKardex"), 0) << "the farm records no exits";

    parametro("GrabarMovimientosKardex", "SI");
    // From the inventory of 1 March: 2 + 4 on hand, worth (10 + 26) / 6 = 6 a unit.
    CKardexSalida corta;
    EXPECT_FALSE(corta.CrearSalidaKardexDesdePreventiva(5, "2025-03-15", 2, 6.5, 2, m_cerda, "ana"));
    EXPECT_EQ(corta.Error(), QString::fromUtf8("No puede sacar 6.5 unidad(es) de  penicilina , pues hay 6 unidad(es) "
                                             "disponible(s) en la fecha 2025-03-15."));
    CKardexSalida salida;
    ASSERT_TRUE(salida.CrearSalidaKardexDesdePreventiva(5, "2025-03-15", 2, 2.5, 2, m_cerda, "ana"));
    auto fila = conexion()->consultar("SELECT IDElemento, Cantidad, Valor, IDMotivoSalidaKardex, IDListaCuentasKardex, "
                                      "IDAnimal, Motivo, Usuario FROM SalidasKardex WHERE IDSalidaKardex = ?",
                                      {salida.IDSalidaKardex});
    ASSERT_EQ(fila.filas.size(), 1u);
    EXPECT_EQ(fila.filas[0][0].toLong(), 8);
    EXPECT_EQ(fila.filas[0][1].toDouble(), 2.5);
    EXPECT_EQ(fila.filas[0][2].toDouble(), 15);
    EXPECT_EQ(fila.filas[0][3].toLong(), 2);
    EXPECT_EQ(fila.filas[0][4].toLong(), 2);
    EXPECT_EQ(fila.filas[0][5].toLong(), m_cerda);
    EXPECT_EQ(fila.filas[0][6].toString(), "Penicilina");
    EXPECT_EQ(fila.filas[0][7].toString(), "ana");
    EXPECT_EQ(salida.ObtenerDisponibleEnFecha(8, "2025-03-15"), 3.5);

    // A month before the latest inventory is closed.
    ejecutar("INSERT INTO InventarioKardex (IDElemento, Fecha, Cantidad, Valor) VALUES (8, '2025-04-01 00:00:00', 1, 6)");
    CKardexSalida cerrada;
    EXPECT_FALSE(cerrada.CrearSalidaKardexDesdePreventiva(5, "2025-03-20", 2, 1, 2, m_cerda, "ana"));
    EXPECT_EQ(cerrada.Error(), QString::fromUtf8("No se puede registrar la salida de kardex del tratamiento, pues la "
                                               "fecha de ingreso ya fue cerrada."));
    EXPECT_EQ(contar("SELECT count(*) FROM SalidasKardex"), 1);
}

} // namespace
