#include "farm/MenusPotreros.h"

#include "data/VentanaModal.h"
#include "farm/VentanasVecinas.h"
#include "farm/frmPopup.h"
#include "installations/FichasInstalaciones.h"
#include "installations/MenusInstalaciones.h"
#include "installations/frmDetallePotrero.h"
#include "installations/frmPotreros.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>

namespace MenusPotreros {

namespace {

// The items that open a window of another part of the program: offered disabled while the
// program has no such window.
struct ItemConVentanas {
    const char* item;
    QStringList ventanas;
};

const std::vector<ItemConVentanas>& itemsConVentanas()
{
    static const std::vector<ItemConVentanas> items{
        {"mnuPoNuevo", {QStringLiteral("frmDetallePotrero")}},
        {"mnuPoPropiedades", {QStringLiteral("frmDetallePotrero")}},
        {"mnuFiltroPotrero", {QStringLiteral("GeneraTabla"), QStringLiteral("frmReportes")}},
        {"mnuAnNuevo", {QStringLiteral("frmAnimal")}},
        {"mnuAnPropiedades", {QStringLiteral("frmAnimal")}},
        {"mnuAnSalidas", {QStringLiteral("frmSalida")}},
        {"mnuAnSalud", {QStringLiteral("frmSalud")}},
        {"mnuAnServicios", {QStringLiteral("frmServicios")}},
        {"mnuAnListado", {QStringLiteral("PasosListados")}},
    };
    return items;
}

bool hayVentanas(const QString& item)
{
    for (const ItemConVentanas& i : itemsConVentanas())
        if (item == QLatin1String(i.item))
            for (const QString& v : i.ventanas)
                if (!VentanasVecinas::registrada(v))
                    return false;
    return true;
}

void habilitar(frmPopup& host, const QString& item, bool habilitado)
{
    if (QAction* a = host.item(item))
        a->setEnabled(habilitado && hayVentanas(item));
}

class HostPotreros : public IMenuInstalaciones {
public:
    // The shared host, or a host of one's own whose reporting items call `alInformar`.
    explicit HostPotreros(frmPopup& compartido) : m_host(compartido) {}
    explicit HostPotreros(MenusInstalaciones::AlInformar alInformar)
        : m_propio(std::make_unique<frmPopup>()), m_host(*m_propio)
    {
        QObject::connect(m_propio.get(), &frmPopup::MenuPopUp, m_propio.get(),
                         [alInformar = std::move(alInformar)](QString& nombre) { alInformar(nombre); });
    }

    void PopupMenu(frmPotreros& ventana, const QString& menu, const QString& clave, const QString& texto,
                   const QPoint& posicion) override
    {
        recordarVentana(ventana);
        const bool sobreItem = !clave.isEmpty();
        if (menu == QLatin1String("mnuPotrero")) {
            for (const char* item : {"mnuPoNuevo", "mnuFiltroPotrero"})
                habilitar(m_host, QString::fromLatin1(item), true);
            habilitar(m_host, QStringLiteral("mnuPoPropiedades"), sobreItem);
        } else if (menu == QLatin1String("mnuAnimal")) {
            m_host.itmX = sobreItem ? std::optional<ElementoLista>(ElementoLista{clave, texto, Variant()}) : std::nullopt;
            for (const char* item : {"mnuAnNuevo", "mnuAnSalidas", "mnuAnSalud", "mnuAnServicios", "mnuAnListado"})
                habilitar(m_host, QString::fromLatin1(item), true);
            habilitar(m_host, QStringLiteral("mnuAnEliminar"), sobreItem);
            habilitar(m_host, QStringLiteral("mnuAnPropiedades"), sobreItem);
            // The copy of animals into another farm file is not in the program yet.
            habilitar(m_host, QStringLiteral("mnuTransferir"), false);
        } else if (menu == QLatin1String("mnuLote")) {
            // The behaviour answers these with the lot record window and the search window.
            const bool lote = FichasInstalaciones::hayLote();
            for (const char* item : {"mnuNuevoLote", "mnuFichaLote"})
                habilitar(m_host, QString::fromLatin1(item), lote);
            habilitar(m_host, QStringLiteral("mnuBuscarLote"), lote && FichasInstalaciones::hayBuscador());
        }
        m_host.PopupMenu(menu, posicion);
    }

private:
    // The host's items work on the window that popped the menu last, until it closes.
    void recordarVentana(frmPotreros& ventana)
    {
        IVentanaPotreros* v = &ventana;
        m_host.ventanaPotreros = v;
        if (m_ventana == &ventana)
            return;
        m_ventana = &ventana;
        frmPopup* host = &m_host;
        QObject::connect(&ventana, &QObject::destroyed, host, [host, v] {
            if (host->ventanaPotreros == v)
                host->ventanaPotreros = nullptr;
        });
    }

    std::unique_ptr<frmPopup> m_propio;
    frmPopup& m_host;
    QPointer<frmPotreros> m_ventana;
};

void abrirFichaPotrero(const QVariantMap& argumentos)
{
    auto* ventana = dynamic_cast<frmPotreros*>(frmPopup::compartido().ventanaPotreros);
    frmDetallePotrero ficha(ventana ? ventana->window() : nullptr);
    ficha.ventanaPotreros = ventana;
    ficha.IDPotreroActual = argumentos.value(QStringLiteral("IDPotreroActual")).toInt();
    if (argumentos.contains(QStringLiteral("txtPotrero")))
        ficha.txtPotrero->setText(argumentos.value(QStringLiteral("txtPotrero")).toString());
    VentanaModal::mostrar(ficha);
}

} // namespace

void registrar()
{
    static HostPotreros compartido(frmPopup::compartido());
    MenusInstalaciones::registrar(&compartido, [](MenusInstalaciones::AlInformar alInformar) {
        return std::unique_ptr<IMenuInstalaciones>(std::make_unique<HostPotreros>(std::move(alInformar)));
    });
    VentanasVecinas::registrar(QStringLiteral("frmDetallePotrero"), abrirFichaPotrero);
}

} // namespace MenusPotreros
