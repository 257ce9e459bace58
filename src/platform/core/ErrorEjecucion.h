// The one exception type of the program: a run-time failure with the error number that the
// rest of the system tests (5, 13, 53, 91, 3021, 3022, ...) and its description.
#pragma once

#include <QString>
#include <stdexcept>

class ErrorEjecucion : public std::runtime_error {
public:
    ErrorEjecucion(int numero, const QString& descripcion, const QString& origen = QString());

    int numero() const { return m_numero; }
    const QString& descripcion() const { return m_descripcion; }
    const QString& origen() const { return m_origen; }

private:
    int m_numero;
    QString m_descripcion;
    QString m_origen;
};

// Numbers that the layers raise and the callers test.
namespace NumError {
constexpr int LlamadaInvalida = 5;        // invalid procedure call or argument
constexpr int Desbordamiento = 6;         // overflow
constexpr int DivisionPorCero = 11;
constexpr int TiposNoCoinciden = 13;      // type mismatch
constexpr int ArchivoNoEncontrado = 53;
constexpr int RutaNoEncontrada = 76;
constexpr int ObjetoNoEstablecido = 91;
constexpr int UsoInvalidoDeNull = 94;
constexpr int ValorPropiedadInvalido = 380;
constexpr int IndiceFueraDeRango = 9;
constexpr int CancelarDialogo = 32755;
// Database engine (DAO side)
constexpr int BookmarkInvalido = 3001;
constexpr int TablaYaExiste = 3010;
constexpr int NoSeEncontroObjeto = 3011;
constexpr int ArchivoBaseNoEncontrado = 3024;
constexpr int RegistroActualNoExiste = 3021;
constexpr int ValorDuplicado = 3022;
constexpr int ClaveNoValida = 3031;
constexpr int ErrorDisco = 3043;
constexpr int PocosParametros = 3061;
constexpr int SintaxisExpresion = 3075;
constexpr int TablaEntradaNoEncontrada = 3078;
constexpr int ActualizacionSinEdicion = 3020;
constexpr int NoActualizable = 3027;
constexpr int ErrorSintaxis = 3134;
constexpr int IntegridadReferencial = 3201;
constexpr int TablaBloqueada = 3262;
constexpr int ReglaValidacion = 3317;
constexpr int ArchivoEnUso = 3356;
constexpr int TablaNoExisteAlterar = 3371;
constexpr int AccionPerdida = 3034;         // the transaction of a user action is gone
constexpr int TablaNoExiste = 3376;
constexpr int ObjetoInvalido = 3420;
constexpr int CampoNoEncontrado = 3265;
// ADO side
constexpr int AdoObjetoCerrado = 3704;
constexpr int AdoObjetoAbierto = 3705;
constexpr int AdoTablaNoEncontrada = static_cast<int>(0x80040E37);
constexpr int AdoFalloGeneral = -2147467259;   // E_FAIL, how ADO reports a duplicate key
}
