// The save of an ordinary animal's review and of a semen record: the frame, the `Animales` row,
// the farm's breeder data of an animal born on the farm, the parity rows and the breed.
#include "animals/GrabacionResena.h"

#include "animals/CAnimal.h"
#include "animals/LocalizacionInicial.h"
#include "animals/LugaresNacimiento.h"
#include "animals/ReglasResena.h"
#include "animals/RenumerarAnimal.h"
#include "common/TextoNumerico.h"
#include "data/ConexionesAbiertas.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basDatosRaza.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <QStringList>

namespace {

const QString Ventana = QStringLiteral("frmAnimal");

// The columns the save compares with the window, read once before its first comparison.
const char* const ColumnasGuardadas[] = {"Nacimiento", "FechaIngresoGranja", "IngresoSistema", "Nombre",
                                         "FechaDestete", "Puntaje", "IDPadre", "IDMadre", "Comentarios",
                                         "PosicionTatuaje", "Familia", "Fechadesalida", "MotivoSalida",
                                         "Motivodeingreso", "IDPaisNacimiento", "IDDepartamentoNacimiento",
                                         "IDMunicipioNacimiento"};

// One UPDATE of `Animales` built column by column, values bound.
class Asignaciones {
public:
    void poner(const char* columna, const Variant& valor)
    {
        m_columnas << QString::fromLatin1(columna) + QStringLiteral(" = ?");
        m_valores.push_back(valor);
    }
    // A statement the farm file refuses is passed over, as every write of the review save.
    void ejecutar(IDataBase& bd, int32_t idAnimal) { bd.Execute(sql(), valores(idAnimal)); }
    // A refused statement reaches the caller.
    void ejecutarConFallo(int32_t idAnimal)
    {
        ConexionesAbiertas::dao().Execute(sql(), valores(idAnimal), db::BaseDatosDAO::dbFailOnError);
    }

private:
    QString sql() const
    {
        return QStringLiteral("UPDATE Animales SET ") + m_columnas.join(QStringLiteral(", ")) + QStringLiteral(" WHERE IDAnimal = ?");
    }
    db::Parametros valores(int32_t idAnimal) const
    {
        db::Parametros v = m_valores;
        v.push_back(idAnimal);
        return v;
    }

    QStringList m_columnas;
    db::Parametros m_valores;
};

Variant dia(const QDate& fecha)
{
    return ReglasResena::ValorDia(fecha);
}

// The review's columns that an animal and a semen record store alike. The score is a number:
// an empty box stores 0, a text that is no number leaves the stored score. A field left as the
// load showed it is not written, so that the stored value stays as it is.
void ponerResena(Asignaciones& a, const DatosResena& d)
{
    auto tocado = [&](CampoResena campo) { return !d.sinTocar(campo); };
    if (tocado(CampoResena::Puntaje)) {
        if (d.puntaje.trimmed().isEmpty())
            a.poner("Puntaje", 0.0);
        else if (TextoNumerico::esNumerico(d.puntaje))
            a.poner("Puntaje", d.puntaje.trimmed().toDouble());
    }
    a.poner("Nombre", d.nombre.trimmed().isEmpty() ? d.numero : d.nombre);
    a.poner("Sexo", d.sexo == 1 ? 0 : -1);
    a.poner("EsPajilla", d.pajilla);
    if (tocado(CampoResena::Nacimiento))
        a.poner("Nacimiento", dia(d.nacimiento));
    if (tocado(CampoResena::IngresoSistema))
        a.poner("IngresoSistema", dia(d.ingresoSistema));
    if (tocado(CampoResena::Color))
        a.poner("Color", d.color);
    if (d.padre)
        a.poner("IDPadre", *d.padre);
    if (d.madre)
        a.poner("IDMadre", *d.madre);
    if (tocado(CampoResena::Reproductor))
        a.poner("Rep", d.reproductor);
    if (tocado(CampoResena::IngresoGranja))
        a.poner("FechaIngresoGranja", dia(d.ingresoGranja));
    if (tocado(CampoResena::MotivoIngreso))
        a.poner("Motivodeingreso", d.motivoIngreso.value_or(0));
    const QDate salida = ReglasResena::LeerFecha(d.fechaSalida);
    if (!d.fechaSalida.trimmed().isEmpty() && salida.isValid() && tocado(CampoResena::FechaSalida))
        a.poner("Fechadesalida", dia(salida));
    if (d.indiceMotivoSalida >= 0)
        a.poner("MotivoSalida", d.motivoSalida.value_or(0));
    if (d.castrado && tocado(CampoResena::Castracion))
        a.poner("FechaCastracion", dia(d.fechaCastrado));
    if (tocado(CampoResena::Comentarios))
        a.poner("Comentarios", d.comentarios);
    a.poner("Modificado", Fecha::ahora());
}

} // namespace

