// The multi-animal health window driven headless: a preventive or curative treatment for every
// animal selected, each with its supply exit, in one action; nothing written twice on a second
// run; refused supply exits reported per animal; the fields and the inventory login checked; the
// treatments and diagnoses typed into its lists created on the spot; the rows shown read-only in
// the data-entry grid; and the window's layout on both tabs.
#include "Capturas.h"
#include "RevisionDiseno.h"
#include "FincaEventos.h"
#include "SeleccionYGrilla.h"

#include "data/CUsuario.h"
#include "data/VentanaModal.h"
#include "events/GrillaDatos.h"
#include "events/frmSalud.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QLineEdit>

using dialogs::Guion;

namespace {

const QString Fin = "\r\n";

class SaludMultipleTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        ejecutar("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (1, 'Vacuna PPC'), "
                 "(2, 'Penicilina'), (3, 'Vieja')");
        ejecutar("UPDATE ListaPreventiva SET Activo = 0 WHERE IDPreventiva = 3");
        ejecutar("INSERT INTO ListaCuentasKardex (IDListaCuentasKardex, Descripcion) VALUES (1, 'Maternidad')");
        ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (1, 'Mastitis')");
        const char* nombres[] = {"Cora", "Ana", "Sin elegir", "Bea"};
        for (const char* nombre : nombres) {
            m_id[nombre] = hembra(nombre);
            m_sel.agregar(m_id[nombre], nombre, QString(nombre) != "Sin elegir");
        }
    }
    // Shows the window, lets `jugar` fill it once it is on screen, then presses the buttons;
    // `respuestas` answer the questions the window asks after that.
    int mostrar(const std::function<void(frmSalud&)>& jugar, const QString& acciones = "cmdAceptar",
                const std::vector<int>& respuestas = {})
    {
        frmSalud f;
        f.setListaAnimales(&m_sel.lista);
        Guion::alPreguntar([&](const dialogs::Pregunta& p) {
            if (p.tipo == "Ventana")
                jugar(f);
        });
        Guion::encolar("Ventana", acciones);
        for (int r : respuestas)
            Guion::responder(r);
        const int r = VentanaModal::mostrar(f);
        Guion::alPreguntar({});
        return r;
    }
    static void elegir(controls::ComboBox* c, const QString& texto) { c->setCurrentIndex(c->findText(texto)); }
    // The fields of a preventive application of the vaccine, 2 units on 10 May 2025.
    static void vacuna(frmSalud& f)
    {
        f.dpFecha->setDate(QDate(2025, 5, 10));
        elegir(f.cboTratamientoDiagnostico, "Vacuna PPC");
        elegir(f.cboCuenta, "Maternidad");
        f.txtValor->setText("2");
    }
    void existencias(double cantidad)
    {
        ejecutar("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (7, 'Vacuna PPC')");
        ejecutar("INSERT INTO EntradasKardex (IDElemento, Fecha, Cantidad, Valor) VALUES (7, '2025-05-01 00:00:00', ?, ?)",
                 {cantidad, cantidad * 3});
    }
    QStringList mensajes() const
    {
        QStringList m;
        for (const auto& p : Guion::preguntas())
            if (p.tipo == "MsgBox")
                m << p.texto;
        return m;
    }

    std::map<QString, int> m_id;
    SeleccionYGrilla m_sel;
    grid::DataGrid& m_grilla = m_sel.grilla;
    QStringList& m_comandos = m_sel.comandos;
};

