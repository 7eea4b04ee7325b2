/*
 * Replaces control characters in UTF-8 text byte by byte and copies every other byte unchanged.
 */
#include "control-characters.h"

namespace {

const char kReplacement[] = "\xEF\xBF\xBD"; // U+FFFD

bool isC0OrDelete(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

// U+0080 to U+009F, as UTF-8: C2 80 to C2 9F.
bool isC1(const std::string &text, std::size_t at)
{
    // The mask keeps the top three bits. C2 9B gives 0x80 and both bytes are replaced, while C2 A0
    // gives 0xA0 and is kept.
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size()
           && (static_cast<unsigned char>(text[at + 1]) & 0xE0) == 0x80;
}

} // namespace

std::string withoutControlCharacters(const std::string &utf8)
{
    std::string safe;
    safe.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        if (isC0OrDelete(static_cast<unsigned char>(utf8[at]))) {
            safe += kReplacement;
        } else if (isC1(utf8, at)) {
            safe += kReplacement;
            ++at;
        } else {
            safe += utf8[at];
        }
    }
    return safe;
}
