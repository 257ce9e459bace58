#include "installations/CPotreroNormalBhvr.h"

#include "data/Trampa.h"
#include "installations/FichasInstalaciones.h"
#include "installations/MenusInstalaciones.h"
#include "installations/frmPotreros.h"

void CPotreroNormalBhvr::setContext(QWidget* ventana)
{
    CPotreroBhvrBase::setContext(ventana);
    if (frmPotreros* v = this->ventana())
        m_item = v->itemFichaAnimal;
}

void CPotreroNormalBhvr::AbrirFicha()
{
    Trampa t(QStringLiteral("IPotreroBehaviour_AbrirFicha"), nombreClase());
    t.paso(1, [&] { abrirFichaDeItem(m_item); });
    if (frmPotreros* v = ventana())
        v->itemFichaAnimal.clear();
}

void CPotreroNormalBhvr::CargarPotrero(bool bIncluidos, int potrero)
{
    cargarLista(false, bIncluidos, potrero, 1, QStringLiteral("CargarAnimales"), QStringLiteral("frmPotreros"));
}

void CPotreroNormalBhvr::LvwAnimalesMouseUp(int button, int shift, float x, float y)
{
    frmPotreros* v = ventana();
    if (!v)
        return;
    Trampa t(QStringLiteral("lvwAnimales_MouseUp"), nombreClase());
    t.paso(1, [&] {
        const QString clave = claveEn(static_cast<int>(x), static_cast<int>(y));
        if (button == 1) {
            m_item = clave;
        } else if (button == 2) {
            v->PopupMenu(MenusInstalaciones::compartido(), QStringLiteral("mnuAnimal"), clave, textoDe(clave));
        }
    });
}

void CPotreroNormalBhvr::AbrirFichaPorID(int id)
{
    FichasInstalaciones::abrirAnimal(id);
}