GrabacionResena::GrabacionResena(DatosResena& datos) : d(datos)
{
    m_resultado.fechaSalidaOriginal = d.fechaSalidaOriginal;
}

GrabacionResena::~GrabacionResena() = default;

Variant GrabacionResena::guardado(const char* columna) const
{
    const auto it = m_guardado.find(QString::fromLatin1(columna));
    return it == m_guardado.end() ? Variant::null() : it->second;
}

bool GrabacionResena::GrabarAnimal()
{
    Trampa t(QStringLiteral("GrabarAnimal"), Ventana);
    if (!t.paso(1, [&] {
            m_bd = basFactories::ObtenerBaseDatos(1);
            m_numero = d.numeroEntero();
        }))
        return false;
    if (!renumerar(t) || !crear(t) || !leerGuardado(t))
        return false;
    // A number without a row that is not a new animal goes straight to the update.
    if (m_hayGuardado || d.animalNuevo) {
        if (!criadorDeLaFinca(t) || !entradas(t) || !cambiosYSalida(t))
            return false;
        if (entregarSalida())
            return true;
    }
    if (!actualizar(t) || !partos(t) || !razaPendiente(t) || !conciliarSalida(t))
        return false;
    m_resultado.terminada = true;
    return true;
}

bool GrabacionResena::renumerar(Trampa& t)
{
    // Another animal's row is never written over, whoever calls without the review's checks.
    bool ajeno = true;
    if (!t.paso(2, [&] { ajeno = ResenaAnimal::NumeroAjeno(d); }) || ajeno)
        return false;
    return t.paso(2, [&] {
        if (!d.renumera())
            return;
        // A composition chosen under the old number is stored first, so that it moves too.
        if (!gSQLRazaPendiente.vacia()) {
            m_bd->Execute(gSQLRazaPendiente.sql, gSQLRazaPendiente.valores);
            gSQLRazaPendiente.limpiar();
        }
        RenumerarAnimal::Mover(d.idSeleccionado, m_numero);
    });
}

bool GrabacionResena::crear(Trampa& t)
{
    return t.paso(3, [&] {
        auto rs = ConexionesAbiertas::dao().OpenRecordset(QStringLiteral("SELECT IDAnimal FROM Animales WHERE IDAnimal = ?"),
                                                          {d.valorNumero()});
        if (rs->Eof())
            m_bd->Execute(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Presente, Nacimiento) VALUES (?, ?, -1, ?)"),
                          {d.valorNumero(), d.nombre, dia(d.nacimiento)});
    });
}

bool GrabacionResena::leerGuardado(Trampa& t)
{
    return t.paso(4, [&] {
        QStringList columnas;
        for (const char* c : ColumnasGuardadas)
            columnas << QString::fromLatin1(c);
        const db::Resultado r = ConexionesAbiertas::dao().conexion()->consultar(
            QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) + QStringLiteral(" FROM Animales WHERE IDAnimal = ?"),
            {d.valorNumero()});
        m_hayGuardado = !r.filas.empty();
        m_guardado.clear();
        if (m_hayGuardado)
            for (int i = 0; i < columnas.size(); ++i)
                m_guardado[columnas[i]] = r.filas.front()[static_cast<size_t>(i)];
    });
}

