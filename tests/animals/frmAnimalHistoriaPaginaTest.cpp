// The animal window asks for the history page and the offspring listing by name: the history
// tab hands the chosen animal and its panel to the history page, the offspring button the
// animal of its number box.
#include "FichaAnimalPrueba.h"

#include "animals/frmAnimal.h"
#include "farm/VentanasVecinas.h"
#include "platform/controls/TabStrip.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

class HistoriaDesdeVentana : public VentanaAnimalPrueba {
protected:
    void SetUp() override
    {
        VentanaAnimalPrueba::SetUp();
        for (const QString& nombre : {QStringLiteral("HistoriaAnimal"), QStringLiteral("InventarioHijos")})
            VentanasVecinas::registrar(nombre, [this, nombre](const QVariantMap& a) { m_pedidos.emplace_back(nombre, a); });
    }
    void TearDown() override
    {
        VentanasVecinas::registrar(QStringLiteral("HistoriaAnimal"), {});
        VentanasVecinas::registrar(QStringLiteral("InventarioHijos"), {});
        VentanaAnimalPrueba::TearDown();
    }
    std::vector<std::pair<QString, QVariantMap>> m_pedidos;
};

} // namespace

TEST_F(HistoriaDesdeVentana, LaPestanaHistoriaPideLaPaginaDelAnimalElegidoCadaVez)
{
    abrir(10);
    auto* pestanas = w<controls::TabStrip>("tabHistoria");
    // No tab set of the window has the history tab yet: the test adds it (the review reload
    // rebuilds the tabs, so again after it).
    for (const QString& clave : {"Historia", "Resena", "Historia"}) {
        if (pestanas->indiceDeClave("Historia") < 0)
            pestanas->TabsAdd("Historia", "Historia");
        pestanas->setSelectedKey(clave);
    }
    ASSERT_EQ(m_pedidos.size(), 2u);
    for (const auto& [nombre, argumentos] : m_pedidos) {
        EXPECT_EQ(nombre, "HistoriaAnimal");
        EXPECT_EQ(argumentos.value("IDAnimal").toInt(), 10);
        EXPECT_EQ(argumentos.value("panel").value<QObject*>(), w("picHistoria4"));
    }
    EXPECT_EQ(w<QStackedWidget>("paneles")->currentWidget()->objectName(), "picHistoria4");
}

TEST_F(HistoriaDesdeVentana, ElBotonHijosPideElInventarioDelAnimal)
{
    abrir(10);
    w<QPushButton>("cmdHijos")->click();
    ASSERT_EQ(m_pedidos.size(), 1u);
    EXPECT_EQ(m_pedidos[0].first, "InventarioHijos");
    EXPECT_EQ(m_pedidos[0].second.value("IDAnimal").toInt(), 10);
}
