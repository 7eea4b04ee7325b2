#pragma once

#include <QString>

// An interface string written for a rich-text label, as a terminal shows it:
// an address link keeps its address in brackets after its text, the edit
// dialog's in-window link keeps only its text, line-break tags go (the
// strings break their lines themselves) and trailing spaces are trimmed.
QString plainText(const QString &richText);

// A text from outside (the service, its domain file) as it may reach a
// terminal or the log: every control character, line ends included, becomes
// U+FFFD, so that the text can neither drive the terminal nor begin a line
// that seems to be lodestar-ctl's own.
QString printableText(const QString &text);
