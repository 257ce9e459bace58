#include "installations/CabeceraPotrero.h"

#include "common/BusquedaValores.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "installations/BaseFinca.h"
#include "installations/CPotrero.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace CabeceraPotreroGuardar {

namespace {


// The installation `id` or one of its ancestors is `buscado`.
bool dentroDe(int32_t id, int32_t buscado)
{
    auto& c = *BaseFinca::dao().conexion();
    // Bounded: a hierarchy already broken by a loop ends the walk all the same.
    for (int nivel = 0; nivel < 64 && id > 0; ++nivel) {
        if (id == buscado)
            return true;
        const Variant padre = c.valorEscalar(QStringLiteral("SELECT IDPotreroPadre FROM Potreros WHERE IDPotrero = ?"), {id});
        id = padre.sinValor() ? 0 : padre.toInt32();
    }
    return false;
}

} // namespace

QString validar(const CabeceraPotrero& c, int32_t idPotrero, int32_t& padre)
{
    if (!c.esRaiz && !c.tipoElegido)
        return QStringLiteral("Debe seleccionar un tipo de instalación");
    if (c.corralHabilitado) {
        if (!c.corralElegido || (idPotrero > 0 && dentroDe(c.corral, idPotrero)))
            return QStringLiteral("Debe seleccionar un corral");
        padre = c.corral;
    } else if (c.galponHabilitado) {
        if (!c.galponElegido || (idPotrero > 0 && dentroDe(c.galpon, idPotrero)))
            return QStringLiteral("Debe seleccionar un galpón");
        padre = c.galpon;
    } else if (c.esRaiz) {
        padre = 0;
    } else {
        padre = basFunciones::ObtenerPrimerPotrero();
    }
    return {};
}

bool guardar(const CabeceraPotrero& c, int32_t padre, int32_t& idPotrero, Trampa& t)
{
    QString compuesto;
    if (!t.paso([&] { compuesto = CPotrero().ArmarJerarquia(c.nombre, padre); }))
        return false;
    if (idPotrero == 0) {
        // Active, stamps and GUID come from the table's defaults.
        if (!t.paso([&] {
                BaseFinca::dao().Execute(QStringLiteral("INSERT INTO Potreros (Nombre, TipoInstalacion, IDPotreroPadre, IDNombreCompuesto, "
                                             "IDDispositivoITH) VALUES (?,?,?,?,?)"),
                              {c.nombre, c.tipo, padre, compuesto, c.sensor}, db::BaseDatosDAO::dbFailOnError);
            }))
            return false;
        return t.paso([&] {
            const Variant id = BaseFinca::dao().conexion()->valorEscalar(
                QStringLiteral("SELECT max(IDPotrero) AS IDPotreros FROM Potreros WHERE Activo = -1"));
            if (!id.sinValor())
                idPotrero = id.toInt32();
        });
    }
    if (!t.paso([&] {
            BaseFinca::dao().Execute(QStringLiteral("UPDATE Potreros SET Nombre = ?, IDNombreCompuesto = ?, Modificado = ?, "
                                         "IDDispositivoITH = ? WHERE IDPotrero = ?"),
                          {c.nombre, compuesto, Fecha::ahora(), c.sensor, idPotrero}, db::BaseDatosDAO::dbFailOnError);
        }))
        return false;
    if (!c.tipoVisible)
        return true;
    return t.paso([&] {
        BaseFinca::dao().Execute(QStringLiteral("UPDATE Potreros SET IDPotreroPadre = ?, Modificado = ? WHERE IDPotrero = ?"),
                      {padre, Fecha::ahora(), idPotrero}, db::BaseDatosDAO::dbFailOnError);
    });
}

bool guardarResena(const ResenaPotrero& r, int32_t idPotrero, Trampa& t)
{
    return t.paso([&] {
        BaseFinca::dao().Execute(QStringLiteral("UPDATE Potreros SET Area = ?, FuentesDeAgua = ?, TipoPasto = ?, Topografia = ?, "
                                     "TipoPiso = ? WHERE IDPotrero = ?"),
                      {numeroInicial(r.area), r.fuentes, r.pasto, r.topografia, r.tipoPiso, idPotrero},
                      db::BaseDatosDAO::dbFailOnError);
    });
}

double numeroInicial(const QString& texto)
{
    QString numero;
    bool punto = false;
    bool exponente = false;
    for (const QChar ch : texto) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t'))
            continue;
        if (ch.isDigit()) {
            numero += ch;
        } else if ((ch == QLatin1Char('-') || ch == QLatin1Char('+'))
                   && (numero.isEmpty() || numero.endsWith(QLatin1Char('E')))) {
            numero += ch;
        } else if (ch == QLatin1Char('.') && !punto && !exponente) {
            punto = true;
            numero += ch;
        } else if ((ch == QLatin1Char('e') || ch == QLatin1Char('E')) && !exponente && !numero.isEmpty()) {
            exponente = true;
            numero += QLatin1Char('E');
        } else {
            break;
        }
    }
    // An exponent or a sign without digits after it does not count.
    while (!numero.isEmpty() && !numero.back().isDigit() && numero.back() != QLatin1Char('.'))
        numero.chop(1);
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    return ok ? valor : 0.0;
}

} // namespace CabeceraPotreroGuardar
