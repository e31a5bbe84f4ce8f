#pragma once
// JSON from outside (datagrams, requests) is parsed with Qt's QJsonDocument, which loses the memory of an
// object or array that a later duplicate key of the same object replaces (Qt 5.15, some hundred bytes a
// time), so a sender that repeats keys could grow the program without end. Such text is refused before it
// reaches the parser; a document never needs a key twice.
//
// Plain C++ (no Qt).

#include <string_view>

namespace VUZO::host {

/// True when some object in the JSON text names a key twice. Keys are compared as the parser compares
/// them, after their escapes are resolved ("\u0041" and "A" are one key). Text that is not JSON is read
/// as far as it goes; whether it is JSON is the parser's question.
bool jsonHasDuplicateKeys(std::string_view text);

} // namespace VUZO::host
