#include "common/SegundaFinca.h"

#include "data/ArchivoFinca.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"
#include "platform/db/Conexion.h"

namespace basFunciones {

std::shared_ptr<db::BaseDatosDAO> AbrirBaseDatos(const QString& ruta)
{
    std::shared_ptr<db::BaseDatosDAO> resultado;
    Trampa t("AbrirBaseDatos", "basFunciones");
    t.paso(1, [&] {
        try {
            resultado = std::make_shared<db::BaseDatosDAO>(ArchivoFinca::abrir(ruta, gClaveBaseDatos));
        } catch (const ErrorEjecucion& e) {
            switch (e.numero()) {
            case NumError::ArchivoBaseNoEncontrado:
            case NumError::ArchivoEnUso:
            case NumError::ClaveNoValida:
                return;
            default:
                throw;
            }
        }
    });
    return resultado;
}

} // namespace basFunciones
