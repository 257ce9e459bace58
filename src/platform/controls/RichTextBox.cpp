#include "platform/controls/RichTextBox.h"

#include "platform/controls/TextoRtf.h"

#include <QPrinter>
#include <QTextDocumentFragment>

namespace controls {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
}

QString RichTextBox::TextRTF() const
{
    return TextoRtf::escribir(*document());
}

void RichTextBox::setTextRTF(const QString& rtf)
{
    TextoRtf::leer(rtf, *document());
}

QString RichTextBox::SelText() const
{
    return textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
}

QFont RichTextBox::SelFont() const
{
    QTextCursor c = textCursor();
    if (c.hasSelection() && c.position() > c.selectionStart()) {
        QTextCursor inicio(document());
        inicio.setPosition(c.selectionStart() + 1);
        return inicio.charFormat().font();
    }
    return c.charFormat().font();
}

void RichTextBox::setSelFont(const QFont& fuente)
{
    QTextCharFormat f;
    f.setFontFamilies({fuente.family()});
    f.setFontPointSize(fuente.pointSizeF());
    f.setFontWeight(fuente.bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(fuente.italic());
    f.setFontUnderline(fuente.underline());
    mergeCurrentCharFormat(f);
}

void RichTextBox::imprimir(QPrinter& impresora) const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) {
        document()->print(&impresora);
        return;
    }
    QTextDocument seleccion;
    seleccion.setDefaultFont(document()->defaultFont());
    QTextCursor(&seleccion).insertFragment(c.selection());
    seleccion.print(&impresora);
}

} // namespace controls
