#include "listings/ProduccionLechera.h"

#include "data/Trampa.h"
#include "listings/ConexionListados.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <cmath>

namespace basListados {

FigurasLeche ProduccionLechera(int32_t idAnimal, const QDateTime& dia)
{
    const QString guion = QStringLiteral("-");
    FigurasLeche r;
    Trampa t(QStringLiteral("ProduccionLechera"), QStringLiteral("basListados"));
    t.paso(1, [&] {
        db::Conexion& c = ConexionListados::finca();
        const Variant sexo = c.valorEscalar(QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {idAnimal});
        const QDateTime referencia = QDateTime(dia.date(), QTime(0, 0), dia.timeSpec());
        const auto lactancia = c.consultar(
            QStringLiteral("SELECT FechaParto, \"PrimerOrdeño\", FinSinParto, FinConParto FROM sb_Lactancias "
                           "WHERE IDAnimal = ? AND FechaParto < ? ORDER BY FechaParto DESC, rowid LIMIT 1"),
            {idAnimal, referencia});
        if (sexo.sinValor() || !sexo.toBool() || lactancia.filas.empty() || lactancia.filas[0][1].sinValor()) {
            r = {guion, guion, guion, guion};
            return;
        }
        const auto& l = lactancia.filas[0];
        const QDateTime parto = l[0].toDate();
        const QDateTime corte = parto.addDays(305);
        QDateTime fin = !l[2].sinValor() ? l[2].toDate() : l[3].toDate();
        if (fin > referencia)
            fin = referencia;
        const qint64 n = parto.daysTo(fin) + 1;
        const auto controles = c.consultar(
            QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? AND Fecha <= ? ORDER BY Fecha"),
            {idAnimal, parto, fin.addDays(1)});
        double total = 0, total305 = 0, litrosPrevios = 0;
        QDateTime fechaPrevia;
        bool cortePasado = false;
        for (size_t k = 0; k < controles.filas.size(); ++k) {
            const QDateTime fecha = controles.filas[k][0].toDate();
            const double litros = controles.filas[k][1].toDouble();
            if (fecha > corte && !cortePasado) {
                cortePasado = true;
                // A lactation whose first recording already lies past the cut has nothing to share.
                if (k > 0)
                    total305 += static_cast<double>(fechaPrevia.daysTo(corte) - 1) * (litrosPrevios + litros) / 2;
            }
            if (k == 0) {
                total = litros;
            } else {
                const double d = static_cast<double>(fechaPrevia.daysTo(fecha));
                // The first interval counts both recording days; later ones add the days after the previous.
                total = k == 1 ? (d + 1) * (litrosPrevios + litros) / 2 : total + d * (litrosPrevios + litros) / 2;
            }
            litrosPrevios = litros;
            fechaPrevia = fecha;
            if (!cortePasado)
                total305 = total;
        }
        if (n == 0)
            throw ErrorEjecucion(NumError::DivisionPorCero, QStringLiteral("División por cero"));
        r.litros = QString::number(std::round(total), 'f', 0);
        r.litrosDia = QString::number(total / static_cast<double>(n), 'f', 2);
        r.litros305 = QString::number(std::round(total305), 'f', 0);
        r.dias = QString::number(n);
    });
    return r;
}

} // namespace basListados
