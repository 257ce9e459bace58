// The preventive and curative treatment grids of animals. The farm: Luna, born on 1 January 2024;
// the treatment "Vacuna" and its twin supply with 10 units bought on 1 February 2024; one
// supplies account; the diagnosis "Diarrea"; supply exits recorded unless a test says otherwise.
#include "RejillaAnfitrion.h"
#include "RevisionDiseno.h"

#include "data/CParametrosVarios.h"
#include "lots/CGridCurativa.h"
#include "lots/CGridPreventiva.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

using dialogs::Guion;

namespace {

class TratamientosTest : public RejillaAnfitrion {
protected:
    void SetUp() override
    {
        RejillaAnfitrion::SetUp();
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Presente) VALUES (7, 'Luna', -1, '2024-01-01 00:00:00', -1)");
        ejecutar("INSERT INTO Identificacion (IDAnimal, Orejera) VALUES (7, 'L-7')");
        ejecutar("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento, Activo) VALUES (3, 'Vacuna', -1)");
        ejecutar("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (30, 'Vacuna')");
        ejecutar("INSERT INTO EntradasKardex (IDElemento, Fecha, Cantidad, Valor) VALUES (30, '2024-02-01 00:00:00', 10, 50)");
        ejecutar("INSERT INTO ListaCuentasKardex (IDListaCuentasKardex, Descripcion) VALUES (4, 'Sanidad')");
        ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (12, 'Diarrea')");
        salidasRegistradas(true);
    }
    void salidasRegistradas(bool si)
    {
        CParametrosVarios::Instancia()->GuardarParametro("GrabarMovimientosKardex", si ? "SI" : "NO");
    }
    // A preventive row typed whole: date, Luna, Vacuna, quantity and (optionally) the account.
    void filaPreventiva(const QString& fecha, const QString& cantidad, bool conCuenta = true)
    {
        ASSERT_TRUE(escribir(0, fecha));
        ASSERT_TRUE(elegir(1, "Luna"));
        ASSERT_TRUE(elegir(2, "Vacuna"));
        ASSERT_TRUE(escribir(3, cantidad));
        if (conCuenta)
            ASSERT_TRUE(elegir(4, "Sanidad"));
    }
    void filaCurativa(const QString& fecha, const QString& cantidad)
    {
        ASSERT_TRUE(escribir(0, fecha));
        ASSERT_TRUE(elegir(1, "Luna"));
        ASSERT_TRUE(elegir(2, "Diarrea"));
        ASSERT_TRUE(elegir(3, "Vacuna"));
        ASSERT_TRUE(escribir(4, cantidad));
        ASSERT_TRUE(elegir(6, "Sanidad"));
    }
};

TEST_F(TratamientosTest, PreventivaGuardaLaFilaConSuSalidaYLaActualizaEnSuSitio)
{
    ejecutar("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor) VALUES (7, 3, '2024-02-20 00:00:00', 1)");
    servir<CGridPreventiva>();
    EXPECT_EQ(g().RecordCount(), 0) << "an entry grid opens empty";
    EXPECT_EQ(g().Columns(1).Caption(), "ID Animal");
    EXPECT_EQ(g().Columns(2).Caption(), "Tratamiento");
    EXPECT_EQ(g().Columns(3).Caption(), "Cantidad");
    EXPECT_EQ(g().Columns(4).Caption(), "Cuenta kardex");
    EXPECT_FALSE(g().Columns("IDSalidaKardex").Visible());

    filaPreventiva("01/03/2024", "2");
    ASSERT_TRUE(salirDeFila()) << ultimaPregunta().toStdString();
    const qint64 salida = contar("SELECT IDSalidaKardex FROM SalidasKardex");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasKardex WHERE IDElemento = 30 AND Cantidad = 2 AND IDMotivoSalidaKardex = 3 "
                     "AND IDListaCuentasKardex = 4 AND IDAnimal = 7 AND Fecha = '2024-03-01 00:00:00'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PreventivaAplicada WHERE IDAnimal = 7 AND IDPreventiva = 3 AND Valor = 2 "
                     "AND IDSalidaKardex = ? AND GuidPreventivaAplicada LIKE '{%}'",
                     {salida}),
              1);
    // The quantity changed: the same exit now holds it.
    g().setRow(0);
    ASSERT_TRUE(escribir(3, "3"));
    ASSERT_TRUE(salirDeFila()) << ultimaPregunta().toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasKardex"), 1);
    EXPECT_EQ(contar("SELECT Cantidad FROM SalidasKardex WHERE IDSalidaKardex = ?", {salida}), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PreventivaAplicada WHERE Valor = 3 AND IDSalidaKardex = ?", {salida}), 1);
}

