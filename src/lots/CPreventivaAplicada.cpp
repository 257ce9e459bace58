#include "lots/CPreventivaAplicada.h"

#include "common/ValoresSentencia.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basLoginInterno.h"
#include "events/DiaEvento.h"
#include "inventory/CKardexSalida.h"
#include "platform/db/Recordset.h"

#include <functional>

namespace {
const QString Objeto = QStringLiteral("CPreventivaAplicada");
const QString Fin = QStringLiteral("\r\n");
} // namespace

bool CPreventivaAplicada::Validar(std::shared_ptr<CLoginInterno>& login)
{
    m_error.clear();
    Trampa t(QStringLiteral("Validar"), Objeto);
    QString nombre;
    Variant nacimiento;
    // Each check runs on its own: a check that fails to run counts as failed.
    const auto chequeo = [&](const QString& mensaje, const std::function<bool()>& pasa) {
        bool bien = false;
        t.paso(1, [&] { bien = pasa(); });
        if (!bien)
            m_error += mensaje + Fin;
    };
    t.paso(1, [&] {
        const auto rs = ConexionesAbiertas::dao().OpenRecordset(
            QStringLiteral("SELECT (SELECT Orejera FROM Identificacion i WHERE i.IDAnimal = a.IDAnimal ORDER BY IDIdentificacion "
                           "LIMIT 1), Nacimiento FROM Animales a WHERE a.IDAnimal = ?"),
            {IDAnimal});
        if (!rs->Eof()) {
            nombre = rs->valor(0).sinValor() ? QString() : rs->valor(0).toString();
            nacimiento = rs->valor(1);
        }
    });
    chequeo(QString::fromUtf8("No autorizado para ingresar datos de salida de kárdex."),
            [&] { return basLoginInterno::ValidarLoginInterno(login); });
    t.paso(1, [&] { m_error += basFunciones::ValidarFechaCompleta(Fecha); });
    if (IDAnimal <= 0)
        m_error += QStringLiteral("Debe seleccion el animal.") + Fin;
    if (Cantidad <= 0)
        m_error += QStringLiteral("Debe ingresar la cantidad.") + Fin;
    if (basKardexSemen::SeGrabanMovimientosKardex() && IDListaCuentasKardex <= 0)
        m_error += QString::fromUtf8("Debe ingresar la cuenta de kárdex.") + Fin;
    // A treatment on the birth day itself is fine; a date or a birth date that is no date fails.
    const QDate dia = DiaEvento::dia(Fecha);
    const QDate nacido = nacimiento.sinValor() ? QDate() : DiaEvento::dia(nacimiento.toString());
    if (!dia.isValid() || !nacido.isValid() || dia < nacido)
        m_error += QStringLiteral("El animal ") + nombre + QString::fromUtf8(" no existía en la fecha ")
                   + (dia.isValid() ? dia.toString(QStringLiteral("yyyy-MM-dd")) : QString()) + QStringLiteral(".") + Fin;
    return m_error.isEmpty();
}
