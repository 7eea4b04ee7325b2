#pragma once

#include <QString>

#include <json/value.h>

// Where lodestar-ctl speaks: results on standard output, errors on standard
// error, one line each, so that scripts can read one and show the other.
namespace CtlOutput {

// Writes the text and a line end to standard output at once.
void print(const QString &text);

// Writes "lodestar-ctl: <line>" to standard error and to the log. Callers
// never pass a secret: nothing the user typed as a value is echoed.
void error(const QString &line);

// `value` as one line of JSON, UTF-8 left as it is: what --json prints.
QString jsonLine(const Json::Value &value);

// While one lives, print() and error() collect their text here instead of
// writing it (error() still logs): what a command would have shown, for a
// report or a monitoring line built from it. Captures do not nest.
class Capture
{
public:
    Capture();
    ~Capture();
    Capture(const Capture &) = delete;
    Capture &operator=(const Capture &) = delete;

    QString out; // standard output's lines, each with its line end
    QString err; // standard error's lines, with their "lodestar-ctl: "
};

} // namespace CtlOutput
