#include "farm/SuplementacionLactancia.h"

#include "data/ConexionesAbiertas.h"

template <size_t N>
int SuplementacionLactancia::banda(const std::array<double, N>& limites, double valor, bool bandaTrasElUltimo)
{
    if (limites[0] == 0)
        return 0;
    // With a band after the last limit (post-partum: three limits, four bands) the band that
    // starts at a limit is the next one; else (a limit per band) the value at or above a band's
    // limit stays in that band when no further limit follows.
    const int tras = bandaTrasElUltimo ? 1 : 0;
    for (size_t k = 0; k < N; ++k) {
        if (limites[k] == 0)
            return static_cast<int>(k) + tras;
        if (valor < limites[k])
            return static_cast<int>(k) + 1;
    }
    return static_cast<int>(N) + tras;
}

std::optional<SuplementacionLactancia> SuplementacionLactancia::leer()
{
    const auto r = ConexionesAbiertas::dao().conexion()->consultar(QStringLiteral("SELECT * FROM ParamSup LIMIT 1"));
    if (r.filas.empty())
        return std::nullopt;
    const auto& fila = r.filas.front();
    const auto columna = [&](const QString& nombre) {
        for (size_t i = 0; i < r.columnas.size(); ++i)
            if (r.columnas[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0)
                return fila[i];
        return Variant::null();
    };
    const auto numero = [&](const QString& nombre) {
        const Variant v = columna(nombre);
        return v.sinValor() ? 0.0 : v.toDouble();
    };
    SuplementacionLactancia s;
    for (size_t k = 0; k < 3; ++k)
        s.diasPostParto[k] = numero(QStringLiteral("DiasPostParto%1").arg(k + 1));
    for (size_t k = 0; k < 4; ++k)
        s.kgPorLechon[k] = numero(QStringLiteral("LtsXKg%1").arg(k + 1));
    for (size_t k = 0; k < 5; ++k) {
        s.lechones[k] = numero(QStringLiteral("LtsAlim%1").arg(k + 1));
        s.alimentos[k] = columna(QStringLiteral("Alim%1").arg(k + 1));
        s.litrosSal[k] = numero(QStringLiteral("LtsSal%1").arg(k + 1));
        s.gramosSal[k] = numero(QStringLiteral("GramosSal%1").arg(k + 1));
    }
    return s;
}

int SuplementacionLactancia::bandaPostParto(double dias) const
{
    return banda(diasPostParto, dias, true);
}

Variant SuplementacionLactancia::alimento(double numeroLechones) const
{
    const int b = banda(lechones, numeroLechones, false);
    return b == 0 ? Variant::null() : alimentos[static_cast<size_t>(b - 1)];
}

double SuplementacionLactancia::sal(double litros) const
{
    const int b = banda(litrosSal, litros, false);
    return b == 0 ? 0 : gramosSal[static_cast<size_t>(b - 1)];
}

double SuplementacionLactancia::kgAlimento(double diasLactancia, double numeroLechones, bool primerParto) const
{
    const double base = litrosSal[0] * (primerParto ? 1.2 : 1.0);
    const int b = bandaPostParto(diasLactancia);
    double porLechon = 0;
    if (b >= 1) {
        porLechon = kgPorLechon[static_cast<size_t>(b - 1)];
        // Bands 2 and 3 without their own value take the band before's.
        for (int k = b; porLechon == 0 && (k == 2 || k == 3); --k)
            porLechon = kgPorLechon[static_cast<size_t>(k - 2)];
    }
    return base + numeroLechones * porLechon;
}
