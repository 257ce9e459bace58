// Saving a stored animal's review from its window without changing it keeps its `Animales` row
// as it stands (Nulls, times of day, a female's breeding flag, an entry motive the list lacks);
// a field the user does change is the only column that moves.
#include "FichaAnimalPrueba.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/frmAnimal.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"

#include <QCheckBox>
#include <QLineEdit>
#include <functional>

namespace {

class GrabarSinCambiosTest : public VentanaAnimalPrueba {
protected:
    void SetUp() override
    {
        VentanaAnimalPrueba::SetUp();
        conexion()->ejecutarScript(
            // A female bred from, with nothing but her name, sex and flag, and an entry motive
            // that the list no longer offers.
            "INSERT INTO Animales (IDAnimal, Nombre, Sexo, Rep, Presente, Motivodeingreso) VALUES (50, 'Nieve', -1, -1, -1, 99);"
            // A male whose dates carry a time of day, with a score, colour, remarks and weaning.
            "INSERT INTO Animales (IDAnimal, Nombre, Sexo, Rep, Presente, Nacimiento, IngresoSistema, FechaIngresoGranja, "
            "Motivodeingreso, Color, Puntaje, Comentarios, FechaDestete, FechaCastracion) VALUES (60, 'Roble', 0, NULL, -1, "
            "'2021-05-01 14:30:00', '2021-06-02 08:15:00', '2021-06-03 09:45:00', 2, 'Pinto', 7.5, 'Manso', "
            "'2021-05-22 10:00:00', '2021-07-01 16:20:00');"
            "INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (50, 1, 1, 1), (60, 2, 1, 1);");
    }

    // The whole row, each column typed, but for the modification stamp.
    QStringList fila(int32_t id)
    {
        const db::Resultado tabla = conexion()->consultar("SELECT * FROM Animales WHERE IDAnimal = ?", {id});
        QStringList partes;
        for (const auto& c : tabla.columnas)
            if (c.nombre != "Modificado")
                partes << "'" + c.nombre + "=' || quote(" + c.nombre + ")";
        return uno("SELECT " + partes.join(" || '|' || ") + " FROM Animales WHERE IDAnimal = ?", {id}).toString().split('|');
    }

    // The cells of a row that differ from another's.
    static QStringList distintas(const QStringList& despues, const QStringList& antes)
    {
        QStringList r;
        for (qsizetype i = 0; i < despues.size(); ++i)
            if (i >= antes.size() || despues[i] != antes[i])
                r << despues[i];
        return r;
    }

    // Saves the review shown, as after a field typed and put back.
    void grabar()
    {
        gDatosModificados = true;
        clic("cmdApply");
    }
};

TEST_F(GrabarSinCambiosTest, GrabarSinCambiosConservaLaFila)
{
    // Luna and Atlas as an ordinary female and breeder, Bruma gone with her exit, Nieve and Roble.
    for (int32_t id : {10, 20, 30, 50, 60}) {
        SCOPED_TRACE(id);
        const QStringList antes = fila(id);
        abrir(id);
        grabar();
        EXPECT_EQ(distintas(fila(id), antes), QStringList{});
        EXPECT_EQ(mensajes().last(), "Creación o modificación realizada.");
    }
}

TEST_F(GrabarSinCambiosTest, SoloCambiaLaColumnaTocada)
{
    struct Caso {
        int32_t id;
        const char* columna;
        std::function<void()> cambiar;
        QString esperado;
    };
    auto fecha = [this](const char* picker, QDate dia) {
        return [=, this] { w<controls::DatePicker>(picker)->setDate(dia); };
    };
    auto caja = [this](const char* nombre, const char* valor) { return [=, this] { escribir(nombre, valor); }; };
    const QList<Caso> casos{
        {50, "Color", caja("txtColor", "Bayo"), "'Bayo'"},
        {50, "Comentarios", caja("txtComentarios", "Nota"), "'Nota'"},
        {50, "Puntaje", caja("txtPuntaje", "8"), "8.0"},
        {60, "Puntaje", caja("txtPuntaje", ""), "0.0"},
        {50, "IngresoSistema", fecha("dtpIngresoSistema", QDate(2020, 2, 3)), "'2020-02-03 00:00:00'"},
        {60, "IngresoSistema", fecha("dtpIngresoSistema", QDate(2021, 6, 9)), "'2021-06-09 00:00:00'"},
        {60, "FechaIngresoGranja", fecha("dtpIngresoGranja", QDate(2021, 6, 10)), "'2021-06-10 00:00:00'"},
        {50, "Motivodeingreso",
         [this] {
             auto* lista = w<controls::ComboBox>("cboMotivoIngreso");
             lista->setCurrentIndex(lista->findText("Donación"));
         },
         "3"},
        {60, "Rep", [this] { w<QCheckBox>("chkReprod")->setChecked(true); }, "-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.columna) + " of " + std::to_string(c.id));
        const QStringList antes = fila(c.id);
        abrir(c.id);
        c.cambiar();
        grabar();
        EXPECT_EQ(distintas(fila(c.id), antes), QStringList{QString::fromLatin1(c.columna) + "=" + c.esperado});
    }
}

} // namespace
