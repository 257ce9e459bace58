// The dynamic-array helpers: appends with and without repeats, inserts, removals, searches,
// erasing and joining.
#include "common/ArreglosDinamicos.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <gtest/gtest.h>
#include <memory>

using namespace basFunciones;

namespace {

struct Serie {
    QString nombre;
};
using P = std::shared_ptr<Serie>;

P serie(const char* n)
{
    return std::make_shared<Serie>(Serie{n});
}

class ArreglosTest : public ::testing::Test {
protected:
    void SetUp() override { dialogs::Guion::limpiar(); }
    void TearDown() override
    {
        EXPECT_EQ(dialogs::Guion::pendientes(), 0);
        dialogs::Guion::limpiar();
    }
};

} // namespace

TEST_F(ArreglosTest, AgregarNumeros)
{
    std::vector<int32_t> enteros;
    fncPushInArrayLong(enteros, Variant(7));
    EXPECT_EQ(enteros, std::vector<int32_t>({7}));
    fncPushInArrayLong(enteros, Variant(2.5));   // half to even
    fncPushInArrayLong(enteros, Variant(3.5));
    fncPushInArrayLong(enteros, Variant("-4.6"));
    fncPushInArrayLong(enteros, Variant::null());  // grows, element 0
    EXPECT_EQ(enteros, std::vector<int32_t>({7, 2, 4, -5, 0}));

    std::vector<double> reales;
    fncPushInArray(reales, Variant(1.25));
    fncPushInArray(reales, Variant("3"));
    fncPushInArray(reales, Variant::null());
    EXPECT_EQ(reales, std::vector<double>({1.25, 3.0, 0.0}));
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

// A value that is not a number goes to the handler (no farm file open: straight to the
// question); on "ignore" the array has still grown by one element, left at 0.
TEST_F(ArreglosTest, ValorNoNumericoVaAlManejador)
{
    std::vector<double> reales{1.0};
    dialogs::Guion::responder(dialogs::vbIgnore);
    fncPushInArray(reales, Variant("abc"));
    EXPECT_EQ(reales, std::vector<double>({1.0, 0.0}));
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u);

    std::vector<int32_t> enteros;
    dialogs::Guion::responder(dialogs::vbAbort);
    fncPushInArrayLong(enteros, Variant(5e10));  // beyond 32 bits
    EXPECT_EQ(enteros, std::vector<int32_t>({0}));
}

TEST_F(ArreglosTest, AgregarTextosYObjetosSinRepetir)
{
    std::vector<QString> textos;
    fncPushInStringArray(textos, "Peso");
    fncPushInStringArray(textos, "Peso");
    fncPushInStringArray(textos, "PESO");  // letter case counts
    EXPECT_EQ(textos, std::vector<QString>({"Peso", "PESO"}));

    std::vector<P> series;
    const P a = serie("a");
    const P igual = serie("a");  // equal in content, another object
    fncPushInObjectArray(series, a);
    fncPushInObjectArray(series, a);
    fncPushInObjectArray(series, igual);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0], a);
    EXPECT_EQ(series[1], igual);
    EXPECT_EQ(IndiceEnArregloObjetos(series, igual), 1);
    EXPECT_EQ(IndiceEnArregloObjetos(series, serie("a")), -1);
    EXPECT_EQ(IndiceEnArregloObjetos(series, P()), -1);

    // Raw pointers work the same way.
    Serie x, y;
    std::vector<Serie*> punteros;
    fncPushInObjectArray(punteros, &x);
    fncPushInObjectArray(punteros, &y);
    fncPushInObjectArray(punteros, &x);
    EXPECT_EQ(punteros, std::vector<Serie*>({&x, &y}));
}

TEST_F(ArreglosTest, InsertarYQuitarObjetos)
{
    const P a = serie("a"), b = serie("b"), c = serie("c"), d = serie("d"), e = serie("e");
    std::vector<P> s{a, b, c};
    InsertarEnArregloObjetos(s, 0, d);
    EXPECT_EQ(s, std::vector<P>({d, a, b, c}));
    InsertarEnArregloObjetos(s, 7, e);  // past the end: appended
    EXPECT_EQ(s, std::vector<P>({d, a, b, c, e}));
    InsertarEnArregloObjetos(s, 9, e);  // appended only when not there already
    EXPECT_EQ(s.size(), 5u);
    InsertarEnArregloObjetos(s, 5, a);  // one past the end: inserted without the check
    EXPECT_EQ(s, std::vector<P>({d, a, b, c, e, a}));
    InsertarEnArregloObjetos(s, -1, b);  // below the start: appended if absent (it is there)
    EXPECT_EQ(s.size(), 6u);

    std::vector<P> tres{a, b, c};
    QuitarDeArregloObjetos(tres, b);
    EXPECT_EQ(tres, std::vector<P>({a, c}));
    QuitarDeArregloObjetos(tres, d);  // not there
    EXPECT_EQ(tres, std::vector<P>({a, c}));

    std::vector<P> uno{a};
    QuitarDeArregloObjetos(uno, a);
    ASSERT_EQ(uno.size(), 1u);  // the single slot stays, empty
    EXPECT_EQ(uno[0], nullptr);

    std::vector<P> vacio;
    InsertarEnArregloObjetos(vacio, 0, a);
    EXPECT_EQ(vacio, std::vector<P>({a}));
}

TEST_F(ArreglosTest, BorrarYUnir)
{
    std::vector<int32_t> ids{4, 9};
    EXPECT_EQ(UnirArregloLong(ids), "4, 9");
    EXPECT_EQ(UnirArregloLong({12}), "12");
    BorrarArreglo(ids);
    EXPECT_TRUE(ids.empty());
    BorrarArreglo(ids);  // already without elements
    try {
        UnirArregloLong(ids);
        ADD_FAILURE() << "un arreglo sin elementos no se une";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::IndiceFueraDeRango);
    }
    fncPushInArrayLong(ids, Variant(1));
    fncPushInArrayLong(ids, Variant(2));
    fncPushInArrayLong(ids, Variant(3));
    EXPECT_EQ(UnirArregloLong(ids), "1, 2, 3");
}
