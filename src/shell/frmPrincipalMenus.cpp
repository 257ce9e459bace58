// The menu configuration by farm mode (once at start-up) and the menu states: with no farm
// file open only the commands that need none can be used.
#include "shell/frmPrincipal.h"

#include "common/basFuncionesRibbon.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/ribbon/RibbonBar.h"
#include "shell/IMenu.h"

#include <functional>

using namespace basFunciones;

void frmPrincipal::ConfigurarMenus()
{
    m_oMenu = basFactories::ObtenerMenu();
    if (m_oMenu)
        m_oMenu->ConfigurarMenu(*ObtenerRibbonBar());
}

void frmPrincipal::EstadoMenus(const QString& estado)
{
    ribbon::RibbonBar* barra = ObtenerRibbonBar();
    Trampa t(QStringLiteral("EstadoMenus"), QString::fromLatin1(metaObject()->className()));
    int numeroPaso = 1;
    // Each lookup is one step: retry repeats it, ignore goes on, leave stops half applied.
    auto paso = [&](const std::function<void()>& cuerpo) { return t.paso(numeroPaso, cuerpo); };
    auto boton = [&](int id, bool habilitado) {
        return paso([&] { HabilitarControlRibbon(ribbon::ButtonControl, id, habilitado, barra); });
    };
    auto control = [&](int pestana, int id, bool habilitado) {
        return paso([&] { HabilitarControlPestana(pestana, id, habilitado, barra); });
    };
    auto grupo = [&](int id, bool habilitado) {
        return paso([&] { HabilitarGrupoRibbon(id, habilitado, false, barra); });
    };

    if (estado == QLatin1String("Inicial")) {
        numeroPaso = 2;
        const std::pair<int, bool> archivo[] = {{403, false}, {401, false}, {411, false}, {405, true}, {406, false},
                                                 {407, false}, {413, true},  {409, false}, {410, true}};
        for (const auto& [id, habilitado] : archivo)
            if (!boton(id, habilitado))
                return;
        for (int pestana : {101, 121, 102, 122, 103, 104, 105, 106, 107, 108, 109})
            if (!paso([&] { HabilitarPestanaRibbon(pestana, false, barra); }))
                return;
        for (int id : {1447, 1448, 1445, 1446})
            if (!control(120, id, false))
                return;
        for (int id : {172, 173, 174})
            if (!grupo(id, false))
                return;
        if (!control(120, 1431, false) || !control(120, 1441, false) || !control(120, 1431, true))
            return;
        control(101, 520, false);
    } else if (estado == QLatin1String("Normal")) {
        numeroPaso = 3;
        const std::pair<int, bool> archivo[] = {{403, true}, {401, true},  {411, true}, {405, false}, {406, true},
                                                 {407, true}, {413, false}, {409, true}, {410, false}};
        for (const auto& [id, habilitado] : archivo)
            if (!boton(id, habilitado))
                return;
        for (int id : {132, 194, 195, 134, 189, 135, 139, 142, 148, 154, 160, 166, 136, 137, 138, 140, 144, 150, 156, 162,
                       168, 143, 149, 145, 151, 157, 163, 153, 179, 159, 165, 178, 172, 173, 174, 184, 196, 175, 185, 182})
            if (!grupo(id, true))
                return;
        const std::pair<int, int> sueltos[] = {{109, 1306}, {109, 1325}, {109, 1309}, {109, 1327}, {109, 1338},
                                                {109, 1313}, {101, 511},  {101, 512},  {104, 825},  {105, 941},
                                                {120, 1447}, {120, 1448}, {120, 1445}, {120, 1446}};
        for (const auto& [pestana, id] : sueltos)
            if (!control(pestana, id, true))
                return;
        if (m_oMenu)
            paso([&] { m_oMenu->ActivarMenus(*barra); });
    }
}
