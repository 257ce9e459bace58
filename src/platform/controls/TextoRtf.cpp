#include "platform/controls/TextoRtf.h"

#include "platform/core/Cp1252.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVector>
#include <vector>

namespace TextoRtf {

namespace {

// ---- writing ----------------------------------------------------------------------------

QString escapar(const QString& texto)
{
    QString r;
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            r += QLatin1Char('\\');
            r += c;
        } else if (u == '\t') {
            r += QLatin1String("\\tab ");
        } else if (u == 0x2028 || u == '\n') {
            r += QLatin1String("\\line ");
        } else if (u == 0xA0) {
            r += QLatin1String("\\~");
        } else if (u >= 0x20 && u < 0x80) {
            r += c;
        } else if (u < 0x20) {
            continue;
        } else {
            const QByteArray b = Cp1252::codificar(QString(c));
            if (b.size() == 1 && b.at(0) != '?')
                r += QStringLiteral("\\'%1").arg(static_cast<uchar>(b.at(0)), 2, 16, QLatin1Char('0'));
            else
                r += QStringLiteral("\\u%1?").arg(static_cast<short>(u));
        }
    }
    return r;
}

struct Formato {
    int fuente = -1;
    int medias = -1;  // size in half points
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    int color = 0;
};

} // namespace

QString escribir(const QTextDocument& documento)
{
    QStringList fuentes;
    QVector<QColor> colores;
    const auto fuente = [&](const QString& familia) {
        int i = static_cast<int>(fuentes.indexOf(familia));
        if (i < 0) {
            fuentes << familia;
            i = static_cast<int>(fuentes.size()) - 1;
        }
        return i;
    };
    const auto color = [&](const QTextCharFormat& f) {
        if (!f.hasProperty(QTextFormat::ForegroundBrush))
            return 0;
        const QColor c = f.foreground().color();
        int i = static_cast<int>(colores.indexOf(c));
        if (i < 0) {
            colores << c;
            i = static_cast<int>(colores.size()) - 1;
        }
        return i + 1;
    };
    const QFont base = documento.defaultFont();
    fuente(base.family());

    QString cuerpo;
    Formato actual;
    bool primero = true;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        if (!primero)
            cuerpo += QLatin1String("\\par\n");
        primero = false;
        cuerpo += QLatin1String("\\pard");
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        cuerpo += a & Qt::AlignHCenter ? QLatin1String("\\qc") : a & Qt::AlignRight ? QLatin1String("\\qr")
                                                         : a & Qt::AlignJustify ? QLatin1String("\\qj")
                                                                                : QLatin1String("\\ql");
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (!fr.isValid())
                continue;
            const QTextCharFormat f = fr.charFormat();
            const QFont letra = f.font();
            Formato n;
            const QStringList familias = f.fontFamilies().toStringList();
            n.fuente = fuente(familias.isEmpty() ? base.family() : familias.front());
            const double puntos = f.fontPointSize() > 0 ? f.fontPointSize() : base.pointSizeF();
            n.medias = static_cast<int>(puntos * 2 + 0.5);
            n.negrita = letra.bold();
            n.cursiva = letra.italic();
            n.subrayado = letra.underline();
            n.color = color(f);
            QString cambios;
            if (n.fuente != actual.fuente)
                cambios += QStringLiteral("\\f%1").arg(n.fuente);
            if (n.medias != actual.medias)
                cambios += QStringLiteral("\\fs%1").arg(n.medias);
            if (n.negrita != actual.negrita)
                cambios += n.negrita ? QLatin1String("\\b") : QLatin1String("\\b0");
            if (n.cursiva != actual.cursiva)
                cambios += n.cursiva ? QLatin1String("\\i") : QLatin1String("\\i0");
            if (n.subrayado != actual.subrayado)
                cambios += n.subrayado ? QLatin1String("\\ul") : QLatin1String("\\ulnone");
            if (n.color != actual.color)
                cambios += QStringLiteral("\\cf%1").arg(n.color);
            if (!cambios.isEmpty())
                cuerpo += cambios + QLatin1Char(' ');
            actual = n;
            cuerpo += escapar(fr.text());
        }
    }

    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
    for (int i = 0; i < fuentes.size(); ++i)
        r += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(escapar(fuentes.at(i)));
    r += QStringLiteral("}\n{\\colortbl ;");
    for (const QColor& c : colores)
        r += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    r += QStringLiteral("}\n\\viewkind4\\uc1\n") + cuerpo + QStringLiteral("}\n");
    return r;
}

