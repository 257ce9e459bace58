// The farm's lists and settings: breeds, diagnoses, treatments, exit motives, destinations,
// technicians, the farm parameters the events rely on and the farm's name. A list row is found
// by its description and created when missing, as the program's generic lists do.
#include "Escritor.h"

#include "platform/db/Conexion.h"

namespace granja {

namespace {

// The row of a list with that description, created when there is none. `tabla`, `clave` and
// `columna` come from the fixed lists below, never from outside.
int64_t fila(Escritor& e, const QString& tabla, const QString& clave, const QString& columna, const QString& descripcion,
             const QString& columnasExtra = QString(), const QStringList& valoresExtra = {})
{
    auto& c = e.conexion();
    const Variant id = c.valorEscalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1 LIMIT 1").arg(clave, tabla, columna),
                                      {descripcion});
    if (!id.esNull())
        return id.toLong();
    db::Parametros valores{descripcion};
    QString marcas = QStringLiteral("?");
    for (const QString& v : valoresExtra) {
        valores.push_back(v);
        marcas += QStringLiteral(", ?");
    }
    c.ejecutar(QStringLiteral("INSERT INTO %1 (%2%3) VALUES (%4)").arg(tabla, columna, columnasExtra, marcas), valores);
    return c.ultimoIdInsertado();
}

void parametro(Escritor& e, const QString& nombre, const QString& valor)
{
    auto& c = e.conexion();
    if (c.valorEscalar(QStringLiteral("SELECT count(*) FROM ParametrosVarios WHERE Nombre = ?"), {nombre}).toLong() == 0)
        c.ejecutar(QStringLiteral("INSERT INTO ParametrosVarios (Nombre) VALUES (?)"), {nombre});
    c.ejecutar(QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = ? WHERE Nombre = ?"),
               {valor, QString::fromUtf8(e.ahora()), nombre});
}

} // namespace

void escribirListas(Escritor& e)
{
    Catalogos& cat = e.catalogos();
    auto& c = e.conexion();

    const std::pair<const char*, const char*> razas[] = {
        {"", ""}, {"Landrace", "LD"}, {"Large White", "LW"}, {"Duroc", "DU"}, {"Pietrain", "PI"}};
    cat.razas.assign(1, 0);
    for (size_t i = 1; i < std::size(razas); ++i)
        cat.razas.push_back(fila(e, QStringLiteral("Razas"), QStringLiteral("IDRaza"), QStringLiteral("Nombre"),
                                 QString::fromUtf8(razas[i].first), QStringLiteral(", NombreCorto"),
                                 {QString::fromUtf8(razas[i].second)}));

    // By Diagnostico, in its order.
    const char* const diagnosticos[] = {"",         "Aborto",  "Aplastamiento", "Inanición",        "Diarrea neonatal",
                                        "Metritis", "Mastitis", "Cojera",       "Torsión gástrica", "Prolapso uterino",
                                        "Falla cardíaca"};
    static_assert(std::size(diagnosticos) == static_cast<size_t>(Diagnostico::Cantidad));
    cat.diagnosticos.assign(1, 0);
    for (size_t i = 1; i < std::size(diagnosticos); ++i)
        cat.diagnosticos.push_back(fila(e, QStringLiteral("ListaDiagnosticos"), QStringLiteral("IDDiagnostico"),
                                        QStringLiteral("Descripcion"), QString::fromUtf8(diagnosticos[i])));

    // By Tratamiento, in its order: vaccines, supplements and the drugs of the curative ones.
    const char* const tratamientos[] = {"",
                                        "Vacuna Parvovirus + Erisipela",
                                        "Vacuna Mycoplasma",
                                        "Vacuna E. coli + Clostridium",
                                        "Hierro dextrano",
                                        "Oxitetraciclina",
                                        "Meloxicam",
                                        "Amoxicilina"};
    static_assert(std::size(tratamientos) == static_cast<size_t>(Tratamiento::Cantidad));
    cat.tratamientos.assign(1, 0);
    for (size_t i = 1; i < std::size(tratamientos); ++i)
        cat.tratamientos.push_back(fila(e, QStringLiteral("ListaPreventiva"), QStringLiteral("IDPreventiva"),
                                        QStringLiteral("DescripcionTratamiento"), QString::fromUtf8(tratamientos[i])));

    // Exit motive number 2 is death wherever the program records a death by number: on a list
    // still empty, sale comes first so that death takes that number.
    cat.venta = fila(e, QStringLiteral("ListaMotivosSalida"), QStringLiteral("IDMotivoSalida"), QStringLiteral("NombreMotivo"),
                     QStringLiteral("Venta"));
    const Variant muerto = c.valorEscalar(
        QStringLiteral("SELECT IDMotivoSalida FROM ListaMotivosSalida WHERE NombreMotivo IN ('Muerte', 'Muerto') "
                       "ORDER BY IDMotivoSalida LIMIT 1"));
    cat.muerte = muerto.esNull() ? fila(e, QStringLiteral("ListaMotivosSalida"), QStringLiteral("IDMotivoSalida"),
                                        QStringLiteral("NombreMotivo"), QStringLiteral("Muerte"))
                                 : muerto.toLong();

    const char* const destinos[] = {"", "Frigorífico Central", "Granja de ceba Los Pinos"};
    static_assert(std::size(destinos) == static_cast<size_t>(Destino::Cantidad));
    cat.destinos.assign(1, 0);
    for (size_t i = 1; i < std::size(destinos); ++i)
        cat.destinos.push_back(fila(e, QStringLiteral("ListaDestino"), QStringLiteral("IDDestino"),
                                    QStringLiteral("Descripcion"), QString::fromUtf8(destinos[i])));

    cat.empleados.assign(1, 0);
    for (const char* nombre : {"Ana Torres", "Luis Gómez", "Marta Ríos"})
        cat.empleados.push_back(fila(e, QStringLiteral("ListaEmpleados"), QStringLiteral("IDEmpleado"),
                                     QStringLiteral("Nombre"), QString::fromUtf8(nombre)));

    // The farm's settings that its events follow: the gestation length, the age from which a
    // gilt is fit for service (months), the piglets' birth weight, and the losses of pregnancy
    // that the checks record without asking.
    parametro(e, QStringLiteral("DiasGestacion"), QStringLiteral("115"));
    parametro(e, QStringLiteral("EdadAptaNovillas"), QStringLiteral("7"));
    parametro(e, QStringLiteral("PesoNacimientoLechones"), QStringLiteral("1.4"));
    parametro(e, QStringLiteral("RegistrarAbortoAutomatico"), QStringLiteral("1"));
    parametro(e, QStringLiteral("RegistrarReabsorcionAutomatico"), QStringLiteral("1"));
    c.ejecutar(QStringLiteral("UPDATE DatosFinca SET Valor = ?, Modificado = ? WHERE Control = 'txtNomFinca'"),
               {QStringLiteral("Granja La Esperanza"), QString::fromUtf8(e.ahora())});
}

} // namespace granja
