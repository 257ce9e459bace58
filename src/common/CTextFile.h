// One text file read or written line by line in the program's 8-bit code page (Windows-1252)
// with CR LF line ends: import logs, CSV files read by the importers, written pages.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QFile;

class CTextFile {
public:
    CTextFile();
    ~CTextFile();
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    // The message of the last failed opening of a file in use; empty until one fails.
    const QString& Error() const { return m_error; }
    const QString& ruta() const { return m_ruta; }

    // For reading: lines from the start. Otherwise the file is created or emptied. Never
    // raises: answers false, and for a file in use (permission denied, already open) sets Error.
    bool OpenFile(const QString& ruta, bool paraLectura);
    // True when no line is left to read; false for a file opened for writing.
    bool Eof();
    // The next line without its end: a line ends at CR (with the LF right after it, if any);
    // a LF alone stays in the text. Past the end raises 62.
    QString ReadLine();
    void CloseFile();
    // Write failures go to the central error handler; retry writes again.
    void AddLine(const QString& texto);
    void AddContinuousLine(const QString& texto);
    // Opens the file last given to OpenFile with the desktop's viewer, without waiting
    // (nothing under the headless "offscreen" platform).
    void ShowFile() const;

    // Replaces what ShowFile does (tests); an empty function restores the desktop's viewer.
    static void establecerVisor(std::function<void(const QString&)> visor);

private:
    void escribir(const QString& texto, const char* procedimiento);
    bool rellenar();

    std::unique_ptr<QFile> m_archivo;
    QString m_ruta;
    QString m_clave;          // the path as registered among the files open in the process
    bool m_paraLectura = false;
    QString m_error;
    QByteArray m_lectura;     // bytes read ahead
    qsizetype m_pos = 0;
};
