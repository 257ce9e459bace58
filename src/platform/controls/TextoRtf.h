// Rich Text Format in and out of a text document: the subset that rich-text boxes and word
// processors write for notes (fonts, sizes, bold, italic, underline, colours, paragraph
// alignment, tabs and line breaks, code-page and Unicode characters). What the writer writes,
// the reader reads back to the same document; other writers' documents are read with the parts
// outside that subset (pictures, tables, styles, document information) left out.
#pragma once

#include <QString>

class QTextDocument;

namespace TextoRtf {

// The document as RTF text (7-bit: other characters as code-page or Unicode escapes).
QString escribir(const QTextDocument& documento);
// Replaces the document's content with the RTF text. A text that is not RTF (no "{\rtf"
// header) is taken as plain text.
void leer(const QString& rtf, QTextDocument& documento);

} // namespace TextoRtf
