#include "installations/CPotreroBhvrBase.h"

#include "data/AccionUsuario.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "installations/ClavesInstalacion.h"
#include "installations/OcupantesInstalacion.h"
#include "installations/frmPotreros.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TreeView.h"

#include <QLabel>
#include <QSet>

void CPotreroBhvrBase::setContext(QWidget* ventana)
{
    m_contexto = ventana;
}

frmPotreros* CPotreroBhvrBase::ventana() const
{
    return qobject_cast<frmPotreros*>(m_contexto.data());
}

QString CPotreroBhvrBase::claveEn(int x, int y) const
{
    frmPotreros* v = ventana();
    if (!v)
        return {};
    const int i = v->lvwAnimales->HitTest(QPoint(x, y));
    return i < 0 ? QString() : v->lvwAnimales->Key(i);
}

QString CPotreroBhvrBase::textoDe(const QString& clave) const
{
    frmPotreros* v = ventana();
    const int i = v && !clave.isEmpty() ? v->lvwAnimales->indiceDeClave(clave) : -1;
    return i < 0 ? QString() : v->lvwAnimales->Text(i);
}

void CPotreroBhvrBase::cargarLista(bool lotes, bool bIncluidos, int32_t potrero, int tipoConexion,
                                   const QString& procedimiento, const QString& objeto)
{
    frmPotreros* v = ventana();
    if (!v)
        return;
    Trampa t(procedimiento, objeto);
    std::shared_ptr<IDataBase> bd;
    if (!t.paso(1, [&] { bd = basFactories::ObtenerBaseDatos(tipoConexion); }))
        return;
    // The work table and the list are rebuilt together, as one action on the farm file.
    AccionUsuario accion(*bd);
    if (!t.paso(2, [&] { bd->Execute(QStringLiteral("delete from PastoreoVisual")); }))
        return;
    const QDate dia = v->dtFecha->Value().toDate().date();
    const OcupantesInstalacion::Consulta consulta = OcupantesInstalacion::consulta(lotes, potrero, dia, bIncluidos);
    if (!t.paso(3, [&] { bd->OpenRecordset(consulta.sql, consulta.parametros); }))
        return;
    // The count: a 32-bit number, so that no farm is too large for it.
    int total = 0;
    if (!t.paso(4, [&] {
            v->lblTotalAnimales->setText(QStringLiteral("0"));
            v->lvwAnimales->Clear();
        }))
        return;
    auto rs = bd->rs();
    const int colId = rs ? rs->indiceCampo(consulta.columnaId) : -1;
    const int colNombre = rs ? rs->indiceCampo(QStringLiteral("Nombre")) : -1;
    const int colEntrada = rs ? rs->indiceCampo(QStringLiteral("FechaEntrada")) : -1;
    QSet<QString> claves;
    while (rs && !rs->Eof()) {
        if (!t.paso(5, [&] {
                const int32_t id = rs->valor(colId).toInt32();
                const QString clave = ClavesInstalacion::ClaveOcupante(id, rs->valor(colEntrada).toDate().date());
                // Two stays of one id begun on one day would share a key: the list, its count and
                // the work table take the first.
                if (claves.contains(clave))
                    return;
                claves.insert(clave);
                const Variant nombre = rs->valor(colNombre);
                v->lvwAnimales->Add(clave, nombre.sinValor() ? QString() : nombre.toString(), -1, frmPotreros::IconoAnimal);
                ++total;
                bd->Execute(QStringLiteral("INSERT INTO PastoreoVisual (IDAnimal) VALUES (?)"), {id});
            }))
            return;
        rs->MoveNext();
    }
    bd->CloseRecordset();
    accion.confirmar(t, 6);
    t.paso(7, [&] {
        v->Label3->setText(QStringLiteral("Total animales en "));
        const QString nodo = v->tvwGalpones->SelectedItem();
        v->Label1->setText(nodo.isEmpty() ? QString() : v->tvwGalpones->Text(nodo) + QStringLiteral(": ") + QString::number(total));
        v->lblTotalAnimales->setText(QString());
    });
}

void CPotreroBhvrBase::abrirFichaDeItem(const QString& clave)
{
    frmPotreros* v = ventana();
    if (!v)
        return;
    if (clave.isEmpty()) {
        v->setPunteroEspera(false);
        return;
    }
    v->setPunteroEspera(true);
    AbrirFichaPorID(ClavesInstalacion::IdDeOcupante(clave));
    v->setPunteroEspera(false);
}

void CPotreroBhvrBase::AbrirFichaKeyPress(int keyAscii)
{
    frmPotreros* v = ventana();
    if (!v)
        return;
    Trampa t(QStringLiteral("IPotreroBehaviour_AbrirFichaKeyPress"), nombreClase());
    t.paso(1, [&] {
        if (keyAscii == 13) {
            const int i = v->lvwAnimales->SelectedItem();
            if (i >= 0)
                abrirFichaDeItem(v->lvwAnimales->Key(i));
        }
    });
    v->setPunteroEspera(false);
}
