#include "statistics/CRegresion.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"

#include <algorithm>
#include <cmath>

namespace {

const QString MensajeDivision = QStringLiteral("División por 0. Revise los valores enviados.");

// The points do not determine the polynomial: fewer distinct x than the fit needs.
struct SinSolucion {};

[[noreturn]] void desbordamiento()
{
    throw ErrorEjecucion(NumError::Desbordamiento, QStringLiteral("Desbordamiento"));
}

double finito(double v)
{
    if (!std::isfinite(v))
        desbordamiento();
    return v;
}

// Least squares for the coefficients a of a(0) + a(1) t + ... + a(p-1) t^(p-1) through the
// points (t, y), by Householder reflections applied to the Vandermonde matrix of t: the
// problem is solved as it stands instead of through its normal equations, whose condition is
// the square of its own. The t lie in [-1, 1], so the matrix is well scaled; the caller makes
// sure that there are at least p distinct t.
std::vector<double> minimosCuadrados(const std::vector<double>& t, std::vector<double> y, int p)
{
    const size_t filas = t.size();
    // Column k holds t^k.
    std::vector<std::vector<double>> a(static_cast<size_t>(p), std::vector<double>(filas, 1.0));
    for (int k = 1; k < p; ++k)
        for (size_t i = 0; i < filas; ++i)
            a[k][i] = a[k - 1][i] * t[i];

    std::vector<double> diagonal(static_cast<size_t>(p));
    for (int k = 0; k < p; ++k) {
        std::vector<double>& v = a[k];
        double norma = 0;
        for (size_t i = k; i < filas; ++i)
            norma += v[i] * v[i];
        norma = std::sqrt(norma);
        if (norma == 0)
            throw SinSolucion{};
        const double alfa = v[k] > 0 ? -norma : norma;
        v[k] -= alfa;
        double vv = 0;
        for (size_t i = k; i < filas; ++i)
            vv += v[i] * v[i];
        // Reflects a later column, or y, in the hyperplane orthogonal to v.
        auto reflejar = [&](std::vector<double>& w) {
            double vw = 0;
            for (size_t i = k; i < filas; ++i)
                vw += v[i] * w[i];
            const double f = finito(2 * vw / vv);
            for (size_t i = k; i < filas; ++i)
                w[i] = finito(w[i] - f * v[i]);
        };
        for (int j = k + 1; j < p; ++j)
            reflejar(a[j]);
        reflejar(y);
        diagonal[k] = alfa;
    }

    // Back substitution in the triangle: row k of R holds diagonal[k], then a[j][k] for j > k.
    std::vector<double> c(static_cast<size_t>(p), 0.0);
    for (int k = p - 1; k >= 0; --k) {
        double s = y[k];
        for (int j = k + 1; j < p; ++j)
            s -= a[j][k] * c[j];
        c[k] = finito(s / diagonal[k]);
    }
    return c;
}

// The coefficients of the polynomial in x from those in t = (x - centro) / escala: the
// binomial expansion of each (x / escala - centro / escala)^k.
std::vector<double> enX(const std::vector<double>& a, double centro, double escala)
{
    const int p = static_cast<int>(a.size());
    const double r = centro / escala;
    std::vector<double> c(a.size(), 0.0);
    for (int j = 0; j < p; ++j) {
        double suma = 0;
        double binomial = 1;   // C(k, j)
        double potencia = 1;   // (-r)^(k - j)
        for (int k = j; k < p; ++k) {
            suma += a[k] * binomial * potencia;
            binomial = binomial * (k + 1) / (k + 1 - j);
            potencia *= -r;
        }
        double v = finito(suma);
        for (int i = 0; i < j; ++i)
            v = finito(v / escala);
        c[j] = v;
    }
    return c;
}

} // namespace

CRegresion& CRegresion::predeterminada()
{
    static CRegresion instancia;
    return instancia;
}