TEST_F(TratamientosTest, PreventivaRehusadaNoEscribeNiLaFilaNiLaSalida)
{
    const struct {
        const char* caso;
        const char* fecha;
        const char* cantidad;
        bool conCuenta;
        const char* mensaje;
    } casos[] = {
        {"sin cuenta", "01/03/2024", "2", false, "Debe ingresar la cuenta de kárdex."},
        {"más de lo que hay", "01/03/2024", "12", true, "No puede sacar 12 unidad(es) de Vacuna, pues hay 10 unidad(es) disponible(s) en la fecha 2024-03-01."},
        {"antes de nacer", "31/12/2023", "2", true, "El animal L-7 no existía en la fecha 2023-12-31."},
    };
    servir<CGridPreventiva>();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        filaNueva();
        filaPreventiva(c.fecha, c.cantidad, c.conCuenta);
        EXPECT_FALSE(salirDeFila());
        EXPECT_TRUE(ultimaPregunta().contains(QString::fromUtf8(c.mensaje))) << ultimaPregunta().toStdString();
        abandonar();
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PreventivaAplicada"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasKardex"), 0);

    // With supply exits not recorded the account is not asked and no exit is made.
    salidasRegistradas(false);
    filaNueva();
    filaPreventiva("01/03/2024", "2", false);
    ASSERT_TRUE(salirDeFila()) << ultimaPregunta().toStdString();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PreventivaAplicada WHERE IDSalidaKardex = 0"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasKardex"), 0);
}

TEST_F(TratamientosTest, UnaFilaQueElArchivoRehusaSeLlevaSuSalida)
{
    ejecutar("CREATE TRIGGER rehusar BEFORE INSERT ON PreventivaAplicada BEGIN SELECT RAISE(ABORT, 'rehusada'); END");
    servir<CGridPreventiva>();
    filaPreventiva("01/03/2024", "2");
    EXPECT_FALSE(salirDeFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasKardex"), 0) << "row and exit are one action";
}

TEST_F(TratamientosTest, ChequeosDeCeldaDeLaPreventiva)
{
    servir<CGridPreventiva>();
    const QString manana = QDate::currentDate().addDays(1).toString("dd/MM/yyyy");
    const struct {
        int col;
        QString texto;
        const char* mensaje;
    } casos[] = {
        {3, "abc", "No es numérico"},
        {0, "31/02/2024", "Debe capturar una fecha válida. Formato de fecha yyyy/mm/dd"},
        {0, manana, "La fecha no puede ser mayor a hoy."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        EXPECT_FALSE(escribir(c.col, c.texto));
        EXPECT_EQ(ultimaPregunta(), QString::fromUtf8(c.mensaje));
        abandonar();
    }
    // A treatment typed, not picked: offered to be created; No creates nothing.
    Guion::responder(dialogs::vbNo);
    escribir(2, "Hierro");
    EXPECT_EQ(ultimaPregunta(), "¿Está seguro que desea crear el tratamiento preventivo Hierro?");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Hierro'"), 0);
    abandonar();
}

TEST_F(TratamientosTest, FechaRecordadaDeLasFilasNuevas)
{
    servir<CGridPreventiva>();
    const QDate hoy = QDate::currentDate();
    ASSERT_TRUE(g().editarCelda(1));
    EXPECT_EQ(fechaCelda(), hoy);
    abandonar();
    ASSERT_TRUE(escribir(0, "01/03/2024"));
    abandonar();
    const struct {
        int col;
        int tecla;
        QDate esperada;
    } casos[] = {{1, 0, QDate(2024, 3, 1)}, {0, 32, QDate(2024, 3, 1)}, {0, '5', QDate()}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.col * 100 + c.tecla);
        filaNueva();
        ASSERT_TRUE(g().editarCelda(c.col, c.tecla));
        EXPECT_EQ(fechaCelda(), c.esperada);
        abandonar();
    }
    int respuesta = 1;
    emit g().Error(6156, respuesta);
    EXPECT_EQ(respuesta, 0);
    ASSERT_TRUE(g().editarCelda(1));
    EXPECT_EQ(fechaCelda(), hoy) << "after a grid error, today";
}

TEST_F(TratamientosTest, BorrarUnaPreventivaSeLlevaSuSalida)
{
    servir<CGridPreventiva>();
    filaPreventiva("01/03/2024", "2");
    ASSERT_TRUE(salirDeFila());
    const QString guidSalida = conexion()->valorEscalar("SELECT GuidKardexSalida FROM SalidasKardex").toString();
    const QString guidFila = conexion()->valorEscalar("SELECT GuidPreventivaAplicada FROM PreventivaAplicada").toString();
    g().setRow(0);
    Guion::responder(dialogs::vbNo);
    EXPECT_FALSE(g().eliminarFila());
    EXPECT_EQ(ultimaPregunta(),
              "¿Está seguro que desea eliminar este registro de salud preventiva?\r\n\r\nEliminará todo registro de kárdex asociado");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasKardex"), 1);
    Guion::responder(dialogs::vbYes);
    EXPECT_TRUE(g().eliminarFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PreventivaAplicada"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasKardex"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'SalidasKardex' AND GuidRegistro = ?", {guidSalida}), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'PreventivaAplicada' AND GuidRegistro = ?", {guidFila}),
              1);
}

