#include "animals/LocalizacionInicial.h"

#include "data/ConexionesAbiertas.h"
#include "installations/CPotrero.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"

namespace LocalizacionInicial {

void Cargar(int32_t idAnimal, const QDate& ingresoGranja)
{
    db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
    auto animal = bd.OpenRecordset(QStringLiteral("SELECT Presente FROM Animales WHERE IDAnimal = ?"), {idAnimal});
    if (animal->Eof())
        return;
    const Variant presente = animal->valor(0);
    if (presente.sinValor() || !presente.toBool())
        return;

    auto estancias = bd.OpenRecordset(
        QStringLiteral("SELECT FechaEntrada, FechaSalida FROM Pastoreo WHERE IDAnimal = ? ORDER BY FechaEntrada LIMIT 1"),
        {idAnimal});
    if (estancias->Eof()) {
        const int granja = CPotrero::ObtenerIDPotreroPrincipal();
        if (granja < 0)
            return;
        bd.Execute(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (?, ?, ?)"),
                   {granja, idAnimal, ingresoGranja}, db::BaseDatosDAO::dbFailOnError);
        return;
    }
    const QDate entrada = estancias->valor(0).toDate().date();
    const Variant salida = estancias->valor(1);
    const QDate fin = salida.sinValor() ? Fecha::hoy().date() : salida.toDate().date();
    if (ingresoGranja > fin)
        dialogs::MsgBox(QStringLiteral("La fecha de salida ingresada es superior a la fecha del primer movimiento en potreros.\n"
                                       "Por favor verifique las fechas en la pestaña Localización del animal."),
                        dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("Error en Datos"));
    bd.Execute(QStringLiteral("UPDATE Pastoreo SET FechaEntrada = ?, Modificado = ? WHERE IDAnimal = ? AND FechaEntrada >= ? "
                              "AND FechaEntrada < ?"),
               {ingresoGranja, Fecha::ahora(), idAnimal, entrada, entrada.addDays(1)}, db::BaseDatosDAO::dbFailOnError);
}

} // namespace LocalizacionInicial
