#pragma once

#include <string>

// A log file as the Windows build writes it (UTF-8 with one byte-order mark
// at its start, CR LF line ends) read back as the POSIX build's bytes: the
// mark and the CRs taken away. "?" marks a file that breaks either rule.
inline std::string windowsLogText(std::string bytes)
{
    static const std::string byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.compare(0, byteOrderMark.size(), byteOrderMark) == 0)
        bytes.erase(0, byteOrderMark.size());
    if (bytes.find(byteOrderMark) != std::string::npos)
        return "?";
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return "?";
        text += bytes[i];
    }
    return text;
}
