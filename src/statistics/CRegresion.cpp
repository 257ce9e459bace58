#include "statistics/CRegresion.h"

#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

#include <cmath>

namespace {

const QString MensajeDivision = QStringLiteral("División por 0. Revise los valores enviados.");

// A division by 0 or a result that is not a finite number ends the solution.
struct SinSolucion {};

double dividir(double a, double b)
{
    if (b == 0)
        throw SinSolucion{};
    return a / b;
}

double finito(double v)
{
    if (!std::isfinite(v))
        throw SinSolucion{};
    return v;
}

[[noreturn]] void desbordamiento()
{
    throw ErrorEjecucion(NumError::Desbordamiento, QStringLiteral("Desbordamiento"));
}

} // namespace

CRegresion& CRegresion::predeterminada()
{
    static CRegresion instancia;
    return instancia;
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
    BuildNormalEquations();
    return m_error.isEmpty();
}

void CRegresion::BuildNormalEquations()
{
    const int n = m_gradoTrabajo + 1;
    std::vector<std::vector<double>> a(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(n), 0.0));
    std::vector<double> b(static_cast<size_t>(n), 0.0);

    Trampa t(QStringLiteral("BuildNormalEquations"), QStringLiteral("CRegresion"));
    bool sumado = false;
    t.paso(1, [&] {
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                double suma = 0;
                for (double x : m_x)
                    suma += std::pow(x, i + j);
                if (!std::isfinite(suma))
                    desbordamiento();
                a[j][i] = suma;
            }
        }
        for (int j = 0; j < n; ++j) {
            double suma = 0;
            for (size_t k = 0; k < m_x.size(); ++k)
                suma += std::pow(m_x[k], j) * m_y[k];
            if (!std::isfinite(suma))
                desbordamiento();
            b[j] = suma;
        }
        sumado = true;
    });
    if (!sumado) {
        // The sums could not be formed: no fit, and Init must not report one.
        m_error = QStringLiteral("Desbordamiento");
        return;
    }
    SolveLinearSystem(a, b, n, m_coeficientes);
}

bool CRegresion::SolveLinearSystem(std::vector<std::vector<double>>& a, std::vector<double>& b, int n,
                                   std::vector<double>& coeficientes)
{
    try {
        // Gaussian elimination without exchanging rows, as the curves have always been fitted.
        for (int i = 0; i < n; ++i) {
            for (int k = i + 1; k < n; ++k) {
                const double f = finito(dividir(a[k][i], a[i][i]));
                for (int j = i; j < n; ++j)
                    a[k][j] = finito(a[k][j] - f * a[i][j]);
                b[k] = finito(b[k] - f * b[i]);
            }
        }
        coeficientes.assign(static_cast<size_t>(n), 0.0);
        for (int i = n - 1; i >= 0; --i) {
            double s = b[i];
            for (int k = i + 1; k < n; ++k)
                s = finito(s - a[i][k] * coeficientes[k]);
            // A zero pivot leaves its coefficient at 0 (a single point fits a constant).
            if (a[i][i] != 0)
                coeficientes[i] = finito(s / a[i][i]);
        }
        return true;
    } catch (const SinSolucion&) {
        m_error = MensajeDivision;
        return false;
    }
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
