// The checks of an animal's review before it is stored, and what the review holds as typed or
// as it was loaded.
#include "animals/ResenaAnimal.h"

#include "common/TextoNumerico.h"
#include "data/ConexionesAbiertas.h"

#include <cmath>

double DatosResena::valorNumero() const
{
    return TextoNumerico::valorInicial(numero);
}

int32_t DatosResena::numeroEntero() const
{
    return static_cast<int32_t>(std::lround(valorNumero()));
}

bool DatosResena::renumera() const
{
    return indiceSelector > 0 && numeroModificado && numeroEntero() != idSeleccionado;
}

bool DatosResena::sinTocar(CampoResena campo) const
{
    // A new animal, or another animal than the one loaded, has nothing stored to keep.
    if (!mostrada || indiceSelector <= 0 || mostrada->idAnimal != idSeleccionado)
        return false;
    const ResenaMostrada& m = *mostrada;
    switch (campo) {
    case CampoResena::Nacimiento:
        return nacimiento == m.nacimiento;
    case CampoResena::IngresoGranja:
        return ingresoGranja == m.ingresoGranja;
    case CampoResena::IngresoSistema:
        return ingresoSistema == m.ingresoSistema;
    case CampoResena::Color:
        return color == m.color;
    case CampoResena::Comentarios:
        return comentarios == m.comentarios;
    case CampoResena::Puntaje:
        return puntaje == m.puntaje;
    case CampoResena::Reproductor:
        return reproductor == m.reproductor && sexo == m.sexo;
    case CampoResena::FechaDestete:
        return fechaDestete == m.fechaDestete;
    case CampoResena::FechaSalida:
        return fechaSalida == m.fechaSalida;
    case CampoResena::Castracion:
        return castrado == m.castrado && (!castrado || fechaCastrado == m.fechaCastrado);
    case CampoResena::MotivoIngreso:
        return motivoIngreso == m.motivoIngreso;
    case CampoResena::Lugares:
        return true;
    }
    return false;
}

ResenaMostrada DatosResena::comoMostrada() const
{
    ResenaMostrada m;
    m.idAnimal = idSeleccionado;
    m.sexo = sexo;
    m.reproductor = reproductor;
    m.nacimiento = nacimiento;
    m.ingresoGranja = ingresoGranja;
    m.ingresoSistema = ingresoSistema;
    m.color = color;
    m.comentarios = comentarios;
    m.puntaje = puntaje;
    m.fechaDestete = fechaDestete;
    m.fechaSalida = fechaSalida;
    m.castrado = castrado;
    m.fechaCastrado = fechaCastrado;
    m.motivoIngreso = motivoIngreso;
    return m;
}

namespace ResenaAnimal {

std::optional<RechazoResena> Validar(const DatosResena& d)
{
    if (d.numero.isEmpty())
        return RechazoResena{QStringLiteral("Debe asignar un número al animal"), QStringLiteral("txtNumero")};
    if (d.brandalVisible && d.nombreBrandal.isEmpty())
        return RechazoResena{QStringLiteral("Debe asignar el nombre al animal"), QStringLiteral("txtNombreBrandal")};

    // The animal's own row is no other animal, under its typed number or the one it is moving from.
    const int32_t propio = d.indiceSelector > 0 ? d.idSeleccionado : 0;
    const bool nombreAjeno =
        !ConexionesAbiertas::dao()
             .OpenRecordset(QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ? AND IDAnimal <> ? AND IDAnimal <> ?"),
                            {d.nombre.trimmed(), d.valorNumero(), propio})
             ->Eof();
    if (nombreAjeno)
        return RechazoResena{QStringLiteral("Ya Existe un animal con este nombre en la finca."), QStringLiteral("txtNombre")};

    if (NumeroAjeno(d))
        return RechazoResena{QStringLiteral("Ya existe otro animal con el número %1 en la finca.").arg(d.numero.trimmed()),
                             QStringLiteral("txtNumero")};

    if (d.pajilla) {
        if (d.raza.isEmpty())
            return RechazoResena{QStringLiteral("Debe especificar la raza del animal."), QStringLiteral("txtRaza")};
        return std::nullopt;
    }
    if (d.sexo == 0)
        return RechazoResena{QStringLiteral("Debe especificar el sexo del animal."), QStringLiteral("optSex1")};
    if (d.raza.isEmpty())
        return RechazoResena{QStringLiteral("Debe especificar la raza del animal para poder crearlo o modificarlo."), QString(),
                             true};
    return std::nullopt;
}

bool NumeroAjeno(const DatosResena& d)
{
    // A selector with no row chosen names no animal to compare with.
    if (d.indiceSelector < 0)
        return false;
    const bool ocupado = !ConexionesAbiertas::dao()
                              .OpenRecordset(QStringLiteral("SELECT IDAnimal FROM Animales WHERE IDAnimal = ?"), {d.valorNumero()})
                              ->Eof();
    return ocupado && (d.indiceSelector == 0 || d.valorNumero() != d.idSeleccionado);
}

} // namespace ResenaAnimal