TEST_F(SaludMultipleTest, PreventivaParaCadaAnimalSeleccionado)
{
    parametro("GrabarMovimientosKardex", "SI");
    existencias(10);
    EXPECT_EQ(mostrar(vacuna), QDialog::Accepted);
    EXPECT_TRUE(mensajes().isEmpty()) << mensajes().join("|").toStdString();
    EXPECT_EQ(contar("SELECT count(*) FROM PreventivaAplicada WHERE IDPreventiva = 1 AND Fecha = '2025-05-10 00:00:00' "
                     "AND Valor = 2 AND IDListaCuentasKardex = 1"),
              3);
    EXPECT_EQ(contar("SELECT count(*) FROM PreventivaAplicada WHERE IDAnimal = ?", {m_id["Sin elegir"]}), 0);
    EXPECT_EQ(contar("SELECT count(*) FROM SalidasKardex WHERE IDMotivoSalidaKardex = 3 AND IDElemento = 7 AND Cantidad = 2 "
                     "AND Valor = 6"),
              3);

    // The grid: the three rows by animal name, read-only.
    EXPECT_EQ(m_comandos, QStringList({"mnuDaSaludPrev_Click"}));
    ASSERT_EQ(m_grilla.RecordCount(), 3);
    auto rs = m_grilla.DataSource();
    QStringList orden;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        orden << m_grilla.Columns(1).textoDe(rs->valor("IDAnimal"));
    EXPECT_EQ(orden, QStringList({"Ana", "Bea", "Cora"}));
    EXPECT_EQ(m_grilla.Columns(1).Caption(), "ID Animal");
    EXPECT_EQ(m_grilla.Columns(2).Caption(), "Tratamiento");
    EXPECT_EQ(m_grilla.Columns(2).textoDe(Variant(1)), "Vacuna PPC");
    EXPECT_EQ(m_grilla.Columns(4).Caption(), "Cuenta kardex");
    EXPECT_EQ(m_grilla.Columns(3).Width(), 1500);
    EXPECT_FALSE(m_grilla.AllowAddNew() || m_grilla.AllowUpdate() || m_grilla.AllowDelete());

    // Run again: no row and no exit twice.
    EXPECT_EQ(mostrar(vacuna), QDialog::Accepted);
    EXPECT_EQ(contar("SELECT count(*) FROM PreventivaAplicada"), 3);
    EXPECT_EQ(contar("SELECT count(*) FROM SalidasKardex"), 3);
    EXPECT_EQ(m_grilla.RecordCount(), 3);
}

TEST_F(SaludMultipleTest, CurativaSinDiagnostico)
{
    EXPECT_EQ(mostrar([](frmSalud& f) {
                  f.tabSalud->setSelectedKey("Curativa");
                  f.dpFecha->setDate(QDate(2025, 5, 10));
                  elegir(f.cboTratamiento, "Penicilina");
                  elegir(f.cboCuenta, "Maternidad");
                  f.txtValor->setText("1.5");
                  f.txtDetalle->setText("Cada 12 horas");
              }),
              QDialog::Accepted);
    EXPECT_EQ(contar("SELECT count(*) FROM Curativa WHERE IDDiagnostico = 0 AND IDTratamiento = 2 AND Valor = 1.5 "
                     "AND Tratamiento = 'Cada 12 horas' AND Fecha = '2025-05-10 00:00:00'"),
              3);
    EXPECT_EQ(contar("SELECT count(*) FROM SalidasKardex"), 0) << "the farm records no supply exits";
    EXPECT_EQ(m_comandos, QStringList({"mnuDaSaludCur_Click"}));
    EXPECT_EQ(m_grilla.RecordCount(), 3);
    EXPECT_EQ(m_grilla.Columns(2).Caption(), QString::fromUtf8("Diagnóstico"));
    EXPECT_EQ(m_grilla.Columns(6).Caption(), "Detalle");
    EXPECT_EQ(m_grilla.DataSource()->valor("Tratamiento").toString(), "Penicilina");
    EXPECT_EQ(m_grilla.DataSource()->valor("Cuenta").toString(), "Maternidad");
}

TEST_F(SaludMultipleTest, ExistenciasCortasUnAvisoPorAnimal)
{
    parametro("GrabarMovimientosKardex", "SI");
    existencias(3);
    EXPECT_EQ(mostrar(vacuna), QDialog::Accepted);
    const QStringList m = mensajes();
    ASSERT_EQ(m.size(), 2) << "the first animal took 2 of the 3 units; the other two are short";
    EXPECT_EQ(m[0], "No puede sacar 2 unidad(es) de Vacuna PPC, pues hay 1 unidad(es) disponible(s) en la fecha 2025-05-10.");
    EXPECT_EQ(contar("SELECT count(*) FROM PreventivaAplicada"), 3) << "every treatment is written";
    EXPECT_EQ(contar("SELECT count(*) FROM SalidasKardex"), 1);
}

