#include "animals/SalidasMultiples.h"

#include "animals/RevisionMovimiento.h"
#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "installations/PastoreoAnimal.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <functional>

namespace SalidasMultiples {

int Registrar(const std::vector<int32_t>& animales, const Variant& motivo, const Variant& destino, const QDate& fecha,
              QStringList& rechazos)
{
    int registradas = 0;
    const Variant dia(Fecha::crear(fecha));
    for (const int32_t id : animales) {
        AccionUsuario accion;
        Trampa t(QStringLiteral("cmdAceptar_Click"), QStringLiteral("frmSalidas"));
        // A failure passed over still leaves the animal's exit unfinished: it is undone.
        auto paso = [&](const std::function<void()>& cuerpo) { return t.paso(1, cuerpo) && t.fallos() == 0; };
        db::Conexion& c = *gBaseDatos->conexion();
        QString razon;
        const bool hecha = paso([&] { razon = RevisionMovimiento::Salida(id, fecha); }) && razon.isEmpty()
                           && paso([&] {
                                  c.ejecutar("INSERT INTO SalidaAnimales (Fecha, IDAnimal, IDMotivoSalida, Destino) "
                                             "VALUES (?, ?, ?, ?)",
                                             {dia, id, motivo, destino});
                              })
                           && paso([&] { PastoreoAnimal::CerrarAbiertos(c, id, fecha); })
                           && paso([&] {
                                  c.ejecutar("UPDATE Animales SET Presente = 0, Fechadesalida = ?, MotivoSalida = ?, "
                                             "ValorSalida = NULL, Modificado = ? WHERE IDAnimal = ?",
                                             {dia, motivo, Fecha::ahora(), id});
                              })
                           && accion.confirmar(t, 1);
        if (!razon.isEmpty())
            rechazos << razon;
        if (hecha)
            ++registradas;
        else if (t.salio())
            break;
    }
    return registradas;
}

} // namespace SalidasMultiples