bool GrabacionResena::criadorDeLaFinca(Trampa& t)
{
    if (d.textoMotivoIngreso != QLatin1String("Nacimiento") || !d.animalNuevo)
        return true;
    return t.paso(5, [&] {
        auto valor = [](const char* control) {
            const Variant v = ConexionesAbiertas::dao().conexion()->valorEscalar(
                QStringLiteral("SELECT Valor FROM DatosFinca WHERE Control = ?"), {QString::fromLatin1(control)});
            return v.toString();
        };
        // Each place is the first entry of its list whose text is the farm's, letter case aside.
        auto lugar = [](LugaresNacimiento::Nivel nivel, int32_t padre, const QString& texto) {
            if (texto.isEmpty())
                return 0;
            for (const auto& l : LugaresNacimiento::Lugares(nivel, padre))
                if (l.texto.compare(texto, Qt::CaseInsensitive) == 0)
                    return static_cast<int>(l.id);
            return 0;
        };
        CriadorDeLaFinca c;
        c.criador = valor("txtNomProp0");
        c.tecnico = valor("txtNomProp1");
        c.finca = valor("txtNomFinca");
        c.pais = lugar(LugaresNacimiento::Nivel::Pais, 0, valor("cboPais"));
        c.departamento = lugar(LugaresNacimiento::Nivel::Departamento, c.pais, valor("cboDepto"));
        c.municipio = lugar(LugaresNacimiento::Nivel::Municipio, c.departamento, valor("cboMpio"));
        d.criador = c.criador;
        d.tecnico = c.tecnico;
        d.fincaCriador = c.finca;
        d.pais = c.pais;
        d.departamento = c.departamento;
        d.municipio = c.municipio;
        m_resultado.criador = c;
    });
}

bool GrabacionResena::actualizar(Trampa& t)
{
    QString familia = d.familia;
    if (m_cambio && !t.paso(9, [&] { familia = CAnimal::Predeterminado().ObtenerFamiliaAnimalPorIDAnimal(m_numero, d.familia); }))
        return false;
    // The first stay follows the farm-entry date before the row is updated; an untouched farm
    // entry that was never recorded gives it no date.
    const bool sinIngreso = d.sinTocar(CampoResena::IngresoGranja) && guardado("FechaIngresoGranja").sinValor();
    if (!d.pajilla && !sinIngreso && !t.paso(9, [&] { LocalizacionInicial::Cargar(m_numero, d.ingresoGranja); }))
        return false;
    return t.paso(9, [&] {
        Asignaciones a;
        ponerResena(a, d);
        // A weaning date that does not read as a date leaves the stored one.
        const QDate destete = ReglasResena::LeerFecha(d.fechaDestete);
        if (!d.sinTocar(CampoResena::FechaDestete) && (d.fechaDestete.trimmed().isEmpty() || destete.isValid()))
            a.poner("FechaDestete", dia(destete));
        if (!d.posicionTatuaje.trimmed().isEmpty())
            a.poner("PosicionTatuaje", d.posicionTatuaje);
        if (!d.criador.trimmed().isEmpty())
            a.poner("Criador", d.criador);
        if (!d.tecnico.trimmed().isEmpty())
            a.poner("TecnicoRegistrador", d.tecnico);
        if (!d.fincaCriador.trimmed().isEmpty())
            a.poner("FincaNacimiento", d.fincaCriador);
        // A place list left on its placeholder over a place never recorded records none.
        auto lugar = [&](const char* columna, const std::optional<int32_t>& id) {
            if (id && !(*id == 0 && d.sinTocar(CampoResena::Lugares) && guardado(columna).sinValor()))
                a.poner(columna, *id);
        };
        lugar("IDPaisNacimiento", d.pais);
        lugar("IDDepartamentoNacimiento", d.departamento);
        lugar("IDMunicipioNacimiento", d.municipio);
        // The same family over none recorded stays none.
        if (m_cambio && familia != guardado("Familia").toString())
            a.poner("Familia", familia);
        a.ejecutar(*m_bd, m_numero);
    });
}

