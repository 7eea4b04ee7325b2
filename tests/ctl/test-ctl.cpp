/*
 * Runs the ctl tool as a child process through CtlRunner and checks its exit code, its standard
 * output and error, its log and what the simulated service printed. Each slot builds its own
 * Setup; most start the ServiceSimulator first, while some leave nothing listening or put a
 * RawPeer at the same endpoint to serve one fixed reply. The simulator's console commands change
 * the service's state between runs, and a console "status" acts as a barrier: its answer comes
 * after all the simulator printed earlier, so checks of output() follow it. Data-driven slots pair
 * a _data table with a method of the same name, and Windows and POSIX branches test the same rules
 * with each platform's means.
 */
#include <QtTest>

#include "test-main.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <windows.h>

#include <aclapi.h>
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ctl-runner.h"
#include "ctl-setup.h"
#include "frame.h"
#include "lodestar-version.h"
#include "raw-peer.h"
#include "service-simulator.h"

namespace {

using namespace CtlSetup;

// On text that is not a JSON object this yields an empty object, so the lookups after it give
// undefined values and the comparisons fail instead of crashing.
QJsonObject jsonOf(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// A file holding `content` with the permission bits `mode`.
QString secretFile(const QTemporaryDir &dir, const QByteArray &content, QFile::Permissions mode)
{
    // The name is fixed, so each call in one folder replaces the previous file; Truncate leaves
    // none of its earlier bytes.
    const QString path = dir.filePath("secret");
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    file.close();
    // Set only after the write, since a mode such as ReadOwner alone would otherwise keep the
    // content from being written.
    file.setPermissions(mode);
    return path;
}

// Gives the file at `path` to an owner other than this user; false with the
// reason where that cannot be done here.
bool giveAway(const QString &path, QString *why)
{
#ifdef Q_OS_WIN
    // A service's file: the system's own account owns it.
    BYTE sid[SECURITY_MAX_SID_SIZE];
    // CreateWellKnownSid reads the buffer's size from here and writes back the size it used;
    // SECURITY_MAX_SID_SIZE fits any SID.
    DWORD size = sizeof sid;
    // With no domain SID given, the local system account's SID is built into sid.
    if (!CreateWellKnownSid(WinLocalSystemSid, nullptr, sid, &size)) {
        *why = QStringLiteral("cannot make the system account's SID");
        return false;
    }
    // SetNamedSecurityInfoW takes a non-const wide string, so a mutable copy gives it a writable
    // buffer.
    std::wstring name = path.toStdWString();
    // Windows lets only a user who may restore files name another owner.
    const DWORD failure = SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, sid, nullptr,
                                                nullptr, nullptr);
    // The call returns a Win32 error code rather than setting the last error, so that code is
    // turned into text directly.
    if (failure != ERROR_SUCCESS) {
        *why = QStringLiteral("cannot give the file to the system account: ") + qt_error_string(int(failure));
        return false;
    }
    // Wine reports success but keeps the owner that the Unix file has.
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // Success of the call above is not taken as proof: the owner is read back and counts only if
    // the read worked, an owner came back and it equals the system SID.
    bool given = GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                                       nullptr, nullptr, &descriptor)
                     == ERROR_SUCCESS
                 && owner && EqualSid(owner, sid);
    // The owner pointer points into the descriptor, so the descriptor is freed only after EqualSid
    // has used it.
    LocalFree(descriptor);
    *why = QStringLiteral("the file keeps its owner here (Wine gives a file no owner but its Unix one)");
    // The reason is set whatever the outcome; callers read it only when false comes back.
    return given;
#else
    // Handing a file to another user takes root, and the account nobody gives a real uid and gid
    // to hand it to.
    const passwd *user = ::getpwnam("nobody");
    if (::geteuid() != 0 || !user) {
        *why = QStringLiteral("needs root and the user nobody, to give the file away");
        return false;
    }
    *why = QStringLiteral("chown failed");
    return ::chown(qPrintable(path), user->pw_uid, user->pw_gid) == 0;
#endif
}

} // namespace

// Each slot builds its own Setup, so no state, log or service carries over from one test to the
// next.
class TestCtl : public QObject
{
    Q_OBJECT

private slots:
    // The exit codes are matched with two spaces before and one after, so a code's own entry in
    // the help is found and not a digit inside other text.
    void helpNamesEveryCommandOptionAndExitCode()
    {
        Setup setup;
        // No service is started: help is printed without one.
        const CtlRunner::Result help = setup.ctl.run({"--help"});
        QCOMPARE(help.exitCode, 0);
        for (const char *word : {"status",
                                 "ldap get",
                                 "ldap set",
                                 "register",
                                 "reset",
                                 "--json",
                                 "--host",
                                 "--base-dn",
                                 "--bind-dn",
                                 "--port",
                                 "--ldaps",
                                 "--password-stdin",
                                 "--password-file",
                                 "--name",
                                 "--key-stdin",
                                 "--key-file",
                                 "--wait-approved",
                                 "--poll-interval",
                                 "--yes",
                                 "--reply-timeout",
                                 "  0 ",
                                 "  2 ",
                                 "  3 ",
                                 "  4 ",
                                 "  5 ",
                                 "  64 "})
            QVERIFY2(help.out.contains(QLatin1String(word)), word);
    }

