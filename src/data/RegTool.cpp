#include "data/RegTool.h"

#include "data/Trampa.h"
#include "platform/core/Cp1252.h"

namespace RegTool {

namespace {

const char* const Objeto = "RegTool";
const QString ShellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

QString cortarEnCero(const QString& texto)
{
    const int cero = texto.indexOf(QChar(0));
    return cero < 0 ? texto : texto.left(cero);
}

} // namespace

void SetKeyValue(int raiz, const QString& ruta, const QString& nombre, const Variant& valor, int tipo)
{
    Trampa t("SetKeyValue", Objeto);
    int hKey = -1;
    // The open is not checked: under a missing key the write fails quietly.
    if (!t.paso(0, [&] { hKey = settings::Registry::abrirClave(raiz, ruta); }))
        return;
    if (!t.paso(0, [&] { SetValueEx(hKey, nombre, tipo, valor); }))
        return;
    t.paso(0, [&] { CloseKeyHandle(hKey); });
}

Variant QueryKeyValue(int raiz, const QString& ruta, const QString& nombre)
{
    Trampa t("QueryKeyValue", Objeto);
    int hKey = -1;
    Variant resultado;
    if (!t.paso(0, [&] { hKey = settings::Registry::abrirClave(raiz, ruta); }))
        return resultado;
    if (!t.paso(0, [&] { ReadTypedValue(hKey, nombre, resultado); }))
        return resultado;
    if (!t.paso(0, [&] {
            if (resultado.tipo() == Variant::Tipo::String)
                resultado = cortarEnCero(resultado.toString());
        }))
        return resultado;
    t.paso(0, [&] { CloseKeyHandle(hKey); });
    return resultado;
}

void CreateNewKey(int raiz, const QString& ruta)
{
    Trampa t("CreateNewKey", Objeto);
    int hKey = -1;
    int codigo = 0;
    if (!t.paso(0, [&] { codigo = settings::Registry::crearClave(raiz, ruta, &hKey); }))
        return;
    t.paso(codigo, [&] { CloseKeyHandle(hKey); });
}

int SetValueEx(int hKey, const QString& nombre, int tipo, const Variant& valor)
{
    Trampa t("SetValueEx", Objeto);
    int codigo = 0;
    t.paso(0, [&] {
        if (tipo == REG_SZ) {
            // Stored in the system's 8-bit code page: what it cannot hold becomes "?".
            const QString texto = Cp1252::decodificar(Cp1252::codificar(valor.toString()));
            codigo = settings::Registry::escribirTexto(hKey, nombre, texto);
        } else if (tipo == REG_DWORD) {
            codigo = settings::Registry::escribirEntero(hKey, nombre, valor.toInt32());
        }
    });
    return codigo;
}

int ReadTypedValue(int hKey, const QString& nombre, Variant& salida)
{
    settings::ValorRegistro v;
    const int codigo = settings::Registry::leerValor(hKey, nombre, v);
    if (codigo != settings::ERROR_SUCCESS)
        return codigo;
    if (v.tipo == REG_SZ) {
        salida = v.texto;
        return codigo;
    }
    if (v.tipo == REG_DWORD) {
        salida = static_cast<int>(v.entero);
        return codigo;
    }
    return -1;
}

int OpenKeyHandle(int raiz, const QString& ruta)
{
    return settings::Registry::abrirClave(raiz, ruta);
}

QString ReadKeyText(int hKey, const QString& nombre)
{
    settings::ValorRegistro v;
    if (settings::Registry::leerValor(hKey, nombre, v) != settings::ERROR_SUCCESS || v.tipo != REG_SZ)
        return {};
    // The buffer holds 255 bytes, the terminating zero included.
    if (Cp1252::codificar(v.texto).size() + 1 > 255)
        return {};
    return cortarEnCero(v.texto);
}

void CloseKeyHandle(int& hKey)
{
    if (hKey != -1)
        settings::Registry::cerrarClave(hKey);
    hKey = -1;
}

bool IsValidKeyHandle(int hKey)
{
    return hKey != -1;
}

QString ObtenerCarpetaEscritorio()
{
    Trampa t("ObtenerCarpetaEscritorio", Objeto);
    QString carpeta;
    int hKey = -1;
    if (!t.paso(1, [&] { hKey = OpenKeyHandle(HKEY_CURRENT_USER, ShellFolders); }))
        return carpeta;
    if (!t.paso(1, [&] { carpeta = ReadKeyText(hKey, "Desktop"); }))
        return carpeta;
    t.paso(1, [&] { CloseKeyHandle(hKey); });
    return carpeta;
}

} // namespace RegTool
