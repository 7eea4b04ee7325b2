#pragma once

#include <string>

// UTF-8 text made safe to show: every control character (the C0 range with
// CR, LF, ESC and BEL, DEL, and the C1 range) becomes U+FFFD. Text that a
// service or a file supplied could otherwise move a terminal's cursor, rewrite
// its title or begin a line that seems to be ours.
std::string withoutControlCharacters(const std::string &utf8);
