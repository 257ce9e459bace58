#include "animals/CIdentificacion.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/Fecha.h"

void CIdentificacion::Init(int32_t idAnimal)
{
    *this = CIdentificacion();
    IDAnimal = idAnimal;
    auto rs = gBaseDatos->OpenRecordset(
        "SELECT IDIdentificacion, Nombre, Orejera, IdentificacionNacional, IdentificacionSanitaria, CertificadoADN, Otra "
        "FROM Identificacion WHERE IDAnimal = ? ORDER BY IDIdentificacion LIMIT 1",
        {idAnimal});
    if (rs->Eof())
        return;
    IDIdentificacion = rs->valor(0).toInt32();
    Nombre = rs->valor(1).toString();
    Orejera = rs->valor(2).toString();
    IdentificacionNacional = rs->valor(3).toString();
    IdentificacionSanitaria = rs->valor(4).toString();
    CertificadoADN = rs->valor(5).toString();
    Otra = rs->valor(6).toString();
}

bool CIdentificacion::Guardar()
{
    Error.clear();
    if (IDAnimal == 0) {
        Error = "El animal no existe.";
        return false;
    }
    Trampa t("Guardar", "CAnimalAdicional", IDAnimal);
    const bool ok = t.paso(1, [&] {
        auto c = gBaseDatos->conexion();
        if (c->valorEscalar("SELECT count(*) FROM Identificacion WHERE IDAnimal = ?", {IDAnimal}).toLong() == 0)
            c->ejecutar("INSERT INTO Identificacion (IDAnimal) VALUES (?)", {IDAnimal});
        c->ejecutar("UPDATE Identificacion SET Nombre = ?, Orejera = ?, IdentificacionNacional = ?, "
                    "IdentificacionSanitaria = ?, CertificadoADN = ?, Otra = ?, Modificado = ? WHERE IDAnimal = ?",
                    {Nombre, Orejera, IdentificacionNacional, IdentificacionSanitaria, CertificadoADN, Otra, Fecha::ahora(),
                     IDAnimal});
    });
    if (!ok || t.fallos() > 0) {
        Error = "Error guardando identificación";
        return false;
    }
    return true;
}