namespace {

// ---- reading ----------------------------------------------------------------------------

struct Estado {
    int fuente = 0;
    double puntos = 12;
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    int color = 0;
    int saltoUnicode = 1;
    enum class Destino { Texto, Fuentes, Colores, Omitir } destino = Destino::Texto;
};

// Destinations that hold no text of the document.
bool esDestinoOmitido(const QString& palabra)
{
    static const QStringList omitidos = {
        "stylesheet", "info", "pict", "object", "header", "footer", "headerl", "headerr", "headerf", "footerl",
        "footerr", "footerf", "footnote", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl",
        "themedata", "colorschememapping", "latentstyles", "datastore", "fldinst", "pntext", "pntxtb", "pntxta",
        "filetbl", "revtbl", "mmathPr", "nonshppict", "shp", "author", "operator", "title", "comment", "doccomm"};
    return omitidos.contains(palabra);
}

class Lector {
public:
    Lector(const QString& rtf, QTextDocument& doc) : m_rtf(rtf), m_doc(doc), m_cursor(&doc) {}

    void leer()
    {
        m_doc.clear();
        m_cursor = QTextCursor(&m_doc);
        m_pila.push_back(Estado());
        int i = 0;
        const int n = static_cast<int>(m_rtf.size());
        while (i < n) {
            const QChar c = m_rtf.at(i);
            if (c == QLatin1Char('{')) {
                m_pila.push_back(m_pila.back());
                m_nuevoGrupo = true;
                ++i;
                continue;
            }
            if (c == QLatin1Char('}')) {
                terminarGrupo();
                ++i;
                continue;
            }
            if (c == QLatin1Char('\\')) {
                i = controlar(i + 1);
                m_nuevoGrupo = false;
                continue;
            }
            m_nuevoGrupo = false;
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                texto(QString(c));
            ++i;
        }
    }

private:
    Estado& e() { return m_pila.back(); }

    void terminarGrupo()
    {
        if (e().destino == Estado::Destino::Fuentes && !m_nombreFuente.isEmpty())
            guardarFuente();
        if (m_pila.size() > 1)
            m_pila.pop_back();
    }

    void guardarFuente()
    {
        QString nombre = m_nombreFuente.trimmed();
        if (nombre.endsWith(QLatin1Char(';')))
            nombre.chop(1);
        m_fuentes.insert(m_numeroFuente, nombre.trimmed());
        m_nombreFuente.clear();
    }

    // A control word or symbol after a backslash; returns the position after it.
    int controlar(int i)
    {
        const int n = static_cast<int>(m_rtf.size());
        if (i >= n)
            return i;
        const QChar c = m_rtf.at(i);
        if (!c.isLetter()) {
            if (c == QLatin1Char('\'')) {
                const bool ok = i + 2 < n + 1;
                const int valor = ok ? m_rtf.mid(i + 1, 2).toInt(nullptr, 16) : 0;
                texto(Cp1252::decodificar(QByteArray(1, static_cast<char>(valor))));
                return i + 3;
            }
            if (c == QLatin1Char('*')) {
                if (m_nuevoGrupo || e().destino != Estado::Destino::Texto)
                    e().destino = Estado::Destino::Omitir;
                return i + 1;
            }
            if (c == QLatin1Char('~'))
                texto(QString(QChar(0xA0)));
            else if (c == QLatin1Char('_'))
                texto(QString(QChar(0x2011)));
            else if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
                texto(QString(c));
            else if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                parrafo();
            return i + 1;
        }
        int fin = i;
        while (fin < n && m_rtf.at(fin).isLetter())
            ++fin;
        const QString palabra = m_rtf.mid(i, fin - i);
        int numero = 0;
        bool conNumero = false;
        int k = fin;
        if (k < n && (m_rtf.at(k) == QLatin1Char('-') || m_rtf.at(k).isDigit())) {
            ++k;
            while (k < n && m_rtf.at(k).isDigit())
                ++k;
            numero = m_rtf.mid(fin, k - fin).toInt(&conNumero);
        }
        if (k < n && m_rtf.at(k) == QLatin1Char(' '))
            ++k;
        palabraDeControl(palabra, numero, conNumero, k);
        return m_saltar > 0 ? saltarCaracteres(k) : k;
    }

    // Skips the fallback characters of a Unicode escape (an escape counts as one).
    int saltarCaracteres(int i)
    {
        const int n = static_cast<int>(m_rtf.size());
        while (m_saltar > 0 && i < n) {
            const QChar c = m_rtf.at(i);
            if (c == QLatin1Char('{') || c == QLatin1Char('}'))
                break;
            if (c == QLatin1Char('\\') && i + 1 < n && m_rtf.at(i + 1) == QLatin1Char('\''))
                i += 4;
            else
                ++i;
            --m_saltar;
        }
        m_saltar = 0;
        return i;
    }

