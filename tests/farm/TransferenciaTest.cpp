// The start of a transfer of animals: the traceability of the present animals brought up to
// date from the farm record, then the target farm file asked for and handed to the transfer.
#include "PruebaFinca.h"

#include "farm/IVentanasConMenu.h"
#include "farm/frmPopup.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

using dialogs::Guion;

namespace {

struct Potreros : IVentanaPotreros {
    QStringList transferidas;
    QString claveNodoSeleccionado() const override { return {}; }
    QString textoNodoSeleccionado() const override { return {}; }
    QDate fechaPotreros() const override { return {}; }
    void CargarLvwAnimales(bool, int) override {}
    void Form_Load() override {}
    void Transferencia(QString& ruta) override { transferidas << ruta; }
};

class TransferenciaTest : public PruebaFinca {
protected:
    void SetUp() override
    {
        PruebaFinca::SetUp();
        host.ventanaPotreros = &potreros;
        ejecutar("UPDATE DatosFinca SET Valor = 'La \"Vieja\" O''Hara' WHERE Control = 'txtNomFinca'");
        ejecutar("UPDATE DatosFinca SET Valor = 'Antioquia' WHERE Control = 'cboDepto'");
        ejecutar("UPDATE DatosFinca SET Valor = '   ' WHERE Control = 'txtVereda'");
        ejecutar("DELETE FROM DatosFinca WHERE Control = 'cboMpio'");
        // 1 present with an open row, 2 present with closed rows only, 3 present without entry,
        // 4 absent with an open row.
        ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (1, 'a', -1), (2, 'b', -1), (3, 'c', -1), "
                 "(4, 'd', 0)");
        ejecutar("INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (2, '2023-01-01 00:00:00'), "
                 "(2, '2024-02-03 00:00:00')");
        ejecutar("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, FechaEntrada, FechaSalida) VALUES "
                 "(1, 'Antes', '2020-01-01 00:00:00', NULL), (2, 'Otra', '2019-01-01 00:00:00', '2019-06-01 00:00:00'), "
                 "(4, 'Vieja', '2018-01-01 00:00:00', NULL)");
    }
    QString fila(int animal, const QString& condicion = "FechaSalida IS NULL")
    {
        return valor("SELECT coalesce(NombreFinca, '-') || '|' || coalesce(NombreBaseDatos, '-') || '|' || "
                     "coalesce(Departamento, '-') || '|' || coalesce(Municipio, '-') || '|' || coalesce(Vereda, '-') || "
                     "'|' || coalesce(FechaEntrada, '-') FROM Trazabilidad WHERE IDAnimal = ? AND " + condicion,
                     {animal})
            .toString();
    }
    frmPopup host;
    Potreros potreros;
};

TEST_F(TransferenciaTest, CancelarEnElPrimerMensajeNoEscribeNada)
{
    Guion::responder(dialogs::vbCancel);
    host.mnuTransferir_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Trazabilidad"), 3);
    EXPECT_EQ(fila(1), "Antes|-|-|-|-|2020-01-01 00:00:00");
    EXPECT_TRUE(potreros.transferidas.isEmpty());
}

TEST_F(TransferenciaTest, TrazabilidadAlDiaYArchivoDestinoEntregado)
{
    const QString destino = carpeta() + "/Destino.fin";
    Guion::responder(dialogs::vbOK);
    Guion::encolar("Archivo", destino);
    host.mnuTransferir_Click();
    EXPECT_EQ(preguntas(), (QStringList{"La trazabilidad de la finca será actualizada automaticamente. Si desea cambiar "
                                        "los datos de la finca (Nombre,Departamento,Municipio,Vereda) seleccione Cancelar",
                                        "Actualizacion de la trazabilidad terminada"}));
    const QString finca = "La \"Vieja\" O'Hara|Prueba.fin|Antioquia|-|-|";
    EXPECT_EQ(fila(1), finca + "2020-01-01 00:00:00");
    EXPECT_EQ(fila(2), finca + "2024-02-03 00:00:00");
    EXPECT_EQ(fila(3), finca + "-");
    EXPECT_EQ(fila(2, "FechaSalida IS NOT NULL"), "Otra|-|-|-|-|2019-01-01 00:00:00");
    EXPECT_EQ(fila(4), "Vieja|-|-|-|-|2018-01-01 00:00:00");
    EXPECT_EQ(potreros.transferidas, QStringList{destino});
    ASSERT_EQ(preguntas("Archivo").size(), 1);

    // A second run adds no row; cancelling the file dialog transfers nothing.
    Guion::limpiar();
    Guion::responder(dialogs::vbOK);
    Guion::encolar("Archivo", QString());
    host.mnuTransferir_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Trazabilidad"), 5);
    EXPECT_EQ(potreros.transferidas.size(), 1);
    EXPECT_EQ(Guion::preguntas().back().titulo, "Transferencia de animales");
}

TEST_F(TransferenciaTest, ValorConBlancosAlrededorSeGuardaTalCual)
{
    ejecutar("UPDATE DatosFinca SET Valor = '  El Salado ' WHERE Control = 'txtVereda'");
    Guion::responder(dialogs::vbOK);
    Guion::encolar("Archivo", QString());
    host.mnuTransferir_Click();
    EXPECT_EQ(valor("SELECT Vereda FROM Trazabilidad WHERE IDAnimal = 3").toString(), "  El Salado ");
}

} // namespace
