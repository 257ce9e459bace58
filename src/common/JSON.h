// Reads the JSON answers of the web services into dictionaries, collections, exact decimals,
// texts, booleans and nulls. The reader is tolerant: it keeps what it could read, writes one
// message per problem into the error text and never raises to its caller. Callers test the
// shape of the result; the error text explains it.
#pragma once

#include <QString>
#include <memory>

class ColeccionJson;

namespace JSON {

// The collection of the top-level array; nothing when the text does not begin, after blanks
// and comments, with "[" (the error text is then "Invalid JSON").
std::shared_ptr<ColeccionJson> ParseJsonArray(const QString& texto);

// The problems of the latest reading, each ending with CR LF ("Invalid JSON" alone has none);
// empty when nothing was wrong.
QString ObtenerErroresJson();

// Arrays and objects nested deeper than this are refused as a failed value of the one around.
constexpr int ProfundidadMaxima = 512;

// A message quotes at most this many characters of the text or of a key, and the error text
// holds at most LargoMaximoErrores characters: once full, one last line says that more
// problems were left out. A long malformed answer thus costs time and memory in proportion to
// its length, not to its square.
constexpr int LargoMaximoCita = 200;
constexpr int LargoMaximoErrores = 64 * 1024;

} // namespace JSON
