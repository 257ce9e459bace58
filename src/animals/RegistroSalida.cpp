#include "animals/RegistroSalida.h"

#include "animals/CAnimal.h"
#include "animals/CSalidaAnimal.h"
#include "animals/FechaTexto.h"
#include "animals/RevisionMovimiento.h"
#include "common/TextoNumerico.h"
#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/ModoCliente.h"
#include "data/Trampa.h"
#include "events/CPesaje.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <functional>

namespace RegistroSalida {

namespace {

const QString Objeto = QStringLiteral("frmSalida");
const QString Fin = QStringLiteral("\r\n");

double numero(const QString& texto)
{
    return texto.trimmed().toDouble();
}

} // namespace

bool esMuerte(const QString& motivo)
{
    const QString m = motivo.trimmed().toUpper();
    return m == QLatin1String("MUERTE") || m == QLatin1String("MUERTO");
}

QString ValidarFormulario(const DatosSalida& datos, bool unAnimal, int32_t idAnimal)
{
    QString mensaje;
    if (datos.idMotivo <= 0)
        mensaje += "Debe seleccionar un motivo de salida." + Fin;
    if (datos.fecha > DiaEvento::hoy())
        mensaje += "La fecha no puede ser superior a la actual." + Fin;
    if (unAnimal && idAnimal <= 0)
        mensaje += "No hay un animal seleccionado." + Fin;
    if (!datos.peso.isEmpty() && !TextoNumerico::esNumerico(datos.peso))
        mensaje += QString::fromUtf8("El peso no es válido.") + Fin;
    if (!datos.valor.isEmpty() && !TextoNumerico::esNumerico(datos.valor))
        mensaje += QString::fromUtf8("El valor no es válido.") + Fin;
    // The client firm records the cause and the certificate of every death.
    if (gModoNubrecia && esMuerte(datos.motivo)) {
        if (datos.idCausa <= 0)
            mensaje += "Debe seleccionar la causa de muerte del animal." + Fin;
        if (datos.acta.trimmed().isEmpty())
            mensaje += QString::fromUtf8("Debe ingresar el acta de defunción del animal.") + Fin;
    }
    return mensaje;
}

bool RealizarSalidaUnica(const DatosSalida& datos, int32_t idAnimal, const QString& nombre, QString& mensaje)
{
    // One user action per animal: a step that fails undoes the animal's whole exit.
    AccionUsuario accion;
    Trampa t(QStringLiteral("RealizarSalidaUnica"), Objeto);
    auto fallo = [&](const QString& linea) {
        mensaje += linea + Fin;
        return false;
    };
    // A step that failed, also one the user passed over, stops the animal's exit there.
    auto paso = [&](const std::function<void()>& cuerpo) { return t.paso(1, cuerpo) && t.fallos() == 0; };

    QString razon;
    if (!paso([&] { razon = RevisionMovimiento::Salida(idAnimal, datos.fecha); }))
        return fallo("Error al guardar los datos de salida del animal " + nombre + ".");
    if (!razon.isEmpty())
        return fallo(razon);

    CSalidaAnimal salida;
    salida.ActaDefuncion = datos.acta;
    salida.Destino = datos.idDestino;
    salida.Fecha = FechaTexto::aTexto(datos.fecha);
    salida.GuiaMovilizacion = datos.guia;
    salida.IDAnimal = idAnimal;
    salida.IDDiagnostico = datos.idCausa;
    salida.IDMotivoSalida = datos.idMotivo;
    salida.Observaciones = datos.observaciones;
    if (!datos.peso.isEmpty())
        salida.Peso = numero(datos.peso);
    if (!datos.valor.isEmpty())
        salida.Valor = numero(datos.valor);

    // The value at exit goes on the animal's record alone: nothing else of the record is written.
    if (!datos.valor.isEmpty()
        && !paso([&] {
               gBaseDatos->conexion()->ejecutar("UPDATE Animales SET ValorSalida = ?, Modificado = ? WHERE IDAnimal = ?",
                                                {numero(datos.valor), Fecha::ahora(), idAnimal});
           }))
        return fallo("Error al guardar el valor de salida del animal " + nombre + ".");

    if (!salida.GuardarSalidaPastoreo())
        return fallo("Error al guardar los datos de salida del animal " + nombre + ".");

    if (!datos.peso.isEmpty()) {
        bool pesado = false;
        paso([&] {
            // A weighing of that day keeps its age and condition and takes the new weight.
            CPesaje pesaje;
            pesaje.Init(idAnimal, DiaEvento::texto(datos.fecha));
            pesaje.IDAnimal = idAnimal;
            pesaje.Fecha = DiaEvento::texto(datos.fecha);
            pesaje.Peso = numero(datos.peso);
            pesado = pesaje.Guardar();
        });
        if (!pesado || t.fallos() > 0)
            return fallo("Error al guardar el pesaje de salida del animal " + nombre + ".");
    }

    if (!accion.confirmar(t, 1))
        return fallo("Error al guardar los datos de salida del animal " + nombre + ".");
    mensaje += "Salida guardada satisfactoriamente para el animal " + nombre + "." + Fin;
    return true;
}

bool RealizarSalidaMultiple(const DatosSalida& datos, const std::vector<int32_t>& animales, QString& mensaje)
{
    bool todas = true;
    for (const int32_t id : animales) {
        const auto animal = CAnimal::Predeterminado().BuscarAnimalCorto(id, false);
        const QString nombre = animal ? animal->NombreAnimal : QString();
        if (!RealizarSalidaUnica(datos, id, nombre, mensaje))
            todas = false;
    }
    return todas;
}

} // namespace RegistroSalida
