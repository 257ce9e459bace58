// The farm record window driven headless on a farm file from the template: every key of the
// record shown and saved, the protected web password, the removal of foreign keys, the
// coordinate check, the place combos with the creation of countries, departments and
// municipalities, the web label, the chooser of persons, the grids, and the window's layout.
#include "ImagenVentana.h"
#include "RevisionDiseno.h"
#include "PruebaFinca.h"

#include "data/CDatosFinca.h"
#include "data/ClaveWebFinca.h"
#include "farm/frmGranja.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using dialogs::Guion;

namespace {

// Every text key of the record with a value to store in it.
const std::vector<std::pair<QString, QString>> Textos = {
    {"txtNomFinca", "La Esperanza"}, {"txtVereda", "El Salado"},     {"txtLatitud", "6.25"},
    {"txtLongitud", "-75.56"},       {"txtHectareas", "12,5"},       {"txtAliasFinca", "esperanza"},
    {"txtNomProp0", "Ana Gómez"},    {"txtDirecProp0", "Calle 1"},    {"txtTelProp0", "555 0101"},
    {"txtMailProp0", "ana@x.co"},    {"txtNomProp1", "Luis Pérez"},   {"txtDirecProp1", "Carrera 2"},
    {"txtTelProp1", "555 0202"},     {"txtMailProp1", "luis@x.co"},   {"txtAltura", "1500"},
    {"txtPrecipitacion", "2000"},    {"txtTempMax", "28"},            {"txtTempMin", "14"},
    {"txtHumRel", "70"},             {"txtCodigoWeb", "F-123"}};
// The stored "0", "1" and "2" of a check box: clear, ticked, greyed.
const Qt::CheckState Estados[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
const QStringList Casillas = {"chkPozo", "chkRio", "chkSuperficiales", "chkRiego", "chkAcueducto", "chkOtras"};

class frmGranjaTest : public PruebaFinca {
protected:
    void TearDown() override
    {
        delete f;
        CDatosFinca::NullInstancia();
        PruebaFinca::TearDown();
    }
    void abrir()
    {
        f = new frmGranja;
        f->Form_Load();
    }
    template <class T = QLineEdit>
    T* control(const QString& nombre) const
    {
        T* c = f->findChild<T*>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    controls::ComboBox* cbo(const QString& nombre) const { return control<controls::ComboBox>(nombre); }
    QString texto(const QString& nombre) const
    {
        if (auto* p = f->findChild<QPlainTextEdit*>(nombre))
            return p->toPlainText();
        return control(nombre)->text();
    }
    void escribir(const QString& nombre, const QString& t)
    {
        if (auto* p = f->findChild<QPlainTextEdit*>(nombre))
            p->setPlainText(t);
        else
            control(nombre)->setText(t);
    }
    QString guardado(const QString& clave) { return valor("SELECT Valor FROM DatosFinca WHERE Control = ?", {clave}).toString(); }
    QString modificado(const QString& clave)
    {
        return valor("SELECT Modificado FROM DatosFinca WHERE Control = ?", {clave}).toString();
    }
    void fijarModificado() { ejecutar("UPDATE DatosFinca SET Modificado = '2001-01-01 00:00:00'"); }
    // Picks an entry of a place combo as the user does.
    void elegir(const QString& combo, const QString& entrada)
    {
        auto* c = cbo(combo);
        const int i = c->findText(entrada, Qt::MatchExactly);
        ASSERT_GE(i, 0) << entrada.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void teclear(const QString& combo, const QString& t) { cbo(combo)->setEditText(t); }
    QStringList entradas(const QString& combo)
    {
        QStringList r;
        for (int i = 0; i < cbo(combo)->count(); ++i)
            r << cbo(combo)->itemText(i);
        return r;
    }

    QPointer<frmGranja> f;
};

TEST_F(frmGranjaTest, CadaClaveSeMuestraYSeGuarda)
{
    for (const auto& [clave, v] : Textos)
        ejecutar("UPDATE DatosFinca SET Valor = ? WHERE Control = ?", {v, clave});
    for (int i = 0; i < Casillas.size(); ++i)
        ejecutar("UPDATE DatosFinca SET Valor = ? WHERE Control = ?", {QString::number(i % 3), Casillas[i]});
    ejecutar("UPDATE DatosFinca SET Valor = 'Colombia (CO)' WHERE Control = 'cboPais'");
    ejecutar("UPDATE DatosFinca SET Valor = 'Antioquia' WHERE Control = 'cboDepto'");
    ejecutar("UPDATE DatosFinca SET Valor = 'Ceba' WHERE Control = 'cboExplotacion'");
    ejecutar("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (2, 1, 'Medellín')");
    ejecutar("UPDATE DatosFinca SET Valor = 'Medellín' WHERE Control = 'cboMpio'");
    ejecutar("UPDATE DatosFinca SET Valor = ? WHERE Control = 'txtPassword'", {ClaveWebFinca::proteger("s3cr3ta")});

    abrir();
    for (const auto& [clave, v] : Textos)
        EXPECT_EQ(texto(clave), v) << clave.toStdString();
    for (int i = 0; i < Casillas.size(); ++i)
        EXPECT_EQ(control<QCheckBox>(Casillas[i])->checkState(), Estados[i % 3]) << i;
    EXPECT_EQ(cbo("cboPais")->currentText(), "Colombia (CO)");
    EXPECT_EQ(cbo("cboDepto")->currentText(), "Antioquia");
    EXPECT_EQ(cbo("cboMpio")->currentText(), "Medellín");
    EXPECT_EQ(cbo("cboExplotacion")->currentText(), "Ceba");
    // The password is in its box, shown masked only.
    EXPECT_EQ(texto("txtPassword"), "s3cr3ta");
    EXPECT_EQ(control("txtPassword")->echoMode(), QLineEdit::Password);
    // Values put in by the load count as changes.
    EXPECT_TRUE(control<QPushButton>("cmdAplicar")->isEnabled());

    for (const auto& [clave, v] : Textos)
        if (clave != "txtCodigoWeb")
            escribir(clave, v + " 2");
    escribir("txtLatitud", "7");
    escribir("txtLongitud", "-74");
    escribir("txtPassword", "nueva");
    control<QCheckBox>("chkPozo")->click();
    elegir("cboExplotacion", "Cría");
    elegir("cboDepto", "Caldas");
    control<QPushButton>("cmdAplicar")->click();

    for (const auto& [clave, v] : Textos)
        if (clave != "txtCodigoWeb" && clave != "txtLatitud" && clave != "txtLongitud")
            EXPECT_EQ(guardado(clave), v + " 2") << clave.toStdString();
    EXPECT_EQ(guardado("txtCodigoWeb"), "F-123");
    EXPECT_EQ(guardado("txtLatitud"), "7");
    EXPECT_EQ(guardado("chkPozo"), "1");
    EXPECT_EQ(guardado("chkSuperficiales"), "2");
    EXPECT_EQ(guardado("cboExplotacion"), "Cría");
    EXPECT_EQ(guardado("cboDepto"), "Caldas");
    // No municipality of Caldas is chosen: the stored one stays.
    EXPECT_EQ(guardado("cboMpio"), "Medellín");
    // The password is stored protected and every reader recovers it.
    EXPECT_NE(guardado("txtPassword"), "nueva");
    EXPECT_TRUE(ClaveWebFinca::protegida(guardado("txtPassword")));
    CDatosFinca::NullInstancia();
    EXPECT_EQ(CDatosFinca::Instancia()->Password(), "nueva");
    EXPECT_EQ(CDatosFinca::Instancia()->NombreFinca(), "La Esperanza 2");
    EXPECT_EQ(CDatosFinca::Instancia()->Departamento(), "Caldas");
    // Nothing was asked or said.
    EXPECT_TRUE(preguntas().isEmpty());
}

TEST_F(frmGranjaTest, ClaveEnClaroDeUnaFincaAntiguaSeProtegeAlGuardar)
{
    ejecutar("UPDATE DatosFinca SET Valor = 'antigua' WHERE Control = 'txtPassword'");
    EXPECT_EQ(CDatosFinca::Instancia()->Password(), "antigua");
    abrir();
    EXPECT_EQ(texto("txtPassword"), "antigua");
    f->cmdAplicar_Click();
    EXPECT_TRUE(ClaveWebFinca::protegida(guardado("txtPassword")));
    EXPECT_EQ(ClaveWebFinca::recuperar(guardado("txtPassword")), "antigua");

    // Another installation key cannot read it back: the reader gets nothing, not the stored form.
    instalacion("[Finca]\nClaveWeb = otra\n");
    CDatosFinca::NullInstancia();
    EXPECT_EQ(CDatosFinca::Instancia()->Password(), "");
}

TEST_F(frmGranjaTest, SinClaveDeInstalacionLaContrasenaNoSeGuardaEnClaro)
{
    instalacion("");
    abrir();
    escribir("txtPassword", "escrita");
    escribir("txtNomFinca", "Nueva");
    f->cmdAplicar_Click();
    EXPECT_EQ(guardado("txtNomFinca"), "Nueva");
    EXPECT_EQ(guardado("txtPassword"), "");
    ASSERT_EQ(preguntas().size(), 1);
    EXPECT_TRUE(preguntas()[0].contains("ClaveWeb"));
    EXPECT_FALSE(preguntas()[0].contains("escrita"));
}

TEST_F(frmGranjaTest, CargaQuitaLasClavesQueNoSonControlesConSuRegistroDeEliminacion)
{
    ejecutar("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtAltMax', '3')");
    ejecutar("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtPwdTecnico', 'x')");
    // A row after them still loads.
    ejecutar("DELETE FROM DatosFinca WHERE Control = 'txtHumRel'");
    ejecutar("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtHumRel', '80')");
    const QStringList guids = {valor("SELECT GuidFincaDatoBasico FROM DatosFinca WHERE Control = 'txtAltMax'").toString(),
                               valor("SELECT GuidFincaDatoBasico FROM DatosFinca WHERE Control = 'txtPwdTecnico'").toString()};
    abrir();
    EXPECT_EQ(cuenta("SELECT count(*) FROM DatosFinca WHERE Control IN ('txtAltMax', 'txtPwdTecnico')"), 0);
    EXPECT_EQ(eliminados("DatosFinca"), guids);
    EXPECT_EQ(texto("txtHumRel"), "80");
}

TEST_F(frmGranjaTest, UnaClaveAjenaLlegadaConLaVentanaAbiertaDetieneElGuardadoEntero)
{
    abrir();
    // The synchronisation adds a row while the window is open.
    ejecutar("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtAltMax', '3')");
    escribir("txtNomFinca", "Nueva");
    escribir("txtVereda", "Otra");
    // Abort: nothing of the save stays.
    Guion::responder(dialogs::vbAbort);
    f->cmdAplicar_Click();
    EXPECT_EQ(guardado("txtNomFinca"), "");
    EXPECT_EQ(guardado("txtVereda"), "");
    ASSERT_EQ(preguntas().size(), 1);
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Inconsistencias en la Información Ingresada");
    // Ignore: the other rows are written.
    Guion::limpiar();
    Guion::responder(dialogs::vbIgnore);
    f->cmdAplicar_Click();
    EXPECT_EQ(guardado("txtNomFinca"), "Nueva");
    EXPECT_EQ(guardado("txtVereda"), "Otra");
    EXPECT_EQ(guardado("txtAltMax"), "3");
}

TEST_F(frmGranjaTest, GuardarDejaLasCajasVaciasYEstampaCasillasYCombos)
{
    ejecutar("UPDATE DatosFinca SET Valor = 'Guardado' WHERE Control = 'txtNomFinca'");
    ejecutar("UPDATE DatosFinca SET Valor = 'Ceba' WHERE Control = 'cboExplotacion'");
    abrir();
    fijarModificado();
    escribir("txtNomFinca", "");
    f->cmdAplicar_Click();
    EXPECT_EQ(guardado("txtNomFinca"), "Guardado");
    EXPECT_EQ(modificado("txtNomFinca"), "2001-01-01 00:00:00");
    EXPECT_EQ(modificado("txtVereda"), "2001-01-01 00:00:00");
    // Check boxes and combos with a choice are written at every save, changed or not.
    for (const QString& c : Casillas)
        EXPECT_NE(modificado(c), "2001-01-01 00:00:00") << c.toStdString();
    EXPECT_NE(modificado("cboExplotacion"), "2001-01-01 00:00:00");
    EXPECT_EQ(modificado("cboPais"), "2001-01-01 00:00:00");
}

TEST_F(frmGranjaTest, CoordenadasFueraDeRangoONoNumericas)
{
    abrir();
    struct Caso {
        QString latitud, longitud;
        QStringList mensajes;
    };
    const QString lat = "La latitud debe ser un número decimal mayor a -180 y menor que 180";
    const QString lon = "La longitud debe ser un número decimal mayor a -180 y menor que 180";
    const Caso casos[] = {{"-180", "180", {}}, {"", "  ", {}}, {"95", "0", {}}, {"180.5", "", {lat}},
                          {"", "-181", {lon}}, {"abc", "x1", {lat, lon}}, {" 10 ", "-10.25", {}}};
    for (const Caso& c : casos) {
        Guion::limpiar();
        escribir("txtLatitud", c.latitud);
        escribir("txtLongitud", c.longitud);
        EXPECT_EQ(f->ValidarDatos2(), c.mensajes.isEmpty()) << c.latitud.toStdString() << " " << c.longitud.toStdString();
        if (c.mensajes.isEmpty()) {
            EXPECT_TRUE(preguntas().isEmpty());
            continue;
        }
        ASSERT_EQ(Guion::preguntas().size(), 1u);
        EXPECT_EQ(Guion::preguntas()[0].titulo, "Error en Datos");
        EXPECT_EQ(Guion::preguntas()[0].texto, "Hay errores en los siguientes campos:\n\n" + c.mensajes.join('\n'));
    }
}

TEST_F(frmGranjaTest, AceptarConCoordenadaErradaNoGuardaNiCierraYSinErroresCierraAunqueGrabarEsteApagado)
{
    abrir();
    f->show();
    escribir("txtVereda", "Cambiada");
    escribir("txtLatitud", "200");
    control<QPushButton>("cmdAceptar")->click();
    EXPECT_EQ(preguntas().size(), 1);
    EXPECT_FALSE(f.isNull());
    EXPECT_EQ(guardado("txtVereda"), "");

    delete f;
    abrir();
    f->show();
    EXPECT_FALSE(control<QPushButton>("cmdAplicar")->isEnabled());
    control("txtPassword")->setText("sin grabar");
    control<QPushButton>("cmdAceptar")->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(ClaveWebFinca::recuperar(guardado("txtPassword")), "sin grabar");
}

TEST_F(frmGranjaTest, CancelarCierraSinGuardar)
{
    abrir();
    f->show();
    escribir("txtNomFinca", "No guardado");
    control<QPushButton>("cmdCancelar")->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(guardado("txtNomFinca"), "");
}

TEST_F(frmGranjaTest, ListasDeLugaresOrdenadasYEnCascada)
{
    ejecutar("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (2, 1, 'medellín')");
    ejecutar("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (2, 2, 'Bello')");
    abrir();
    EXPECT_EQ(entradas("cboPais"), (QStringList{"Colombia (CO)", "EE.UU. (US)", "Perú (PE)", "Venezuela (VE)"}));
    // Before a country is chosen, every department is offered.
    EXPECT_EQ(cbo("cboDepto")->count(), 33);
    EXPECT_EQ(cbo("cboPais")->currentIndex(), -1);
    elegir("cboPais", "Perú (PE)");
    EXPECT_EQ(cbo("cboDepto")->count(), 0);
    elegir("cboPais", "Colombia (CO)");
    elegir("cboDepto", "Antioquia");
    EXPECT_EQ(entradas("cboMpio"), (QStringList{"Bello", "medellín"}));
    elegir("cboPais", "Colombia (CO)");
    EXPECT_EQ(cbo("cboMpio")->count(), 0);
}

TEST_F(frmGranjaTest, PaisEscritoSeCreaConSuCodigo)
{
    abrir();
    // A bare name does not match its entry ("Colombia (CO)").
    teclear("cboPais", "Colombia");
    Guion::responder(dialogs::vbNo);
    f->cboPais_LostFocus();
    EXPECT_EQ(preguntas(), QStringList{"El país no se encuentra en la base de datos. Desea crearlo?"});
    EXPECT_EQ(cbo("cboPais")->currentIndex(), -1);
    EXPECT_EQ(cbo("cboPais")->currentText(), "Colombia");
    EXPECT_EQ(cuenta("SELECT count(*) FROM Paises"), 4);

    struct Caso {
        QString nombre, respuesta, codigo;
    };
    const Caso casos[] = {{"Ecuador", "ecu", "EC"}, {"Bolivia", "", ""}, {"Chile", "Chile", "CH"}};
    for (const Caso& c : casos) {
        Guion::limpiar();
        teclear("cboPais", c.nombre);
        Guion::responder(dialogs::vbYes);
        Guion::responderTexto(c.respuesta);
        f->cboPais_LostFocus();
        EXPECT_EQ(valor("SELECT Codigo FROM Paises WHERE Nombre = ?", {c.nombre}).toString(), c.codigo);
        EXPECT_EQ(cbo("cboPais")->currentText(), c.nombre + " (" + c.codigo + ")");
        ASSERT_EQ(Guion::preguntas().size(), 2u);
        EXPECT_EQ(Guion::preguntas()[1].tipo, "InputBox");
        EXPECT_EQ(Guion::preguntas()[1].texto, "Introduzca el código del pais");
        EXPECT_EQ(Guion::preguntas()[1].titulo, "Hatoris");
    }
    // An exact entry is selected without a question.
    Guion::limpiar();
    teclear("cboPais", "Perú (PE)");
    f->cboPais_LostFocus();
    EXPECT_TRUE(preguntas().isEmpty());
    EXPECT_EQ(cbo("cboPais")->currentText(), "Perú (PE)");
}

TEST_F(frmGranjaTest, DepartamentoYMunicipioEscritosSeCreanONo)
{
    abrir();
    // With no country chosen, leaving the department does nothing.
    teclear("cboDepto", "Nuevo");
    f->cboDepto_LostFocus();
    EXPECT_TRUE(preguntas().isEmpty());

    elegir("cboPais", "Perú (PE)");
    teclear("cboDepto", "Lima");
    Guion::responder(dialogs::vbNo);
    f->cboDepto_LostFocus();
    EXPECT_EQ(preguntas(), QStringList{"El departamento no se encuentra en la base de datos. Desea crearlo?"});
    EXPECT_EQ(cuenta("SELECT count(*) FROM Departamentos WHERE NombreDepartamento = 'Lima'"), 0);

    Guion::limpiar();
    teclear("cboDepto", "Lima");
    Guion::responder(dialogs::vbYes);
    f->cboDepto_LostFocus();
    EXPECT_EQ(valor("SELECT IDDepartamento FROM Departamentos WHERE NombreDepartamento = 'Lima'").toLong(), 34);
    EXPECT_EQ(cbo("cboDepto")->currentText(), "Lima");

    // A name only in another letter case offers a creation; the older entry, which stands
    // first, is selected afterwards.
    ejecutar("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (34, 1, 'Miraflores')");
    elegir("cboDepto", "Lima");
    Guion::limpiar();
    teclear("cboMpio", "MIRAFLORES");
    Guion::responder(dialogs::vbYes);
    f->cboMpio_LostFocus();
    EXPECT_EQ(preguntas(), QStringList{"El municipio no se encuentra en la base de datos. Desea crearlo?"});
    EXPECT_EQ(valor("SELECT NombreMunicipio FROM Municipios WHERE IDMunicipio = 2 AND IDDepartamento = 34").toString(),
              "MIRAFLORES");
    EXPECT_EQ(entradas("cboMpio"), (QStringList{"Miraflores", "MIRAFLORES"}));
    EXPECT_EQ(cbo("cboMpio")->currentIndex(), 0);

    // A typed department not created is not saved: the stored one stays.
    ejecutar("UPDATE DatosFinca SET Valor = 'Antioquia' WHERE Control = 'cboDepto'");
    Guion::limpiar();
    teclear("cboDepto", "Cusco");
    Guion::responder(dialogs::vbNo);
    f->cboDepto_LostFocus();
    f->cmdAplicar_Click();
    EXPECT_EQ(guardado("cboDepto"), "Antioquia");
}

TEST_F(frmGranjaTest, PaisGuardadoSinSuCodigoNoSeSelecciona)
{
    ejecutar("UPDATE DatosFinca SET Valor = 'Colombia' WHERE Control = 'cboPais'");
    abrir();
    EXPECT_EQ(cbo("cboPais")->currentIndex(), -1);
}

TEST_F(frmGranjaTest, FincaDeDemostracionYEtiquetaWeb)
{
    ejecutar("UPDATE DatosFinca SET Valor = 'Demostración' WHERE Control = 'txtAliasFinca'");
    abrir();
    EXPECT_FALSE(control("txtAliasFinca")->isEnabled());
    delete f;
    ejecutar("UPDATE DatosFinca SET Valor = 'demostración' WHERE Control = 'txtAliasFinca'");
    abrir();
    EXPECT_TRUE(control("txtAliasFinca")->isEnabled());

    f->show();
    auto* etiqueta = control<QLabel>("lblWeb");
    EXPECT_EQ(etiqueta->text(), "Usuario Web :");
    EXPECT_TRUE(control("txtPassword")->isVisible());
    f->lblWeb_DblClick();
    EXPECT_EQ(etiqueta->text(), "Alias en la Web :");
    f->lblWeb_DblClick();
    EXPECT_EQ(etiqueta->text(), "Código Web :");
    EXPECT_TRUE(control("txtCodigoWeb")->isVisible());
    EXPECT_FALSE(control("txtPassword")->isVisible());
    f->lblWeb_DblClick();
    EXPECT_EQ(etiqueta->text(), "Alias en la Web :");
    EXPECT_TRUE(control("txtCodigoWeb")->isVisible());
}

TEST_F(frmGranjaTest, ElegirAsistenteMuestraSusCajasYAmbasSeGuardan)
{
    abrir();
    f->show();
    control<QTabBar>("tabGranja")->setCurrentIndex(1);
    EXPECT_EQ(f->paginaVisible(), 2);
    EXPECT_TRUE(control("txtNomProp0")->isVisible());
    EXPECT_FALSE(control("txtNomProp1")->isVisible());
    cbo("cboQuien")->setCurrentIndex(1);
    EXPECT_FALSE(control("txtNomProp0")->isVisible());
    EXPECT_TRUE(control("txtNomProp1")->isVisible());
    EXPECT_EQ(control("txtNomProp1")->geometry(), control("txtNomProp0")->geometry());
    escribir("txtNomProp0", "Dueña");
    escribir("txtNomProp1", "Técnico");
    f->cmdAplicar_Click();
    EXPECT_EQ(guardado("txtNomProp0"), "Dueña");
    EXPECT_EQ(guardado("txtNomProp1"), "Técnico");
}

TEST_F(frmGranjaTest, GrillasDeTopografiaEquiposYAdicionales)
{
    ejecutar("INSERT INTO DatosFincaAdicionales (CodParametro, ValParametro, NomParametro) VALUES (7, 'x', 'Uso')");
    abrir();
    auto* tab = control<controls::TabStrip>("tabGranja");
    EXPECT_EQ(f->recordsetGrilla(), nullptr);
    tab->setSelectedKey("Clima");
    auto* topo = control<grid::DataGrid>("grdTopografia");
    ASSERT_NE(f->recordsetGrilla(), nullptr);
    EXPECT_EQ(topo->Columns(0).Caption(), "Descripción");
    EXPECT_EQ(topo->Columns(1).Caption(), "Porcentaje");
    EXPECT_FALSE(topo->Columns(2).Visible());

    // A row written by the grid stays, also after Cancel.
    topo->setRow(0);
    topo->editarCelda(0);
    topo->terminarCelda(QString("Plano"));
    topo->editarCelda(1);
    topo->terminarCelda(60);
    ASSERT_TRUE(topo->confirmarFila());
    EXPECT_EQ(cuenta("SELECT count(*) FROM DatosFincaTopografia WHERE Nombre = 'Plano' AND Valor = 60"), 1);
    EXPECT_FALSE(valor("SELECT GuidFincaDatoTopografia FROM DatosFincaTopografia").toString().isEmpty());

    // A half-edited row is dropped when another tab is chosen.
    topo->setRow(1);
    topo->editarCelda(0);
    topo->terminarCelda(QString("Quebrado"));
    tab->setSelectedKey("Equipos");
    EXPECT_EQ(cuenta("SELECT count(*) FROM DatosFincaTopografia"), 1);
    auto* equipos = control<grid::DataGrid>("grdEquipos");
    EXPECT_EQ(equipos->Columns(1).NumberFormat(), "Currency");

    tab->setSelectedKey("Adicionales");
    auto* adicionales = control<grid::DataGrid>("grdAdicionales");
    EXPECT_EQ(adicionales->Columns(0).Caption(), "Código Parámetro");
    EXPECT_EQ(adicionales->Columns(1).Caption(), "Valores");
    EXPECT_TRUE(adicionales->Columns(0).Locked());
    f->cmdPersonalizar_Click();
    EXPECT_FALSE(adicionales->Columns(1).Locked());
    EXPECT_EQ(control<QPushButton>("cmdPersonalizar")->text(), "Aceptar");
    f->cmdPersonalizar_Click();
    EXPECT_TRUE(adicionales->Columns(1).Locked());
    tab->setSelectedKey("Agua");
    EXPECT_EQ(f->recordsetGrilla(), nullptr);
    f->cmdCancelar_Click();
}

TEST_F(frmGranjaTest, DisenoDeCadaPestana)
{
    abrir();
    auto* tab = control<controls::TabStrip>("tabGranja");
    for (int i = 0; i < tab->count(); ++i) {
        tab->setSelectedIndex(i);
        EXPECT_TRUE(disenoCorrecto(f)) << tab->Key(i).toStdString();
        guardarImagen(f, "frmGranja_" + tab->Key(i));
    }
}

} // namespace
