#pragma once

#include <QString>

struct StatusReport;

// `lodestar-ctl status --format prometheus`: the status in Prometheus' text
// exposition format, as node_exporter's textfile collector publishes it.
// Every metric is a gauge with its # HELP and # TYPE; a time the service did
// not give is left out rather than invented. The text ends without a line
// end, as CtlOutput::print() adds one.
QString statusMetrics(const StatusReport &report);

// The same when the service gave no status: only lodestar_service_up 0, so
// that an alert can fire on it instead of on a stale file.
QString serviceDownMetrics();
