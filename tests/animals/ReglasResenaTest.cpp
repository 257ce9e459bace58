// The rules of the animal review that need no window: ages, the number box, the exit date, the
// number proposed, the selector's order, and the checks a review must pass before it is saved.
#include "FichaAnimalPrueba.h"

#include "animals/ReglasResena.h"
#include "animals/ResenaAnimal.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"

#include <QLocale>

namespace {

using ReglasResena::Edad;

TEST(ReglasResena, EdadPorDiasEnAniosYMeses)
{
    const struct {
        int dias, anios, meses;
    } casos[] = {{0, 0, 0}, {30, 0, 0}, {31, 0, 1}, {364, 0, 11}, {365, 1, 0}, {400, 1, 1}, {1000, 2, 8}};
    for (const auto& c : casos) {
        const Edad e = ReglasResena::EdadPorDias(c.dias);
        EXPECT_EQ(e.anios, c.anios) << c.dias;
        EXPECT_EQ(e.meses, c.meses) << c.dias;
    }
}

TEST(ReglasResena, EdadPorMesesCuentaLosCambiosDeMes)
{
    const QDate hoy(2024, 3, 1);
    const struct {
        QDate nacimiento;
        int anios, meses;
    } casos[] = {{QDate(2022, 4, 15), 1, 11},   // 23 months ago
                 {QDate(2024, 2, 29), 0, 1},    // the last day of last month: one boundary passed
                 {QDate(2024, 3, 31), 0, 0},
                 {QDate(2021, 3, 1), 3, 0}};
    for (const auto& c : casos) {
        const Edad e = ReglasResena::EdadPorMeses(c.nacimiento, hoy);
        EXPECT_EQ(e.anios, c.anios) << c.nacimiento.toString().toStdString();
        EXPECT_EQ(e.meses, c.meses) << c.nacimiento.toString().toStdString();
    }
}

TEST(ReglasResena, NumeroQueNoPuedeQuedar)
{
    for (const char* malo : {"", "   ", "0", "abc", "0.0"})
        EXPECT_TRUE(ReglasResena::NumeroInvalido(malo)) << malo;
    for (const char* bueno : {"12", " 7 ", "-3"})
        EXPECT_FALSE(ReglasResena::NumeroInvalido(bueno)) << bueno;
}

TEST(ReglasResena, FechaDeSalidaAlDejarLaCaja)
{
    const QDate ingreso(2024, 3, 10);
    const QString dia = ReglasResena::TextoFecha(ingreso);
    const struct {
        QString texto;
        bool nuevo;
        QString mensaje;
        int estilo;
        QString queda;
        bool motivoEnBlanco;
    } casos[] = {
        {dia, true, "No puede registrar la salida del animal sin haberlo creado.", dialogs::vbOKOnly, "", false},
        {" ", true, "No puede registrar la salida del animal sin haberlo creado.", dialogs::vbOKOnly, "", false},
        {"", true, "", 0, "", true},
        {"31/02/2024", false, "Debe ser fecha.", dialogs::vbInformation, "", false},
        {"09/03/2024", false, "La fecha de salida no puede ser menor a la de ingreso a la finca.", dialogs::vbInformation, "",
         false},
        {"10/03/2024", false, "", 0, dia, false},
        {"2024-04-02", false, "", 0, ReglasResena::TextoFecha(QDate(2024, 4, 2)), false},
        {"  ", false, "", 0, "  ", true},
    };
    for (const auto& c : casos) {
        const auto r = ReglasResena::RevisarFechaSalida(c.texto, c.nuevo, ingreso);
        EXPECT_EQ(r.mensaje, c.mensaje) << c.texto.toStdString();
        if (!c.mensaje.isEmpty())
            EXPECT_EQ(r.estilo, c.estilo) << c.texto.toStdString();
        EXPECT_EQ(r.texto, c.queda) << c.texto.toStdString();
        EXPECT_EQ(r.motivoEnBlanco, c.motivoEnBlanco) << c.texto.toStdString();
    }
    // The shown form reads back as the same day.
    EXPECT_EQ(ReglasResena::LeerFecha(dia), ingreso);
}

TEST(ReglasResena, LaFechaMostradaSeLeeEnCadaIdioma)
{
    const QLocale antes;
    for (const QLocale& local : {QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::Spanish, QLocale::Colombia),
                                 QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(local);
        for (int mes = 1; mes <= 12; ++mes) {
            const QDate dia(2024, mes, 28);
            EXPECT_EQ(ReglasResena::LeerFecha(ReglasResena::TextoFecha(dia)), dia)
                << local.name().toStdString() << " " << ReglasResena::TextoFecha(dia).toStdString();
        }
    }
    QLocale::setDefault(antes);
}

class ReglasResenaFinca : public FichaAnimalPrueba {};

TEST_F(ReglasResenaFinca, NumeroPropuestoYOrdenDelSelector)
{
    EXPECT_EQ(ReglasResena::NumeroPropuesto(), 1040);
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (5000, 'atlas', -1), (50, NULL, 0), "
                         "(60, 'Abril', NULL)");
    EXPECT_EQ(ReglasResena::NumeroPropuesto(), 6000);

