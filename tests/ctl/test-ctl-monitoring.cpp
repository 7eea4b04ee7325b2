/*
 * Runs lodestar-ctl's status command against a service in chosen states and checks its
 * machine-readable outputs. These are the one-line --check summary with exit codes 0 to 3 and a
 * performance-data tail, the Prometheus text that must pass parsePrometheusText, and exit code 64
 * when output forms are combined or misused. Each data row describes a World. A Scene builds that
 * world from a Setup, either by starting the simulator and running lodestar-ctl setup commands and
 * then console commands in order, or by listening with a RawPeer that sends one fixed reply. The
 * test then runs status against it and reads the result while the Scene is still alive.
 */
#include <QtTest>

#include "test-main.h"

#include <memory>

#include "ctl-setup.h"
#include "frame.h"
#include "prometheus-text.h"
#include "raw-peer.h"

using namespace CtlSetup;

namespace {

// Where the service is: set up by the simulator's console commands, served
// by a raw peer with one fixed reply, or absent.
struct World
{
    // Simulator is the default kind, so simulated() only fills in the lists.
    enum Kind { Simulator, Raw, Absent };
    Kind kind = Simulator;
    // Scene reads only "ldap" and "registered"; "registered" also stores the LDAP settings first,
    // since registration follows them.
    QStringList settings; // "ldap", "registered": what lodestar-ctl has set up
    QStringList commands; // typed into the simulator's console
    // Each entry is passed to the simulator as "--fault" followed by the entry.
    QStringList faults;   // the simulator's --fault options
    // Used only for Raw; raw() has already appended the end marker unless the reply is meant to be
    // cut short.
    QByteArray rawReply;
};

World simulated(const QStringList &settings, const QStringList &commands = {}, const QStringList &faults = {})
{
    World world;
    world.settings = settings;
    world.commands = commands;
    world.faults = faults;
    return world;
}

// The reply framed, or cut off before its end marker.
World raw(const QByteArray &reply, bool framed = true)
{
    World world;
    world.kind = World::Raw;
    // Without Frame::kEndMarker the reply never completes, so lodestar-ctl sees the peer hang up
    // before a whole reply arrives.
    world.rawReply = framed ? reply + Frame::kEndMarker : reply;
    return world;
}

// Scene starts neither the simulator nor a peer for this kind, so nothing listens at the endpoint.
World absent()
{
    World world;
    world.kind = World::Absent;
    return world;
}

// Runs one status command in `world`; the simulator or peer lives as long as the result is read.
class Scene
{
public:
    // setup is built first, with the fault options, and supplies the endpoint and data directory
    // in every kind. For Raw the RawPeer listens at the simulator's endpoint and the simulator
    // itself is not started.
    explicit Scene(const World &world)
        : setup(faultArguments(world.faults))
    {
        if (world.kind == World::Raw) {
            peer = std::make_unique<RawPeer>(setup.simulator.endpoint(), world.rawReply);
            ready = peer->isListening();
        } else if (world.kind == World::Simulator) {
            // Each later step runs only if every earlier one succeeded, so ready ends up false at
            // the first step that fails.
            ready = setup.simulator.start();
            if (world.settings.contains("ldap") || world.settings.contains("registered"))
                ready = ready && setup.ctl.run(kLdapSet, kPassword).exitCode == 0;
            if (world.settings.contains("registered"))
                ready = ready && setup.ctl.run(kRegister, kConnectKey.toUtf8()).exitCode == 0;
            // Console commands run after the lodestar-ctl setup, in the order listed, for example
            // "approve" before "quota on".
            for (const QString &command : world.commands)
                ready = ready && setup.simulator.command(command);
        }
    }

    // Stays true for Absent, where nothing needs to be started.
    bool ready = true;
    Setup setup;

private:
    // Turns {"never-reply"} into {"--fault", "never-reply"}. It is static because it runs in
    // setup's initializer, before the object is complete.
    static QStringList faultArguments(const QStringList &faults)
    {
        QStringList arguments;
        for (const QString &fault : faults)
            arguments << "--fault" << fault;
        return arguments;
    }

    // Declared after setup, so the peer is destroyed before the simulator. It stays null unless
    // the kind is Raw.
    std::unique_ptr<RawPeer> peer;
};

} // namespace

Q_DECLARE_METATYPE(World)

