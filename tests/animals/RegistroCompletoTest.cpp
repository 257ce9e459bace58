// A record that inserts its row and then writes its values is stored whole: when the file
// refuses the values (and the user leaves where the handler asks), no bare row stays behind.
#include "FincaPrueba.h"

#include "animals/CIdentificacion.h"
#include "animals/CRazaAnimal.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <functional>

using dialogs::Guion;

namespace {

class RegistroCompletoTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (5, 'Luna')");
    }
};

TEST_F(RegistroCompletoTest, UnaFilaNuevaSinSusValoresNoQueda)
{
    struct Caso {
        const char* tabla;
        int preguntas; // the breed record's refusals are silent, as its data access is
        std::function<bool()> guardar;
    };
    const Caso casos[] = {
        {"Identificacion", 1,
         [] {
             CIdentificacion i;
             i.Init(5);
             i.Nombre = "Luna";
             return i.Guardar();
         }},
        {"RazaAnimales", 0,
         [] {
             CRazaAnimal r;
             r.Init(5);
             r.IDRaza[0] = 1;
             r.Num[0] = 1;
             r.Den[0] = 1;
             return r.Guardar();
         }},
    };
    for (const Caso& c : casos) {
        conexion()->ejecutar(QStringLiteral("CREATE TRIGGER sinValores BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                                 .arg(c.tabla));
        Guion::limpiar();
        if (c.preguntas)
            Guion::responder(dialogs::vbAbort);
        EXPECT_FALSE(c.guardar()) << c.tabla;
        EXPECT_EQ(static_cast<int>(Guion::preguntas().size()), c.preguntas) << c.tabla;
        EXPECT_EQ(conexion()->valorEscalar(QStringLiteral("SELECT count(*) FROM %1").arg(c.tabla)).toLong(), 0) << c.tabla;
        conexion()->ejecutar("DROP TRIGGER sinValores");
    }
}

} // namespace