    QStringList texto;
    for (const auto& e : ReglasResena::EntradasSelector())
        texto << e.texto + "=" + QString::number(e.idAnimal);
    EXPECT_EQ(texto, QStringList({"                 (Nuevo)=0", "[  NP]=50", "[Bruma  NP]=30", "[Trueno  NP]=40", "Abril=60",
                                  "Atlas=20", "atlas=5000", "Luna=10"}))
        << "new row, then the animals not present, then the present ones (a Null presence counts as present)";

    conexion()->ejecutar("DELETE FROM Animales WHERE IDAnimal = 5000");
    EXPECT_EQ(ReglasResena::NumeroPropuesto(), 6000) << "a deleted animal's number is not given again";
    conexion()->ejecutar("DELETE FROM Animales");
    conexion()->ejecutar("DELETE FROM sqlite_sequence WHERE name = 'Animales'");
    EXPECT_EQ(ReglasResena::NumeroPropuesto(), 1) << "a herd that never had an animal starts at 1";
    EXPECT_EQ(ReglasResena::EntradasSelector().size(), 1u);
}

// A review that passes every check; each case changes what it needs.
DatosResena valida()
{
    DatosResena d;
    d.indiceSelector = 0;
    d.numero = "1040";
    d.nombre = "Nube";
    d.sexo = 2;
    d.raza = "100% LW";
    return d;
}

class ValidarResenaTest : public FichaAnimalPrueba {};

TEST_F(ValidarResenaTest, CadaComprobacionEnSuOrden)
{
    const QString sinNumero = "Debe asignar un número al animal";
    const QString sinBrandal = "Debe asignar el nombre al animal";
    const QString nombreAjeno = "Ya Existe un animal con este nombre en la finca.";
    const QString sinSexo = "Debe especificar el sexo del animal.";
    const QString sinRazaPajilla = "Debe especificar la raza del animal.";
    const QString sinRaza = "Debe especificar la raza del animal para poder crearlo o modificarlo.";
    const struct {
        const char* caso;
        std::function<void(DatosResena&)> cambiar;
        QString mensaje;
        QString control;
        bool abrirRaza;
    } casos[] = {
        {"valid", [](DatosResena&) {}, "", "", false},
        {"empty number", [](DatosResena& d) { d.numero.clear(); d.sexo = 0; }, sinNumero, "txtNumero", false},
        {"blanks pass the number check", [](DatosResena& d) { d.numero = "  "; }, "", "", false},
        {"shown association box left empty", [](DatosResena& d) { d.brandalVisible = true; }, sinBrandal, "txtNombreBrandal", false},
        {"hidden association box", [](DatosResena& d) { d.brandalVisible = false; d.nombreBrandal.clear(); }, "", "", false},
        {"another animal's name, blanks typed", [](DatosResena& d) { d.nombre = "  Luna "; }, nombreAjeno, "txtNombre", false},
        {"its own name", [](DatosResena& d) { d.nombre = "Luna"; d.numero = "10"; d.indiceSelector = 3; d.idSeleccionado = 10; },
         "", "", false},
        {"semen record without sex", [](DatosResena& d) { d.pajilla = true; d.sexo = 0; }, "", "", false},
        {"semen record without breed", [](DatosResena& d) { d.pajilla = true; d.raza.clear(); }, sinRazaPajilla, "txtRaza", false},
        {"no sex and no breed", [](DatosResena& d) { d.sexo = 0; d.raza.clear(); }, sinSexo, "optSex1", false},
        {"no breed", [](DatosResena& d) { d.raza.clear(); }, sinRaza, "", true},
        {"a new animal on a stored number", [](DatosResena& d) { d.numero = "20"; },
         "Ya existe otro animal con el número 20 en la finca.", "txtNumero", false},
        {"a stored animal renumbered onto another's", [](DatosResena& d) { d.numero = "20"; d.indiceSelector = 2; d.idSeleccionado = 10; },
         "Ya existe otro animal con el número 20 en la finca.", "txtNumero", false},
        {"a stored animal renumbered to a free number",
         [](DatosResena& d) { d.numero = "77"; d.indiceSelector = 2; d.idSeleccionado = 10; }, "", "", false},
    };
    for (const auto& c : casos) {
        DatosResena d = valida();
        c.cambiar(d);
        const auto r = ResenaAnimal::Validar(d);
        if (c.mensaje.isEmpty()) {
            EXPECT_FALSE(r.has_value()) << c.caso << ": " << (r ? r->mensaje.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.caso;
        EXPECT_EQ(r->mensaje, c.mensaje) << c.caso;
        EXPECT_EQ(r->control, c.control) << c.caso;
        EXPECT_EQ(r->abrirRaza, c.abrirRaza) << c.caso;
    }
    EXPECT_TRUE(mensajes().isEmpty()) << "the checks ask nothing themselves";
}

} // namespace
