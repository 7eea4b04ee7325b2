/*
 * Watches standard input with a socket notifier and emits each read, up to 4096 bytes, through
 * received.
 */
#include "stdin-reader.h"

#include <QSocketNotifier>

#include <unistd.h>

struct StdinReader::Source
{
    QSocketNotifier notifier{STDIN_FILENO, QSocketNotifier::Read};
};

StdinReader::StdinReader(QObject *parent)
    : QObject(parent)
    , source(new Source)
{
    connect(&source->notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // At end of input or on error, disabling the notifier stops further activations.
        if (got <= 0) {
            source->notifier.setEnabled(false);
            return;
        }
        emit received(QByteArray(buffer, int(got)));
    });
}

StdinReader::~StdinReader() = default;