    void palabraDeControl(const QString& p, int numero, bool conNumero, int)
    {
        Estado& s = e();
        if (m_nuevoGrupo && esDestinoOmitido(p)) {
            s.destino = Estado::Destino::Omitir;
            return;
        }
        if (p == QLatin1String("fonttbl")) {
            s.destino = Estado::Destino::Fuentes;
            return;
        }
        if (p == QLatin1String("colortbl")) {
            s.destino = Estado::Destino::Colores;
            m_colores.clear();
            m_colorActual = QColor(0, 0, 0);
            return;
        }
        if (s.destino == Estado::Destino::Omitir)
            return;
        if (s.destino == Estado::Destino::Colores) {
            if (p == QLatin1String("red"))
                m_colorActual.setRed(numero);
            else if (p == QLatin1String("green"))
                m_colorActual.setGreen(numero);
            else if (p == QLatin1String("blue"))
                m_colorActual.setBlue(numero);
            return;
        }
        if (s.destino == Estado::Destino::Fuentes) {
            if (p == QLatin1String("f")) {
                if (!m_nombreFuente.isEmpty())
                    guardarFuente();
                m_numeroFuente = numero;
            }
            return;
        }
        const bool activo = !conNumero || numero != 0;
        if (p == QLatin1String("par"))
            parrafo();
        else if (p == QLatin1String("pard"))
            alinear(Qt::AlignLeft);
        else if (p == QLatin1String("ql"))
            alinear(Qt::AlignLeft);
        else if (p == QLatin1String("qc"))
            alinear(Qt::AlignHCenter);
        else if (p == QLatin1String("qr"))
            alinear(Qt::AlignRight);
        else if (p == QLatin1String("qj"))
            alinear(Qt::AlignJustify);
        else if (p == QLatin1String("plain")) {
            const int uc = s.saltoUnicode;
            s = Estado();
            s.saltoUnicode = uc;
        } else if (p == QLatin1String("b"))
            s.negrita = activo;
        else if (p == QLatin1String("i"))
            s.cursiva = activo;
        else if (p == QLatin1String("ul"))
            s.subrayado = activo;
        else if (p == QLatin1String("ulnone"))
            s.subrayado = false;
        else if (p == QLatin1String("f"))
            s.fuente = numero;
        else if (p == QLatin1String("fs"))
            s.puntos = numero / 2.0;
        else if (p == QLatin1String("cf"))
            s.color = numero;
        else if (p == QLatin1String("uc"))
            s.saltoUnicode = numero;
        else if (p == QLatin1String("u")) {
            texto(QString(QChar(static_cast<ushort>(numero < 0 ? numero + 65536 : numero))));
            m_saltar = s.saltoUnicode;
        } else if (p == QLatin1String("tab"))
            texto(QStringLiteral("\t"));
        else if (p == QLatin1String("line"))
            texto(QString(QChar(0x2028)));
        else if (p == QLatin1String("emdash"))
            texto(QString(QChar(0x2014)));
        else if (p == QLatin1String("endash"))
            texto(QString(QChar(0x2013)));
        else if (p == QLatin1String("bullet"))
            texto(QString(QChar(0x2022)));
        else if (p == QLatin1String("lquote"))
            texto(QString(QChar(0x2018)));
        else if (p == QLatin1String("rquote"))
            texto(QString(QChar(0x2019)));
        else if (p == QLatin1String("ldblquote"))
            texto(QString(QChar(0x201C)));
        else if (p == QLatin1String("rdblquote"))
            texto(QString(QChar(0x201D)));
    }

    void texto(const QString& t)
    {
        Estado& s = e();
        if (s.destino == Estado::Destino::Omitir)
            return;
        if (s.destino == Estado::Destino::Fuentes) {
            m_nombreFuente += t;
            return;
        }
        if (s.destino == Estado::Destino::Colores) {
            if (t == QLatin1String(";")) {
                m_colores << m_colorActual;
                m_colorActual = QColor(0, 0, 0);
            }
            return;
        }
        QTextCharFormat f;
        const QString familia = m_fuentes.value(s.fuente);
        if (!familia.isEmpty())
            f.setFontFamilies({familia});
        f.setFontPointSize(s.puntos);
        f.setFontWeight(s.negrita ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.cursiva);
        f.setFontUnderline(s.subrayado);
        // Colour 0 is the automatic colour; the table's first entry is empty.
        if (s.color > 0 && s.color < m_colores.size())
            f.setForeground(m_colores.at(s.color));
        m_cursor.insertText(t, f);
    }

    void parrafo()
    {
        if (e().destino != Estado::Destino::Texto)
            return;
        QTextBlockFormat b;
        b.setAlignment(m_alineacion);
        m_cursor.insertBlock(b);
    }

    void alinear(Qt::Alignment a)
    {
        if (e().destino != Estado::Destino::Texto)
            return;
        m_alineacion = a;
        QTextBlockFormat b = m_cursor.blockFormat();
        b.setAlignment(a);
        m_cursor.setBlockFormat(b);
    }

    const QString& m_rtf;
    QTextDocument& m_doc;
    QTextCursor m_cursor;
    std::vector<Estado> m_pila;
    QHash<int, QString> m_fuentes;
    QString m_nombreFuente;
    int m_numeroFuente = 0;
    QVector<QColor> m_colores{QColor()};
    QColor m_colorActual;
    Qt::Alignment m_alineacion = Qt::AlignLeft;
    bool m_nuevoGrupo = false;
    int m_saltar = 0;
};

} // namespace

void leer(const QString& rtf, QTextDocument& documento)
{
    if (!rtf.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        documento.setPlainText(rtf);
        return;
    }
    Lector(rtf, documento).leer();
}

} // namespace TextoRtf
