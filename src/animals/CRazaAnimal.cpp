#include "animals/CRazaAnimal.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/Fecha.h"

void CRazaAnimal::Init(int32_t idAnimal)
{
    *this = CRazaAnimal();
    IDAnimal = idAnimal;
    const db::Resultado r = gBaseDatos->conexion()->consultar(
        "SELECT IDRaza1, IDRaza2, IDRaza3, IDRaza4, Num1, Num2, Num3, Num4, Den1, Den2, Den3, Den4 FROM RazaAnimales "
        "WHERE IDAnimal = ?",
        {idAnimal});
    if (r.filas.empty())
        return;
    const auto& f = r.filas.front();
    auto numero = [](const Variant& v) { return v.sinValor() ? 0.0 : v.toDouble(); };
    for (size_t i = 0; i < 4; ++i) {
        IDRaza[i] = numero(f[i]);
        Num[i] = numero(f[4 + i]);
        Den[i] = numero(f[8 + i]);
    }
}

bool CRazaAnimal::RegistraRaza(int32_t idAnimal, int32_t /*idPadre*/, int32_t /*idMadre*/, QString& mensaje)
{
    IDAnimal = idAnimal;
    Trampa t("RegistraRaza", "CRazaAnimal", idAnimal);
    const bool ok = t.paso(1, [&] {
        auto c = gBaseDatos->conexion();
        // A breed given as -1 (none) is stored as 0, the table's "no breed".
        auto id = [&](size_t i) { return IDRaza[i] < 0 ? 0.0 : IDRaza[i]; };
        const db::Parametros valores = {id(0), Num[0], Den[0], id(1), Num[1], Den[1], id(2), Num[2], Den[2],
                                        id(3), Num[3], Den[3], Fecha::ahora(), idAnimal};
        if (c->valorEscalar("SELECT count(*) FROM RazaAnimales WHERE IDAnimal = ?", {idAnimal}).toLong() == 0)
            c->ejecutar("INSERT INTO RazaAnimales (IDAnimal) VALUES (?)", {idAnimal});
        c->ejecutar("UPDATE RazaAnimales SET IDRaza1 = ?, Num1 = ?, Den1 = ?, IDRaza2 = ?, Num2 = ?, Den2 = ?, "
                    "IDRaza3 = ?, Num3 = ?, Den3 = ?, IDRaza4 = ?, Num4 = ?, Den4 = ?, Modificado = ? WHERE IDAnimal = ?",
                    valores);
    });
    if (!ok || t.fallos() > 0) {
        mensaje = "Error guardando la raza del animal.";
        return false;
    }
    return true;
}
