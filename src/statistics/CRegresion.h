// Least-squares fit of a polynomial of degree at most 3 to points (x, y) and its evaluation:
// the weight, gain and feed curves of the lots and the farm's reference curves. One object
// holds one fit: `Init` once, then `EvaluatePolynomial` as often as needed.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CRegresion {
public:
    // The shared instance through which the lot and chart classes reach the reference curves.
    static CRegresion& predeterminada();
    // The farm's reference growth curve: a new fit of degree 3 to every point of the reference
    // weights (`DatoNormalPeso`: age in days, weight in kg) read through a new data-access object
    // of the connection type. Without points it has no coefficients (and evaluates to 0).
    static std::unique_ptr<CRegresion> ObtenerRegresionNormalPeso(int tipoConexion);

    std::vector<double> X_Values() const { return m_x; }
    std::vector<double> Y_Values() const { return m_y; }
    const QString& Error() const { return m_error; }
    // The single column of coefficients, row p for x to the power p; empty until a fit
    // reached them.
    std::vector<double> Coefficients() const { return m_coeficientes; }
    // The degree exactly as given to Init (callers pass the number of points).
    int16_t EvaluatedData() const { return m_grado; }

    // Validates, stores and fits (a degree above 3 fits a cubic); true when the error text is
    // empty. With d distinct x values, a working degree (at most 3) of d fits degree d - 1, its
    // top coefficient 0 (the curve through the points, or through the means of the y at a
    // repeated x), and a higher one fails with the division message.
    bool Init(int16_t grado, const std::vector<double>& x, const std::vector<double>& y);
    // The fitted polynomial at x; 0, with "No se pudieron calcular los coeficientes.", when
    // there are no coefficients.
    double EvaluatePolynomial(double x);

private:
    void FitLeastSquares();

    std::vector<double> m_x;
    std::vector<double> m_y;
    int16_t m_grado = 0;
    int16_t m_gradoTrabajo = 0;
    std::vector<double> m_coeficientes;
    QString m_error;
};
