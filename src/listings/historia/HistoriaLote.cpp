#include "listings/historia/HistoriaLote.h"

#include "animals/CAnimalRaza.h"
#include "common/CTextFile.h"
#include "common/ValoresSentencia.h"
#include "common/paginas/frmListado.h"
#include "data/ConexionFinca.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "listings/historia/PaginaHistoria.h"
#include "platform/core/ErrorEjecucion.h"
#include "events/CCurativa.h"
#include "events/CPesaje.h"
#include "installations/CPastoreo.h"
#include "listings/CorridaListado.h"
#include "listings/EncabezadoListado.h"
#include "listings/basListados.h"
#include "listings/personalizado/LecturasTexto.h"
#include "lots/CLote.h"
#include "platform/core/Fecha.h"
#include "platform/fs/AppPaths.h"
#include "statistics/CRegresion.h"

#include <QLocale>
#include <cmath>

namespace historia {

namespace {

constexpr int ConexionDAO = 1;

// A column of an event table: its header line, its cell opening, its field and its form.
enum class Forma { Texto, Peso, Moneda };
struct Columna {
    const char* encabezado;
    const char* celda;
    const char* campo;
    Forma forma = Forma::Texto;
};

// A cell's value as the event tables show it: nothing for a missing value, a date in the
// user's short form, weights with two decimals, money in the money form, texts escaped.
QString valorCelda(const Variant& v, Forma forma)
{
    if (v.sinValor())
        return QString();
    if (v.tipo() == Variant::Tipo::Date)
        return QLocale().toString(v.toDate().date(), QLocale::ShortFormat);
    if (forma != Forma::Texto && (v.esNumero() || LecturasTexto::numeroCompleto(v.toString()))) {
        const double n = v.esNumero() ? v.toDouble() : *LecturasTexto::numeroCompleto(v.toString());
        return forma == Forma::Peso ? QString::number(n, 'f', 2) : LecturasTexto::moneda(n);
    }
    return basListados::TextoDato(v.toString());
}

// A lot's figures today: head count, mean age and the weight of its curve at that age.
struct Promedios {
    int cantidad = 0;
    double edad = 0;
    double peso = 0;
};

}

} // namespace historia