    // Alone or after a command, it is answered without asking the service.
    void versionIsTheProjectVersion()
    {
        // The simulator is never started, so exit 0 shows the version is printed without any
        // connection, even after a command that would need one.
        Setup setup;
        for (const QStringList &arguments : {QStringList{"--version"}, QStringList{"status", "--version"}}) {
            const CtlRunner::Result version = setup.ctl.run(arguments);
            QCOMPARE(version.exitCode, 0);
            // The version macro is a string literal joined at compile time to the expected text.
            QCOMPARE(version.out, QStringLiteral("lodestar-ctl " LODESTAR_VERSION "\n"));
        }
    }

    // A misplaced secret must not come back in the complaint about it.
    void usageErrorsAreOneLineAndEchoNoValue_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList{};
        // An unknown command word that must not be repeated in the complaint.
        QTest::newRow("unknown command") << QStringList{"S3cret-bind-pa55"};
        QTest::newRow("ldap alone") << QStringList{"ldap"};
        QTest::newRow("password option") << QStringList{"ldap", "set", "--password=S3cret-bind-pa55"};
        // A stray positional argument after a complete ldap set.
        QTest::newRow("password as argument") << kLdapSet + QStringList{"S3cret-bind-pa55"};
        QTest::newRow("missing host") << QStringList{"ldap",   "set", "--base-dn",       "b", "--bind-dn", "d",
                                                     "--port", "389", "--password-stdin"};
        // A second password source next to the one kLdapSet already names.
        QTest::newRow("two password sources") << kLdapSet + QStringList{"--password-file", "S3cret-bind-pa55"};
        // Drops kLdapSet's last element, which the row name says is its password source.
        QTest::newRow("no password source") << QStringList(kLdapSet.mid(0, kLdapSet.size() - 1));
        QTest::newRow("no key source") << QStringList{"register", "--name", "n"};
        QTest::newRow("option of another command") << QStringList{"status", "--yes"};
        // Reset without its confirmation option is refused as a usage error.
        QTest::newRow("reset unconfirmed") << QStringList{"reset"};
        QTest::newRow("wait not a number") << kRegister + QStringList{"--wait-approved", "S3cret-bind-pa55"};
        QTest::newRow("poll without wait") << kRegister + QStringList{"--poll-interval", "1"};
        // An option whose value is absent at the end of the arguments.
        QTest::newRow("value missing") << QStringList{"status", "--reply-timeout"};
        QTest::newRow("option twice") << QStringList{"status", "--json", "--json"};
    }
    // Every row must give exit 64, nothing on standard output and exactly one line on standard
    // error beginning with the program's prefix.
    void usageErrorsAreOneLineAndEchoNoValue()
    {
        QFETCH(QStringList, arguments);
        Setup setup;
        QVERIFY(setup.simulator.start());
        const CtlRunner::Result result = setup.ctl.run(arguments);
        QCOMPARE(result.exitCode, 64);
        QCOMPARE(result.out, QString());
        QCOMPARE(lines(result.err).size(), 1);
        QVERIFY(result.err.startsWith("lodestar-ctl: "));
        QVERIFY(!result.err.contains(kPassword));
        // The console's answer is the barrier: once it has come, everything the simulator printed
        // before is in output(), so the next check sees any request the run made.
        QVERIFY(setup.simulator.command("status", "has_config: "));
        QVERIFY(!setup.simulator.output().contains("request:"));
    }

    // Every command once, in the order a deployment script runs them.
    void commandsSucceedInTurn()
    {
        Setup setup;
        QVERIFY(setup.simulator.start());
        // A reference, so every run below goes through the same runner and writes to the same log.
        CtlRunner &ctl = setup.ctl;

        // The states follow one another: ldap_settings_required, then registration_required once
        // settings are saved, then approval after register, and finally no configuration after
        // reset.
        CtlRunner::Result result = ctl.run({"status", "--json"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(jsonOf(result.out)["state"].toString(), QStringLiteral("ldap_settings_required"));

        // The password arrives on standard input with a newline after it, and --ldaps shows later
        // as the protocol LDAPS.
        result = ctl.run(kLdapSet + QStringList{"--ldaps"}, kPassword + '\n');
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QStringLiteral("LDAP settings saved.\n"));
        QCOMPARE(result.err, QString());

        result = ctl.run({"ldap", "get"});
        QCOMPARE(result.exitCode, 0);
        // The human form prints the fields in this order, one per line, under their agent labels.
        QCOMPARE(result.out, QStringLiteral("LDAP local IP: 10.0.0.5\nBase DN: dc=example,dc=test\n"
                                            "Bind DN: cn=admin,dc=example,dc=test\nPort: 389\nProtocol: LDAPS\n"));
        result = ctl.run({"ldap", "get", "--json"});
        QCOMPARE(result.exitCode, 0);
        const QJsonObject settings = jsonOf(result.out);
        QCOMPARE(settings["host"].toString(), QStringLiteral("10.0.0.5"));
        QCOMPARE(settings["port"].toString(), QStringLiteral("389"));
        QCOMPARE(settings["ldaps"].toBool(), true);
        // The password was set above, yet the JSON returns no field for it.
        QVERIFY(!settings.contains("password"));

        result = ctl.run({"status", "--json"});
        QCOMPARE(jsonOf(result.out)["state"].toString(), QStringLiteral("registration_required"));

        // kConnectKey is a QString, so it is turned into UTF-8 bytes before the newline is added.
        result = ctl.run(kRegister, kConnectKey.toUtf8() + '\n');
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QStringLiteral("Approval Required\nThis server is connected, requiring your approval "
                                            "in the Aerum Identity admin portal.\n"));

        // --yes is needed: the usage table has reset alone refused with exit 64.
        result = ctl.run({"reset", "--yes"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QStringLiteral("LDAP settings reset.\n"));
        // The simulator confirms the reset removed the stored configuration.
        QVERIFY(setup.simulator.command("status", "has_config: no"));
    }

    // The human text is the summary page's; the JSON carries the details.
    void statusReportsWhatTheSummaryPageShows_data()
    {
        // commands go to the simulator's console in turn; firstLines holds the title, description
        // and any warning, with %cloud and %ldap in place of times known only after the run.
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("firstLines");
        QTest::addColumn<bool>("quotaExceeded");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<bool>("ldapReachable");
        // Shared by three rows; two of them append a warning line after it.
        const QString connected = QStringLiteral(
            "Connected!\nThis server is connected to Aerum Identity. Go to the Aerum Identity admin portal "
            "(https://portal.aerum-identity.example/admin/ldap-sync) to assign domain users access to cloud and "
            "on-prem resources.");
        QTest::newRow("approval required") << QStringList{} << "approval_required"
                                           << "Approval Required\nThis server is connected, requiring your "
                                              "approval in the Aerum Identity admin portal."
                                           << false << false << true;
        QTest::newRow("connected") << QStringList{"approve"} << "connected" << connected << false << false << true;
        // The quota warning comes after the connected text, separated by a newline.
        QTest::newRow("quota exceeded")
            << QStringList{"approve", "quota on"} << "connected"
            << connected
                   + "\nSyncing failed because user, group, or license limits may have been reached. To "
                     "resolve this issue, remove unused resources in Aerum Identity or your LDAP server, "
                     "or upgrade your plan to increase the quotas."
            << true << false << true;
        // Restricted mode outranks the quota, as on the page.
        QTest::newRow("restricted") << QStringList{"approve", "quota on", "restrict on"} << "connected"
                                    << connected
                                           + "\nYour Aerum Identity is in restricted mode. To resume the "
                                             "connection, adjust your quotas in the admin portal."
                                    << true << true << true;
        // LDAP unreachable: the text names the time of the last LDAP contact through %ldap.
        QTest::newRow("ldap server offline")
            << QStringList{"approve", "ldap-down"} << "ldap_server_offline"
            << "Couldn't connect to the LDAP server\nThe server was last connected at %ldap. To restore the "
               "connection, try the following:\n- Check if your network connection is working properly.\n- Edit "
               "your connection settings.\n- Reinstall the Aerum Identity LDAP Sync agent."
            << false << false << false;
        // Disconnected names the last contact with the service through %cloud.
        QTest::newRow("disconnected") << QStringList{"approve", "offline"} << "disconnected"
                                      << "Disconnected\nThe server last connected at %cloud. To restore the "
                                         "connection, check the network settings or reinstall Aerum Identity "
                                         "LDAP Sync on the server."
                                      << false << false << true;
    }
    // Each row checks the JSON fields first, then that the human text starts with the same lines
    // the JSON carries.
    void statusReportsWhatTheSummaryPageShows()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, state);
        QFETCH(QString, firstLines);
        QFETCH(bool, quotaExceeded);
        QFETCH(bool, restricted);
        QFETCH(bool, ldapReachable);
        Setup setup;
        QVERIFY(setup.simulator.start());
        // Registration first brings the service to approval_required; the rows' console commands
        // take it on from there.
        QVERIFY(setup.registered());
        for (const QString &command : commands)
            QVERIFY(setup.simulator.command(command));

        const CtlRunner::Result json = setup.ctl.run({"status", "--json"});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject report = jsonOf(json.out);
        QCOMPARE(report["state"].toString(), state);
        QCOMPARE(report["quota_exceeded"].toBool(), quotaExceeded);
        QCOMPARE(report["restricted"].toBool(), restricted);
        QCOMPARE(report["ldap_server_reachable"].toBool(), ldapReachable);
        QCOMPARE(report["admin_portal"].toString(),
                 QStringLiteral("https://portal.aerum-identity.example/admin/ldap-sync"));
        // Times as the agent formats them.
        const QRegularExpression agentTime("^\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d$");
        QVERIFY(agentTime.match(report["last_contact"].toString()).hasMatch());
        QVERIFY(agentTime.match(report["last_ldap_contact"].toString()).hasMatch());

        const CtlRunner::Result human = setup.ctl.run({"status"});
        QCOMPARE(human.exitCode, 0);
        // Filled from the JSON, so the human text must carry the very same times as the JSON.
        firstLines.replace("%cloud", report["last_contact"].toString());
        firstLines.replace("%ldap", report["last_ldap_contact"].toString());
        // The first lines are followed by a blank line, after which the detail lines begin.
        QVERIFY2(human.out.startsWith(firstLines + "\n\n"), qPrintable(human.out));
        // Title, description and warning joined by newlines must equal the human first lines; an
        // empty warning adds no newline, so a row without one ends at its description.
        QCOMPARE(report["title"].toString() + '\n' + report["description"].toString()
                     + (report["warning"].toString().isEmpty() ? QString() : '\n' + report["warning"].toString()),
                 firstLines);
        // The detail lines print booleans as yes or no.
        QVERIFY(human.out.contains(QStringLiteral("Quota exceeded: %1\n").arg(quotaExceeded ? "yes" : "no")));
        QVERIFY(human.out.contains(QStringLiteral("Restricted mode: %1\n").arg(restricted ? "yes" : "no")));
        QVERIFY(human.out.contains(
            QStringLiteral("LDAP server: %1, last contact ").arg(ldapReachable ? "reachable" : "unreachable")));
    }

    // The agent's words for the field, and the option the value came from.
    void serviceRefusalsArePrintedAsTheAgentWordsThem_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("error");
        // Replaces one element of kLdapSet; each row's name ties its index to the option whose
        // value it empties or changes.
        const auto ldapSet = [](int replaced, const QString &value) {
            QStringList arguments = kLdapSet;
            arguments[replaced] = value;
            return arguments;
        };
        QTest::newRow("host") << QStringList{} << ldapSet(3, "") << kPassword
                              << "LDAP local IP: This field is required. (--host)";
        QTest::newRow("base dn") << QStringList{} << ldapSet(5, "") << kPassword
                                 << "Base DN: This field is required. (--base-dn)";
        QTest::newRow("bind dn") << QStringList{} << ldapSet(7, "") << kPassword
                                 << "Bind DN: This field is required. (--bind-dn)";
        // A lone newline on standard input gives an empty password, which the service refuses as
        // required.
        QTest::newRow("password") << QStringList{} << kLdapSet << QByteArray("\n")
                                  << "Bind DN password: This field is required. (--password-stdin or --password-file)";
        // One past the largest TCP port, refused with the same required-field wording.
        QTest::newRow("port") << QStringList{} << ldapSet(9, "65536") << kPassword
                              << "Port: This field is required. (--port)";
        QTest::newRow("ldap server unreachable")
            << QStringList{} << ldapSet(3, "ldap.invalid") << kPassword
            << "Unable to connect to the LDAP server. Make sure you have Internet access and the correct LDAP "
               "information.";
        // A fresh service has no settings, so get is refused with the service's reason.
        QTest::newRow("no settings to get") << QStringList{} << QStringList{"ldap", "get"} << QByteArray()
                                            << "the service refused get_ldap_info: LDAP settings are not configured";
        QTest::newRow("display name") << QStringList{} << QStringList{"register", "--name", "", "--key-stdin"}
                                      << kConnectKey.toUtf8()
                                      << "Server display name: This field is required. (--name)";
        QTest::newRow("connect key empty") << QStringList{} << kRegister << QByteArray()
                                           << "Connect key: This field is required. (--key-stdin or --key-file)";
        // A key that is not the accepted one.
        QTest::newRow("connect key wrong") << QStringList{} << kRegister << QByteArray("KEY-0")
                                           << "Connect key: The connect key is invalid. (--key-stdin or --key-file)";
        // The console takes the service offline before register is run.
        QTest::newRow("register failed") << QStringList{"offline"} << kRegister << kConnectKey.toUtf8()
                                         << "The service cannot be activated normally. Please reboot your device and "
                                            "try again. If the problem remains, please contact Velmora Technical "
                                            "Support.";
        QTest::newRow("restricted tenant") << QStringList{"restrict on"} << kRegister << kConnectKey.toUtf8()
                                           << "Your Aerum Identity is in restricted mode. To resume the connection, "
                                              "adjust your quotas in the admin portal.";
    }
    void serviceRefusalsArePrintedAsTheAgentWordsThem()
    {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, error);
        Setup setup;
        QVERIFY(setup.simulator.start());
        // Registration needs saved LDAP settings, so register rows save them first; the ldap rows
        // run against a fresh service.
        if (arguments.first() == "register")
            QCOMPARE(setup.ctl.run(kLdapSet, kPassword).exitCode, 0);
        for (const QString &command : commands)
            QVERIFY(setup.simulator.command(command));
        const CtlRunner::Result result = setup.ctl.run(arguments, input);
        // The refusal is exactly one line: prefix, the agent's words and, for a field, the option
        // its value came from.
        QCOMPARE(result.err, "lodestar-ctl: " + error + '\n');
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QString());
    }

    // Hostile or absent services, over the real socket.
    void serviceFailuresHaveTheirExitCodes_data()
    {
        // "none" means nothing listens; an empty list means a RawPeer serves rawReply; other words
        // are simulator fault options.
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QByteArray>("rawReply"); // served by a raw peer instead of the simulator
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        // Ends a reply frame; rows that send a whole reply append it.
        const QByteArray marker(Frame::kEndMarker);
        QTest::newRow("not running") << QStringList{"none"} << QByteArray() << 3 << "is unavailable";
        // The wait is cut to one second: the agent's 18 s are tested with the channel.
        QTest::newRow("silent") << QStringList{"never-reply"} << QByteArray() << 3 << "did not answer within 1 s";
        QTest::newRow("not json") << QStringList{"not-json"} << QByteArray() << 5 << "could not be understood";
        QTest::newRow("empty reason") << QStringList{"empty-reason"} << QByteArray() << 2
                                      << "the service refused get_connection_status: \n";
        QTest::newRow("raw: not json") << QStringList{} << QByteArray("<html>busy</html>" + marker) << 5
                                       << "sent a reply that could not be understood";
        QTest::newRow("raw: array") << QStringList{} << QByteArray("[1,2]" + marker) << 5
                                    << "sent a reply that could not be understood";
        QTest::newRow("raw: success not a boolean")
            << QStringList{} << QByteArray("{\"success\":\"yes\",\"data\":{}}" + marker) << 5
            << "reply to get_connection_status could not be understood";
        QTest::newRow("raw: status of wrong types")
            << QStringList{} << QByteArray("{\"success\":true,\"data\":{\"ready\":1,\"has_config\":\"no\"}}" + marker)
            << 5 << "reply to get_connection_status could not be understood";
        // A reply cut off before its marker counts as the service being unavailable, exit 3, not
        // as a reply that could not be understood, exit 5.
        QTest::newRow("raw: hangs up before the marker")
            << QStringList{} << QByteArray("{\"success\":true") << 3 << "is unavailable";
        // The marker alone is an empty reply and is treated the same way.
        QTest::newRow("raw: empty reply") << QStringList{} << marker << 3 << "is unavailable";
    }
    void serviceFailuresHaveTheirExitCodes()
    {
        QFETCH(QStringList, faults);
        QFETCH(QByteArray, rawReply);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        // Each fault becomes a --fault pair among the simulator's arguments; "none" adds nothing.
        QStringList arguments;
        for (const QString &fault : faults)
            if (fault != "none")
                arguments << "--fault" << fault;
        Setup setup(arguments);
        // Held outside the branch so the peer keeps listening through the run below.
        std::unique_ptr<RawPeer> peer;
        // Three cases: a raw peer at the simulator's endpoint, a started simulator with its
        // faults, or, for "none", nothing at all.
        if (faults.isEmpty()) {
            peer = std::make_unique<RawPeer>(setup.simulator.endpoint(), rawReply);
            QVERIFY(peer->isListening());
        } else if (faults.first() != "none") {
            QVERIFY(setup.simulator.start());
        }
        // A one-second reply timeout keeps the silent row short.
        const CtlRunner::Result result = setup.ctl.run({"status", "--reply-timeout", "1"});
        QCOMPARE(result.exitCode, exitCode);
        // Every failure is reported on one line, with nothing on standard output.
        QCOMPARE(lines(result.err).size(), 1);
        QVERIFY2(result.err.contains(error), qPrintable(result.err));
        QCOMPARE(result.out, QString());
    }

    // Root reaches any socket: the refusal needs lodestar-ctl run as another user.
    void refusedUserGetsAccessDenied()
    {
#ifdef Q_OS_WIN
        // Wine ignores a pipe's access list: a pipe that clients may only
        // write to refuses lodestar-ctl's request to read and write it with
        // the same error 5 that a refused user gets on Windows.
        Setup setup;
        // Only one pipe instance, opened for inbound data only, so a client's request to read and
        // write it is refused.
        const HANDLE pipe = CreateNamedPipeW(reinterpret_cast<const wchar_t *>(setup.simulator.endpoint().utf16()),
                                             PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1,
                                             4096, 4096, 0, nullptr);
        QVERIFY(pipe != INVALID_HANDLE_VALUE);
        const CtlRunner::Result result = setup.ctl.run({"status"});
        // Closed only after the run, so the tool met this pipe and not the simulator.
        CloseHandle(pipe);
        QCOMPARE(result.exitCode, 4);
        QCOMPARE(result.err, "lodestar-ctl: access to the service at " + setup.simulator.endpoint()
                                 + " was denied: run as a user that may use it\n");
        QCOMPARE(result.out, QString());
        // The refused run is still written to the log with its exit code.
        QVERIFY(setup.ctl.logText().contains("status: exit 4"));
        // The same endpoint then served by the simulator answers, so the refusal came from the
        // pipe alone.
        QVERIFY(setup.simulator.start());
        QCOMPARE(setup.ctl.run({"status"}).exitCode, 0);
#else
        if (::geteuid() != 0)
            QSKIP("needs root, to run lodestar-ctl as the unprivileged user nobody");
        // setpriv runs the tool under another user's ids, which needs the process to be root.
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            QSKIP("setpriv is not installed");
        Setup setup({"--owner-only"});
        const QString folder = QFileInfo(setup.simulator.endpoint()).path();
        // Others gain read and search on the socket's folder, so that what refuses nobody is the
        // endpoint itself, not the path to it.
        QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOther | QFile::ReadOther));
        QVERIFY(setup.simulator.start());

        QProcess process;
        // setpriv drops to nobody and nogroup with no supplementary groups and then runs the
        // tool's status; the last argument names the program to start.
        setup.ctl.start(process, {"--reuid=nobody", "--regid=nogroup", "--clear-groups", LODESTAR_CTL, "status"},
                        setpriv);
        // Standard input is closed so nothing is left waiting on it.
        process.closeWriteChannel();
        const CtlRunner::Result result = CtlRunner::finish(process);
        QCOMPARE(result.exitCode, 4);
        QVERIFY(result.err.contains("access to the service at " + setup.simulator.endpoint() + " was denied"));
        // Run as root, the same request succeeds.
        QCOMPARE(setup.ctl.run({"status"}).exitCode, 0);
