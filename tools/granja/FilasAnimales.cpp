// The rows of a new animal, as the animal record leaves them when it saves an animal without
// its window: its row in `Animales` (semen straws as the straw save leaves them), its
// identification, its breed composition (derived from its sire and dam when both are known),
// its entry into the farm and, for a female, her parity-0 row or the last parity she came with.
// Its first stay is written with the other stays.
#include "Escritor.h"

#include <algorithm>
#include <numeric>

namespace granja {

void numerarAnimales(Historia& h)
{
    std::vector<size_t> orden(h.animales.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(),
                     [&](size_t a, size_t b) { return h.animales[a].ingresoSistema < h.animales[b].ingresoSistema; });
    for (size_t i = 0; i < orden.size(); ++i)
        h.animales[orden[i]].id = static_cast<int32_t>(i == 0 ? 1 : 1 + 1000 * static_cast<int64_t>(i));
}

void vincularComposicion(Sentencia& s, const Catalogos& cat, const Composicion& c)
{
    for (int k = 0; k < 4; ++k) {
        if (c.raza[k] == Raza::Ninguna)
            s.entero(0).real(0).real(0);
        else
            s.entero(cat.razas[static_cast<size_t>(c.raza[k])]).real(c.num[k]).real(c.den[k]);
    }
}

Sentencia& sentenciaComposicion(Escritor& e, const QString& tabla, const QString& clave)
{
    return e.sentencia(QStringLiteral("INSERT INTO %1 (%2, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, Den3, "
                                      "IDRaza4, Num4, Den4, Creado, Modificado) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                           .arg(tabla, clave));
}

void escribirAnimales(Escritor& e, const Historia& h)
{
    const Catalogos& cat = e.catalogos();
    Sentencia& animal = e.sentencia(QStringLiteral(
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla, Nacimiento, IngresoSistema, Color, IDPadre, NumAsocPadre, "
        "IDMadre, NumAsocMadre, NumAsoc, Puntaje, Rep, TransferenciaEmbrion, MadreReceptora, EdadEmbrion, Presente, Vivo, "
        "FechaIngresoGranja, Motivodeingreso, Comentarios, PosicionTatuaje, NumeroMicrochip, Familia, Creado, Modificado) "
        "VALUES (?, ?, ?, ?, ?, ?, '', ?, '', ?, '', '', 0, ?, 0, 0, '0', -1, -1, ?, ?, '', '', '', '', ?, ?)"));
    Sentencia& pajilla = e.sentencia(QStringLiteral(
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla, Nacimiento, IngresoSistema, Color, NumAsocPadre, "
        "NumAsocMadre, NumAsoc, Puntaje, Rep, Presente, Vivo, FechaIngresoGranja, Motivodeingreso, Comentarios, Creado, "
        "Modificado) VALUES (?, ?, 0, -1, ?, ?, '', '', '', '', 0, -1, 0, 0, ?, 0, '', ?, ?)"));
    Sentencia& identificacion = e.sentencia(QStringLiteral(
        "INSERT INTO Identificacion (IDAnimal, Nombre, Orejera, IdentificacionNacional, IdentificacionSanitaria, "
        "CertificadoADN, Otra, Creado, Modificado) VALUES (?, ?, ?, '', '', '', '', ?, ?)"));
    Sentencia& raza = sentenciaComposicion(e, QStringLiteral("RazaAnimales"), QStringLiteral("IDAnimal"));
    Sentencia& entrada = e.sentencia(QStringLiteral(
        "INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada, Creado, Modificado) VALUES (?, ?, ?, ?, ?)"));
    Sentencia& partoCero = e.sentencia(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)"));
    Sentencia& partoAnterior = e.sentencia(QStringLiteral(
        "INSERT INTO Partos (IDAnimal, IDParto, Fecha, Creado, Modificado) VALUES (?, ?, ?, ?, ?)"));

    cadaUno(e, QStringLiteral("Animales"), h.animales, [](const Animal& a) { return a.id; }, [&](const Animal& a) {
        if (a.clase == ClaseAnimal::Pajilla) {
            pajilla.entero(a.id).texto(a.nombre).fecha(a.nacimiento).fecha(a.ingresoSistema).fecha(a.ingresoGranja)
                .sellos(e.ahora()).ejecutar();
        } else {
            animal.entero(a.id).texto(a.nombre).logico(a.hembra).logico(false).fecha(a.nacimiento).fecha(a.ingresoSistema);
            if (a.padre >= 0)
                animal.entero(h.animales[static_cast<size_t>(a.padre)].id);
            else
                animal.nulo();
            if (a.madre >= 0)
                animal.entero(h.animales[static_cast<size_t>(a.madre)].id);
            else
                animal.nulo();
            animal.logico(a.clase != ClaseAnimal::Lechon).fecha(a.ingresoGranja).entero(static_cast<int>(a.motivoIngreso))
                .sellos(e.ahora()).ejecutar();
            identificacion.entero(a.id).texto(a.nombre).texto(a.orejera).sellos(e.ahora()).ejecutar();
            entrada.fecha(a.ingresoGranja).entero(a.id).entero(static_cast<int>(a.motivoIngreso)).sellos(e.ahora()).ejecutar();
            if (a.hembra && a.partoAnterior > 0)
                partoAnterior.entero(a.id).entero(a.partoAnterior).fecha(a.diaPartoAnterior).sellos(e.ahora()).ejecutar();
            else if (a.hembra)
                partoCero.entero(a.id).ejecutar();
        }
        raza.entero(a.id);
        vincularComposicion(raza, cat, a.raza);
        raza.sellos(e.ahora()).ejecutar();
    });
}

} // namespace granja