class TestCtlMonitoring : public QObject
{
    Q_OBJECT

private slots:
    // Every state the service can be in, and every way of not knowing it.
    void checkFollowsTheMonitoringConvention_data()
    {
        QTest::addColumn<World>("world");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("summary"); // a pattern: times vary
        QTest::addColumn<bool>("ageKnown");
        // Matches the dotted date and time of a last contact, for example 2024.03.05 14:07:09.
        const QString time = "\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d";

        // The exit code follows the summary's first word: 0 for OK, 1 for WARNING, 2 for CRITICAL
        // and 3 for UNKNOWN, as the rows below show. "registered" alone leaves approval pending,
        // so "approve" is needed to reach Connected.
        QTest::newRow("connected") << simulated({"registered"}, {"approve"}) << 0 << "OK - Connected!" << true;
        QTest::newRow("approval required") << simulated({"registered"}) << 1 << "WARNING - Approval Required" << true;
        QTest::newRow("quota exceeded") << simulated({"registered"}, {"approve", "quota on"}) << 1
                                        << "WARNING - Connected! \\(quota exceeded\\)" << true;
        QTest::newRow("restricted mode") << simulated({"registered"}, {"approve", "restrict on"}) << 1
                                         << "WARNING - Connected! \\(restricted mode\\)" << true;
        QTest::newRow("restricted with quota") << simulated({"registered"}, {"approve", "quota on", "restrict on"}) << 1
                                               << "WARNING - Connected! \\(restricted mode, quota exceeded\\)" << true;
        QTest::newRow("disconnected") << simulated({"registered"}, {"approve", "offline"}) << 2
                                      << "CRITICAL - Disconnected \\(last contact " + time + "\\)" << true;
        QTest::newRow("ldap server offline")
            << simulated({"registered"}, {"approve", "ldap-down"}) << 2
            << "CRITICAL - Couldn't connect to the LDAP server \\(last LDAP contact " + time + "\\)" << true;
        // The service answers here, but with no settings or registration stored the age is still
        // expected to be U.
        QTest::newRow("settings missing") << simulated({}) << 2 << "CRITICAL - no LDAP settings are stored" << false;
        QTest::newRow("registration missing")
            << simulated({"ldap"}) << 2 << "CRITICAL - this server is not registered" << false;

        // The summary patterns use \S+ for the endpoint, because the simulator's endpoint differs
        // from run to run.
        QTest::newRow("service not running")
            << absent() << 3 << "UNKNOWN - the service at \\S+ is unavailable or did not answer within 1 s" << false;
        QTest::newRow("service silent") << simulated({}, {}, {"never-reply"}) << 3
                                        << "UNKNOWN - the service at \\S+ is unavailable or did not answer within 1 s"
                                        << false;
        QTest::newRow("reply not json") << simulated({}, {}, {"not-json"}) << 3
                                        << "UNKNOWN - the service at \\S+ sent a reply that could not be understood"
                                        << false;
        // The pattern ends at the colon, and the line pattern puts " |" right after it, so the
        // printed reason must be empty.
        QTest::newRow("status refused") << simulated({}, {}, {"empty-reason"}) << 3
                                        << "UNKNOWN - the service refused get_connection_status:" << false;
        // Well-formed JSON whose members have the wrong types counts as UNKNOWN, the same as
        // unreadable JSON.
        QTest::newRow("raw: members of wrong types")
            << raw("{\"success\":true,\"data\":{\"ready\":1,\"has_config\":\"no\"}}") << 3
            << "UNKNOWN - the service's reply to get_connection_status could not be understood" << false;
        QTest::newRow("raw: hangs up before the marker")
            << raw("{\"success\":true", false) << 3 << "UNKNOWN - the service at \\S+ is unavailable.*" << false;
        // A reason may hold anything: it must not add a line, or a "|" that
        // would turn the rest into performance data.
        QTest::newRow("raw: reason with a bar and a line end")
            << raw("{\"success\":false,\"data\":{\"reason\":\"busy | OK\\nLODESTAR OK - fine\\u001b[2J\"}}") << 3
            << "UNKNOWN - the service refused get_connection_status: busy / OK LODESTAR OK - fine.\\[2J" << false;
    }
    void checkFollowsTheMonitoringConvention()
    {
        QFETCH(World, world);
        QFETCH(int, exitCode);
        QFETCH(QString, summary);
        QFETCH(bool, ageKnown);
        Scene scene(world);
        // If the world could not be built, the row stops here instead of judging lodestar-ctl
        // against the wrong state.
        QVERIFY(scene.ready);

        const CtlRunner::Result result = scene.setup.ctl.run({"status", "--check", "--reply-timeout", "1"});
        QCOMPARE(result.exitCode, exitCode);
        // Monitoring systems read standard output: one line, all of it there.
        QCOMPARE(result.err, QString());
        // Exactly one line end, and it is the last character of the output.
        QVERIFY2(result.out.endsWith('\n') && result.out.count('\n') == 1, qPrintable(result.out));
        // The tail is performance data: last_contact_age in whole seconds with an "s", or U when
        // unknown, followed by empty warning and critical fields and a minimum of 0.
        const QRegularExpression line("^LODESTAR " + summary + " \\| last_contact_age=(\\d+s|U);;;0\n$");
        const QRegularExpressionMatch match = line.match(result.out);
        QVERIFY2(match.hasMatch(), qPrintable(result.out));
        // Only the bar before the performance data is allowed; a bar left in a reason would make
        // two.
        QCOMPARE(result.out.count('|'), 1);
        if (ageKnown) {
            // The simulator's last contact was moments ago; a day is generous.
            const QString age = match.captured(1);
            // chopped(1) drops the "s", so "12s" gives 12.
            QVERIFY2(age != "U" && age.chopped(1).toLongLong() < 86400, qPrintable(age));
        } else {
            QCOMPARE(match.captured(1), QString("U"));
        }
    }

