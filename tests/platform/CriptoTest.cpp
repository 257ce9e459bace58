// Password hashes and the per-user protection of a secret.
#include "platform/crypto/PasswordHash.h"
#include "platform/crypto/Random.h"
#include "platform/crypto/SecretoCompartido.h"
#include "platform/crypto/UserSecret.h"
#include "platform/fs/AppPaths.h"

#include "platform/core/ErrorEjecucion.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using crypto::PasswordHash;
using crypto::UserSecret;

namespace {

TEST(PasswordHashTest, ProtegeConSalYVerificaExacto)
{
    const QString clave = QString::fromUtf8("Contraseña 1");
    const QString a = PasswordHash::proteger(clave);
    const QString b = PasswordHash::proteger(clave);
    EXPECT_TRUE(a.startsWith("$argon2id$"));
    EXPECT_TRUE(PasswordHash::esProtegido(a));
    EXPECT_FALSE(a.contains(clave));
    EXPECT_NE(a, b) << "cada protección lleva su propia sal";

    const auto ok = PasswordHash::verificar(clave, a);
    EXPECT_TRUE(ok.aceptada);
    EXPECT_FALSE(ok.actualizar);
    EXPECT_TRUE(PasswordHash::verificar(clave, b).aceptada);
    for (const QString& otra : {QString::fromUtf8("contraseña 1"), QString::fromUtf8("Contraseña 1 "), QString()})
        EXPECT_FALSE(PasswordHash::verificar(otra, a).aceptada) << otra.toStdString();
}

TEST(PasswordHashTest, ValorVacioNoVerificaNada)
{
    EXPECT_FALSE(PasswordHash::verificar("", "").aceptada);
    EXPECT_FALSE(PasswordHash::verificar("algo", "").aceptada);
}

TEST(PasswordHashTest, ValorEnClaroSeComparaExactoYPideActualizar)
{
    const auto ok = PasswordHash::verificar("clave1", "clave1");
    EXPECT_TRUE(ok.aceptada);
    EXPECT_TRUE(ok.actualizar);
    EXPECT_FALSE(PasswordHash::verificar("Clave1", "clave1").aceptada);
    EXPECT_FALSE(PasswordHash::verificar("clave", "clave1").aceptada);
    EXPECT_FALSE(PasswordHash::esProtegido("clave1"));
    // A damaged hash verifies nothing rather than failing.
    EXPECT_FALSE(PasswordHash::verificar("x", "$argon2id$v=19$roto").aceptada);
}

class UserSecretTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        fs::AppPaths::establecerCarpetaDatosUsuario(m_dir.path() + "/ana");
    }
    QTemporaryDir m_dir;
};

TEST_F(UserSecretTest, SeRecuperaConLaClaveDelUsuario)
{
    const QString protegido = UserSecret::proteger(QString::fromUtf8("clave ñ 123"));
    EXPECT_TRUE(protegido.startsWith("sbx1:"));
    EXPECT_FALSE(protegido.contains("clave"));
    EXPECT_NE(UserSecret::proteger(QString::fromUtf8("clave ñ 123")), protegido) << "nonce nuevo cada vez";
    EXPECT_EQ(UserSecret::recuperar(protegido), QString::fromUtf8("clave ñ 123"));

    // The key is readable by its user only.
    QFile clave(UserSecret::rutaClave());
    ASSERT_TRUE(clave.exists());
    EXPECT_EQ(clave.size(), 32);
    EXPECT_TRUE(clave.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(clave.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther
                                     | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions()) << "solo el dueño";
}

TEST_F(UserSecretTest, OtroUsuarioLeeVacioYElClaroSeDevuelveTalCual)
{
    const QString protegido = UserSecret::proteger("secreto");
    fs::AppPaths::establecerCarpetaDatosUsuario(m_dir.path() + "/beto");
    EXPECT_EQ(UserSecret::recuperar(protegido), "") << "sin clave propia";
    UserSecret::proteger("otra cosa");  // beto now has a key of his own
    EXPECT_EQ(UserSecret::recuperar(protegido), "");
    EXPECT_EQ(UserSecret::recuperar("sbx1:basura"), "");
    EXPECT_EQ(UserSecret::recuperar("guardado en claro"), "guardado en claro");
    EXPECT_EQ(UserSecret::recuperar(""), "");
}

// A secret protected with a key text that several installations share: any installation with
// the same key text reads it, another key or none reads nothing, a clear value stays as it is.
TEST(SecretoCompartidoTest, SeRecuperaConLaMismaClaveEnCualquierInstalacion)
{
    using crypto::SecretoCompartido;
    const QString clave = QString::fromUtf8("clave de la instalación");
    const QString a = SecretoCompartido::proteger(QString::fromUtf8("Contraseña web"), clave);
    const QString b = SecretoCompartido::proteger(QString::fromUtf8("Contraseña web"), clave);
    EXPECT_TRUE(a.startsWith("wbx1:"));
    EXPECT_TRUE(SecretoCompartido::esProtegido(a));
    EXPECT_NE(a, b) << "cada protección lleva su propio nonce";
    EXPECT_FALSE(a.contains("Contrase"));
    EXPECT_EQ(SecretoCompartido::recuperar(a, clave), QString::fromUtf8("Contraseña web"));
    EXPECT_EQ(SecretoCompartido::recuperar(b, clave), QString::fromUtf8("Contraseña web"));
    EXPECT_EQ(SecretoCompartido::recuperar(a, "otra clave"), "");
    EXPECT_EQ(SecretoCompartido::recuperar(a, ""), "");
    EXPECT_EQ(SecretoCompartido::recuperar("wbx1:corto", clave), "");
    EXPECT_EQ(SecretoCompartido::recuperar("en claro", clave), "en claro");
    try {
        SecretoCompartido::proteger("x", "");
        ADD_FAILURE() << "sin clave no hay protección";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 5);
    }
}

TEST(RandomTest, BytesYUniforme)
{
    EXPECT_EQ(crypto::random(16).size(), 16);
    EXPECT_NE(crypto::random(16), crypto::random(16));
    for (int i = 0; i < 100; ++i)
        EXPECT_LT(crypto::randomMenorQue(7u), 7u);
}

} // namespace
