// The farm record holder: the rows it reads, the water values, exact control names, and the
// shared holder's life across farm files.
#include "FincaPrueba.h"

#include "data/CDatosFinca.h"
#include "platform/core/ErrorEjecucion.h"

class DatosFincaTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        CDatosFinca::NullInstancia();
        abrirFincaNueva();
    }
    void TearDown() override
    {
        CDatosFinca::NullInstancia();
        FincaPrueba::TearDown();
    }
    void poner(const QString& control, const Variant& valor)
    {
        conexion()->ejecutar("UPDATE DatosFinca SET Valor = ? WHERE Control = ?", {valor, control});
    }
    void insertar(const QString& control, const Variant& valor)
    {
        conexion()->ejecutar("INSERT INTO DatosFinca(Control, Valor) VALUES(?, ?)", {control, valor});
    }
};

TEST_F(DatosFincaTest, LaPlantillaTraeUnaFilaPorControlSinClaveDelTecnico)
{
    const auto r = conexion()->consultar("SELECT Control, count(*) FROM DatosFinca GROUP BY Control");
    EXPECT_EQ(r.filas.size(), 31u);
    for (const auto& f : r.filas)
        EXPECT_EQ(f[1].toLong(), 1) << f[0].toString().toStdString();
    EXPECT_TRUE(conexion()->valorEscalar("SELECT count(*) FROM DatosFinca WHERE Control = 'txtPwdTecnico'").toLong() == 0);
}

TEST_F(DatosFincaTest, CadaPropiedadLeeSuFila)
{
    struct Caso {
        const char* control;
        QString (*leer)(const CDatosFinca&);
    };
    const Caso casos[] = {
        {"txtNomFinca", [](const CDatosFinca& d) { return d.NombreFinca(); }},
        {"cboDepto", [](const CDatosFinca& d) { return d.Departamento(); }},
        {"cboMpio", [](const CDatosFinca& d) { return d.Municipio(); }},
        {"txtVereda", [](const CDatosFinca& d) { return d.Vereda(); }},
        {"txtHectareas", [](const CDatosFinca& d) { return d.Hectareas(); }},
        {"cboExplotacion", [](const CDatosFinca& d) { return d.Explotacion(); }},
        {"txtNomProp0", [](const CDatosFinca& d) { return d.PropietarioNombre(); }},
        {"txtDirecProp0", [](const CDatosFinca& d) { return d.PropietarioDireccion(); }},
        {"txtTelProp0", [](const CDatosFinca& d) { return d.PropietarioTelefono(); }},
        {"txtMailProp0", [](const CDatosFinca& d) { return d.PropietarioMail(); }},
        {"txtAltura", [](const CDatosFinca& d) { return d.AlturaSobreNivelMar(); }},
        {"txtPrecipitacion", [](const CDatosFinca& d) { return d.Precipitacion(); }},
        {"txtTempMax", [](const CDatosFinca& d) { return d.TemperaturaMaxima(); }},
        {"txtTempMin", [](const CDatosFinca& d) { return d.TemperaturaMinima(); }},
        {"txtHumRel", [](const CDatosFinca& d) { return d.HumedadRelativa(); }},
        {"txtNomProp1", [](const CDatosFinca& d) { return d.TecnicoNombre(); }},
        {"txtDirecProp1", [](const CDatosFinca& d) { return d.TecnicoDireccion(); }},
        {"txtTelProp1", [](const CDatosFinca& d) { return d.TecnicoTelefono(); }},
        {"txtMailProp1", [](const CDatosFinca& d) { return d.TecnicoMail(); }},
        {"cboPais", [](const CDatosFinca& d) { return d.Pais(); }},
        {"txtCodigoWeb", [](const CDatosFinca& d) { return d.CodigoWeb(); }},
        {"txtAliasFinca", [](const CDatosFinca& d) { return d.AliasFinca(); }},
        {"txtPassword", [](const CDatosFinca& d) { return d.Password(); }},
        {"txtLatitud", [](const CDatosFinca& d) { return d.Latitud(); }},
        {"txtLongitud", [](const CDatosFinca& d) { return d.Longitud(); }},
    };
    for (const auto& c : casos)
        poner(c.control, QString("valor de ") + c.control);
    insertar("txtPwdTecnico", "clave del técnico");
    const CDatosFinca d;
    for (const auto& c : casos)
        EXPECT_EQ(c.leer(d), QString("valor de ") + c.control) << c.control;
    // An older farm file keeps the web passwords in the clear: they are the passwords.
    EXPECT_EQ(d.PasswordTecnico(), "clave del técnico");
}