    // The strict reader must refuse what a scraper refuses, or the next test
    // would prove nothing.
    void expositionReaderIsStrict_data()
    {
        QTest::addColumn<QByteArray>("text");
        // A valid family header for every faulty row to build on, so that each row breaks exactly
        // one rule.
        const QByteArray family = "# HELP a_b The a.\n# TYPE a_b gauge\n";
        QTest::newRow("no line end at the end") << family + "a_b 1";
        QTest::newRow("no TYPE") << QByteArray("# HELP a_b The a.\na_b 1\n");
        QTest::newRow("TYPE after the samples") << QByteArray("# HELP a_b The a.\na_b 1\n# TYPE a_b gauge\n");
        QTest::newRow("not a number") << family + "a_b yes\n";
        QTest::newRow("bad metric name") << family + "a-b 1\n";
        QTest::newRow("unquoted label") << family + "a_b{s=x} 1\n";
        QTest::newRow("bad escape in a label") << family + "a_b{s=\"\\x\"} 1\n";
        QTest::newRow("series twice") << family + "a_b{s=\"x\"} 1\na_b{s=\"x\"} 0\n";
        QTest::newRow("family split") << family + "a_b 1\n# HELP c The c.\n# TYPE c gauge\nc 1\na_b 2\n";
        // A blank line matches none of the three line kinds, so the reader reports it.
        QTest::newRow("blank line") << family + "\na_b 1\n";
    }
    void expositionReaderIsStrict()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!parsePrometheusText(text).errors.isEmpty());
        // The control case: an escaped quote inside a label and two series of one family must
        // pass. Without it, a reader that refused everything would also pass every row above.
        QVERIFY(parsePrometheusText("# HELP a_b The a.\n# TYPE a_b gauge\na_b{s=\"x\\\"y\"} 1\na_b{s=\"z\"} 0\n")
                    .errors.isEmpty());
    }

    void prometheusTextIsValidAndTrue_data()
    {
        QTest::addColumn<World>("world");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("state"); // empty: no status
        QTest::addColumn<int>("quotaExceeded");
        QTest::addColumn<int>("restricted");
        QTest::addColumn<int>("ldapReachable");
        QTest::addColumn<bool>("contactKnown");
        // Every state the service reports gives exit code 0 in this form; the state is told by the
        // metrics instead.
        QTest::newRow("connected") << simulated({"registered"}, {"approve"}) << 0 << "connected" << 0 << 0 << 1 << true;
        QTest::newRow("quota and restricted") << simulated({"registered"}, {"approve", "quota on", "restrict on"}) << 0
                                              << "connected" << 1 << 1 << 1 << true;
        QTest::newRow("ldap server offline")
            << simulated({"registered"}, {"approve", "ldap-down"}) << 0 << "ldap_server_offline" << 0 << 0 << 0 << true;
        QTest::newRow("settings missing") << simulated({}) << 0 << "ldap_settings_required" << 0 << 0 << 1 << false;
        // When no status can be had, whether from an absent service (exit 3) or from a reply that
        // is not JSON (exit 5), the only expected sample is lodestar_service_up 0.
        QTest::newRow("service not running") << absent() << 3 << "" << 0 << 0 << 0 << false;
        QTest::newRow("reply not json") << simulated({}, {}, {"not-json"}) << 5 << "" << 0 << 0 << 0 << false;
    }
    void prometheusTextIsValidAndTrue()
    {
        QFETCH(World, world);
        QFETCH(int, exitCode);
        QFETCH(QString, state);
        QFETCH(int, quotaExceeded);
        QFETCH(int, restricted);
        QFETCH(int, ldapReachable);
        QFETCH(bool, contactKnown);
        Scene scene(world);
        QVERIFY(scene.ready);

        const CtlRunner::Result result = scene.setup.ctl.run(
            {"status", "--format", "prometheus", "--reply-timeout", "1"});
        QCOMPARE(result.exitCode, exitCode);
        // The text must pass the strict reader with no errors before any value is looked at.
        const PrometheusText metrics = parsePrometheusText(result.out.toUtf8());
        QVERIFY2(metrics.errors.isEmpty(), qPrintable(metrics.errors.join('\n') + "\n" + result.out));
        // Every family declared must be a gauge.
        for (auto type = metrics.types.cbegin(); type != metrics.types.cend(); ++type)
            QCOMPARE(type.value(), QString("gauge"));

        if (state.isEmpty()) {
            // Nothing is known but that: no state, no stale values.
            QCOMPARE(metrics.samples, (QMap<QString, double>{{"lodestar_service_up", 0}}));
            // The failure is reported on standard error in exactly one line.
            QCOMPARE(lines(result.err).size(), 1);
            return;
        }
        QCOMPARE(result.err, QString());
        // The default of -1 makes a missing sample fail the comparison instead of reading as 0.
        QCOMPARE(metrics.samples.value("lodestar_service_up", -1), 1.0);
        int states = 0;
        for (auto sample = metrics.samples.cbegin(); sample != metrics.samples.cend(); ++sample) {
            if (!sample.key().startsWith("lodestar_state{"))
                continue;
            ++states;
            // Only the series labelled with the expected state is 1; every other lodestar_state
            // series is 0.
            QCOMPARE(sample.value(), sample.key() == "lodestar_state{state=\"" + state + "\"}" ? 1.0 : 0.0);
        }
        // All six state series are written, not only the current one.
        QCOMPARE(states, 6);
        QCOMPARE(metrics.samples.value("lodestar_quota_exceeded", -1), double(quotaExceeded));
        QCOMPARE(metrics.samples.value("lodestar_restricted", -1), double(restricted));
        QCOMPARE(metrics.samples.value("lodestar_ldap_server_reachable", -1), double(ldapReachable));
        // When the last contact is unknown, the timestamp series is left out entirely rather than
        // written as a placeholder.
        QCOMPARE(metrics.samples.contains("lodestar_last_contact_timestamp_seconds"), contactKnown);
        if (contactKnown) {
            const double contact = metrics.samples.value("lodestar_last_contact_timestamp_seconds");
            // Compared with this machine's clock; a day's margin covers slow runs and any offset
            // between the clocks.
            QVERIFY(qAbs(contact - double(QDateTime::currentSecsSinceEpoch())) < 86400);
        }
    }

    void statusTakesOneForm_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("check and json") << QStringList{"status", "--check", "--json"};
        QTest::newRow("check and format") << QStringList{"status", "--check", "--format", "prometheus"};
        QTest::newRow("json and format") << QStringList{"status", "--json", "--format", "json"};
        QTest::newRow("unknown format") << QStringList{"status", "--format", "xml"};
        // --check is accepted only by status.
        QTest::newRow("check on another command") << QStringList{"ldap", "get", "--check"};
    }
    void statusTakesOneForm()
    {
        QFETCH(QStringList, arguments);
        // With no service running, exit code 64 rather than 3 shows that the arguments are judged
        // on their own, before any failure to reach the service.
        Scene scene(absent());
        const CtlRunner::Result result = scene.setup.ctl.run(arguments);
        QCOMPARE(result.exitCode, 64);
        QCOMPARE(result.out, QString());
        QCOMPARE(lines(result.err).size(), 1);
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestCtlMonitoring)
#include "test-ctl-monitoring.moc"
