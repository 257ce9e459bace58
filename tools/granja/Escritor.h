// Writes a reference farm's history into a farm file made from the template, through prepared
// statements inside large transactions: the rows the program's own records would leave for the
// same events, without their one-by-one checks. Each family of records keeps the knowledge of
// its tables in a file of its own (Filas*.cpp).
#pragma once

#include "Historia.h"
#include "Sentencia.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Conexion;
}

namespace granja {

// The ids that the farm file gave to the rows of its lists and installations.
struct Catalogos {
    std::vector<int64_t> razas;         // by Raza
    std::vector<int64_t> diagnosticos;  // by Diagnostico
    std::vector<int64_t> tratamientos;  // by Tratamiento
    int64_t venta = 0, muerte = 0;      // exit motives
    std::vector<int64_t> destinos;      // by Destino
    std::vector<int64_t> empleados;     // the technicians 1 to 3 of the services
    std::vector<int64_t> instalaciones; // by place in the history's list
};

class Escritor {
public:
    // What is being written and how far it got: a step's name, rows done, rows in the step.
    using Avance = std::function<void(const QString& paso, int64_t hechas, int64_t total)>;

    explicit Escritor(db::Conexion& conexion, Avance avance = nullptr);
    ~Escritor();

    // Writes the whole history. The animals take their numbers here.
    void escribir(Historia& historia);

    // For the families of records.
    Sentencia& sentencia(const QString& sql);
    const QByteArray& ahora() const { return m_ahora; }
    bool hayTabla(const QString& tabla) const;
    Catalogos& catalogos() { return m_catalogos; }
    db::Conexion& conexion() { return m_conexion; }
    // Reports progress now and then, and keeps each transaction to a bounded size.
    void fila(const QString& paso, int64_t hechas, int64_t total);
    void confirmar();

private:
    db::Conexion& m_conexion;
    Avance m_avance;
    QByteArray m_ahora;
    Catalogos m_catalogos;
    std::vector<std::pair<QString, std::unique_ptr<Sentencia>>> m_sentencias;
    int64_t m_filasLote = 0;
    bool m_transaccion = false;
};

// The events of a list in the order of their days (those of one day as they came), the order
// in which a farm records them.
template <typename T, typename Dia>
std::vector<size_t> enOrden(const std::vector<T>& eventos, Dia dia)
{
    std::vector<size_t> orden(eventos.size());
    for (size_t i = 0; i < orden.size(); ++i)
        orden[i] = i;
    std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return dia(eventos[a]) < dia(eventos[b]); });
    return orden;
}

// Writes each event of a list in the order of its days, reporting progress under `paso`.
template <typename T, typename Dia, typename F>
void cadaUno(Escritor& e, const QString& paso, const std::vector<T>& eventos, Dia dia, F escribir)
{
    const auto total = static_cast<int64_t>(eventos.size());
    int64_t hechas = 0;
    for (size_t i : enOrden(eventos, dia)) {
        e.fila(paso, ++hechas, total);
        escribir(eventos[i]);
    }
}

// The insert of a breed composition into `tabla` (RazaAnimales or RazaCamada) keyed by `clave`;
// bind the key, then the composition, then the stamps.
Sentencia& sentenciaComposicion(Escritor& e, const QString& tabla, const QString& clave);
// Binds the twelve values of a composition: breed id, numerator and denominator per place, an
// empty place as 0, 0, 0.
void vincularComposicion(Sentencia& s, const Catalogos& cat, const Composicion& c);

// The families of records (one file each).
void escribirListas(Escritor& e);
void escribirInstalaciones(Escritor& e, const Historia& h);
// Gives each animal its number: in the order its record begins, the first 1 and each next one
// the last plus 1000, as the program numbers new animals.
void numerarAnimales(Historia& h);
void escribirAnimales(Escritor& e, const Historia& h);
void escribirReproduccion(Escritor& e, const Historia& h);
void escribirCamadas(Escritor& e, const Historia& h);
void escribirSeguimiento(Escritor& e, const Historia& h);
void escribirEstancias(Escritor& e, const Historia& h);
void escribirSalidas(Escritor& e, const Historia& h);

} // namespace granja