TEST_F(SaludMultipleTest, ValidacionDeLosCampos)
{
    const QString cabeza = "Hubo errores en los siguientes campos:" + Fin + Fin;
    QString valorFinal;
    mostrar(
        [&](frmSalud& f) {
            vacuna(f);
            f.dpFecha->setDate(QDate::currentDate().addDays(1));
            f.txtValor->setText("dos");
            f.cboTratamientoDiagnostico->setCurrentIndex(-1);
            f.cboCuenta->setCurrentIndex(-1);
            QObject::connect(&f, &QDialog::rejected, [&] { valorFinal = f.txtValor->text(); });
        },
        "cmdAceptar\ncmdCancelar");
    ASSERT_EQ(mensajes().size(), 1);
    EXPECT_EQ(mensajes()[0], cabeza + QString::fromUtf8("- La fecha no debería ser superior a la fecha actual") + Fin +
                                 "- Debe seleccionar un tratamiento" + Fin +
                                 QString::fromUtf8("- El Valor del tratamiento debe ser numérico") + Fin +
                                 "- Debe seleccionar una cuenta" + Fin);
    EXPECT_EQ(Guion::preguntas()[1].titulo, "Error en Datos");
    EXPECT_TRUE(valorFinal.isEmpty()) << "the refused quantity is emptied";
    EXPECT_EQ(contar("SELECT count(*) FROM PreventivaAplicada"), 0);

    // Today and a quantity of 0 pass.
    EXPECT_EQ(mostrar([](frmSalud& f) {
                  vacuna(f);
                  f.dpFecha->setDate(QDate::currentDate());
                  f.txtValor->setText("0");
              }),
              QDialog::Accepted);
    EXPECT_EQ(contar("SELECT count(*) FROM PreventivaAplicada WHERE Valor = 0"), 3);
}

TEST_F(SaludMultipleTest, ElLoginDelInventario)
{
    parametro("UsuarioKardex", "SI");
    CUsuario u;
    u.setUsuario("ana");
    u.setPassword(crypto::PasswordHash::proteger("clave-ana"));
    ASSERT_TRUE(u.Guardar());
    Guion::limpiar();
    mostrar(
        [](frmSalud& f) {
            vacuna(f);
            f.txtUsuario->setText("ana");
            f.txtPassword->setText("otra");
        },
        "cmdAceptar\ncmdCancelar");
    ASSERT_EQ(mensajes().size(), 1);
    EXPECT_TRUE(mensajes()[0].endsWith("- Debe autenticarse para poder ingresar el dato." + Fin));
    EXPECT_EQ(contar("SELECT count(*) FROM PreventivaAplicada"), 0);

    parametro("GrabarMovimientosKardex", "SI");
    existencias(10);
    EXPECT_EQ(mostrar([](frmSalud& f) {
                  vacuna(f);
                  f.txtUsuario->setText("ana");
                  f.txtPassword->setText("clave-ana");
              }),
              QDialog::Accepted);
    EXPECT_EQ(contar("SELECT count(*) FROM SalidasKardex WHERE Usuario = 'ana'"), 3) << "the user goes with the exits";
}

