#include <QtTest>

#include "test-main.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "secret-input.h"
#include "secret-wipe.h"
#include "service-requests.h"

namespace {

// A secret that was shortened after it was written: its old end is still in
// the allocation, where a wipe of only the current text would leave it.
template <typename Buffer>
bool wipedWhole()
{
    Buffer buffer(200, 'k');
    buffer.resize(3);
    const char *const memory = buffer.data();
    const std::size_t capacity = buffer.capacity();
    wipe(buffer);
    // Emptied, and the allocation kept: so it can be looked at here.
    return buffer.empty() && buffer.data() == memory
           && std::all_of(memory, memory + capacity, [](char byte) { return byte == 0; });
}

// The bytes of every string in `value`, as they are in its memory.
QList<QByteArray> stringBytes(const Json::Value &value)
{
    QList<QByteArray> found;
    const char *begin = nullptr;
    const char *end = nullptr;
    if (value.getString(&begin, &end))
        found << QByteArray(begin, int(end - begin));
    if (value.isObject() || value.isArray())
        for (const Json::Value &member : value)
            found += stringBytes(member);
    return found;
}

} // namespace

class TestSecretMemory : public QObject
{
    Q_OBJECT

private slots:
    void buffersAreWipedOverTheirWholeAllocation()
    {
        QVERIFY(wipedWhole<std::string>());
        QVERIFY(wipedWhole<std::vector<char>>());
    }

    // The request as the agent builds it holds the password in a nested member.
    void requestsAreWipedInPlace()
    {
        Json::Value request = setLdapInfoRequest("10.0.0.5", "dc=example", "cn=admin", "S3cret-bind-pa55", "389", true);
        const QList<QByteArray> before = stringBytes(request);
        QVERIFY(before.contains("S3cret-bind-pa55"));
        wipeStrings(request);
        const QList<QByteArray> after = stringBytes(request);
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after[i], QByteArray(before[i].size(), '\0'));
        QCOMPARE(request["data"]["isLdaps"], Json::Value(true));
    }

    // The process may not be dumped from before the first byte of the secret
    // is read: the read waits on an empty pipe while that is checked.
    void noCoreFileOnceASecretIsAwaited()
    {
        QCOMPARE(::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0), 0);
        int pipeEnds[2];
        QCOMPARE(::pipe(pipeEnds), 0);
        const int savedStdin = ::dup(STDIN_FILENO);
        ::dup2(pipeEnds[0], STDIN_FILENO);
        ::close(pipeEnds[0]);

        QString secret;
        QString error;
        bool read = false;
        SecretOrigin origin;
        origin.fromStdin = true;
        std::thread reader([&] { read = readSecret(origin, "password", &secret, &error); });
        const bool undumpable = QTest::qWaitFor([] { return ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0; }, 60000);
        rlimit core{};
        ::getrlimit(RLIMIT_CORE, &core);
        const QByteArray typed = "S3cret-bind-pa55\n";
        const bool written = ::write(pipeEnds[1], typed.constData(), std::size_t(typed.size())) == typed.size();
        ::close(pipeEnds[1]);
        reader.join();
        ::dup2(savedStdin, STDIN_FILENO);
        ::close(savedStdin);

        QVERIFY(undumpable);
        QCOMPARE(core.rlim_cur, rlim_t(0));
        QCOMPARE(core.rlim_max, rlim_t(0));
        QVERIFY(written);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(secret, QStringLiteral("S3cret-bind-pa55"));
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestSecretMemory)
#include "test-secret-memory.moc"
