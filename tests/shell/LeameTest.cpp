// The README tells the truth about the ribbon: every command it says a user reaches today is
// reachable on a breeding farm with a farm open, and every group whose commands all stay
// disabled is named among what the program does not do yet.
#include "ArchivoFincaPrueba.h"

#include "data/ConexionFinca.h"
#include "platform/ribbon/RibbonControl.h"
#include "platform/ribbon/RibbonGroup.h"
#include "platform/ribbon/RibbonTab.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QString seccion(const QString& texto, const QString& titulo)
{
    const qsizetype inicio = texto.indexOf("## " + titulo);
    if (inicio < 0)
        return {};
    const qsizetype fin = texto.indexOf("\n## ", inicio + 3);
    return texto.mid(inicio, fin < 0 ? -1 : fin - inicio);
}

QString sinMarcas(QString caption)
{
    return caption.remove('&').simplified();
}

class LeameTest : public ArchivoFincaPrueba {
protected:
    void SetUp() override
    {
        ArchivoFincaPrueba::SetUp();
        QFile f(QStringLiteral(HATORIS_LEAME));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        m_leame = QString::fromUtf8(f.readAll());
        iniciar();
        elegirArchivo(fincaConAnimales("Norte.fin", 1));
        ventana().mnuArAbrir_Click();
        ASSERT_TRUE(ConexionFinca::abierta());
    }
    // A command the user can click, or a drop-down that holds one.
    bool alcanzable(ribbon::Control* c)
    {
        if (!utilizable(c))
            return false;
        if (c->Controls().isEmpty())
            return true;
        for (ribbon::Control* hijo : c->Controls())
            if (alcanzable(hijo))
                return true;
        return false;
    }
    QString m_leame;
};

TEST_F(LeameTest, LoQueHaceHoyEstaAlAlcance)
{
    const QString hoy = seccion(m_leame, "What it does today");
    ASSERT_FALSE(hoy.isEmpty());
    EXPECT_TRUE(hoy.contains("graphical display"));
    static const QRegularExpression ruta(R"(\*\*([^*]+ › [^*]+)\*\*)");
    int rutas = 0;
    for (auto m = ruta.globalMatch(hoy); m.hasNext();) {
        const QStringList partes = m.next().captured(1).split(" › ");
        ++rutas;
        // Tab, group, then controls down the drop-downs; the last one named must be reachable.
        bool hallada = false;
        for (ribbon::Tab* t : barra().tabs()) {
            if (sinMarcas(t->Caption()) != partes[0])
                continue;
            for (ribbon::Group* g : t->Groups()) {
                if (sinMarcas(g->Caption()) != partes[1])
                    continue;
                QList<ribbon::Control*> nivel = g->Controls();
                ribbon::Control* actual = nullptr;
                bool sigue = true;
                for (int i = 2; i < partes.size() && sigue; ++i) {
                    sigue = false;
                    for (ribbon::Control* c : nivel)
                        if (sinMarcas(c->Caption()) == partes[i]) {
                            actual = c;
                            nivel = c->Controls();
                            sigue = true;
                            break;
                        }
                }
                if (!sigue)
                    continue;
                bool llega = actual ? alcanzable(actual) : false;
                for (ribbon::Control* c : g->Controls())
                    llega = llega || (!actual && alcanzable(c));
                hallada = hallada || llega;
            }
        }
        EXPECT_TRUE(hallada) << partes.join(" › ").toStdString() << " is not reachable";
    }
    EXPECT_GE(rutas, 4);
}

TEST_F(LeameTest, CadaGrupoDeshabilitadoSeNombraEntreLoQueNoHaceTodavia)
{
    const QString pendiente = seccion(m_leame, "What it does not do yet");
    ASSERT_FALSE(pendiente.isEmpty());
    EXPECT_TRUE(pendiente.contains("client mode"));
    const QStringList lineas = pendiente.split("\n- ");
    for (ribbon::Tab* t : barra().tabs()) {
        const QString pestana = sinMarcas(t->Caption());
        QString linea;
        for (const QString& l : lineas)
            if (l.contains("**" + pestana + "**"))
                linea = l.simplified();
        for (ribbon::Group* g : t->Groups()) {
            bool alguno = false;
            for (ribbon::Control* c : g->Controls())
                alguno = alguno || alcanzable(c);
            if (alguno)
                continue;
            const QString grupo = sinMarcas(g->Caption());
            EXPECT_TRUE(linea.contains("*" + grupo + "*") || linea.contains("every group"))
                << pestana.toStdString() << " › " << grupo.toStdString() << " stays disabled but is not named";
        }
    }
}

} // namespace
