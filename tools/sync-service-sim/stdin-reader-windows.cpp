#include "stdin-reader.h"

#include <QMetaObject>

#include <mutex>
#include <thread>

#include <windows.h>

namespace {

// What the reader thread shares with the reader. The reader empties it when
// it goes; a call queued before that is dropped with the reader's events.
struct Link
{
    std::mutex mutex;
    StdinReader *reader = nullptr;

    // Queues call(reader) on the reader's thread; false once the reader is gone.
    template <typename Call>
    bool post(Call call)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!reader)
            return false;
        QMetaObject::invokeMethod(
            reader, [target = reader, call] { call(target); }, Qt::QueuedConnection);
        return true;
    }
};

} // namespace

// Console and pipe handles cannot be waited on beside the event loop, so a
// thread of its own blocks in ReadFile and hands each chunk over. Nothing
// makes a blocked ReadFile return when the reader goes, so the thread is not
// joined: it reaches the reader only through the link, and ends with the
// process if not before.
struct StdinReader::Source
{
    std::shared_ptr<Link> link = std::make_shared<Link>();
};

StdinReader::StdinReader(QObject *parent)
    : QObject(parent)
    , source(new Source)
{
    source->link->reader = this;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::thread([link = source->link, input] {
        char buffer[4096];
        DWORD got = 0;
        while (input != nullptr && input != INVALID_HANDLE_VALUE
               && ReadFile(input, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            const QByteArray bytes(buffer, int(got));
            if (!link->post([bytes](StdinReader *reader) { emit reader->received(bytes); }))
                return;
        }
    }).detach();
}

StdinReader::~StdinReader()
{
    const std::lock_guard<std::mutex> lock(source->link->mutex);
    source->link->reader = nullptr;
}
