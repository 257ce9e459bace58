#include "shell/RegistroFabricasPrograma.h"

#include "animals/frmAnimal.h"
#include "animals/frmSalida.h"
#include "common/IDocumentoPrincipal.h"
#include "data/RegistroFabricas.h"
#include "data/VentanaModal.h"
#include "entrygrid/RegistroEntradaDatos.h"
#include "farm/MenusPotreros.h"
#include "farm/VentanasVecinas.h"
#include "installations/FichasInstalaciones.h"
#include "installations/RegistroInstalaciones.h"
#include "installations/frmPotreros.h"
#include "listings/CorridaListado.h"
#include "listings/RegistroListados.h"
#include "listings/basListados.h"
#include "listings/personalizado/CPersonalizado.h"
#include "listings/frmReportes.h"
#include "lots/RegistroLotes.h"
#include "shell/CMenuCeba.h"
#include "shell/CMenuNormal.h"
#include "shell/VentanasPrograma.h"
#include "web/RegistroWeb.h"

namespace shell {

void registrarFabricas()
{
    instalaciones::registrarFabricas();
    lotes::registrarFabricas();
    web::registrarFabricas();
    MenusPotreros::registrar();
    entradaDatos::registrarFabricas();
    listados::registrarEscritores();
    // The animal record card, opened on an animal by the installations window and by a click on
    // a listing row.
    FichasInstalaciones::registrarAbrirAnimal([](int32_t id) { frmAnimal::AbrirFichaPorID(id); });
    // The exit dialog of the animals selected in the installations window, read when the user
    // accepts it.
    VentanasVecinas::registrar(QStringLiteral("frmSalida"), [](const QVariantMap& argumentos) {
        if (argumentos.value(QStringLiteral("iTipoSalida")).toInt() != 1)
            return;
        auto* principal = dynamic_cast<QWidget*>(IDocumentoPrincipal::principal());
        auto* potreros = qobject_cast<frmPotreros*>(VentanasPrograma::buscar(principal, QStringLiteral("frmPotreros")));
        frmSalida::mostrarSeleccionados(potreros ? potreros->lvwAnimales : nullptr);
    });
    // The listing engine's entries that the installations' context menu uses: the work table of a
    // view, the criteria wizard over it, and a listing run.
    VentanasVecinas::registrar(QStringLiteral("GeneraTabla"), [](const QVariantMap& argumentos) {
        gPersonalizado().GeneraTabla(argumentos.value(QStringLiteral("vista")).toString());
    });
    VentanasVecinas::registrar(QStringLiteral("frmReportes"), [](const QVariantMap& argumentos) {
        if (argumentos.contains(QStringLiteral("m_TipoConexionActual")))
            frmReportes::m_TipoConexionActual = argumentos.value(QStringLiteral("m_TipoConexionActual")).toInt();
        frmReportes asistente;
        VentanaModal::mostrar(asistente);
    });
    // The custom listings open the criteria wizard before they read their work table.
    basListados::registrarAsistenteCriterios([] {
        frmReportes asistente;
        VentanaModal::mostrar(asistente);
    });
    VentanasVecinas::registrar(QStringLiteral("PasosListados"), [](const QVariantMap& argumentos) {
        basListados::PasosListados(argumentos.value(QStringLiteral("numero")).toInt());
    });
    basFactories::registrarMenu(QStringLiteral("CMenuNormal"), [] { return std::shared_ptr<IMenu>(std::make_shared<CMenuNormal>()); });
    basFactories::registrarMenu(QStringLiteral("CMenuCeba"), [] { return std::shared_ptr<IMenu>(std::make_shared<CMenuCeba>()); });
}

} // namespace shell
