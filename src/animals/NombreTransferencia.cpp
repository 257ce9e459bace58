#include "animals/NombreTransferencia.h"

#include "platform/db/Conexion.h"

namespace NombreTransferencia {

bool Libre(db::Conexion& finca, const QString& nombre)
{
    return finca.valorEscalar("SELECT count(*) FROM Animales WHERE Nombre = ? COLLATE NOCASE", {nombre.trimmed()}).toLong() == 0;
}

QString NombreLibre(db::Conexion& finca, const QString& nombre)
{
    QString libre = nombre + QLatin1Char('@');
    while (!Libre(finca, libre))
        libre += QLatin1Char('@');
    return libre;
}

QString Pregunta(Pariente pariente, const QString& nombre, const QString& otro, const QString& transferido)
{
    QString texto;
    switch (pariente) {
    case Pariente::Transferido:
        texto = "Se esta intentando transferir el animal " + nombre;
        break;
    case Pariente::PadreServicio:
        texto = "Se esta intentando copiar informacion del animal " + nombre +
                ", el cual tiene un reporte de servicio al animal " + otro;
        break;
    case Pariente::OtroPadreCria:
        texto = "Se esta intentando copiar informacion del animal " + nombre + ", el cual es padre de la cria " + otro +
                " del animal " + transferido;
        break;
    case Pariente::Cria:
        texto = "Se esta intentando copiar informacion del animal " + nombre + ", el cual figura como cria del animal " + otro;
        break;
    case Pariente::Antepasado:
        texto = "Se esta intentando copiar informacion del animal " + nombre;
        break;
    }
    return texto + ". Ya hay informacion de un animal con este nombre en la finca. Es el mismo?";
}

} // namespace NombreTransferencia
