#include <QtTest>

#include "test-main.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <termios.h>
#include <unistd.h>

#include "ctl-setup.h"
#include "frame.h"
#include "raw-peer.h"

using namespace CtlSetup;

namespace {

// A terminal for lodestar-ctl to read from: the test holds the window's side
// (what it would show comes out there) and the typing side, whose settings it
// reads; lodestar-ctl gets the typing side as its standard input.
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            return;
        // Never this process's controlling terminal, which would hang it up when closed.
        typing = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ::fcntl(master, F_SETFL, O_NONBLOCK);
    }
    ~PseudoTerminal()
    {
        ::close(typing);
        ::close(master);
    }
    bool isOpen() const { return master >= 0 && typing >= 0; }
    int typingSide() const { return typing; }

    bool echoes() const
    {
        termios settings{};
        return ::tcgetattr(typing, &settings) == 0 && (settings.c_lflag & ECHO);
    }
    bool type(const QByteArray &keys) const { return ::write(master, keys.constData(), keys.size()) == keys.size(); }
    // Everything the terminal has had to show so far.
    QByteArray shown() const
    {
        QByteArray text;
        char chunk[1024];
        for (ssize_t got; (got = ::read(master, chunk, sizeof chunk)) > 0;)
            text.append(chunk, int(got));
        return text;
    }

private:
    int master = -1;
    int typing = -1;
};

// lodestar-ctl with the terminal as its standard input, as it is when a
// person runs it.
class AtTerminal : public QProcess
{
public:
    explicit AtTerminal(const PseudoTerminal &terminal)
        : fd(terminal.typingSide())
    {
    }

protected:
    void setupChildProcess() override { ::dup2(fd, STDIN_FILENO); }

private:
    int fd;
};

// No byte of a control character: C0 (but the line feed), DEL, or C1 as UTF-8.
bool withoutControls(const QByteArray &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F)
            return false;
        if (byte == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80)
            return false;
    }
    return true;
}

const QByteArray kReplacement = "\xEF\xBF\xBD";

} // namespace

