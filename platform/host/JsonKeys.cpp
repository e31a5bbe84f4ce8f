#include "JsonKeys.h"

#include <set>
#include <string>
#include <vector>

namespace VUZO::host {

namespace {

// A key as the parser holds it: UTF-16 code units. A byte that is no part of valid UTF-8 stands for
// itself above the code-unit range, so that it equals only the same byte.
using Key = std::u32string;

constexpr char32_t kStrayByte = 0x110000;

void appendCodePoint(Key& key, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        key.push_back(0xD800 + (cp >> 10));
        key.push_back(0xDC00 + (cp & 0x3FF));
    } else {
        key.push_back(cp);
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One UTF-8 sequence at `at` (advanced past it) appended as code units.
void appendUtf8(Key& key, std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    char32_t cp = length == 1   ? lead
                  : length == 2 ? (lead & 0x1F)
                  : length == 3 ? (lead & 0x0F)
                                : (lead & 0x07);
    bool valid = length > 0 && at + size_t(length) <= text.size();
    for (int i = 1; valid && i < length; ++i) {
        valid = (byte(at + size_t(i)) & 0xC0) == 0x80;
        cp = (cp << 6) | (byte(at + size_t(i)) & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        key.push_back(kStrayByte + lead);
        ++at;
        return;
    }
    appendCodePoint(key, cp);
    at += size_t(length);
}

// The string that starts after the quote at `at`; `at` ends past its closing quote (or at the end).
Key readString(std::string_view text, size_t& at) {
    Key key;
    while (at < text.size() && text[at] != '"') {
        if (text[at] != '\\') {
            appendUtf8(key, text, at);
            continue;
        }
        if (++at >= text.size())
            break;
        const char escape = text[at++];
        switch (escape) {
        case 'b':
            key.push_back('\b');
            break;
        case 'f':
            key.push_back('\f');
            break;
        case 'n':
            key.push_back('\n');
            break;
        case 'r':
            key.push_back('\r');
            break;
        case 't':
            key.push_back('\t');
            break;
        case 'u': {
            char32_t unit = 0;
            int digits = 0;
            for (; digits < 4 && at < text.size() && hexValue(text[at]) >= 0; ++digits, ++at)
                unit = (unit << 4) | char32_t(hexValue(text[at]));
            key.push_back(digits == 4 ? unit : kStrayByte + 'u');
            break;
        }
        default:
            key.push_back(static_cast<unsigned char>(escape));
            break;
        }
    }
    if (at < text.size())
        ++at;
    return key;
}

struct Container {
    bool isObject;
    bool expectKey;
    std::set<Key> keys;
};

} // namespace

bool jsonHasDuplicateKeys(std::string_view text) {
    std::vector<Container> open;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at++];
        if (c == '"') {
            Key string = readString(text, at);
            if (!open.empty() && open.back().isObject && open.back().expectKey) {
                open.back().expectKey = false;
                if (!open.back().keys.insert(std::move(string)).second)
                    return true;
            }
        } else if (c == '{' || c == '[') {
            open.push_back(Container{c == '{', c == '{', {}});
        } else if ((c == '}' || c == ']') && !open.empty()) {
            open.pop_back();
        } else if (c == ',' && !open.empty() && open.back().isObject) {
            open.back().expectKey = true;
        }
    }
    return false;
}

} // namespace VUZO::host
