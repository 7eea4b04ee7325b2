#include <QtTest>

#include "test-main.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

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

// Standard input is the read end of a fresh pipe while the object lives, as
// when a script pipes a secret into lodestar-ctl.
class StdinPipe
{
public:
    StdinPipe()
    {
#ifdef Q_OS_WIN
        if (CreatePipe(&reader, &writer, nullptr, 0)) {
            saved = GetStdHandle(STD_INPUT_HANDLE);
            SetStdHandle(STD_INPUT_HANDLE, reader);
        }
#else
        int ends[2];
        if (::pipe(ends) == 0) {
            saved = ::dup(STDIN_FILENO);
            ::dup2(ends[0], STDIN_FILENO);
            ::close(ends[0]);
            writer = ends[1];
        }
#endif
    }
    ~StdinPipe()
    {
        closeWriter();
#ifdef Q_OS_WIN
        if (reader) {
            SetStdHandle(STD_INPUT_HANDLE, saved);
            CloseHandle(reader);
        }
#else
        if (saved >= 0) {
            ::dup2(saved, STDIN_FILENO);
            ::close(saved);
        }
#endif
    }
    StdinPipe(const StdinPipe &) = delete;
    StdinPipe &operator=(const StdinPipe &) = delete;

#ifdef Q_OS_WIN
    bool isOpen() const
    {
        return writer != nullptr;
    }
#else
    bool isOpen() const
    {
        return writer >= 0;
    }
#endif

    // Blocks until a reader has taken what the pipe cannot hold.
    bool write(const QByteArray &bytes)
    {
#ifdef Q_OS_WIN
        DWORD written = 0;
        return WriteFile(writer, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
               && written == DWORD(bytes.size());
#else
        return ::write(writer, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
#endif
    }

    // The end of the input, as when the writing program exits.
    void closeWriter()
    {
#ifdef Q_OS_WIN
        if (writer)
            CloseHandle(writer);
        writer = nullptr;
#else
        if (writer >= 0)
            ::close(writer);
        writer = -1;
#endif
    }

private:
#ifdef Q_OS_WIN
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    HANDLE saved = nullptr;
#else
    int writer = -1;
    int saved = -1;
#endif
};

struct SecretRead
{
    bool read = false;
    QString secret;
    QString error;
};

// Reads a secret from standard input in a thread of its own, as lodestar-ctl does.
std::thread readSecretFromStdin(SecretRead *result)
{
    return std::thread([result] {
        SecretOrigin origin;
        origin.fromStdin = true;
        result->read = readSecret(origin, "password", &result->secret, &result->error);
    });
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
#ifdef Q_OS_WIN
        QSKIP("Windows writes crash dumps only where an administrator has set up Windows Error Reporting: "
              "there is nothing a program turns off for itself");
#else
        QCOMPARE(::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0), 0);
        StdinPipe input;
        QVERIFY(input.isOpen());
        SecretRead result;
        std::thread reader = readSecretFromStdin(&result);
        const bool undumpable = QTest::qWaitFor([] { return ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0; }, 60000);
        rlimit core{};
        ::getrlimit(RLIMIT_CORE, &core);
        const bool written = input.write("S3cret-bind-pa55\n");
        input.closeWriter();
        reader.join();

        QVERIFY(undumpable);
        QCOMPARE(core.rlim_cur, rlim_t(0));
        QCOMPARE(core.rlim_max, rlim_t(0));
        QVERIFY(written);
        QVERIFY2(result.read, qPrintable(result.error));
        QCOMPARE(result.secret, QStringLiteral("S3cret-bind-pa55"));
#endif
    }

    // A pipe ends when its writer closes it (on Windows, a broken pipe is
    // that end, not a failure); one line end is dropped, CR LF included.
    void secretFromAPipeIsReadToItsEnd_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("secret");
        QTest::newRow("line end") << QByteArray("S3cret-bind-pa55\n") << true << "S3cret-bind-pa55";
        QTest::newRow("CR LF") << QByteArray("S3cret-bind-pa55\r\n") << true << "S3cret-bind-pa55";
        QTest::newRow("no line end") << QByteArray("S3cret bind\npa55") << true << "S3cret bind\npa55";
        QTest::newRow("nothing") << QByteArray() << true << "";
        QTest::newRow("largest") << QByteArray(64 * 1024, 'k') << true << QString(64 * 1024, 'k');
        QTest::newRow("a byte too long") << QByteArray(64 * 1024 + 1, 'k') << false << "";
    }
    void secretFromAPipeIsReadToItsEnd()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, read);
        QFETCH(QString, secret);
        StdinPipe pipe;
        QVERIFY(pipe.isOpen());
        SecretRead result;
        std::thread reader = readSecretFromStdin(&result);
        const bool written = pipe.write(input);
        pipe.closeWriter();
        reader.join();
        QVERIFY(written);
        QCOMPARE(result.read, read);
        QCOMPARE(result.secret, secret);
        if (!read)
            QCOMPARE(result.error, QStringLiteral("the password is longer than 65536 bytes"));
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestSecretMemory)
#include "test-secret-memory.moc"
