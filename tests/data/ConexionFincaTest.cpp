#include "FincaPrueba.h"

TEST_F(FincaPrueba, LaPlantillaAbreComoFincaConClave)
{
    abrirFincaNueva("clave-de-prueba");
    EXPECT_TRUE(ConexionFinca::abierta());
    EXPECT_TRUE(conexion()->existeTabla("RegistroErrores"));
    ConexionFinca::cerrar();
    EXPECT_FALSE(ConexionFinca::abierta());
    EXPECT_EQ(gBaseDatos, nullptr);
}