bool GrabacionResena::partos(Trampa& t)
{
    if (d.sexo != 2)
        return true;
    auto cuenta = [&](const QString& sql, const db::Parametros& p) {
        return ConexionesAbiertas::dao().conexion()->valorEscalar(sql, p).toLong();
    };
    if (d.fechaPartoVisible) {
        // A female that arrives with farrowings behind her gets her last one, once.
        if (!t.paso(10, [&] {
                if (cuenta(QStringLiteral("SELECT count(*) FROM Partos WHERE IDAnimal = ?"), {m_numero}) > 0)
                    return;
                const QString numero = d.numeroParto.trimmed();
                if (!TextoNumerico::esNumerico(numero))
                    throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
                m_bd->Execute(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)"),
                              {m_numero, numero.toDouble(), dia(d.fechaParto)});
            }))
            return false;
    } else if (TextoNumerico::valorInicial(d.numeroParto) == 0) {
        if (!t.paso(11, [&] {
                if (cuenta(QStringLiteral("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 0"), {m_numero}) == 0)
                    m_bd->Execute(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)"), {m_numero});
            }))
            return false;
    }
    return t.paso(12, [&] {
        m_resultado.partos.clear();
        const db::Resultado r = ConexionesAbiertas::dao().conexion()->consultar(
            QStringLiteral("SELECT IDParto FROM Partos WHERE IDAnimal = ? GROUP BY IDParto ORDER BY IDParto"), {m_numero});
        for (const auto& fila : r.filas)
            m_resultado.partos.push_back(fila[0].sinValor() ? 0 : fila[0].toInt32());
    });
}

bool GrabacionResena::razaPendiente(Trampa& t)
{
    return t.paso(13, [&] {
        if (gSQLRazaPendiente.vacia())
            return;
        m_bd->Execute(gSQLRazaPendiente.sql, gSQLRazaPendiente.valores);
        gSQLRazaPendiente.limpiar();
    });
}

bool GrabacionResena::GrabarPajilla()
{
    Trampa t(QStringLiteral("GrabarPajilla"), Ventana);
    if (!t.paso(1, [&] {
            m_bd = basFactories::ObtenerBaseDatos(1);
            m_numero = d.numeroEntero();
        }))
        return false;
    if (!renumerar(t))
        return false;
    if (!t.paso(2, [&] {
            auto rs = ConexionesAbiertas::dao().OpenRecordset(QStringLiteral("SELECT IDAnimal FROM Animales WHERE IDAnimal = ?"),
                                                              {d.valorNumero()});
            if (!rs->Eof())
                return;
            const Variant ingreso = dia(d.ingresoSistema);
            ConexionesAbiertas::dao().Execute(
                QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Presente, Vivo, Nacimiento, IngresoSistema, "
                               "FechaIngresoGranja, Sexo, EsPajilla, Rep) VALUES (?, ?, 0, 0, ?, ?, ?, 0, -1, -1)"),
                {d.valorNumero(), d.nombre, ingreso, ingreso, ingreso}, db::BaseDatosDAO::dbFailOnError);
        }))
        return false;
    if (!t.paso(3, [&] {
            Asignaciones a;
            ponerResena(a, d);
            a.poner("Presente", false);
            a.poner("Familia", CAnimal::Predeterminado().ObtenerFamiliaAnimalPorIDAnimal(m_numero, d.familia));
            a.ejecutarConFallo(m_numero);
        }))
        return false;
    if (!razaPendiente(t))
        return false;
    m_resultado.terminada = true;
    return true;
}
