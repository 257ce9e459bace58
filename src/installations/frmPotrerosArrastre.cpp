// Moving animals (lots) of the installations window by dragging the selected items of the list
// onto a node of the tree: each one's open stay closes at the window's date and a new one opens
// in the installation of the node.
#include "installations/frmPotreros.h"

#include "data/Trampa.h"
#include "installations/ClavesInstalacion.h"
#include "installations/MovimientoPastoreo.h"
#include "platform/controls/Arrastre.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TreeView.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QMimeData>

namespace {
const QString Objeto = QStringLiteral("frmPotreros");
}

void frmPotreros::lvwAnimales_MouseMove(int boton, int shift, int x, int y)
{
    Trampa t(QStringLiteral("lvwAnimales_MouseMove"), Objeto);
    t.paso(1, [&] {
        const QPoint punto(x, y);
        if (boton != 1 || (punto - m_inicioArrastre).manhattanLength() < QApplication::startDragDistance())
            return;
        if (lvwAnimales->HitTest(punto) >= 0)
            lvwAnimales->OLEDrag();
    });
}

void frmPotreros::lvwAnimales_OLEStartDrag(QMimeData*, int& efectos)
{
    Trampa t(QStringLiteral("lvwAnimales_OLEStartDrag"), Objeto);
    t.paso(1, [&] { efectos = controls::vbDropEffectMove; });
}

void frmPotreros::lvwAnimales_OLESetData(QMimeData*, QString& texto)
{
    Trampa t(QStringLiteral("lvwAnimales_OLESetData"), Objeto);
    t.paso(1, [&] {
        m_AnimalesArrastrados.clear();
        for (int i = 0; i < lvwAnimales->Count(); ++i)
            if (lvwAnimales->Selected(i))
                m_AnimalesArrastrados << lvwAnimales->Key(i);
        texto = QString::number(m_AnimalesArrastrados.size());
    });
}

void frmPotreros::tvwGalpones_OLEDragOver(const QMimeData* datos, int& efecto, int, int, int x, int y, int)
{
    Trampa t(QStringLiteral("tvwGalpones_OLEDragOver"), Objeto);
    const QString clave = tvwGalpones->HitTest(QPoint(x, y));
    efecto = controls::vbDropEffectNone;
    if (clave.isEmpty())
        return;
    t.paso(1, [&] {
        // Only the list's own drags move animals, and never into the installation they come from.
        const bool propio = controls::DatosArrastre::origenDe(datos) == lvwAnimales;
        efecto = propio && ClavesInstalacion::IdDePotrero(clave) != m_IDPotreroActual ? controls::vbDropEffectMove
                                                                                       : controls::vbDropEffectNone;
        tvwGalpones->setDropHighlight(clave);
    });
}

void frmPotreros::tvwGalpones_OLEDragDrop(const QMimeData* datos, int, int, int, int x, int y)
{
    const QString clave = tvwGalpones->HitTest(QPoint(x, y));
    if (!clave.isEmpty() && controls::DatosArrastre::origenDe(datos) == lvwAnimales) {
        Trampa t(QStringLiteral("tvwGalpones_OLEDragDrop"), Objeto);
        const int cuenta = datos->text().toInt();
        moverArrastrados(ClavesInstalacion::IdDePotrero(clave), dtFecha->Value().toDate().date(), cuenta, t);
    }
    tvwGalpones->setDropHighlight(QString());
}

void frmPotreros::moverArrastrados(int32_t destino, const QDate& dia, int cuenta, Trampa& t)
{
    using MovimientoPastoreo::Resultado;
    const QStringList claves = m_AnimalesArrastrados;
    const int n = std::min<int>(cuenta, static_cast<int>(claves.size()));
    for (int i = 0; i < n; ++i) {
        switch (MovimientoPastoreo::mover(claves[i], destino, dia, t)) {
        case Resultado::MismoDia:
            QApplication::beep();
            dialogs::MsgBox(QStringLiteral("No se permite entrar y sacar un animal el mísmo día"), dialogs::vbExclamation);
            break;
        case Resultado::EntradaPosterior:
            QApplication::beep();
            dialogs::MsgBox(QStringLiteral("No se permite trasladar un animal cuya ultima fecha \n"
                                           "de traslado es superior a la fecha de traslado actual"),
                            dialogs::vbExclamation);
            break;
        case Resultado::MismaInstalacion:
            dialogs::MsgBox(QStringLiteral("La instalación origen y destino son la misma. Movimiento no permitido."),
                            dialogs::vbOKOnly);
            break;
        case Resultado::Movido:
            CargarAnimales(m_IDPotreroActual);
            break;
        case Resultado::Omitido:
            break;
        case Resultado::Detenido:
            return;
        }
    }
}
