// Collects a long text from many pieces: the buffer grows in whole chunks, so appending costs
// one copy of the new piece and, now and then, one extension of the buffer.
#pragma once

#include <QString>
#include <cstdint>

class cStringBuilder {
public:
    enum class Comparacion { Binaria, Texto };   // exact by character code / case-insensitive

    int32_t Length() const { return m_longitud; }
    int32_t Capacity() const { return static_cast<int32_t>(m_buffer.size()); }
    int32_t ChunkSize() const { return m_bloque; }
    // Below one character the buffer could never grow: such a value is refused with 380.
    void setChunkSize(int32_t caracteres);

    QString toString() const;
    void setTheString(const QString& texto);
    void Clear();

    void AppendNL(const QString& texto);
    void Append(const QString& texto);
    void AppendByVal(const QString& texto) { Append(texto); }
    // Positions are 0-based; one outside the content raises 9 and changes nothing.
    void Insert(int32_t posicion, const QString& texto);
    void InsertByVal(int32_t posicion, const QString& texto) { Insert(posicion, texto); }
    void Remove(int32_t posicion, int32_t cantidad);
    // 1-based position of the first occurrence at or after `inicio`, or 0.
    int32_t Find(const QString& texto, int32_t inicio = 1, Comparacion comparacion = Comparacion::Binaria) const;
    void HeapMinimize();

private:
    // Grows the buffer by whole chunks until it holds `necesaria` characters.
    void asegurar(int64_t necesaria);

    QString m_buffer;          // its size is the capacity; spare room is blanks
    int32_t m_longitud = 0;
    int32_t m_bloque = 8192;
};