std::unique_ptr<CRegresion> CRegresion::ObtenerRegresionNormalPeso(int tipoConexion)
{
    std::vector<double> x, y;
    Trampa t(QStringLiteral("ObtenerRegresionNormalPeso"), QStringLiteral("CRegresion"));
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(tipoConexion);
        bd->OpenRecordset(QStringLiteral("SELECT Edad, Peso FROM DatoNormalPeso"));
        while (!bd->Eof()) {
            const Variant edad = bd->valor(QStringLiteral("Edad"));
            const Variant peso = bd->valor(QStringLiteral("Peso"));
            x.push_back(edad.sinValor() ? 0 : edad.toDouble());
            y.push_back(peso.sinValor() ? 0 : peso.toDouble());
            bd->MoveNext();
        }
        bd->CloseRecordset();
    });
    auto r = std::make_unique<CRegresion>();
    r->Init(3, x, y);
    return r;
}

bool CRegresion::Init(int16_t grado, const std::vector<double>& x, const std::vector<double>& y)
{
    m_grado = grado;
    m_error.clear();
    if (grado <= 0)
        m_error += QStringLiteral("Debe ingresar un grado mayor a cero\r\n");
    if (x.empty())
        m_error += QStringLiteral("Debe ingresar valores para la matriz X\r\n");
    if (y.empty())
        m_error += QStringLiteral("Debe ingresar valores para la matriz Y\r\n");
    else if (y.size() < x.size())
        m_error += QStringLiteral("La matriz Y debe tener tantos valores como la matriz X\r\n");
    if (!m_error.isEmpty())
        return false;

    m_gradoTrabajo = grado > 3 ? 3 : grado;
    m_x = x;
    m_y = y;
    FitLeastSquares();
    return m_error.isEmpty();
}

// Powers of x far from zero (ages as dates, weights in grams) share most of their digits, and
// the sums of the normal equations of x itself keep none of the answer. The fit therefore works
// in t = (x - centre) / half-range, which lies in [-1, 1], solves that problem by orthogonal
// reflections, and only at the end writes the polynomial back in powers of x.
void CRegresion::FitLeastSquares()
{
    const int n = m_gradoTrabajo + 1;
    std::vector<double> coeficientes;
    bool ajustado = false;
    Trampa trampa(QStringLiteral("FitLeastSquares"), QStringLiteral("CRegresion"));
    try {
        trampa.paso(1, [&] {
            const size_t puntos = m_x.size();
            const std::vector<double> y(m_y.begin(), m_y.begin() + static_cast<std::ptrdiff_t>(puntos));
            for (size_t i = 0; i < puntos; ++i) {
                finito(m_x[i]);
                finito(y[i]);
            }
            const auto [menor, mayor] = std::minmax_element(m_x.begin(), m_x.end());
            const double centro = *menor / 2 + *mayor / 2;
            double escala = *mayor / 2 - *menor / 2;
            if (escala == 0)
                escala = 1;
            std::vector<double> t(puntos);
            for (size_t i = 0; i < puntos; ++i)
                t[i] = (m_x[i] - centro) / escala;

            // With d distinct points the fit determines d coefficients. One coefficient short
            // leaves the top one at 0 (a single point gives a constant, two a line); more
            // than one short has no answer.
            std::vector<double> orden = t;
            std::sort(orden.begin(), orden.end());
            const int distintos = static_cast<int>(std::unique(orden.begin(), orden.end()) - orden.begin());
            if (distintos < n - 1)
                throw SinSolucion{};
            const int p = std::min(n, distintos);

            std::vector<double> a = minimosCuadrados(t, y, p);
            a.resize(static_cast<size_t>(n), 0.0);
            coeficientes = enX(a, centro, escala);
            ajustado = true;
        });
    } catch (const SinSolucion&) {
        m_error = MensajeDivision;
        return;
    }
    if (!ajustado) {
        // The handler took the failure (an overflow): no fit, and Init must not report one.
        m_error = QStringLiteral("Desbordamiento");
        return;
    }
    m_coeficientes = std::move(coeficientes);
}

double CRegresion::EvaluatePolynomial(double x)
{
    if (m_coeficientes.empty()) {
        m_error = QStringLiteral("No se pudieron calcular los coeficientes.");
        return 0;
    }
    double y = 0;
    bool evaluado = false;
    Trampa t(QStringLiteral("EvaluatePolynomial"), QStringLiteral("CRegresion"));
    t.paso(1, [&] {
        double v = 0;
        for (auto p = m_coeficientes.rbegin(); p != m_coeficientes.rend(); ++p)
            v = v * x + *p;
        if (!std::isfinite(v))
            desbordamiento();
        y = v;
        evaluado = true;
    });
    return evaluado ? y : 0;
}