TEST_F(TratamientosTest, NoSeBorraEnUnMesCerrado)
{
    servir<CGridPreventiva>();
    filaPreventiva("01/03/2024", "2");
    ASSERT_TRUE(salirDeFila());
    // A physical inventory in April closes March.
    ejecutar("INSERT INTO InventarioKardex (IDElemento, Fecha, Cantidad, Valor) VALUES (30, '2024-04-01 00:00:00', 8, 40)");
    g().setRow(0);
    EXPECT_FALSE(g().eliminarFila());
    EXPECT_EQ(ultimaPregunta(), "La fecha de salida de kárdex ya está cerrada y no se puede eliminar.");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PreventivaAplicada"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasKardex"), 1);
}

TEST_F(TratamientosTest, CurativaConSuSalidaYSuTratamiento)
{
    servir<CGridCurativa>();
    EXPECT_EQ(g().RecordCount(), 0);
    EXPECT_TRUE(lista(1).isEmpty()) << "no animals before a date is accepted";
    EXPECT_EQ(g().Columns(2).Caption(), "Diagnóstico");
    EXPECT_EQ(g().Columns(5).Caption(), "Tipo Animal");
    filaCurativa("01/03/2024", "1");
    EXPECT_EQ(g().Columns(9).Value().toString(), "Vacuna") << "the treatment's text goes with the row";
    ASSERT_TRUE(salirDeFila()) << ultimaPregunta().toStdString();
    const qint64 salida = contar("SELECT IDSalidaKardex FROM SalidasKardex WHERE IDMotivoSalidaKardex = 2 AND Cantidad = 1 AND IDAnimal = 7");
    EXPECT_GT(salida, 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Curativa WHERE IDAnimal = 7 AND IDDiagnostico = 12 AND IDTratamiento = 3 "
                     "AND Tratamiento = 'Vacuna' AND IDSalidaKardex = ?",
                     {salida}),
              1);
    // The same animal, diagnosis, treatment and day again: refused, no second exit.
    filaNueva();
    filaCurativa("01/03/2024", "1");
    EXPECT_FALSE(salirDeFila());
    EXPECT_TRUE(ultimaPregunta().contains("Ya existe un registro igual para el animal en la misma fecha."));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasKardex"), 1);
    abandonar();
    // A diagnosis typed may be created.
    Guion::responder(dialogs::vbYes);
    filaNueva();
    EXPECT_TRUE(escribir(2, "Cojera"));
    EXPECT_EQ(ultimaPregunta(), "¿Está seguro que desea crear el diagnóstico Cojera?");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ListaDiagnosticos WHERE Descripcion = 'Cojera'"), 1);
    abandonar();
    // Deleting takes its exit with it.
    g().setRow(0);
    Guion::responder(dialogs::vbYes);
    EXPECT_TRUE(g().eliminarFila());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Curativa"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM SalidasKardex"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RegistroEliminado WHERE NombreTabla = 'Curativa'"), 1);
}

TEST_F(TratamientosTest, ElDisenoDeLasRejillas)
{
    servir<CGridPreventiva>();
    EXPECT_TRUE(disenoCorrecto(&anfitrion));
    servir<CGridCurativa>();
    EXPECT_TRUE(disenoCorrecto(&anfitrion));
}

} // namespace
