/*
 * Checks Prometheus text exposition line by line, matching each line against patterns for # HELP,
 * # TYPE and sample lines. It fills PrometheusText's maps and adds one message to errors for each
 * rule broken, instead of stopping at the first. While walking the lines it tracks the current
 * family, the families already left behind and the families that have samples, so that order rules
 * are checked as lines arrive. After the walk, every sampled family is checked for both a HELP and
 * a TYPE.
 */
#include "prometheus-text.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// Metric names may contain colons; label names may not.
const QString kName = QStringLiteral("[a-zA-Z_:][a-zA-Z0-9_:]*");
const QString kLabelName = QStringLiteral("[a-zA-Z_][a-zA-Z0-9_]*");
// A label value: any character but a backslash, a quote or a line end, or
// one of the three escapes.
const QString kLabelValue = QStringLiteral("\"(?:[^\"\\\\\\n]|\\\\[\\\\\"n])*\"");

// Accepts the three special values spelled exactly as shown, then decimals with an optional sign,
// fraction and exponent, such as "-1.5e3" or ".5". Blanks, hex or trailing text do not match.
bool isNumber(const QString &text)
{
    if (text == QLatin1String("NaN") || text == QLatin1String("+Inf") || text == QLatin1String("-Inf"))
        return true;
    static const QRegularExpression number(QStringLiteral("^[+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?$"));
    return number.match(text).hasMatch();
}

double numberValue(const QString &text)
{
    if (text == QLatin1String("NaN"))
        return std::nan("");
    if (text.endsWith(QLatin1String("Inf")))
        return text.startsWith(QLatin1Char('-')) ? -INFINITY : INFINITY;
    return text.toDouble();
}

} // namespace

PrometheusText parsePrometheusText(const QByteArray &bytes)
{
    PrometheusText parsed;
    const QString text = QString::fromUtf8(bytes);
    // This test is made on the whole text, so an empty input is also reported as missing its line
    // end.
    if (!text.endsWith(QLatin1Char('\n')))
        parsed.errors << QStringLiteral("the text does not end with a line end");

    static const QRegularExpression help(QStringLiteral("^# HELP (%1) (.*)$").arg(kName));
    static const QRegularExpression type(
        QStringLiteral("^# TYPE (%1) (counter|gauge|histogram|summary|untyped)$").arg(kName));
    // Capture 1 is the name, 2 the optional braces with labels (a trailing comma is allowed), and
    // 3 the value; an optional integer timestamp may follow and is matched but not kept.
    static const QRegularExpression sample(QStringLiteral("^(%1)(\\{(?:%2=%3(?:,%2=%3)*,?)?\\})? (\\S+)(?: (-?\\d+))?$")
                                               .arg(kName, kLabelName, kLabelValue));
    static const QRegularExpression label(QStringLiteral("(%1)=%2").arg(kLabelName, kLabelValue));
    // Flags a backslash in HELP text that is not followed by another backslash or by n.
    static const QRegularExpression helpEscape(QStringLiteral("\\\\(?![\\\\n])"));

    QString currentFamily;
    QSet<QString> finishedFamilies;
    QSet<QString> sampledFamilies;
    QStringList lines = text.split(QLatin1Char('\n'));
    // split leaves an empty last piece after the final line end. Dropping it keeps that piece from
    // being reported as a bad line, while blank lines inside the text are still reported.
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    for (int index = 0; index < lines.size(); ++index) {
        const QString &line = lines[index];
        const QString where = QStringLiteral("line %1: ").arg(index + 1);
        QString family;
        if (QRegularExpressionMatch match = help.match(line); match.hasMatch()) {
            family = match.captured(1);
            if (parsed.helps.contains(family))
                parsed.errors << where + QStringLiteral("a second # HELP for ") + family;
            if (helpEscape.match(match.captured(2)).hasMatch())
                parsed.errors << where + QStringLiteral("a backslash that escapes neither a backslash nor n");
            parsed.helps.insert(family, match.captured(2));
        } else if (QRegularExpressionMatch match = type.match(line); match.hasMatch()) {
            family = match.captured(1);
            if (parsed.types.contains(family))
                parsed.errors << where + QStringLiteral("a second # TYPE for ") + family;
            if (sampledFamilies.contains(family))
                parsed.errors << where + QStringLiteral("# TYPE after the samples of ") + family;
            parsed.types.insert(family, match.captured(2));
        } else if (QRegularExpressionMatch match = sample.match(line); match.hasMatch()) {
            family = match.captured(1);
            QSet<QString> labelNames;
            // The value pattern consumes escaped quotes, so a comma or "=" inside a value does not
            // start a new label.
            for (auto labels = label.globalMatch(match.captured(2)); labels.hasNext();) {
                const QString name = labels.next().captured(1);
                if (name.startsWith(QLatin1String("__")) || labelNames.contains(name))
                    parsed.errors << where + QStringLiteral("label name reserved or repeated: ") + name;
                labelNames.insert(name);
            }
            if (!isNumber(match.captured(3)))
                parsed.errors << where + QStringLiteral("not a number: ") + match.captured(3);
            // The key is the name plus the label text exactly as written, so the same labels in a
            // different order count as two series.
            const QString series = match.captured(1) + match.captured(2);
            if (parsed.samples.contains(series))
                parsed.errors << where + QStringLiteral("a second sample of ") + series;
            parsed.samples.insert(series, numberValue(match.captured(3)));
            sampledFamilies.insert(family);
        } else {
            parsed.errors << where + QStringLiteral("neither # HELP, # TYPE nor a sample: ") + line;
            // An unreadable line belongs to no family, so it neither ends nor continues the
            // current one.
            continue;
        }
        // Once another family has begun, this one is over.
        if (family != currentFamily) {
            // Returning to a family already left behind, as with a_b in the order a_b, c, a_b, is
            // a split.
            if (finishedFamilies.contains(family))
                parsed.errors << where + QStringLiteral("the family is split: ") + family;
            if (!currentFamily.isEmpty())
                finishedFamilies.insert(currentFamily);
            currentFamily = family;
        }
    }
    // A HELP or TYPE without samples is not reported; only families that have samples need both.
    for (const QString &family : sampledFamilies)
        if (!parsed.types.contains(family) || !parsed.helps.contains(family))
            parsed.errors << QStringLiteral("no # HELP or # TYPE for ") + family;
    return parsed;
}