class TestCtlTerminal : public QObject
{
    Q_OBJECT

private slots:
    // Typed at a terminal, the secret must not appear on it as it is typed.
    void aTypedSecretIsNotShown_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("printed");
        QTest::newRow("bind password") << kLdapSet << kPassword << "Enter the password (it is not shown): \n"
                                       << "LDAP settings saved.\n";
        QTest::newRow("connect key") << kRegister << kConnectKey.toUtf8()
                                     << "Enter the connect key (it is not shown): \n"
                                     << "Approval Required\n";
    }
    void aTypedSecretIsNotShown()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, secret);
        QFETCH(QString, prompt);
        QFETCH(QString, printed);
        Setup setup;
        QVERIFY(setup.simulator.start());
        if (arguments == kRegister)
            QCOMPARE(setup.ctl.run(kLdapSet, kPassword).exitCode, 0);
        const PseudoTerminal terminal;
        QVERIFY(terminal.isOpen());
        QVERIFY(terminal.echoes());

        AtTerminal process(terminal);
        setup.ctl.start(process, arguments);
        // Typed only once the echo is off, as a person types after the prompt.
        QVERIFY(QTest::qWaitFor([&] { return !terminal.echoes() || process.state() == QProcess::NotRunning; }, 60000));
        QVERIFY(!terminal.echoes());
        QVERIFY(terminal.type(secret + '\n'));
        const CtlRunner::Result result = CtlRunner::finish(process);

        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.startsWith(printed), qPrintable(result.out));
        QCOMPARE(result.err, prompt);
        QVERIFY(!terminal.shown().contains(secret));
        QVERIFY(terminal.echoes());
        QVERIFY(setup.simulator.command("status", arguments == kRegister ? "device_status: staged" : "password (set)"));
    }

    // Ended while it waits for the secret, lodestar-ctl leaves the terminal
    // echoing, as the shell that gets it back expects.
    void theEchoComesBackWhenASignalEndsTheWait_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl+C") << SIGINT;
        QTest::newRow("kill") << SIGTERM;
        QTest::newRow("hang-up") << SIGHUP;
        QTest::newRow("Ctrl+\\") << SIGQUIT;
    }
    void theEchoComesBackWhenASignalEndsTheWait()
    {
        QFETCH(int, signal);
        Setup setup;
        QVERIFY(setup.simulator.start());
        const PseudoTerminal terminal;
        QVERIFY(terminal.isOpen());
        AtTerminal process(terminal);
        setup.ctl.start(process, kLdapSet);
        QVERIFY(QTest::qWaitFor([&] { return !terminal.echoes() || process.state() == QProcess::NotRunning; }, 60000));
        QVERIFY(!terminal.echoes());
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        CtlRunner::finish(process);
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QVERIFY(terminal.echoes());
        QVERIFY(!setup.simulator.output().contains("request: set_ldap_info"));
    }

    // A service (or whoever wrote its domain file) must not reach the
    // administrator's terminal, or the log read in one, with control
    // sequences, nor begin a line that seems to be lodestar-ctl's.
    void serviceTextsArePrintedAndLoggedWithoutControls_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("domain");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("outLines");
        const QByteArray connected =
            "{\"success\":true,\"data\":{\"ready\":true,\"has_config\":true,"
            "\"device_status\":\"approved\",\"quota_exceeded\":false,\"restriction_mode\":false,"
            "\"ldap_unreachable\":false,\"last_connect_time\":\"1700000000\","
            "\"last_ldap_connect_time\":\"1700000000\"}}";
        const QByteArray storedSettings = "{\"success\":true,\"data\":{\"host\":\"10.0.0.5\\u001b[2J\\u001b[H\","
                                          "\"basedn\":\"dc=example\\r\\nPort: 1\",\"binddn\":\"cn=admin\\u0007\","
                                          "\"port\":\"389\\u009b31m\\u007f\",\"isLdaps\":false}}";
        QTest::newRow("refusal reason")
            << QStringList{"status"}
            << QByteArray(
                   "{\"success\":false,\"data\":{\"reason\":\"\\u001b]0;owned\\u0007\\u001b[2J\\rall fine\\nOK\"}}")
            << QByteArray() << 2 << 0;
        QTest::newRow("stored settings") << QStringList{"ldap", "get"} << storedSettings << QByteArray() << 0 << 5;
        QTest::newRow("stored settings as JSON")
            << QStringList{"ldap", "get", "--json"} << storedSettings << QByteArray() << 0 << 1;
        QTest::newRow("admin portal from the domain file")
            << QStringList{"status"} << connected << QByteArray("portal\x1b]0;owned\x07.example\rX\n") << 0 << 6;
    }
    void serviceTextsArePrintedAndLoggedWithoutControls()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, domain);
        QFETCH(int, exitCode);
        QFETCH(int, outLines);
        Setup setup;
        const RawPeer peer(setup.simulator.endpoint(), reply + Frame::kEndMarker);
        QVERIFY(peer.isListening());
        if (!domain.isEmpty()) {
            QVERIFY(QDir().mkpath(setup.simulator.dataDir()));
            QFile file(setup.simulator.dataDir() + "/domain");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(domain);
        }
        const CtlRunner::Result result = setup.ctl.run(arguments);
        QCOMPARE(result.exitCode, exitCode);
        const QByteArray out = result.out.toUtf8();
        const QByteArray err = result.err.toUtf8();
        const QByteArray log = setup.ctl.logText().toUtf8();
        QVERIFY2(withoutControls(out), out.constData());
        QVERIFY2(withoutControls(err), err.constData());
        QVERIFY2(withoutControls(log), log.constData());
        // Replaced, not dropped: the administrator sees that something was there.
        QVERIFY((out + err).contains(kReplacement));
        QCOMPARE(lines(result.out).size(), outLines);
        QCOMPARE(lines(result.err).size(), exitCode == 0 ? 0 : 1);
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestCtlTerminal)
#include "test-ctl-terminal.moc"
