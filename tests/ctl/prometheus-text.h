#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// A strict reader of Prometheus' text exposition format (0.0.4), as a
// scraper reads what node_exporter's textfile collector publishes. It takes
// what a scraper takes and nothing more: every line ends with a line end,
// names and labels follow the format's grammar, # HELP and # TYPE come once
// per family and before its samples, a family's samples stand together, no
// series repeats, and every value is a number.
struct PrometheusText
{
    QMap<QString, double> samples; // by series: name{label="value",...} as written
    QMap<QString, QString> types;  // by family name
    QMap<QString, QString> helps;  // by family name
    QStringList errors;            // one per fault, with its line number
};

PrometheusText parsePrometheusText(const QByteArray &text);
