#include "installations/CPotreroCebaBhvr.h"

#include "data/Trampa.h"
#include "data/VentanaModal.h"
#include "installations/FichasInstalaciones.h"
#include "installations/MenusInstalaciones.h"
#include "installations/frmPotreros.h"

#include <QCoreApplication>
#include <QDialog>

CPotreroCebaBhvr::CPotreroCebaBhvr()
    : fPopUp(MenusInstalaciones::crear([this](const QString& nombre) { fPopUp_MenuPopUp(nombre); }))
{
}

CPotreroCebaBhvr::~CPotreroCebaBhvr()
{
    // The program-wide behaviour may outlive the application at exit, when windows can no longer
    // be destroyed: the process ends with them.
    if (!QCoreApplication::instance()) {
        (void)fPopUp.release();
        return;
    }
    delete fBuscarAnimal.data();
}

void CPotreroCebaBhvr::AbrirFicha()
{
    Trampa t(QStringLiteral("IPotreroBehaviour_AbrirFicha"), nombreClase());
    frmPotreros* v = ventana();
    if (!v)
        return;
    t.paso(1, [&] { abrirFichaDeItem(v->itemFichaAnimal); });
    v->itemFichaAnimal.clear();
}

void CPotreroCebaBhvr::CargarPotrero(bool bIncluidos, int potrero)
{
    m_bIncluidos = bIncluidos;
    m_potrero = potrero;
    CargarLotes(1);
}

void CPotreroCebaBhvr::CargarLotes(int tipoConexion)
{
    cargarLista(true, m_bIncluidos, m_potrero, tipoConexion, QStringLiteral("CargarLotes"), nombreClase());
}

void CPotreroCebaBhvr::LvwAnimalesMouseUp(int button, int shift, float x, float y)
{
    frmPotreros* v = ventana();
    if (!v)
        return;
    Trampa t(QStringLiteral("IPotreroBehaviour_LvwAnimalesMouseUp"), nombreClase());
    t.paso(1, [&] {
        const QString clave = claveEn(static_cast<int>(x), static_cast<int>(y));
        if (button == 1) {
            v->itemFichaAnimal = clave;
        } else if (button == 2) {
            v->PopupMenu(fPopUp.get(), QStringLiteral("mnuLote"), clave, textoDe(clave));
        }
    });
}

void CPotreroCebaBhvr::AbrirFichaPorID(int id)
{
    const int ventanaLote = ++m_ventanaLote;
    std::weak_ptr<CPotreroCebaBhvr> yo = weak_from_this();
    FichasInstalaciones::abrirLote(id > 0 ? id : 0, [yo, ventanaLote](int tipoConexion) {
        auto b = yo.lock();
        if (b && b->m_ventanaLote == ventanaLote)
            b->CargarLotes(tipoConexion);
    });
}

void CPotreroCebaBhvr::fPopUp_MenuPopUp(const QString& nombre)
{
    // "Ficha lote" opens a new lot, as "Nuevo lote" does: the lot under the pointer opens by
    // double click or Enter. "Eliminar lote" and the listing of lots have nothing to do.
    if (nombre == QLatin1String("mnuNuevoLote") || nombre == QLatin1String("mnuFichaLote"))
        AbrirFichaPorID(0);
    else if (nombre == QLatin1String("mnuBuscarLote"))
        buscarLote();
}

void CPotreroCebaBhvr::buscarLote()
{
    if (!fBuscarAnimal) {
        std::weak_ptr<CPotreroCebaBhvr> yo = weak_from_this();
        fBuscarAnimal = FichasInstalaciones::crearBuscador(ventana(), [yo](int32_t id) {
            if (auto b = yo.lock())
                b->AbrirFichaPorID(id);
        });
    }
    if (fBuscarAnimal)
        VentanaModal::mostrar(*fBuscarAnimal);
}
