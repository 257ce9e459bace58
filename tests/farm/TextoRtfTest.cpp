// Rich Text Format in and out: a document written and read back is the same document, other
// writers' documents are read with what they hold of the subset, and a note written by the
// program opens in another word processor.
#include "platform/controls/TextoRtf.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A document with every kind of thing the notes keep.
void documentoDePrueba(QTextDocument& d)
{
    QTextCursor c(&d);
    QTextCharFormat normal;
    normal.setFontFamilies({"DejaVu Sans"});
    normal.setFontPointSize(10);
    c.insertText("Vacunación de la cerda N° 12: ", normal);
    QTextCharFormat negrita = normal;
    negrita.setFontWeight(QFont::Bold);
    c.insertText("peste porcina {clásica} \\ 100%", negrita);
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centro);
    QTextCharFormat otra = normal;
    otra.setFontFamilies({"DejaVu Serif"});
    otra.setFontPointSize(14.5);
    otra.setFontItalic(true);
    otra.setFontUnderline(true);
    otra.setForeground(QColor(200, 10, 30));
    c.insertText("Título\tcon tabulador", otra);
    c.insertBlock(QTextBlockFormat());
    c.insertText(QString::fromUtf8("Ωmega € ñandú — “comillas” 日本"), normal);
    c.insertText(QString(QChar(0x2028)) + "segunda línea", normal);
    c.insertBlock(QTextBlockFormat());
}

TEST(TextoRtfTest, EscritoYLeidoEsElMismoDocumento)
{
    QTextDocument a;
    documentoDePrueba(a);
    const QString rtf = TextoRtf::escribir(a);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    for (const QChar ch : rtf)
        ASSERT_LT(ch.unicode(), 128) << "RTF de 7 bits";
    QTextDocument b;
    TextoRtf::leer(rtf, b);
    EXPECT_EQ(b.toPlainText(), a.toPlainText());
    EXPECT_EQ(b.blockCount(), a.blockCount());
    EXPECT_EQ(TextoRtf::escribir(b), rtf);

    // Formats where they were.
    QTextBlock bloque = b.begin().next();
    EXPECT_EQ(bloque.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat f = bloque.begin().fragment().charFormat();
    EXPECT_TRUE(f.fontItalic());
    EXPECT_TRUE(f.fontUnderline());
    EXPECT_EQ(f.fontPointSize(), 14.5);
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), "DejaVu Serif");
    EXPECT_EQ(f.foreground().color(), QColor(200, 10, 30));
    const QTextCharFormat g = b.begin().begin().fragment().charFormat();
    EXPECT_FALSE(g.font().bold());
    EXPECT_EQ(g.fontPointSize(), 10);
}

TEST(TextoRtfTest, DocumentoDeOtroProcesadorSeLeeConLoQueTieneDelSubconjunto)
{
    const QString rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                        "{\\f1\\froman\\fprq2\\fcharset0 Times New Roman{\\*\\panose 02020603050405020304};}}\n"
                        "{\\colortbl ;\\red0\\green0\\blue255;}\n{\\stylesheet{\\s0 Normal;}}"
                        "{\\*\\generator Riched20 10.0.19041;}{\\info{\\title Nota}}\\viewkind4\\uc1 \n"
                        "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22 Peso de la camada:\\tab\\b 12,5 kg\\b0\\par\n"
                        "\\pard\\qr\\cf1\\f1\\fs28 Se\\'f1ora \\u8364? y \\u-3913?\\'3f fin\\par\n"
                        "{\\pict\\wmetafile8 0102030405}\\pard\\plain Normal {\\i cursiva} otra vez\\line x\\par\n}";
    QTextDocument d;
    TextoRtf::leer(rtf, d);
    EXPECT_EQ(d.toPlainText(), QString::fromUtf8("Peso de la camada:\t12,5 kg\nSeñora € y \uF0B7? fin\n"
                                                 "Normal cursiva otra vez\nx\n"))
        << d.toPlainText().toStdString();
    QTextBlock segundo = d.begin().next();
    EXPECT_EQ(segundo.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const QTextCharFormat f = segundo.begin().fragment().charFormat();
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), "Times New Roman");
    EXPECT_EQ(f.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(f.fontPointSize(), 14);
    // A text without the header is plain text.
    TextoRtf::leer("solo texto", d);
    EXPECT_EQ(d.toPlainText(), "solo texto");
}

TEST(TextoRtfTest, OtroProcesadorAbreLaNotaEscrita)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice no está instalado";
    QTemporaryDir dir;
    QTextDocument a;
    documentoDePrueba(a);
    QFile f(dir.filePath("nota.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TextoRtf::escribir(a).toLatin1());
    f.close();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(soffice, {"-env:UserInstallation=file://" + dir.filePath("perfil"), "--headless", "--convert-to",
                      "txt:Text (encoded):UTF8", "--outdir", dir.path(), f.fileName()});
    ASSERT_TRUE(p.waitForFinished(90000));
    QFile txt(dir.filePath("nota.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    const QString texto = QString::fromUtf8(txt.readAll());
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Vacunación de la cerda N° 12: peste porcina {clásica} \\ 100%"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Ωmega € ñandú — “comillas” 日本"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Título\tcon tabulador")) << texto.toStdString();
}

} // namespace
