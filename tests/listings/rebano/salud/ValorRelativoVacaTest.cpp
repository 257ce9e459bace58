// The relative sow value run over four sows of one age class: the rows worked out by hand, the
// table of mean margins by age after them, and the totals' headings.
#include "GranjaSalud.h"

namespace {

class ValorRelativoVacaTest : public GranjaSalud {
protected:
    void SetUp() override
    {
        GranjaSalud::SetUp();
        poblarCerdas();
    }
};

} // namespace

TEST_F(ValorRelativoVacaTest, LasCerdasFrenteALaMediaDeSuEdadYLaTablaDeMedias)
{
    correr(37, QDate(2024, 1, 1), QDate(2024, 6, 30));
    const auto p = pagina();
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    QStringList leidas = tablasDatos();
    leidas << "tabla Medias";
    leidas += p.tablaCon("Media Margen");
    EXPECT_EQ(leidas, referencia("valor_relativo.txt"));
    EXPECT_EQ(p.textos("h2"), (QStringList{"Valor Relativo Cerdas", "Medias de Margen Cerda por Edad", "Totales"}));
    const QString html = textoPagina();
    EXPECT_TRUE(html.contains("id='totalColumna7' tipoDato='Numero'")) << "the totals call it Parto/Cerda/Año";
    EXPECT_TRUE(p.textos("th").contains("Parto/Cerda/Año"));
    EXPECT_TRUE(p.textos("th").contains("Partos/Cerda/Año"));
    apoyo_corrida::capturarListado("listado_valor_relativo_cerdas");
}

TEST_F(ValorRelativoVacaTest, SinEdadAptaNingunaCerdaTieneMargenNiClase)
{
    parametro("EdadAptaNovillas", "0");
    correr(37, QDate(2024, 1, 1), QDate(2024, 6, 30));
    const auto p = pagina();
    const QStringList filas = tablasDatos();
    ASSERT_EQ(filas.size(), 6);
    for (const QString& fila : filas.mid(2)) {
        const QStringList c = fila.split(" | ");
        ASSERT_EQ(c.size(), 14) << fila.toStdString();
        EXPECT_EQ(c[8], "-") << "farrowings a year";
        EXPECT_EQ(c[10], "-") << "kilograms a year";
        EXPECT_EQ(c[11], "0");
        EXPECT_EQ(c[12], "0");
        EXPECT_EQ(c[13], "-");
    }
    EXPECT_EQ(p.tablaCon("Media Margen"), (QStringList{"Desde | Edad", "Fila1 | Media Margen", "Fila2 | Num. Datos"}));
}
