// The farrowing header of the parity panel: the farrowing rows of the parity read from
// `cns_Partos`, the farrowing before it and the one after it (the parity's window), the interval,
// the age at the first farrowing, the offspring recorded on the farrowing with its weighings, and
// the female's offspring born that day.
#include "animals/PanelParto.h"

#include "animals/ReglasResena.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "events/DiaEvento.h"

namespace PanelParto {

namespace {

QDate dia(const Variant& v)
{
    return v.sinValor() ? QDate() : v.toDate().date();
}

QString texto(const Variant& v)
{
    return v.sinValor() ? QString() : v.toString();
}

QString sexo(const Variant& v)
{
    return (!v.sinValor() && v.toDouble() == 0) ? QStringLiteral("Macho") : QStringLiteral("Hembra");
}

} // namespace

QString TextoFecha(const QDate& d)
{
    return ReglasResena::TextoFecha(d);
}

QDate LeerFecha(const QString& texto)
{
    return texto.trimmed().isEmpty() ? QDate() : ReglasResena::LeerFecha(texto);
}

QString EdadPrimerParto(const QDate& nacimiento, const QDate& parto)
{
    const int meses = (parto.year() - nacimiento.year()) * 12 + (parto.month() - nacimiento.month());
    const qint64 dias = nacimiento.daysTo(parto.addMonths(-meses));
    return QStringLiteral("%1 m %2 d").arg(meses).arg(dias);
}

Cabecera LeerCabecera(Trampa& t, int32_t idAnimal, int parto, const QDate& nacimiento)
{
    Cabecera c;
    c.parto = parto;
    c.conMarcos = parto >= 1;
    db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
    std::shared_ptr<db::Recordset> filas;
    t.setPaso(3);
    if (!t.paso([&] {
            // Parity 0 starts with the female's first farrowing; any other parity with the one
            // before it. The lowest parity comes first either way.
            filas = parto >= 1 ? bd.OpenRecordset(QStringLiteral("SELECT * FROM cns_Partos WHERE IDAnimal = ? AND IDParto >= ? "
                                                                 "ORDER BY IDParto"),
                                                  {idAnimal, parto - 1})
                               : bd.OpenRecordset(QStringLiteral("SELECT * FROM cns_Partos WHERE IDAnimal = ? AND IDParto > ? "
                                                                 "ORDER BY IDParto"),
                                                  {idAnimal, parto});
        }))
        return c;
    const auto numero = [&] { return filas->valor(QStringLiteral("IDParto")).toLong(); };

    if (parto >= 1) {
        t.setPaso(4);
        if (!t.paso([&] {
                while (!filas->Eof() && numero() != parto) {
                    c.ventana.anterior = QDate();
                    const Variant fecha = filas->valor(QStringLiteral("Fecha"));
                    if (numero() < parto && !fecha.sinValor()) {
                        c.fechaAnterior = TextoFecha(dia(fecha));
                        c.ventana.anterior = dia(fecha);
                    }
                    filas->MoveNext();
                }
            }))
            return c;
    }

    // The farrowing of this parity and its offspring.
    c.conFila = !filas->Eof() && numero() == parto;
    if (c.conFila) {
        t.setPaso(9);
        const Variant fecha = filas->valor(QStringLiteral("Fecha"));
        if (!fecha.sinValor() && !t.paso(10, [&] {
                c.ventana.parto = dia(fecha);
                c.fechaParto = TextoFecha(c.ventana.parto);
                const db::Resultado crias = bd.conexion()->consultar(
                    QStringLiteral("SELECT Nombre, IDAnimal FROM Animales WHERE IDMadre = ? AND Nacimiento >= ? AND Nacimiento < ? "
                                   "ORDER BY Nombre"),
                    {idAnimal, DiaEvento::desde(c.ventana.parto), DiaEvento::hasta(c.ventana.parto)});
                for (const auto& f : crias.filas)
                    c.crias.push_back({texto(f[0]), f[1].toInt32()});
            }))
            return c;
        if (!fecha.sinValor() && !filas->valor(QStringLiteral("Nombre")).sinValor()) {
            if (!t.paso(14, [&] {
                    c.cria = texto(filas->valor(QStringLiteral("Nombre")));
                    c.idCria = filas->valor(QStringLiteral("IDCria")).toInt32();
                    c.sexoCria = sexo(filas->valor(QStringLiteral("Sexo")));
                    const Variant peso = filas->valor(QStringLiteral("Peso"));
                    c.pesoCria = peso.sinValor() || peso.toDouble() == 0 ? QString() : peso.toString();
                }))
                return c;
            t.setPaso(93);
            c.pesosCria = Pesajes(t, c.idCria, QStringLiteral("No hay pesajes registrados para la cria"));
            if (t.salio())
                return c;
        }
        if (!fecha.sinValor() && !t.paso(15, [&] {
                const Variant segunda = filas->valor(QStringLiteral("IDCria2"));
                if (!segunda.sinValor() && segunda.toDouble() != 0) {
                    c.criasParto.push_back({texto(filas->valor(QStringLiteral("Nombre"))), filas->valor(QStringLiteral("IDCria")).toInt32()});
                    c.criasParto.push_back({texto(filas->valor(QStringLiteral("Nombre2"))), segunda.toInt32()});
                }
                const Variant observacion = filas->valor(QStringLiteral("IDObservacion"));
                if (!observacion.sinValor())
                    c.tipoParto = texto(bd.conexion()->valorEscalar(
                        QStringLiteral("SELECT Descripcion FROM ListaObsParto WHERE IDObservacion = ?"), {observacion}));
            }))
            return c;
        filas->MoveNext();
    }

    // The interval, and on the first parity her age at it.
    if (!t.paso(16, [&] {
            if (c.ventana.parto.isValid() && c.ventana.anterior.isValid())
                c.interparto = QString::number(c.ventana.anterior.daysTo(c.ventana.parto));
            if (parto == 1) {
                c.tituloAnterior = QStringLiteral("Edad al primer parto");
                if (c.ventana.parto.isValid() && nacimiento.isValid())
                    c.fechaAnterior = EdadPrimerParto(nacimiento, c.ventana.parto);
            }
        }))
        return c;

    // Further rows of the same farrowing name more offspring; the first row of a later parity
    // gives the next farrowing date.
    if (!t.paso(20, [&] {
            while (!filas->Eof() && numero() == parto) {
                const Variant nombre = filas->valor(QStringLiteral("Nombre"));
                if (!nombre.sinValor()) {
                    c.cria += QStringLiteral(" - ") + nombre.toString();
                    c.sexoCria += QStringLiteral(" - ") + sexo(filas->valor(QStringLiteral("Sexo")));
                }
                filas->MoveNext();
            }
            if (!filas->Eof())
                c.ventana.siguiente = dia(filas->valor(QStringLiteral("Fecha")));
        }))
        return c;
    t.paso(27, [&] { c.borrable = !c.ventana.siguiente.isValid(); });
    return c;
}

} // namespace PanelParto
