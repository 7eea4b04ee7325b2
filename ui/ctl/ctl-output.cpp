#include "ctl-output.h"

#include "file-logger.h"
#include "plain-text.h"

#include <QStringList>

#include <json/writer.h>

#include <cstdio>

namespace CtlOutput {

namespace {
Capture *capture = nullptr;

// The text's own line ends kept, every other control character replaced: a
// service's text that was not made printable where it was read still cannot
// drive the terminal.
QString printableLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = printableText(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void print(const QString &text)
{
    const QString shown = printableLines(text);
    if (capture) {
        capture->out += shown + QLatin1Char('\n');
        return;
    }
    std::fputs(qUtf8Printable(shown + QLatin1Char('\n')), stdout);
    // A script that waits on one line (as register --wait-approved prints
    // the first) must see it now, not when the program ends.
    std::fflush(stdout);
}

void error(const QString &line)
{
    // One line each, whatever a service's reason text holds, and no other
    // control character either.
    QString single = line;
    single.replace(QLatin1Char('\n'), QLatin1Char(' '));
    single = printableText(single);
    if (capture)
        capture->err += QStringLiteral("lodestar-ctl: %1\n").arg(single);
    else
        std::fprintf(stderr, "lodestar-ctl: %s\n", qUtf8Printable(single));
    LOG_ERROR("%s", qUtf8Printable(single));
}

QString jsonLine(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return QString::fromStdString(Json::writeString(builder, value));
}

Capture::Capture()
{
    capture = this;
}

Capture::~Capture()
{
    capture = nullptr;
}

} // namespace CtlOutput
