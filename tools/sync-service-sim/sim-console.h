#pragma once

#include "stdin-reader.h"

#include <QByteArray>
#include <QObject>

class SimulatedService;

// Reads commands from standard input, one per line, while the event loop runs,
// and applies them to the simulated service.
class SimConsole : public QObject
{
    Q_OBJECT
public:
    explicit SimConsole(SimulatedService &service, QObject *parent = nullptr);

    // Applies one command line and prints the outcome.
    void run(const QString &line);

private:
    void slotReceived(const QByteArray &bytes);

    static constexpr int kMaxLineBytes = 4096;

    SimulatedService &service;
    StdinReader input;
    QByteArray partial;
    bool skippingLongLine = false;
};
