// Result sets: snapshot and updatable behaviour, joins written per table, clones and bookmarks.
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RecordsetTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::shared_ptr<db::Conexion> c;
    void SetUp() override
    {
        c = db::Conexion::abrir(dir.path() + "/r.fin", "", {.crear = true});
        c->ejecutarScript(
            "CREATE TABLE Partos (IDParto INTEGER PRIMARY KEY AUTOINCREMENT, IDAnimal INTEGER, NumeroParto INTEGER, Fecha DATETIME);"
            "CREATE TABLE Camada (IDCamada INTEGER PRIMARY KEY AUTOINCREMENT, IDParto INTEGER, Vivos INTEGER);"
            "INSERT INTO Partos (IDAnimal, NumeroParto) VALUES (1, 1), (1, 2);"
            "INSERT INTO Camada (IDParto, Vivos) VALUES (1, 10), (2, 12);");
    }
};

TEST_F(RecordsetTest, UnionEscribeCadaTablaPorSuClave)
{
    db::ConexionADO ado(c);
    auto rs = ado.abrirRecordset("SELECT p.IDParto, p.NumeroParto, c.IDCamada, c.Vivos FROM Partos p "
                                 "JOIN Camada c ON c.IDParto = p.IDParto ORDER BY p.IDParto");
    EXPECT_EQ(rs->indiceCampo("Camada.Vivos"), 3);
    rs->MoveLast();
    rs->asignar("NumeroParto", 3);
    rs->asignar("Vivos", 9);
    rs->Update();
    EXPECT_EQ(c->valorEscalar("SELECT NumeroParto FROM Partos WHERE IDParto = 2").toLong(), 3);
    EXPECT_EQ(c->valorEscalar("SELECT Vivos FROM Camada WHERE IDParto = 2").toLong(), 9);
    EXPECT_EQ(c->valorEscalar("SELECT Vivos FROM Camada WHERE IDParto = 1").toLong(), 10);
}

TEST_F(RecordsetTest, ClonesCompartenFilasYMarcadores)
{
    db::ConexionADO ado(c);
    auto rs = ado.abrirRecordset("SELECT IDParto, NumeroParto FROM Partos ORDER BY IDParto");
    auto clon = rs->Clone();
    rs->MoveLast();
    const int marca = rs->Bookmark();
    clon->setBookmark(marca);
    EXPECT_EQ(clon->valor("NumeroParto").toLong(), 2);
    rs->AddNew();
    rs->asignar("NumeroParto", 7);
    rs->Update();
    EXPECT_EQ(clon->RecordCount(), 3);
    EXPECT_THROW(clon->setBookmark(999), ErrorEjecucion);
}

TEST_F(RecordsetTest, SinFilaActualYSoloLectura)
{
    db::BaseDatosDAO dao(c);
    auto rs = dao.OpenRecordset("SELECT * FROM Partos WHERE 0");
    EXPECT_TRUE(rs->Eof());
    EXPECT_TRUE(rs->Bof());
    try {
        rs->valor(0);
        ADD_FAILURE();
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::RegistroActualNoExiste);
    }
    auto lleno = dao.OpenRecordset("SELECT * FROM Partos");
    EXPECT_THROW(lleno->asignar(0, 5), ErrorEjecucion);
    EXPECT_THROW(lleno->AddNew(), ErrorEjecucion);
}

TEST_F(RecordsetTest, BorrarDentroDeUnRecorridoNoSaltaFilas)
{
    c->ejecutar("INSERT INTO Partos (IDAnimal, NumeroParto) VALUES (2, 1), (2, 2)");
    db::ConexionADO ado(c);
    auto rs = ado.abrirRecordset("SELECT IDParto, IDAnimal FROM Partos ORDER BY IDParto");
    int vistos = 0;
    while (!rs->Eof()) {
        ++vistos;
        if (rs->valor("IDAnimal").toLong() == 1)
            rs->Delete();
        rs->MoveNext();
    }
    EXPECT_EQ(vistos, 4);
    EXPECT_EQ(c->valorEscalar("SELECT count(*) FROM Partos").toLong(), 2);
}

TEST_F(RecordsetTest, FalloAlEscribirDejaLaEdicionPendiente)
{
    c->ejecutarScript("CREATE UNIQUE INDEX ux ON Partos (IDAnimal, NumeroParto)");
    db::ConexionADO ado(c);
    auto rs = ado.abrirRecordset("SELECT IDParto, IDAnimal, NumeroParto FROM Partos ORDER BY IDParto");
    rs->MoveLast();
    rs->asignar("NumeroParto", 1);
    try {
        rs->Update();
        ADD_FAILURE();
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::ValorDuplicado);
    }
    EXPECT_TRUE(rs->editando());
    rs->CancelUpdate();
    EXPECT_EQ(rs->valor("NumeroParto").toLong(), 2);
}

} // namespace
