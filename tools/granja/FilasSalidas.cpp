// The rows of an exit, as the exit record leaves them: the exit itself (motive, destination,
// cause of death, weight) and the animal marked as gone with its exit day and motive. The stay
// it closes was written with its end day among the stays.
#include "Escritor.h"

namespace granja {

void escribirSalidas(Escritor& e, const Historia& h)
{
    const Catalogos& cat = e.catalogos();
    Sentencia& salida = e.sentencia(QStringLiteral(
        "INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida, IDDiagnostico, IDTransaccion, Destino, GuiaMovilizacion, "
        "ActaDefuncion, Observaciones, Peso, Creado, Modificado) VALUES (?, ?, ?, ?, 0, ?, '', '', '', ?, ?, ?)"));
    Sentencia& animal = e.sentencia(QStringLiteral(
        "UPDATE Animales SET Fechadesalida = ?, Modificado = ?, MotivoSalida = ?, Presente = 0 WHERE IDAnimal = ?"));
    cadaUno(e, QStringLiteral("Salidas"), h.animales, [](const Animal& a) { return a.salida; }, [&](const Animal& a) {
        if (a.salida == 0)
            return;
        const int64_t motivo = a.motivoSalida == MotivoSalida::Muerte ? cat.muerte : cat.venta;
        salida.entero(a.id).fecha(a.salida).entero(motivo).entero(cat.diagnosticos[static_cast<size_t>(a.causaMuerte)])
            .entero(cat.destinos[static_cast<size_t>(a.destino)]).real(a.pesoSalida).sellos(e.ahora()).ejecutar();
        animal.fecha(a.salida).texto(e.ahora()).entero(motivo).entero(a.id).ejecutar();
    });
}

} // namespace granja
