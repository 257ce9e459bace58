// A rich text box whose content goes in and out as Rich Text Format, with the font of the
// selection (or of the text typed next at the caret when nothing is selected) and printing of
// the selection or of the whole text.
#pragma once

#include <QTextEdit>

class QPrinter;

namespace controls {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    QString TextRTF() const;
    void setTextRTF(const QString& rtf);
    QString SelText() const;

    // The font of the selection's start (of the caret's position without a selection).
    QFont SelFont() const;
    // Applies name, size, bold, italic and underline to the selection, or to what is typed next.
    void setSelFont(const QFont& fuente);

    // Prints the selected text, or the whole text when nothing is selected.
    void imprimir(QPrinter& impresora) const;
};

} // namespace controls