namespace basListados {

void ListHistoriaLote(int32_t idLote)
{
    using namespace historia;
    Trampa t(QStringLiteral("ListHistoriaLote"), QStringLiteral("CListado"));
    CTextFile pagina;
    const auto linea = [&](const QString& texto) { pagina.AddLine(texto); };
    const QDate hoy = Fecha::hoy().date();
    // Every event up to the end of today.
    const Variant manana = Fecha::crear(hoy.addDays(1));
    auto conexion = [] { return gBaseDatos->conexion(); };

    if (!t.paso(1, [&] {
            // A page file held by another program is no page: its message, and nothing written.
            if (!pagina.OpenFile(fs::AppPaths::enCarpetaPrograma(QStringLiteral("Informe.htm")), false))
                throw ErrorEjecucion(75, pagina.Error());
        }))
        return;
    t.paso(2, [&] { linea(Encabezado(FechaActualizacion(), 1).chopped(2)); });
    t.paso(3, [&] { linea(QString()); });

    CLote lote;
    t.paso(4, [&] { lote.Init(idLote); });
    t.paso(5, [&] { linea("<H1>Historia del lote " + TextoDato(lote.Nombre) + "</H1>"); });
    t.paso(6, [&] { linea(QStringLiteral("<H2>Reseña</H2>")); });
    if (lote.IDLote <= 0) {
        t.paso(7, [&] {
            linea(sinDatos());
            pagina.CloseFile();
        });
        return;
    }

    // The card: the lot's record with the names of what it refers to.
    db::Resultado ficha;
    t.paso(8, [&] {
        ficha = conexion()->consultar(
            QStringLiteral(
                "SELECT l.Color, (SELECT e.Nombre FROM ListaEmpleados e WHERE e.IDEmpleado = l.IDTecnico AND l.IDTecnico > 0),"
                " (SELECT p.Nombre FROM PlanAlimentacion p WHERE p.IDPlanAlimentacion = l.IDPlanAlimentacion"
                "  AND l.IDPlanAlimentacion > 0),"
                " (SELECT m.NombreMotivo FROM ListaMotivosSalida m WHERE m.IDMotivoSalida = l.IDMotivoFinLote"
                "  AND l.IDMotivoFinLote > 0),"
                " l.Familia, (SELECT o.Nombre FROM Proveedores o WHERE o.IDProveedores = l.IDOrigen AND l.IDOrigen > 0)"
                " FROM Lote l WHERE l.IDLote = ?"),
            {idLote});
    });
    const std::vector<Variant> f = ficha.filas.empty() ? std::vector<Variant>(6) : ficha.filas.front();
    QString raza;
    t.paso(9, [&] {
        CAnimalRaza composicion;
        composicion.Init(idLote);
        raza = composicion.ObtenerRazaCorta();
    });
    const auto fecha = [](const QString& texto) {
        const QString iso = basFunciones::FormatearFechaISO(texto);
        return TextoHtm(iso.isEmpty() ? Variant::null() : Variant(Fecha::desdeTexto(iso)));
    };
    const QString etiqueta = QStringLiteral("         <TR><TH  width='60%' align='right'>%1:</TH>");
    const QString valor = QStringLiteral("             <TD width='40%' align='right'>%1</TD></TR>");
    const auto fila = [&](const QString& titulo, const QString& texto) {
        linea(etiqueta.arg(titulo));
        linea(valor.arg(texto));
    };
    t.paso(10, [&] {
        linea(QStringLiteral("<TABLE border='0' width='90%'>"));
        linea(QStringLiteral(" <TR valign='top'><TD width='25%'>"));
        linea(QStringLiteral("     <TABLE border='1' width='90%'>"));
        linea(QStringLiteral("         <TR><TH width='60%' align='right'>ID Lote:</TH>"));
        linea(valor.arg(TextoHtm(lote.Nombre)));
        fila(QStringLiteral("Raza"), TextoHtm(raza));
        fila(QStringLiteral("Técnico"), TextoHtm(f[1]));
        fila(QStringLiteral("Color"), TextoDato(f[0].toString()));
        fila(QStringLiteral("Plan alimentación"), TextoHtm(f[2]));
        fila(QStringLiteral("Fecha inicio lote"), fecha(lote.FechaInicio));
        fila(QStringLiteral("Motivo fin lote"), TextoHtm(f[3]));
        fila(QStringLiteral("Fecha fin lote"), fecha(lote.FechaFin));
        fila(QStringLiteral("Familia"), TextoHtm(f[4]));
        fila(QStringLiteral("Origen"), TextoHtm(f[5]));
        linea(QStringLiteral("     </TABLE>"));
        linea(QStringLiteral("</TD>"));
    });

    Promedios promedios;
    QString categoria, localizacion;
    t.paso(11, [&] {
        promedios.cantidad = static_cast<int>(
            conexion()
                ->valorEscalar(QStringLiteral("SELECT coalesce((SELECT sum(CantidadAnimales) FROM LoteEntrada"
                                              " WHERE IDLote = ? AND Fecha < ?), 0) - coalesce((SELECT sum(CantidadAnimales)"
                                              " FROM LoteSalida WHERE IDLote = ? AND Fecha < ?), 0)"),
                               {idLote, manana, idLote, manana})
                .toLong());
        promedios.edad = lote.ObtenerEdadPromedioEnFecha(idLote, hoy);
        // The lot's weight curve at its mean age, at most at the top of the curve's age window.
        int desde = 0, hasta = 0;
        lote.ObtenerDesdeHastaPorPeso(desde, hasta);
        if (auto curva = CPesaje().ObtenerRegresionPesoLoteEnFecha(hoy, {idLote}, ConexionDAO)) {
            const double peso = curva->EvaluatePolynomial(std::min<double>(promedios.edad, hasta));
            promedios.peso = std::isfinite(peso) ? peso : 0;
        }
        categoria = conexion()
                        ->valorEscalar(QStringLiteral("SELECT Nombre FROM Categorias WHERE Sexo = 0 AND (Maxima >= ? OR Maxima = 0)"
                                                      " ORDER BY IDCategoria LIMIT 1"),
                                       {std::round(promedios.edad)})
                        .toString();
        localizacion = conexion()
                           ->valorEscalar(QStringLiteral("SELECT i.IDNombreCompuesto FROM Pastoreo p"
                                                         " LEFT JOIN Potreros i ON i.IDPotrero = p.IDPotrero"
                                                         " WHERE p.IDAnimal = ? AND p.FechaEntrada < ?"
                                                         " ORDER BY p.FechaEntrada DESC LIMIT 1"),
                                          {idLote, manana})
                           .toString();
    });
    t.paso(12, [&] {
        linea(QStringLiteral("<TD width='5%'>&nbsp;</TD>"));
        linea(QStringLiteral("<TD width='25%'>"));
        linea(QStringLiteral("     <TABLE border='1' width='90%'>"));
        fila(QStringLiteral("Categoría "), TextoHtm(categoria));
        fila(QStringLiteral("Edad prom. (Días)"), TextoHtm(Variant(promedios.edad)));
        fila(QStringLiteral("Peso prom. (kg)"), TextoHtm(QString::number(promedios.peso, 'f', 2)));
        fila(QStringLiteral("Cantidad animales"), TextoHtm(Variant(promedios.cantidad)));
        fila(QStringLiteral("Localización actual"), TextoHtm(localizacion));
        for (const char* l : {"     </TABLE>", "</TD>", "</TR>", "</TABLE>"})
            linea(QString::fromUtf8(l));
    });

    // The event sections: heading, then the table of the rows up to today or the notice.
    const auto seccionEventos = [&](int numero, const char* encabezado, const char* aviso, const std::vector<Columna>& columnas,
                                    const std::function<std::shared_ptr<IDataBase>()>& consulta) {
        t.paso(numero, [&] {
            linea(QString::fromUtf8(encabezado));
            std::shared_ptr<IDataBase> filas = consulta();
            if (!filas || filas->Eof()) {
                linea(QString::fromUtf8(aviso));
                return;
            }
            linea(QStringLiteral("<TABLE border='1' cellspacing='0' width='95%'><TR>"));
            for (const Columna& c : columnas)
                linea(QString::fromUtf8(c.encabezado));
            linea(QStringLiteral("</TR>"));
            for (; !filas->Eof(); filas->MoveNext()) {
                linea(QStringLiteral("<TR>"));
                for (const Columna& c : columnas)
                    linea(QString::fromUtf8(c.celda) + valorCelda(filas->valor(QString::fromLatin1(c.campo)), c.forma) + "</TD>");
                linea(QStringLiteral("</TR>"));
            }
            linea(QStringLiteral("</TABLE>"));
        });
    };
    const auto consultaPropia = [&](const QString& sql, const db::Parametros& parametros) {
        std::shared_ptr<IDataBase> bd = basFactories::ObtenerBaseDatos(ConexionDAO);
        bd->OpenRecordset(sql, parametros);
        return bd;
    };
    seccionEventos(13, "<H2>Entradas a lote</H2>", "<P> No hay entradas a lote</P>",
                   {{"<TH  width='10%'>Fecha</TH>", " <TD width='10%'>", "Fecha"},
                    {"<TH  width='10%'>Motivo entrada</TH>", " <TD width='10%'>", "MotivoEntrada"},
                    {"<TH  width='10%'>Lote origen</TH>", " <TD width='10%'>", "LoteOrigen"},
                    {"<TH  width='10%'>Cantidad animales</TH>", " <TD width='10%'>", "CantidadAnimales"},
                    {"<TH  width='10%'>Edad entrada</TH>", " <TD width='10%'>", "EdadEntrada"},
                    {"<TH  width='10%'>Peso entrada</TH>", " <TD width='10%'>", "PesoEntrada", Forma::Peso},
                    {"<TH  width='10%'>Valor entrada</TH>", " <TD width='10%'>", "ValorEntrada", Forma::Moneda},
                    {"<TH  width='10%'>Guía movilización</TH>", " <TD width='10%'>", "GuiaMovilizacion"},
                    {"<TH  width='10%'>Origen</TH>", " <TD width='10%'>", "Origen"}},
                   [&] {
                       return consultaPropia(
                           QStringLiteral("SELECT e.*, m.Nombre AS MotivoEntrada, lo.Nombre AS LoteOrigen,"
                                          " l.Nombre AS Lote, o.Nombre AS Origen FROM LoteEntrada e"
                                          " LEFT JOIN ListaMotivoEntradaLote m ON m.IDListaMotivoEntradaLote = e.IDMotivoEntrada"
                                          " LEFT JOIN Lote lo ON lo.IDLote = e.IDLoteOrigen LEFT JOIN Lote l ON l.IDLote = e.IDLote"
                                          " LEFT JOIN Proveedores o ON o.IDProveedores = e.IDOrigen"
                                          " WHERE e.IDLote = ? AND e.Fecha < ? ORDER BY e.Fecha, e.IDLoteEntrada"),
                           {idLote, manana});
                   });
    seccionEventos(14, "<H2>Salidas de lote</H2>", "<P> No hay salidas de lote</P>",
                   {{"<TH  width='9%'>Fecha</TH>", " <TD width='9%'>", "Fecha"},
                    {"<TH  width='10%'>Motivo salida</TH>", " <TD width='10%'>", "MotivoSalida"},
                    {"<TH  width='9%'>Cantidad animales</TH>", " <TD width='9%'>", "CantidadAnimales"},
                    {"<TH  width='9%'>Edad salida</TH>", " <TD width='9%'>", "EdadSalida"},
                    {"<TH  width='9%'>Peso salida</TH>", " <TD width='9%'>", "PesoSalida", Forma::Peso},
                    {"<TH  width='9%'>Valor salida</TH>", " <TD width='9%'>", "Valor", Forma::Moneda},
                    {"<TH  width='9%'>Factura</TH>", " <TD width='9%'>", "Factura"},
                    {"<TH  width='9%'>Guía movilización</TH>", " <TD width='9%'>", "GuiaMovilizacion"},
                    {"<TH  width='9%'>Causa muerte</TH>", " <TD width='9%'>", "CausaMuerte"},
                    {"<TH  width='9%'>Lote destino</TH>", " <TD width='9%'>", "LoteDestino"},
                    {"<TH  width='9%'>Destino</TH>", " <TD width='9%'>", "Destino"}},
                   [&] {
                       return consultaPropia(
                           QStringLiteral("SELECT s.*, m.NombreMotivo AS MotivoSalida, ld.Nombre AS LoteDestino,"
                                          " l.Nombre AS Lote, d.Nombre AS Destino, c.Descripcion AS CausaMuerte FROM LoteSalida s"
                                          " LEFT JOIN ListaMotivosSalida m ON m.IDMotivoSalida = s.IDMotivoSalida"
                                          " LEFT JOIN Lote ld ON ld.IDLote = s.IDLoteDestino LEFT JOIN Lote l ON l.IDLote = s.IDLote"
                                          " LEFT JOIN Proveedores d ON d.IDProveedores = s.IDDestino"
                                          " LEFT JOIN ListaDiagnosticos c ON c.IDDiagnostico = s.IDCausaMuerte"
                                          " WHERE s.IDLote = ? AND s.Fecha < ? ORDER BY s.Fecha, s.IDLoteSalida"),
                           {idLote, manana});
                   });
    seccionEventos(15, "<H2>Últimas localizaciones</H2>", "<P> No hay datos de instalaciones</P>",
                   {{" <TH  width='34%'>Potrero</TH>", " <TD width='34%'>", "Potrero"},
                    {" <TH  width='33%'>Fecha de Entrada</TH>", " <TD width='33%'>", "FechaEntrada"},
                    {" <TH  width='33%'>Fecha de Salida</TH>", " <TD width='33%'>", "FechaSalida"}},
                   [&] { return CPastoreo().ObtenerUltimosPastoreosAnterioresA(idLote, hoy, 2, ConexionDAO); });
    seccionEventos(16, "<H2>Últimos pesajes</H2>", "<P> No hay datos de pesaje</P>",
                   {{" <TH  width='34%'>Fecha</TH>", " <TD width='34%'>", "Fecha"},
                    {" <TH  width='33%'>Peso</TH>", " <TD width='33%'>", "Peso"},
                    {" <TH  width='33%'>Edad</TH>", " <TD width='33%'>", "Edad"}},
                   [&] { return std::shared_ptr<IDataBase>(CPesaje().ObtenerUltimosPesajes(idLote, hoy, 4, ConexionDAO)); });
    seccionEventos(17, "<H2>Últimas alimentaciones registradas</H2>", "<P> No hay datos de alimentación</P>",
                   {{" <TH  width='16%'>Fecha</TH>", " <TD width='16%'>", "Fecha"},
                    {" <TH  width='17%'>Alimento</TH>", " <TD width='17%'>", "Elemento"},
                    {" <TH  width='17%'>Kg / Lote</TH>", " <TD width='17%'>", "Cantidad"},
                    {" <TH  width='16%'>Edad</TH>", " <TD width='17%'>", "Edad"},
                    {" <TH  width='17%'>Cantidad animales</TH>", " <TD width='17%'>", "CantidadAnimales"},
                    {" <TH  width='17%'>Cuenta kárdex</TH>", " <TD width='17%'>", "CuentaKardex"}},
                   [&]() -> std::shared_ptr<IDataBase> {
                       // The farm file keeps no feed records yet: the section has none to show.
                       if (!conexion()->existeTabla(QStringLiteral("Alimentacion")))
                           return nullptr;
                       return consultaPropia(
                           QStringLiteral("SELECT * FROM (SELECT a.*, el.Descripcion AS Elemento,"
                                          " coalesce(k.Descripcion, '') AS CuentaKardex FROM Alimentacion a"
                                          " LEFT JOIN ListaElementos el ON el.IDElemento = a.IDElemento"
                                          " LEFT JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = a.IDListaCuentasKardex"
                                          " WHERE a.IDLote = ? AND a.Fecha < ? ORDER BY a.Fecha DESC LIMIT 4) ORDER BY Fecha"),
                           {idLote, manana});
                   });
    seccionEventos(18, "<H2>Últimas preventivas</H2>", "<P> No hay datos de salud preventiva</P>",
                   {{" <TH  width='25%'>Fecha</TH>", " <TD width='25%'>", "Fecha"},
                    {" <TH  width='25%'>Cantidad</TH>", " <TD width='25%'>", "Valor"},
                    {" <TH  width='25%'>Elemento</TH>", " <TD width='25%'>", "Elemento"},
                    {" <TH  width='25%'>Cuenta kárdex</TH>", " <TD width='25%'>", "CuentaKardex"}},
                   [&] {
                       return consultaPropia(
                           QStringLiteral("SELECT * FROM (SELECT p.Fecha, p.Valor, l.DescripcionTratamiento AS Elemento,"
                                          " coalesce(k.Descripcion, '') AS CuentaKardex, p.IDPreventivaAplicada"
                                          " FROM PreventivaAplicada p LEFT JOIN ListaPreventiva l ON l.IDPreventiva = p.IDPreventiva"
                                          " LEFT JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = p.IDListaCuentasKardex"
                                          " WHERE p.IDAnimal = ? AND p.Fecha < ?"
                                          " ORDER BY p.Fecha DESC, p.IDPreventivaAplicada DESC LIMIT 2)"
                                          " ORDER BY Fecha, IDPreventivaAplicada"),
                           {idLote, manana});
                   });
    seccionEventos(19, "<H2>Últimas curativas</H2>", "<P> No hay datos de salud curativa</P>",
                   {{" <TH  width='20%'>Fecha</TH>", " <TD width='20%'>", "Fecha"},
                    {" <TH  width='20%'>Diagnóstico</TH>", " <TD width='20%'>", "Diagnostico"},
                    {" <TH  width='20%'>Tratamiento</TH>", " <TD width='20%'>", "Elemento"},
                    {" <TH  width='20%'>Cantidad</TH>", " <TD width='20%'>", "Valor"},
                    {" <TH  width='20%'>Cuenta kárdex</TH>", " <TD width='20%'>", "CuentaKardex"}},
                   [&] { return std::shared_ptr<IDataBase>(CCurativa().ObtenerUltimasCurativasAnterioresA(idLote, hoy, 2, ConexionDAO)); });
    t.paso(20, [&] { pagina.CloseFile(); });
}

} // namespace basListados

namespace historia {

void ImprimirHistoriaLote(int32_t idLote)
{
    Trampa t(QStringLiteral("ImprimirHistoria"), QStringLiteral("CLote"));
    if (!t.paso(1, [&] { basListados::ListHistoriaLote(idLote); }))
        return;
    t.paso(2, [] {
        // The listing run only captions the window the lot's page is shown in.
        basListados::gFormListado = new frmListado();
        basListados::GenerarListado(62);
        if (basListados::gFormListado)
            basListados::gFormListado->show();
    });
}

} // namespace historia
