// The named-pipe transport against a real pipe: the test is the service's end,
// the agent's end is opened by the agent's own pipe opening.
#include "check.h"
#include "pipe-server.h"
#include "test-files.h"

#include "windows-connection.h"
#include "windows-pipe.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const std::string kMarker = "^^2552*1814^^";

std::vector<char> bytes(const std::string &text)
{
    return std::vector<char>(text.begin(), text.end());
}

std::string text(const std::vector<char> &bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The agent's end of a fresh pipe, with a short wait budget so that a silent
// service costs a few waits, not 18 seconds.
struct Pair
{
    PipeServer service;
    HANDLE agentEnd = INVALID_HANDLE_VALUE;
    WindowsConnection connection;
    bool connected = false;

    Pair()
    {
        connected = service.created() && openWindowsPipe(service.name(), agentEnd) == cmNoError && service.accept();
        connection.setHandle(agentEnd);
        connection.setMaxWaits(3);
    }
    ~Pair()
    {
        if (agentEnd != INVALID_HANDLE_VALUE)
            CloseHandle(agentEnd);
    }
};

// Milliseconds since `start`.
long long since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Detaches and closes the agent's end, so that a service still writing into
// it fails instead of waiting for a reader.
void hangUp(Pair &pair)
{
    pair.connection.setHandle(INVALID_HANDLE_VALUE);
    CloseHandle(pair.agentEnd);
    pair.agentEnd = INVALID_HANDLE_VALUE;
}

void sendWritesPayloadAndMarker()
{
    struct Row
    {
        const char *name;
        std::string payload;
    };
    const Row rows[] = {
        {"empty payload is the marker alone", ""},
        {"status request", "{\"action\":\"get_connection_status\"}\n"},
        // More than the pipe buffers: the write stays pending until the service reads.
        {"larger than the pipe's buffer", std::string(1 << 20, 'p')},
    };
    for (const Row &row : rows) {
        const Check::Row named(row.name);
        Pair pair;
        CHECK(pair.connected);
        pair.connection.setMaxWaits(Frame::kDefaultMaxWaits);
        std::string seen;
        std::thread reader([&] { seen = pair.service.readExactly(row.payload.size() + kMarker.size()); });
        const int result = pair.connection.send(bytes(row.payload));
        if (result < 0) {
            // The reader then waits for bytes that never come, until this end goes.
            CloseHandle(pair.agentEnd);
            pair.agentEnd = INVALID_HANDLE_VALUE;
        }
        reader.join();
        CHECK_EQUAL(result, int(row.payload.size()));
        CHECK(seen == row.payload + kMarker);
    }
}

void sendToAServiceThatHasGoneFails()
{
    const LogCapture log;
    Pair pair;
    CHECK(pair.connected);
    pair.service.close();
    CHECK_EQUAL(pair.connection.send(bytes("{}")), -1);
    CHECK_EQUAL(log.count("] WriteFile "), 1);
}

// Everything the service sends is written before recv starts: where it is cut
// into reads of 1023 bytes is then fixed, not a matter of timing.
void recvReturnsThePayloadBeforeTheFirstMarker()
{
    struct Row
    {
        std::string name;
        std::string stream;
        int result;
        std::string message;
    };
    const std::string reply = "{\"success\":true}\n";
    std::vector<Row> rows = {
        {"marker only", kMarker, 0, ""},
        {"one small reply", reply + kMarker, int(reply.size()), reply},
    };
    for (int length : {1010, 1011, 1020, 1022, 1023}) {
        const std::string payload(std::size_t(length), 'x');
        rows.push_back({"marker ends at byte " + std::to_string(length + 13), payload + kMarker, length, payload});
    }
    const std::string large(5000, 'L');
    rows.push_back({"reply of several chunks", large + kMarker, int(large.size()), large});
    const std::string falseStart = std::string(1015, 'f') + "^^2552*1" + "9";
    rows.push_back({"part of a marker at a chunk end, the real one after", falseStart + kMarker, int(falseStart.size()),
                    falseStart});
    rows.push_back(
        {"bytes after the marker are dropped", reply + kMarker + "{\"next\":1}" + kMarker, int(reply.size()), reply});
    for (const Row &row : rows) {
        const Check::Row named(row.name);
        Pair pair;
        CHECK(pair.connected);
        CHECK(pair.service.writeAll(row.stream));
        std::vector<char> received;
        CHECK_EQUAL(pair.connection.recv(received), row.result);
        CHECK_EQUAL(text(received), row.message);
    }
}

// A read takes at most 1023 bytes, so a message that starts right after the
// first read stays whole in the pipe for the next call.
void messageAfterAFullChunkIsLeftForTheNextCall()
{
    Pair pair;
    CHECK(pair.connected);
    const std::string first(1023 - kMarker.size(), 'a');
    const std::string second = "{\"next\":true}";
    CHECK(pair.service.writeAll(first + kMarker + second + kMarker));
    std::vector<char> received;
    CHECK_EQUAL(pair.connection.recv(received), int(first.size()));
    received.clear();
    CHECK_EQUAL(pair.connection.recv(received), int(second.size()));
    CHECK_EQUAL(text(received), second);
}

void serviceClosingBeforeTheMarkerFails()
{
    const LogCapture log;
    Pair pair;
    CHECK(pair.connected);
    CHECK(pair.service.writeAll("{\"success\":tr"));
    pair.service.close();
    std::vector<char> received;
    CHECK_EQUAL(pair.connection.recv(received), -1);
    CHECK_EQUAL(log.count("] ReadFile " + std::to_string(ERROR_BROKEN_PIPE)), 1);
}

// The read that timed out is cancelled and waited for before recv returns:
// what the service sends afterwards reaches the next call whole, not a buffer
// that is gone.
void silentServiceIsGivenUpAfterTheWaitBudget()
{
    const LogCapture log;
    Pair pair;
    CHECK(pair.connected);
    CHECK(pair.service.writeAll("{\"partial\""));
    std::vector<char> received;
    CHECK_EQUAL(pair.connection.recv(received), -1);
    CHECK_EQUAL(log.count("] cancel due to timeout 1 "), 1);
    CHECK_EQUAL(log.count("\n"), 1);

    const std::string late = "{\"late\":true}";
    CHECK(pair.service.writeAll(late + kMarker));
    received.clear();
    CHECK_EQUAL(pair.connection.recv(received), int(late.size()));
    CHECK_EQUAL(text(received), late);
}

// A service that never sends the marker must not grow the reader without end.
void replyIsCappedAtItsLargestSize()
{
    struct Row
    {
        const char *name;
        std::string stream;
        bool endless;
        int result;
    };
    const std::string largest(Frame::kMaxReplyBytes, 'r');
    const Row rows[] = {
        {"the largest payload", largest + kMarker, false, int(largest.size())},
        {"a byte more", largest + "o" + kMarker, false, -1},
        {"bytes without end", std::string(64 * 1024, 'e'), true, -1},
    };
    for (const Row &row : rows) {
        const Check::Row named(row.name);
        const LogCapture log;
        Pair pair;
        CHECK(pair.connected);
        // Time enough for 4 MiB: only the cap may end these.
        pair.connection.setMaxWaits(Frame::kDefaultMaxWaits);
        // The pipe holds 64 KiB: the service writes while the agent reads.
        std::thread writer([&] {
            while (pair.service.writeAll(row.stream) && row.endless) {
            }
        });
        std::vector<char> received;
        const int got = pair.connection.recv(received);
        hangUp(pair);
        writer.join();
        CHECK_EQUAL(got, row.result);
        CHECK(received.capacity() <= Frame::kMaxReplyBytes + Frame::kMarkerSize);
        if (row.result < 0) {
            CHECK_EQUAL(log.count("] reply larger than 4194304 bytes, given up"), 1);
            CHECK_EQUAL(log.count("\n"), 1);
        } else {
            CHECK(text(received) == largest);
        }
    }
}

// The budget is the whole reply's: each byte that arrives must not renew it.
void tricklingServiceIsGivenUpAfterTheWaitBudget()
{
    const LogCapture log;
    Pair pair;
    CHECK(pair.connected);
    pair.connection.setMaxWaits(10);
    std::atomic<bool> reading{true};
    std::thread trickle([&] {
        // Stops by itself after 5 s, in case the reader never gives up.
        for (int i = 0; i < 250 && reading; ++i) {
            pair.service.writeAll("x");
            Sleep(20);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    std::vector<char> received;
    const int got = pair.connection.recv(received);
    const long long elapsed = since(start);
    reading = false;
    trickle.join();
    CHECK_EQUAL(got, -1);
    // 300 ms of budget; a second and a half more for a busy machine.
    CHECK(elapsed < 1800);
    // A byte may complete the read just as it is cancelled: the cancel then
    // finds nothing to cancel, which the line says.
    CHECK_EQUAL(log.count("] cancel due to timeout "), 1);
}

// A program that is closing sets the wake-up event: the pending read is
// cancelled at once, not after the 18 seconds of a silent service.
void wakeUpEndsTheWaitAtOnce()
{
    const LogCapture log;
    Pair pair;
    CHECK(pair.connected);
    pair.connection.setMaxWaits(Frame::kDefaultMaxWaits);
    const HANDLE wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    CHECK(wake != nullptr);
    pair.connection.setWakeUp(wake);
    std::thread waker([wake] {
        Sleep(100);
        SetEvent(wake);
    });
    const auto start = std::chrono::steady_clock::now();
    std::vector<char> received;
    const int got = pair.connection.recv(received);
    const long long elapsed = since(start);
    waker.join();
    CloseHandle(wake);
    CHECK_EQUAL(got, -1);
    CHECK(elapsed < 5000);
    CHECK_EQUAL(log.count("] wait ended: the channel is closing"), 1);
    CHECK_EQUAL(log.count("\n"), 1);
}

void twoExchangesOnOneHandle()
{
    Pair pair;
    CHECK(pair.connected);
    for (const std::string request : {"{\"action\":\"get_connection_status\"}", "{\"action\":\"get_ldap_info\"}"}) {
        const Check::Row named(request);
        const std::string reply = "{\"answer\":" + request + "}";
        CHECK_EQUAL(pair.connection.send(bytes(request)), int(request.size()));
        CHECK(pair.service.readExactly(request.size() + kMarker.size()) == request + kMarker);
        CHECK(pair.service.writeAll(reply + kMarker));
        std::vector<char> received;
        CHECK_EQUAL(pair.connection.recv(received), int(reply.size()));
        CHECK_EQUAL(text(received), reply);
    }
}

} // namespace

int main()
{
    return Check::runCases({
        {"sendWritesPayloadAndMarker", sendWritesPayloadAndMarker},
        {"sendToAServiceThatHasGoneFails", sendToAServiceThatHasGoneFails},
        {"recvReturnsThePayloadBeforeTheFirstMarker", recvReturnsThePayloadBeforeTheFirstMarker},
        {"messageAfterAFullChunkIsLeftForTheNextCall", messageAfterAFullChunkIsLeftForTheNextCall},
        {"serviceClosingBeforeTheMarkerFails", serviceClosingBeforeTheMarkerFails},
        {"silentServiceIsGivenUpAfterTheWaitBudget", silentServiceIsGivenUpAfterTheWaitBudget},
        {"replyIsCappedAtItsLargestSize", replyIsCappedAtItsLargestSize},
        {"tricklingServiceIsGivenUpAfterTheWaitBudget", tricklingServiceIsGivenUpAfterTheWaitBudget},
        {"wakeUpEndsTheWaitAtOnce", wakeUpEndsTheWaitAtOnce},
        {"twoExchangesOnOneHandle", twoExchangesOnOneHandle},
    });
}