TEST_F(SaludMultipleTest, TratamientosYDiagnosticosEscritos)
{
    frmSalud f;
    f.show();
    // An existing diagnosis typed in other letters is selected; nothing asked, nothing added.
    f.tabSalud->setSelectedKey("Curativa");
    f.cboTratamientoDiagnostico->setEditText("MASTITIS");
    f.cboTratamientoDiagnostico_LostFocus();
    EXPECT_EQ(f.cboTratamientoDiagnostico->currentText(), "Mastitis");
    EXPECT_TRUE(Guion::preguntas().empty());
    // A new one: No leaves it unselected; Yes adds it and selects it, keeping the treatment.
    elegir(f.cboTratamiento, "Penicilina");
    f.cboTratamientoDiagnostico->setEditText("Cojera");
    Guion::responder(dialogs::vbNo);
    f.cboTratamientoDiagnostico_LostFocus();
    EXPECT_EQ(f.cboTratamientoDiagnostico->ListIndex(), -1);
    EXPECT_EQ(Guion::preguntas().back().texto, QString::fromUtf8("¿Desea agregar el nuevo diagnóstico?"));
    EXPECT_EQ(Guion::preguntas().back().titulo, "Nuevos Datos");
    Guion::responder(dialogs::vbYes);
    f.cboTratamientoDiagnostico_LostFocus();
    EXPECT_EQ(f.cboTratamientoDiagnostico->currentText(), "Cojera");
    EXPECT_GE(f.cboTratamientoDiagnostico->ListIndex(), 0);
    EXPECT_EQ(f.cboTratamiento->currentText(), "Penicilina");
    EXPECT_EQ(contar("SELECT count(*) FROM ListaDiagnosticos WHERE Descripcion = 'Cojera'"), 1);
    // A new treatment in the curative list as a supply: a treatment and a supply of its name.
    f.cboTratamiento->setEditText("Oxitocina");
    Guion::responder(dialogs::vbNo);
    f.cboTratamiento_LostFocus();
    EXPECT_EQ(Guion::preguntas().back().titulo, "Tipo de tratamiento");
    EXPECT_EQ(f.cboTratamiento->currentText(), "Oxitocina");
    EXPECT_EQ(f.cboTratamientoDiagnostico->currentText(), "Cojera") << "the diagnosis chosen survives the reload";
    EXPECT_EQ(contar("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Oxitocina'"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaElementos WHERE Descripcion = 'Oxitocina'"), 1);
    const size_t preguntas = Guion::preguntas().size();
    f.cboTratamiento->setEditText(QString());
    f.cboTratamiento_LostFocus();
    EXPECT_EQ(Guion::preguntas().size(), preguntas) << "an empty list asks nothing";

    // The preventive tab: the list is reloaded; a new event adds only the treatment; Cancel
    // selects nothing; an inactive treatment adds and selects nothing.
    f.tabSalud->setSelectedKey("Preventiva");
    EXPECT_EQ(f.cboTratamientoDiagnostico->findText("Mastitis"), -1);
    EXPECT_EQ(f.findChild<QLabel*>("Label1")->text(), "Tratamiento de salud preventiva");
    f.cboTratamientoDiagnostico->setEditText("Hierro");
    Guion::responder(dialogs::vbYes);
    f.cboTratamientoDiagnostico_LostFocus();
    EXPECT_EQ(f.cboTratamientoDiagnostico->currentText(), "Hierro");
    EXPECT_EQ(contar("SELECT count(*) FROM ListaElementos WHERE Descripcion = 'Hierro'"), 0);
    f.cboTratamientoDiagnostico->setEditText("Desparasitante");
    Guion::responder(dialogs::vbCancel);
    f.cboTratamientoDiagnostico_LostFocus();
    EXPECT_EQ(f.cboTratamientoDiagnostico->ListIndex(), -1);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Desparasitante'"), 0);
    f.cboTratamientoDiagnostico->setEditText("Vieja");
    f.cboTratamientoDiagnostico_LostFocus();
    EXPECT_EQ(f.cboTratamientoDiagnostico->ListIndex(), -1);
    EXPECT_EQ(contar("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Vieja'"), 1);
    f.close();
}

TEST_F(SaludMultipleTest, Disposicion)
{
    frmSalud f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Salud Múltiple"));
    MostrarYCapturar(f, "frmSalud_preventiva");
    EXPECT_TRUE(disenoCorrecto(&f));
    EXPECT_FALSE(f.cboTratamiento->isVisible());
    f.tabSalud->setSelectedKey("Curativa");
    MostrarYCapturar(f, "frmSalud_curativa");
    EXPECT_TRUE(f.cboTratamiento->isVisible());
    EXPECT_EQ(f.findChild<QLabel*>("lblTrat")->text(), QString::fromUtf8("Diagnóstico"));
    EXPECT_TRUE(disenoCorrecto(&f));
    f.close();
}

} // namespace
