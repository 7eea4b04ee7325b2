#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

// Delivers what arrives on standard input to the event loop, chunk by chunk,
// on the platform's own terms: a socket notifier where standard input can be
// polled, a reader thread where it cannot (Windows).
class StdinReader : public QObject
{
    Q_OBJECT
public:
    explicit StdinReader(QObject *parent = nullptr);
    ~StdinReader() override;

signals:
    // Nothing follows once standard input has ended or cannot be read.
    void received(const QByteArray &bytes);

private:
    struct Source;
    std::unique_ptr<Source> source;
};