#endif
    }

    void waitApprovedEndsWithTheApproval()
    {
        Setup setup;
        QVERIFY(setup.simulator.start());
        QCOMPARE(setup.ctl.run(kLdapSet, kPassword).exitCode, 0);
        QProcess process;
        // Waits up to 120 s for approval, asking the service once a second.
        setup.ctl.start(process, kRegister + QStringList{"--wait-approved", "120", "--poll-interval", "1"});
        // The key is written in full and input closed, as --key-stdin reads it to its end.
        process.write(kConnectKey.toUtf8());
        process.closeWriteChannel();
        // Registered and waiting: only now is the server approved.
        QString printed;
        // Output is read as it comes, since approval is given only after "Approval Required"
        // shows; the wait also ends if the process has exited, so a failed run does not hold the
        // test for 60 s.
        QVERIFY(QTest::qWaitFor(
            [&] {
                printed += QString::fromUtf8(process.readAllStandardOutput());
                return printed.contains("Approval Required\n") || process.state() == QProcess::NotRunning;
            },
            60000));
        // Approved only now, so the tool must learn of it by polling.
        QVERIFY(setup.simulator.command("approve"));
        const CtlRunner::Result result = CtlRunner::finish(process);
        QCOMPARE(result.exitCode, 0);
        // Standard output is split between what the loop read and what finish() read, so the check
        // joins them.
        QVERIFY2((printed + result.out).contains("\nConnected!\nThis server is connected to Aerum Identity."),
                 qPrintable(printed + result.out));
        QCOMPARE(result.err, QString());
    }

    void waitApprovedGivesUpWhenTheTimeRunsOut()
    {
        Setup setup;
        QVERIFY(setup.simulator.start());
        QCOMPARE(setup.ctl.run(kLdapSet, kPassword).exitCode, 0);
        // A one-second wait with one-second polls: the deadline passes without approval.
        const CtlRunner::Result result = setup.ctl.run(
            kRegister + QStringList{"--wait-approved", "1", "--poll-interval", "1"}, kConnectKey.toUtf8());
        QCOMPARE(result.exitCode, 3);
        QVERIFY(result.out.startsWith("Approval Required\n"));
        QCOMPARE(
            result.err,
            QStringLiteral("lodestar-ctl: the server was not approved within 1 s (last state: approval_required)\n"));
        // Asked again at the deadline, not only at the start (all printed
        // before the console's answer).
        QVERIFY(setup.simulator.command("status", "has_config: "));
        // At least two status requests: one at the start and one at the deadline.
        QVERIFY(setup.simulator.output().count("request: get_connection_status") >= 2);
    }

    // Not on the command line, not in the environment, not printed, not logged:
    // neither on success nor when the service rejects the rest of the values.
    void secretsStayOutOfArgvOutputAndLogs()
    {
        Setup setup;
        QVERIFY(setup.simulator.start());
        QTemporaryDir dir;
        // An owner-only key file whose content ends in a newline.
        const QString keyFile = secretFile(dir, kConnectKey.toUtf8() + '\n', QFile::ReadOwner | QFile::WriteOwner);

        // While it waits for the password, everything another user can see of it is clean.
        QProcess waiting;
        // Started with nothing written yet, so the process waits for the password and can be
        // inspected while it waits.
        setup.ctl.start(waiting, kLdapSet);
#ifndef Q_OS_WIN
        // (Linux's /proc; on Windows the command line is the arguments above.)
        const QString proc = QStringLiteral("/proc/%1/").arg(waiting.processId());
        for (const char *place : {"cmdline", "environ"}) {
            QFile file(proc + place);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(!file.readAll().contains(kPassword));
        }
#endif
        // Only after the checks is the password written and input closed.
        waiting.write(kPassword + '\n');
        waiting.closeWriteChannel();
        CtlRunner::Result result = CtlRunner::finish(waiting);
        QCOMPARE(result.exitCode, 0);
        QString printed = result.out + result.err;

        QStringList rejected = kLdapSet;
        // The port replaced with 0 makes the service refuse the settings, which must keep the
        // password out of what is printed just as success does.
        rejected[9] = "0";
        result = setup.ctl.run(rejected, kPassword);
        QCOMPARE(result.exitCode, 2);
        printed += result.out + result.err;
        // Three more runs that must each succeed: register from the key file, ldap get and status
        // in JSON.
        for (const QStringList &arguments : {QStringList{"register", "--name", "srv", "--key-file", keyFile},
                                             QStringList{"ldap", "get"}, QStringList{"status", "--json"}}) {
            result = setup.ctl.run(arguments);
            QCOMPARE(result.exitCode, 0);
            printed += result.out + result.err;
        }
        QVERIFY(printed.contains("Approval Required"));
        // The simulator confirms the password from the first run is stored.
        QVERIFY(setup.simulator.command("status", "password (set)"));

        const QString log = setup.ctl.logText();
        QVERIFY(log.contains("ldap set: exit 2"));
        // Checked in all three: everything the runs printed, the tool's log, and the simulator's
        // own output.
        for (const QString &place : {printed, log, setup.simulator.output()}) {
            QVERIFY(!place.contains(kPassword));
            QVERIFY(!place.contains(kConnectKey));
        }
    }

    // Only a regular file of this user's holds a secret: on Linux one that
    // neither its group nor others may use; on Windows, where a file takes
    // its folder's access list, one that is not a link (a reparse point).
    void secretFilesMustBeTheOwnersAlone_data()
    {
        // kind picks what the path names; mode gives the permission bits of the secret file.
        QTest::addColumn<QString>("kind"); // file, missing, folder, pipe or link (to an owner-only file)
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("foreign"); // owned by another user
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        // Read and write for the owner and nothing for anyone else.
        const int ownerOnly = int(QFile::ReadOwner | QFile::WriteOwner);
        QTest::newRow("owner only") << "file" << ownerOnly << false << 0 << QString();
        QTest::newRow("owner read only") << "file" << int(QFile::ReadOwner) << false << 0 << QString();
        QTest::newRow("readable by others")
            << "file" << (ownerOnly | int(QFile::ReadOther)) << false << 64 << "can be read or written by others";
        QTest::newRow("readable by the group")
            << "file" << (ownerOnly | int(QFile::ReadGroup)) << false << 64 << "can be read or written by others";
        QTest::newRow("writable by the group")
            << "file" << (ownerOnly | int(QFile::WriteGroup)) << false << 64 << "can be read or written by others";
        QTest::newRow("another owner") << "file" << ownerOnly << true << 64 << "is not owned by this user";
        QTest::newRow("missing") << "missing" << ownerOnly << false << 64 << "cannot open the password file";
        QTest::newRow("a folder") << "folder" << ownerOnly << false << 64 << "is not a regular file";
        // Read, it would wait for a writer; on Windows it is a named pipe.
        QTest::newRow("a named pipe") << "pipe" << ownerOnly << false << 64 << "is not a regular file";
#ifdef Q_OS_WIN
        // Opened as itself: whatever it leads to is never read.
        QTest::newRow("a link") << "link" << ownerOnly << false << 64 << "is not a regular file";
#else
        // The file it leads to is opened, and that is what is checked.
        QTest::newRow("a link") << "link" << ownerOnly << false << 0 << QString();
#endif
    }
    void secretFilesMustBeTheOwnersAlone()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(bool, foreign);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
