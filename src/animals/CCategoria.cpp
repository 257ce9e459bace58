#include "animals/CCategoria.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace {

const QString Objeto = QStringLiteral("CCategoria");
const QString Columnas = QStringLiteral(
    "IDCategoria, Sexo, Etiqueta, Nombre, Maxima, Evento, Modificado, Creado, GuidListaCategoria");

// A column that must hold a value; a Null one is a failure for the handler.
Variant conValor(IDataBase& bd, const QString& columna)
{
    const Variant v = bd.valor(columna);
    if (v.esNull())
        throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
    return v;
}

QString comoTexto(const Variant& v)
{
    return v.tipo() == Variant::Tipo::Date ? Fecha::aTexto(v.toDate()) : v.toString();
}

} // namespace

CCategoria::CCategoria() : m_bd(basFactories::ObtenerBaseDatos(1)) {}

CCategoria::~CCategoria() = default;

CCategoria& CCategoria::Predeterminado()
{
    static CCategoria* unico = new CCategoria();
    return *unico;
}

CCategoria& CCategoria::Instancia()
{
    if (!m_catalogo) {
        m_catalogo = std::make_unique<CCategoria>();
        CargarCategorias();
    }
    return *m_catalogo;
}

void CCategoria::CargarCategorias()
{
    Trampa t(QStringLiteral("CargarCategorias"), Objeto);
    std::unique_ptr<IDataBase> lista;
    if (!t.paso(1, [&] {
            lista = basFactories::ObtenerBaseDatos(m_bd ? m_bd->ObtenerTipoConexion() : 1);
            m_sql = QStringLiteral("SELECT IDCategoria FROM Categorias");
            lista->OpenRecordset(m_sql);
        }))
        return;
    while (!lista->Eof()) {
        if (!t.paso(1, [&] {
                const Variant id = lista->valor("IDCategoria");
                const int n = id.sinValor() ? 0 : id.toInt32();
                if (n >= 1 && n <= 10)
                    m_catalogo->m_miembros[static_cast<size_t>(n - 1)] = Init(n);
            }))
            return;
        lista->MoveNext();
    }
    lista->CloseRecordset();
}

std::shared_ptr<CCategoriaDto> CCategoria::Init(int32_t IDCategoria)
{
    Trampa t(QStringLiteral("Init"), Objeto);
    if (!t.paso(1, [&] {
            m_bd = basFactories::ObtenerBaseDatos(m_bd ? m_bd->ObtenerTipoConexion() : 1);
            m_sql = "SELECT " + Columnas + " FROM Categorias WHERE IDCategoria = ?";
            m_bd->OpenRecordset(m_sql, {IDCategoria});
        }))
        return nullptr;
    return CargarPropiedades(*m_bd);
}

std::shared_ptr<CCategoriaDto> CCategoria::ObtenerCategoriaPorEdadSexo(int16_t Edad, int32_t Sexo)
{
    Trampa t(QStringLiteral("ObtenerCategoriaPorEdadSexo"), Objeto);
    if (!t.paso(1, [&] {
            m_sql = "SELECT " + Columnas
                    + " FROM Categorias WHERE (Sexo = ?1 AND Maxima >= ?2) OR (Maxima = 0 AND Sexo = ?1) "
                      "ORDER BY IDCategoria";
            m_bd->OpenRecordset(m_sql, {Sexo, static_cast<int>(Edad)});
        }))
        return nullptr;
    return CargarPropiedades(*m_bd);
}

std::shared_ptr<CCategoriaDto> CCategoria::ObtenerCategoriaPorEdadLote(int16_t Edad)
{
    Trampa t(QStringLiteral("ObtenerCategoriaPorEdadLote"), Objeto);
    if (!t.paso(1, [&] {
            m_sql = "SELECT " + Columnas
                    + " FROM Categorias WHERE (Sexo = 0 AND Maxima >= ?1) OR (Maxima = 0 AND Sexo = 0) "
                      "ORDER BY IDCategoria";
            m_bd->OpenRecordset(m_sql, {static_cast<int>(Edad)});
        }))
        return nullptr;
    return CargarPropiedades(*m_bd);
}

std::shared_ptr<CCategoriaDto> CCategoria::CargarPropiedades(IDataBase& bd)
{
    auto dto = std::make_shared<CCategoriaDto>();
    Trampa t(QStringLiteral("CargarPropiedades"), Objeto);
    if (!bd.Eof()) {
        // Each column on its own: an ignored failure leaves that property unfilled.
        const std::pair<const char*, std::function<void()>> columnas[] = {
            {"IDCategoria", [&] { dto->IDCategoria = conValor(bd, "IDCategoria").toInt32(); }},
            {"Sexo", [&] { dto->Sexo = conValor(bd, "Sexo").toBool(); }},
            {"Etiqueta", [&] { dto->Etiqueta = conValor(bd, "Etiqueta").toString(); }},
            {"Nombre", [&] { dto->Nombre = conValor(bd, "Nombre").toString(); }},
            {"Maxima", [&] { dto->Maxima = static_cast<int16_t>(conValor(bd, "Maxima").toInt32()); }},
            {"Evento", [&] { dto->Evento = bd.valor("Evento").sinValor() ? QString() : bd.valor("Evento").toString(); }},
            {"Modificado", [&] { dto->Modificado = comoTexto(conValor(bd, "Modificado")); }},
            {"Creado", [&] { dto->Creado = comoTexto(conValor(bd, "Creado")); }},
            {"GuidListaCategoria", [&] { dto->GuidListaCategoria = conValor(bd, "GuidListaCategoria").toString(); }},
        };
        for (const auto& [nombre, leer] : columnas)
            if (!t.paso(1, leer))
                return nullptr;
    }
    bd.CloseRecordset();
    return dto;
}