TEST_F(DatosFincaTest, TablaVaciaDaTodoVacioTambienElAgua)
{
    conexion()->ejecutar("DELETE FROM DatosFinca");
    const CDatosFinca d;
    for (const QString& v : {d.NombreFinca(), d.Pais(), d.Password(), d.PasswordTecnico(), d.Latitud(), d.AguaPozo(),
                             d.AguaRio(), d.AguaSuperficial(), d.AguaOtras()})
        EXPECT_EQ(v, "");
}

TEST_F(DatosFincaTest, FuentesDeAguaLeenSiONo)
{
    poner("chkPozo", "1");
    poner("chkRio", "0");
    poner("chkSuperficiales", Variant::null());  // null: not "0", so present
    poner("chkOtras", "2");                      // greyed box: not "0"
    const CDatosFinca d;
    EXPECT_EQ(d.AguaPozo(), "Si");
    EXPECT_EQ(d.AguaRio(), "No");
    EXPECT_EQ(d.AguaSuperficial(), "Si");
    EXPECT_EQ(d.AguaOtras(), "Si");
}

TEST_F(DatosFincaTest, NombreDeControlExactoYElUltimoGana)
{
    poner("txtNomFinca", "La Esperanza");
    insertar("TXTNOMFINCA", "Otra");        // differs only in letter case: ignored
    insertar("chkRiego", "1");              // no property: ignored
    insertar("txtVereda", "Primera");
    insertar("txtVereda", "Segunda");       // same control twice: the later row wins
    poner("txtDirecProp0", Variant::null());
    const CDatosFinca d;
    EXPECT_EQ(d.NombreFinca(), "La Esperanza");
    EXPECT_EQ(d.Vereda(), "Segunda");
    EXPECT_EQ(d.PropietarioDireccion(), "");
}

TEST_F(DatosFincaTest, InstanciaCompartidaHastaNullInstanciaYSettersSoloEnMemoria)
{
    poner("txtNomFinca", "La Esperanza");
    auto a = CDatosFinca::Instancia();
    EXPECT_EQ(CDatosFinca::Instancia(), a);
    EXPECT_EQ(a->NombreFinca(), "La Esperanza");

    // The setter changes this holder only, never the table.
    a->setNombreFinca("Cambiada");
    EXPECT_EQ(CDatosFinca::Instancia()->NombreFinca(), "Cambiada");
    EXPECT_EQ(conexion()->valorEscalar("SELECT Valor FROM DatosFinca WHERE Control = 'txtNomFinca'").toString(), "La Esperanza");

    // A later write is not seen by the shared holder; a private holder and a new shared one see it.
    poner("txtNomFinca", "El Porvenir");
    EXPECT_EQ(CDatosFinca::Instancia()->NombreFinca(), "Cambiada");
    EXPECT_EQ(CDatosFinca().NombreFinca(), "El Porvenir");
    CDatosFinca::NullInstancia();
    EXPECT_EQ(CDatosFinca::Instancia()->NombreFinca(), "El Porvenir");
    EXPECT_EQ(a->NombreFinca(), "Cambiada");   // a holder kept by a caller keeps its values
}

TEST_F(DatosFincaTest, FalloAlCargarLlegaAlLlamadorSinDejarInstancia)
{
    conexion()->ejecutar("ALTER TABLE DatosFinca RENAME TO DatosFincaAparte");
    try {
        CDatosFinca::Instancia();
        ADD_FAILURE() << "sin error";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::TablaEntradaNoEncontrada);
    }
    conexion()->ejecutar("ALTER TABLE DatosFincaAparte RENAME TO DatosFinca");
    poner("txtNomFinca", "La Esperanza");
    EXPECT_EQ(CDatosFinca::Instancia()->NombreFinca(), "La Esperanza");

    // With no farm file open there is nothing to read.
    CDatosFinca::NullInstancia();
    ConexionFinca::cerrar();
    EXPECT_THROW(CDatosFinca::Instancia(), ErrorEjecucion);
}
