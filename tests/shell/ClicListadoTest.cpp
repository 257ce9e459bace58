// A click on a shown listing page: what the clicked element points at (a row through its cell,
// a totals heading) and the record card the main window opens for it, of an animal on a breeding
// farm and of a lot on a farm worked by lots.
#include "VentanaPrincipalPrueba.h"

#include "installations/FichasInstalaciones.h"
#include "platform/web/Elemento.h"
#include "shell/ClicListado.h"

#include <vector>

namespace {

using ClicListado::Tipo;

web::Elemento elemento(const QString& tag, const QString& id, const QString& padre = {}, const QString& abuelo = {})
{
    web::Elemento e;
    e.tag = tag;
    e.id = id;
    e.idPadre = padre;
    e.idAbuelo = abuelo;
    return e;
}

TEST(ClicListadoTest, ElElementoPulsadoLlevaASuFilaOASuColumna)
{
    struct Caso {
        const char* nombre;
        web::Elemento origen;
        Tipo tipo;
        qint64 clave;
        QString texto;
    };
    web::Elemento total = elemento("TH", "totalColumna3");
    total.atributos = {{"tipodato", "numero"}};
    total.innerText = " kg. ";
    const std::vector<Caso> casos = {
        {"a cell of an animal row", elemento("TD", "", "Animal000000000204"), Tipo::Animal, 204, {}},
        {"the text inside a cell", elemento("NOBR", "", "", "Animal000000000205"), Tipo::Animal, 205, {}},
        {"a repeated key's count is no part of it", elemento("TD", "", "Animal000000000205-2"), Tipo::Animal, 205, {}},
        {"a key without leading zeros", elemento("TR", "Animal1234"), Tipo::Animal, 1234, {}},
        {"a member row", elemento("TD", "", "IDSocio17"), Tipo::Socio, 0, "17"},
        {"a milk sale row", elemento("TD", "", "MercadoLeche88"), Tipo::MercadoLeche, 88, {}},
        {"a totals heading", total, Tipo::Total, 0, "kg."},
        {"a row without id", elemento("TD", "", "", ""), Tipo::Ninguno, 0, {}},
        {"an id without a number", elemento("TD", "", "AnimalX"), Tipo::Ninguno, 0, {}},
        {"the page head", elemento("TD", "", "encabezado"), Tipo::Ninguno, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto clic = ClicListado::leer(c.origen);
        EXPECT_EQ(clic.tipo, c.tipo);
        EXPECT_EQ(clic.clave, c.clave);
        EXPECT_EQ(clic.texto, c.texto);
    }
    const auto clic = ClicListado::leer(total);
    EXPECT_EQ(clic.columna, 3);
    EXPECT_EQ(clic.tipoDato, "numero");
}

class ClicListadoVentanaTest : public VentanaPrincipalPrueba {
protected:
    // The main window in a farm mode, with the record cards' openers watched.
    void abrir(int modoFinca)
    {
        iniciar(modoFinca);
        EXPECT_TRUE(FichasInstalaciones::hayAnimal()) << "the program opens the animal card";
        FichasInstalaciones::registrarAbrirAnimal([this](int32_t id) { animales.push_back(id); });
        FichasInstalaciones::registrarAbrirLote(
            [this](int32_t id, std::function<void(int)>) { lotes.push_back(id); });
    }
    void TearDown() override
    {
        FichasInstalaciones::registrarAbrirAnimal(nullptr);
        FichasInstalaciones::registrarAbrirLote(nullptr);
        VentanaPrincipalPrueba::TearDown();
    }
    std::vector<int32_t> animales;
    std::vector<int32_t> lotes;
};

TEST_F(ClicListadoVentanaTest, UnaFilaDeAnimalAbreSuFicha)
{
    abrir(0);
    ventana().m_docHTML_onclick(elemento("TD", "", "Animal000000000204"));
    ventana().m_docHTML_onclick(elemento("TH", "totalColumna0"));
    ventana().m_docHTML_onclick(elemento("TD", "", ""));
    EXPECT_EQ(animales, std::vector<int32_t>{204});
    EXPECT_TRUE(lotes.empty());
}

TEST_F(ClicListadoVentanaTest, EnUnaGranjaPorLotesLaFilaAbreLaFichaDelLote)
{
    abrir(1);
    ventana().m_docHTML_onclick(elemento("NOBR", "", "", "Animal000000000011-2"));
    EXPECT_EQ(lotes, std::vector<int32_t>{11});
    EXPECT_TRUE(animales.empty());
}

} // namespace