#ifdef Q_OS_WIN
        // Rows that depend on group or other bits are skipped on Windows.
        if (mode & int(QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther))
            QSKIP("Windows files have access lists, not permission bits: a file takes its folder's");
#endif
        QTemporaryDir dir;
        // Created for every kind; other kinds then remove it, replace the path or aim a link at
        // it.
        QString path = secretFile(dir, kPassword, QFile::Permissions(mode));
        // Declared outside the branches so the named pipe stays listening while the tool runs.
        QLocalServer pipe;
        if (kind == "missing") {
            QVERIFY(QFile::remove(path));
        } else if (kind == "folder") {
            path = dir.filePath("folder");
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "pipe") {
#ifdef Q_OS_WIN
            QVERIFY(pipe.listen(ServiceSimulator::privateEndpoint(dir.filePath("pipe"))));
            path = pipe.fullServerName();
#else
            path = dir.filePath("pipe");
            // Made owner-only, so only its type differs from an accepted file.
            QCOMPARE(::mkfifo(qPrintable(path), 0600), 0);
#endif
        } else if (kind == "link") {
            // The link leads to the owner-only secret file made above.
            const QString target = path;
            path = dir.filePath("link");
#ifdef Q_OS_WIN
            // Wine's CreateSymbolicLinkW makes nothing, yet reports success.
            const std::wstring link = QDir::toNativeSeparators(path).toStdWString();
            // Skipped when the call fails or when no file shows up at the link's path.
            if (!CreateSymbolicLinkW(link.c_str(), QDir::toNativeSeparators(target).toStdWString().c_str(), 0)
                || GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES)
                QSKIP("no symbolic link can be made here (Wine makes none)");
#else
            QVERIFY(QFile::link(target, path));
#endif
        }
        QString why;
        // Only foreign rows give the file away; where that cannot be done the row is skipped with
        // the reason giveAway gave.
        if (foreign && !giveAway(path, &why))
            QSKIP(qPrintable(why));
        Setup setup;
        QVERIFY(setup.simulator.start());
        // The password source at the end of kLdapSet is dropped and replaced by --password-file
        // with the path.
        QStringList arguments = kLdapSet.mid(0, kLdapSet.size() - 1);
        const CtlRunner::Result result = setup.ctl.run(arguments << "--password-file" << path);
        QCOMPARE(result.exitCode, exitCode);
        // Rows that succeed give an empty error, which any text contains.
        QVERIFY2(result.err.contains(error), qPrintable(result.err));
        QVERIFY(!result.err.contains(kPassword));
        // A refused file is never sent. (The console's answer comes after
        // everything the simulator printed before it.)
        QVERIFY(setup.simulator.command("status", "has_config: "));
        // A request reaches the service exactly when the run succeeded.
        QCOMPARE(setup.simulator.output().contains("request: set_ldap_info"), exitCode == 0);
    }

    // Whoever may write the log folder aims a link named ctl.txt at a file
    // that only root may write. Run as root (as CI runs), only lodestar-ctl's
    // own care keeps that file whole, since permissions stop nothing there;
    // run as another user the file is that user's own, and the same care is
    // shown. A folder that every user may write to is not logged into at
    // all unless it is sticky. The command does its work either way.
    void theLogCannotBeTurnedAgainstItsOwner_data()
    {
        // linkAsLog aims ctl.txt at a file outside the folder; refused and logged say whether the
        // tool warns and whether it writes its log.
        QTest::addColumn<bool>("linkAsLog");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("logged");
        // 0755 folder with the link; 0777 open to every user; 01777 the same with the sticky bit
        // set.
        QTest::newRow("link named ctl.txt") << true << 0755 << false << false;
        QTest::newRow("folder writable by every user") << false << 0777 << true << false;
        QTest::newRow("sticky folder writable by every user") << false << 01777 << false << true;
    }
    void theLogCannotBeTurnedAgainstItsOwner()
    {
#ifdef Q_OS_WIN
        QSKIP("folder modes, the sticky bit and links named ctl.txt are POSIX's; a Windows log folder takes "
              "the access list of the data folder");
#else
        QFETCH(bool, linkAsLog);
        QFETCH(int, folderMode);
        QFETCH(bool, refused);
        QFETCH(bool, logged);
        Setup setup;
        const QString folder = setup.simulator.dataDir() + "/log/ui";
        QVERIFY(QDir().mkpath(folder));
        // chmod is called directly because QFile permissions cannot set the sticky bit.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
        QTemporaryDir elsewhere;
        // Kept in a separate temporary folder, outside the log folder.
        const QString target = elsewhere.filePath("root-only");
        {
            // Scoped so the file is closed before its mode is narrowed.
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("precious\n");
        }
        // Owner-only once written, as a file only root may write is when run as root.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        if (linkAsLog)
            QVERIFY(QFile::link(target, folder + "/ctl.txt"));
        QVERIFY(setup.simulator.start());

        // The command must succeed in every row, whatever becomes of the log.
        const CtlRunner::Result result = setup.ctl.run({"status", "--json"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(jsonOf(result.out)["state"].toString(), QStringLiteral("ldap_settings_required"));
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Unchanged content shows nothing was written through the link.
        QCOMPARE(kept.readAll(), QByteArray("precious\n"));
        QCOMPARE(result.err, refused ? "lodestar-ctl: the log folder " + folder
                                           + " can be written by every user and is not sticky: nothing is logged\n"
                                     : QString());
        // Only the sticky row leaves a log entry; the link row logs nothing and the open folder is
        // refused with a warning.
        QCOMPARE(setup.ctl.logText().contains("status: exit 0"), logged);
        if (logged)
            QVERIFY(!(QFileInfo(folder + "/ctl.txt").permissions() & (QFile::ReadGroup | QFile::ReadOther)));
#endif
    }
};

// The macro supplies main() without a GUI application; the moc output included below adds the
// Q_OBJECT code.
LODESTAR_TEST_GUILESS_MAIN(TestCtl)
#include "test-ctl.moc"
