// A hostile service on a Unix socket, for the process tests and for trying
// the agent or lodestar-ctl by hand:
//
//   hostile-peer --endpoint PATH --behaviour endless|trickle|silent-then-close [--interval-ms N]
//
// Prints "listening on PATH" once it listens and "request on connection N"
// for each request it takes; runs until it is stopped.
#include "hostile-peer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"endpoint", "The socket to listen on.", "path"});
    parser.addOption({"behaviour", "endless, trickle or silent-then-close.", "name"});
    parser.addOption({"interval-ms", "Between two trickled bytes, or before hanging up.", "ms", "500"});
    parser.process(app);

    HostilePeer::Behaviour behaviour;
    bool intervalValid = false;
    const int intervalMs = parser.value("interval-ms").toInt(&intervalValid);
    if (!parser.isSet("endpoint") || !HostilePeer::behaviourNamed(parser.value("behaviour"), &behaviour)
        || !intervalValid || intervalMs <= 0) {
        std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
        return 64;
    }
    HostilePeer peer(parser.value("endpoint"), behaviour, intervalMs);
    if (!peer.isListening()) {
        std::fprintf(stderr, "hostile-peer: cannot listen on %s\n", qPrintable(parser.value("endpoint")));
        return 1;
    }
    QObject::connect(&peer, &HostilePeer::sigRequest, [](int connection) {
        std::printf("request on connection %d\n", connection);
        std::fflush(stdout);
    });
    std::printf("listening on %s\n", qPrintable(parser.value("endpoint")));
    std::fflush(stdout);
    return app.exec();
}
