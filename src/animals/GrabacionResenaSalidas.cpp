// The movement records of an animal's review save: its entry rows, the comparisons that mark
// the animal as changed, its exit moved or removed with the stays the exit closed, and the
// hand-over of a new exit to the exit window.
#include "animals/GrabacionResena.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/ReglasResena.h"
#include "common/RegistroEliminado.h"
#include "data/ConexionesAbiertas.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"

namespace {

// Synchronisation number of `SalidaAnimales`.
constexpr int TablaSalidaAnimales = 13;

// A date as the comparisons see it: its day as text, empty when there is none.
QString textoDia(const Variant& v)
{
    return v.tipo() == Variant::Tipo::Date ? v.toDate().date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString textoDia(const QDate& fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// A stored value that differs from the window's; a stored value that is empty never differs.
bool difiere(const Variant& guardado, const Variant& valor)
{
    if (guardado.sinValor())
        return false;
    if (guardado.esNumero() && valor.esNumero())
        return guardado.toDouble() != valor.toDouble();
    return guardado.toString() != valor.toString();
}

Variant dia(const QDate& fecha)
{
    return ReglasResena::ValorDia(fecha);
}

double comoNumero(const Variant& v)
{
    return v.sinValor() ? 0 : v.toDouble();
}

} // namespace

int32_t GrabacionResena::motivoSalidaElegido() const
{
    if (d.indiceMotivoSalida < 0)
        throw ErrorEjecucion(381, QStringLiteral("Índice de matriz de propiedades no válido"));
    return d.motivoSalida.value_or(0);
}

bool GrabacionResena::entradas(Trampa& t)
{
    int32_t motivo = 0;
    if (!t.paso(6, [&] {
            if (!d.motivoIngreso)
                throw ErrorEjecucion(381, QStringLiteral("Índice de matriz de propiedades no válido"));
            motivo = *d.motivoIngreso;
        }))
        return false;
    if (motivo <= 0)
        return true;
    const db::Parametros entrada{dia(d.ingresoGranja), m_numero, motivo};
    const QString insertar = QStringLiteral("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada) VALUES (?, ?, ?)");
    return t.paso(6, [&] {
        if (!d.presente)
            return;
        if (d.animalNuevo) {
            m_bd->Execute(insertar, entrada);
            return;
        }
        const bool otroNacimiento = textoDia(guardado("Nacimiento")) != textoDia(d.nacimiento) && !guardado("Nacimiento").sinValor();
        // A motive left as shown is the stored one, even when the list no longer offers it.
        const bool otroMotivo = !d.sinTocar(CampoResena::MotivoIngreso) && difiere(guardado("Motivodeingreso"), motivo);
        if (!otroNacimiento && !otroMotivo)
            return;
        const Variant hay = ConexionesAbiertas::dao().conexion()->valorEscalar(
            QStringLiteral("SELECT IDEntradaAnimales FROM EntradaAnimales WHERE IDAnimal = ? ORDER BY IDEntradaAnimales DESC"),
            {m_numero});
        if (hay.sinValor()) {
            m_bd->Execute(insertar, entrada);
            return;
        }
        m_bd->Execute(QStringLiteral("UPDATE EntradaAnimales SET IDMotivoEntrada = ?, Fecha = ?, Modificado = ? WHERE IDAnimal = ?"),
                      {motivo, dia(d.ingresoGranja), Fecha::ahora(), m_numero});
        m_cambio = true;
    });
}

bool GrabacionResena::cambiosYSalida(Trampa& t)
{
    const double motivoGuardado = comoNumero(guardado("MotivoSalida"));
    // The exit motive changed: with the exit date unchanged, the motive is stored at once.
    if (!t.paso(7, [&] {
            if (d.indiceMotivoSalida < 0 || motivoGuardado == d.motivoSalida.value_or(0))
                return;
            m_cambio = true;
            const QString dia = textoDia(ReglasResena::LeerFecha(d.fechaSalida));
            if (textoDia(guardado("Fechadesalida")) != dia)
                return;
            if (!dia.isEmpty())
                m_bd->Execute(QStringLiteral("UPDATE Animales SET Fechadesalida = ?, MotivoSalida = ?, Presente = 0, Modificado = ? "
                                             "WHERE IDAnimal = ?"),
                              {guardado("Fechadesalida"), d.motivoSalida.value_or(0), Fecha::ahora(), m_numero});
            dialogs::MsgBox(QStringLiteral("Modificación realizada"), dialogs::vbOKOnly, QStringLiteral("Hatoris"));
        }))
        return false;
    // The blank exit motive takes the exit date away.
    if (d.indiceMotivoSalida >= 0 && d.motivoSalida.value_or(0) == 0) {
        d.fechaSalida.clear();
        m_resultado.fechaSalidaVaciada = true;
    }
    // A date left as shown keeps the stored one, which then has not changed.
    auto otroDia = [&](const char* columna, const QDate& fecha, CampoResena campo) {
        return !d.sinTocar(campo) && textoDia(guardado(columna)) != textoDia(fecha);
    };
    m_cambio = m_cambio || otroDia("Nacimiento", d.nacimiento, CampoResena::Nacimiento)
               || otroDia("FechaIngresoGranja", d.ingresoGranja, CampoResena::IngresoGranja)
               || otroDia("IngresoSistema", d.ingresoSistema, CampoResena::IngresoSistema) || difiere(guardado("Nombre"), d.nombre);

    // The exit date changed: an emptied one removes the exit, a moved one moves it.
    const QDate salida = ReglasResena::LeerFecha(d.fechaSalida);
    if (textoDia(guardado("Fechadesalida")) != textoDia(salida)) {
        m_cambio = true;
        if (d.fechaSalida.trimmed().isEmpty()) {
            if (!t.paso(8, [&] { quitarSalida(); }))
                return false;
        } else if (salida.isValid()) {
            if (!t.paso(8, [&] {
                    if (motivoGuardado == motivoSalidaElegido())
                        moverSalida(salida);
                }))
                return false;
        }
    }

    m_cambio = m_cambio
               || (!d.sinTocar(CampoResena::FechaDestete)
                   && textoDia(guardado("FechaDestete")) != textoDia(ReglasResena::LeerFecha(d.fechaDestete)))
               || difiere(guardado("Puntaje"), d.puntaje) || (d.padre && difiere(guardado("IDPadre"), *d.padre))
               || (d.madre && difiere(guardado("IDMadre"), *d.madre)) || difiere(guardado("Comentarios"), d.comentarios)
               || difiere(guardado("PosicionTatuaje"), d.posicionTatuaje) || guardado("Familia").toString() != d.familia;
    return true;
}

bool GrabacionResena::entregarSalida()
{
    if (d.indiceMotivoSalida <= 0)
        return false;
    const Variant motivoGuardado = guardado("MotivoSalida");
    const int32_t motivo = d.motivoSalida.value_or(0);
    const bool otroMotivo = motivoGuardado.sinValor() ? motivo > 0 : motivoGuardado.toDouble() != motivo;
    if (!otroMotivo && !d.animalNuevo)
        return false;
    gRegistroGrabado = true;
    gTipoMovimiento = 1;
    if (!d.fechaSalida.trimmed().isEmpty() && m_resultado.fechaSalidaOriginal.sinValor())
        m_resultado.salida = SalidaPorRegistrar{d.fechaSalida, d.idSeleccionado, d.textoMotivoSalida};
    m_resultado.entregada = true;
    return true;
}

bool GrabacionResena::conciliarSalida(Trampa& t)
{
    if (m_resultado.fechaSalidaOriginal.sinValor())
        return true;
    const QDate salida = ReglasResena::LeerFecha(d.fechaSalida);
    return t.paso(14, [&] {
        if (d.fechaSalida.trimmed().isEmpty())
            quitarSalida();
        else if (salida.isValid() && !m_salidaMovida)
            moverSalida(salida);
    });
}

void GrabacionResena::quitarSalida()
{
    const Variant anterior = m_resultado.fechaSalidaOriginal;
    const db::Parametros deLaSalida{m_numero, anterior};
    basFunciones::RegistrarEliminadosPorCondicion(TablaSalidaAnimales, QStringLiteral("GuidAnimalSalida"),
                                                  QStringLiteral("IDAnimal = ? AND Fecha = ?"), *m_bd, deLaSalida);
    m_bd->Execute(QStringLiteral("DELETE FROM SalidaAnimales WHERE IDAnimal = ? AND Fecha = ?"), deLaSalida);
    m_bd->Execute(QStringLiteral("UPDATE Pastoreo SET FechaSalida = NULL, Modificado = ? WHERE IDAnimal = ? AND FechaSalida = ?"),
                  {Fecha::ahora(), m_numero, anterior});
    m_bd->Execute(QStringLiteral("UPDATE Animales SET Fechadesalida = NULL, MotivoSalida = NULL, Presente = -1, Modificado = ? "
                                 "WHERE IDAnimal = ?"),
                  {Fecha::ahora(), m_numero});
    m_resultado.fechaSalidaOriginal = Variant::null();
}

void GrabacionResena::moverSalida(const QDate& nueva)
{
    const Variant anterior = m_resultado.fechaSalidaOriginal;
    m_bd->Execute(QStringLiteral("UPDATE SalidaAnimales SET Fecha = ?, Modificado = ? WHERE IDAnimal = ? AND Fecha = ?"),
                  {dia(nueva), Fecha::ahora(), m_numero, anterior});
    m_bd->Execute(QStringLiteral("UPDATE Pastoreo SET FechaSalida = ?, Modificado = ? WHERE IDAnimal = ? AND FechaSalida = ?"),
                  {dia(nueva), Fecha::ahora(), m_numero, anterior});
    if (d.indiceMotivoSalida >= 0)
        m_bd->Execute(QStringLiteral("UPDATE Animales SET Fechadesalida = ?, MotivoSalida = ?, Presente = 0, Modificado = ? "
                                     "WHERE IDAnimal = ?"),
                      {dia(nueva), d.motivoSalida.value_or(0), Fecha::ahora(), m_numero});
    // The exit row now stands on the new day: a later save before a reload finds it there.
    m_resultado.fechaSalidaOriginal = dia(nueva);
    m_salidaMovida = true;
}
