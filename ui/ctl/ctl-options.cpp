/*
 * Turns the lodestar-ctl arguments into a CtlOptions, and builds the --help text and the command
 * names that error messages use. parseCtlOptions starts from default options and runs a one-shot
 * Parser. Parser::parse sorts each argument into a command word (takeWord) or an option. Each
 * option is looked up in the kOptions table and stored by name in the `given` map. apply then
 * checks every stored option against the command's bit in that option's mask and validates the
 * values command by command. Messages name options and commands but never repeat a value the user
 * typed.
 */
#include "ctl-options.h"

#include "exit-codes.h"
#include "platform-paths.h"

#include <QMap>

#include <iterator>

// Help and Version have no command word, so they fall through to the program's own name.
const char *ctlCommandName(CtlOptions::Command command)
{
    switch (command) {
    case CtlOptions::Status:
        return "status";
    case CtlOptions::LdapGet:
        return "ldap get";
    case CtlOptions::LdapSet:
        return "ldap set";
    case CtlOptions::Register:
        return "register";
    case CtlOptions::Reset:
        return "reset";
    case CtlOptions::Report:
        return "report";
    case CtlOptions::Help:
    case CtlOptions::Version:
        break;
    }
    return "lodestar-ctl";
}

namespace {

// One bit per command, so an option's mask can list several commands. AnyCommand is all six bits:
// 1+2+4+8+16+32 = 63.
enum CommandBit : unsigned {
    StatusBit = 1,
    LdapGetBit = 2,
    LdapSetBit = 4,
    RegisterBit = 8,
    ResetBit = 16,
    ReportBit = 32,
    AnyCommand = 63,
};

// One accepted long option: its name without the leading "--", whether it takes a value, and the
// mask of the commands that accept it.
struct OptionSpec
{
    const char *name;
    bool takesValue;
    unsigned commands;
};

// The only place an option becomes known: a name missing here is rejected as unknown before any
// command sees it. The order of entries does not matter, since lookup is by exact name.
const OptionSpec kOptions[] = {
    {"help", false, AnyCommand},
    {"version", false, AnyCommand},
    {"reply-timeout", true, AnyCommand},
    {"json", false, StatusBit | LdapGetBit},
    {"check", false, StatusBit},
    {"format", true, StatusBit},
    {"host", true, LdapSetBit},
    {"base-dn", true, LdapSetBit},
    {"bind-dn", true, LdapSetBit},
    {"port", true, LdapSetBit},
    {"ldaps", false, LdapSetBit},
    {"password-stdin", false, LdapSetBit},
    {"password-file", true, LdapSetBit},
    {"name", true, RegisterBit},
    {"key-stdin", false, RegisterBit},
    {"key-file", true, RegisterBit},
    {"wait-approved", true, RegisterBit},
    {"poll-interval", true, RegisterBit},
    {"yes", false, ResetBit},
    {"output", true, ReportBit},
};

// Linear scan with an exact, case-sensitive match; returns nullptr for any name not in kOptions.
const OptionSpec *findOption(const QString &name)
{
    for (const OptionSpec &spec : kOptions)
        if (name == QLatin1String(spec.name))
            return &spec;
    return nullptr;
}

// Help and Version get every bit, so the mask check in apply would let any option pass for them.
unsigned commandBit(CtlOptions::Command command)
{
    switch (command) {
    case CtlOptions::Status:
        return StatusBit;
    case CtlOptions::LdapGet:
        return LdapGetBit;
    case CtlOptions::LdapSet:
        return LdapSetBit;
    case CtlOptions::Register:
        return RegisterBit;
    case CtlOptions::Reset:
        return ResetBit;
    case CtlOptions::Report:
        return ReportBit;
    case CtlOptions::Help:
    case CtlOptions::Version:
        break;
    }
    return AnyCommand;
}

// Holds the state of a single parse. A new Parser is needed for each command line, because `given`
// and `commandGiven` are never cleared.
class Parser
{
public:
    bool parse(const QStringList &arguments, CtlOptions *options);
    QString error;

private:
    // Returns false so that callers can write `return fail(...)`. A later failure would overwrite
    // the message, but every caller stops at the first one.
    bool fail(const QString &why)
    {
        error = why;
        return false;
    }
    bool takeWord(const QString &word, CtlOptions *options);
    bool apply(CtlOptions *options);
    bool seconds(const char *name, int minimum, int maximum, int *value);
    bool secret(const char *stdinName, const char *fileName, const char *what, SecretOrigin *origin);
    bool require(const char *name, QString *value);
    bool statusForm(CtlOptions *options);

    // Non-empty once "ldap" was the first word. The command then stays Help until "get" or "set"
    // arrives, so Help together with this field means the subcommand is still pending.
    QString ldapWord;
    bool commandGiven = false;
    // Every key here has passed findOption, which lets apply dereference findOption's result
    // without a null check.
    QMap<QString, QString> given; // option name to value (empty for a flag)
};

// Works left to right, and the first error ends the parse. For example, "foo -h" fails on the
// unknown command foo before -h is seen.
bool Parser::parse(const QStringList &arguments, CtlOptions *options)
{
    for (auto at = arguments.begin(); at != arguments.end(); ++at) {
        const QString &argument = *at;
        if (argument == QLatin1String("-h"))
            return options->command = CtlOptions::Help, true;
        // Anything without "--" is a command word. A lone "-" or any single-dash form other than
        // "-h" is rejected.
        if (!argument.startsWith(QLatin1String("--"))) {
            if (argument.startsWith(QLatin1Char('-')))
                return fail(QStringLiteral("unknown short option (see --help)"));
            if (!takeWord(argument, options))
                return false;
            continue;
        }
        // For "--port=389" the equals sign is at 6, so mid(2, 4) gives "port". Without "=" the
        // length is -1 and the name is the rest of the argument. "--=x" yields an empty name,
        // which fails as unknown.
        const int equals = argument.indexOf(QLatin1Char('='));
        const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
        const OptionSpec *spec = findOption(name);
        // The name alone is repeated: "--password=..." must not echo what follows.
        if (!spec)
            return fail(QStringLiteral("unknown option --%1 (see --help)").arg(name));
        // Repeats are refused for flags too, so "--json --json" is a usage error rather than a
        // silent no-op.
        if (given.contains(name))
            return fail(QStringLiteral("--%1 is given twice").arg(name));
        QString value;
        if (spec->takesValue) {
            if (equals >= 0) {
                value = argument.mid(equals + 1);
            } else {
                // The next argument is taken as the value whatever it looks like, so "--host
                // --port" sets host to "--port". "--host=" gives an empty value, which later
                // checks may reject.
                if (std::next(at) == arguments.end())
                    return fail(QStringLiteral("--%1 needs a value").arg(name));
                value = *++at;
            }
        } else if (equals >= 0) {
            return fail(QStringLiteral("--%1 takes no value").arg(name));
        }
        given.insert(name, value);
    }
    // These are checked only after the whole loop, so they beat a missing command but not an
    // earlier parse error, and --help wins over --version.
    if (given.contains(QStringLiteral("help")))
        return options->command = CtlOptions::Help, true;
    if (given.contains(QStringLiteral("version")))
        return options->command = CtlOptions::Version, true;
    if (!commandGiven)
        return fail(
            QStringLiteral("no command given: status, ldap get, ldap set, register, reset or report (see --help)"));
    // Help can only survive to this point when "ldap" was given without "get" or "set".
    if (options->command == CtlOptions::Help)
        return fail(QStringLiteral("ldap needs get or set (see --help)"));
    return apply(options);
}

// Only the first word picks the command, and "ldap" leaves the command at Help. A second word is
// accepted only as the ldap subcommand; any other extra word fails.
bool Parser::takeWord(const QString &word, CtlOptions *options)
{
    if (!commandGiven) {
        commandGiven = true;
        if (word == QLatin1String("status"))
            options->command = CtlOptions::Status;
        else if (word == QLatin1String("register"))
            options->command = CtlOptions::Register;
        else if (word == QLatin1String("reset"))
            options->command = CtlOptions::Reset;
        else if (word == QLatin1String("report"))
            options->command = CtlOptions::Report;
        else if (word == QLatin1String("ldap"))
            ldapWord = word;
        else
            return fail(QStringLiteral(
                "unknown command: use status, ldap get, ldap set, register, reset or report (see --help)"));
        return true;
    }
    if (!ldapWord.isEmpty() && options->command == CtlOptions::Help) {
        if (word == QLatin1String("get"))
            options->command = CtlOptions::LdapGet;
        else if (word == QLatin1String("set"))
            options->command = CtlOptions::LdapSet;
        else
            return fail(QStringLiteral("ldap needs get or set (see --help)"));
        return true;
    }
    // Not repeated: a secret typed in the wrong place would land here.
    return fail(QStringLiteral("%1 takes no further arguments (see --help)")
                    .arg(QLatin1String(ctlCommandName(options->command))));
}

// An absent option keeps the default already in *value. toInt accepts only whole numbers, so
// "1.5", "10s" or a value outside [minimum, maximum] fails; for example, 0 fails for
// --reply-timeout, whose minimum is 1.
bool Parser::seconds(const char *name, int minimum, int maximum, int *value)
{
    const QString key = QLatin1String(name);
    if (!given.contains(key))
        return true;
    bool ok = false;
    const int number = given.value(key).toInt(&ok);
    if (!ok || number < minimum || number > maximum)
        return fail(
            QStringLiteral("--%1 needs a whole number of seconds from %2 to %3").arg(key).arg(minimum).arg(maximum));
    *value = number;
    return true;
}

// Exactly one of the two sources must be given: both or neither fails. When the secret comes from
// stdin, file stays empty because the file option is absent. An explicit "--key-file=" is caught
// by the empty-name check.
bool Parser::secret(const char *stdinName, const char *fileName, const char *what, SecretOrigin *origin)
{
    const bool fromStdin = given.contains(QLatin1String(stdinName));
    const bool fromFile = given.contains(QLatin1String(fileName));
    if (fromStdin == fromFile)
        return fail(QStringLiteral("the %1 comes from exactly one of --%2 and --%3")
                        .arg(QLatin1String(what), QLatin1String(stdinName), QLatin1String(fileName)));
    origin->fromStdin = fromStdin;
    origin->file = given.value(QLatin1String(fileName));
    if (fromFile && origin->file.isEmpty())
        return fail(QStringLiteral("--%1 needs a file name").arg(QLatin1String(fileName)));
    return true;
}

// Checks presence only: "--host=" passes with an empty value, since the values themselves are left
// to the service.
bool Parser::require(const char *name, QString *value)
{
    const QString key = QLatin1String(name);
    if (!given.contains(key))
        return fail(QStringLiteral("missing --%1 (see --help)").arg(key));
    *value = given.value(key);
    return true;
}

// One form at a time: text (the default), --json, --check or a --format.
bool Parser::statusForm(CtlOptions *options)
{
    // Expects json to be set already by apply. For example, "--json --format text" counts 2 and
    // fails. "--format json" sets json, "--format text" leaves every form flag false, and any
    // other name fails.
    options->check = given.contains(QStringLiteral("check"));
    const bool format = given.contains(QStringLiteral("format"));
    if (int(options->json) + int(options->check) + int(format) > 1)
        return fail(QStringLiteral("status takes one of --json, --check and --format"));
    if (!format)
        return true;
    const QString name = given.value(QStringLiteral("format"));
    if (name == QLatin1String("json"))
        options->json = true;
    else if (name == QLatin1String("prometheus"))
        options->prometheus = true;
    else if (name != QLatin1String("text"))
        return fail(QStringLiteral("--format is text, json or prometheus"));
    return true;
}

// First, every stored option must carry this command's bit. For example, "status --host x" fails
// as "status does not take --host". QMap iterates in key order, so the first offending name in
// alphabetical order is the one reported.
bool Parser::apply(CtlOptions *options)
{
    const unsigned bit = commandBit(options->command);
    for (auto entry = given.cbegin(); entry != given.cend(); ++entry)
        if (!(findOption(entry.key())->commands & bit))
            return fail(QStringLiteral("%1 does not take --%2 (see --help)")
                            .arg(QLatin1String(ctlCommandName(options->command)), entry.key()));

    // The range is 1 to 3600 seconds; without the option the default of 18 stays.
    if (!seconds("reply-timeout", 1, 3600, &options->replyTimeoutSeconds))
        return false;
    // Set for every command; the mask check above already limits --json to status and ldap get.
    options->json = given.contains(QStringLiteral("json"));
    switch (options->command) {
    case CtlOptions::Status:
        return statusForm(options);
    case CtlOptions::Report:
        // An empty output means standard output, so an explicit empty file name is refused rather
        // than silently printing to stdout.
        options->output = given.value(QStringLiteral("output"));
        if (given.contains(QStringLiteral("output")) && options->output.isEmpty())
            return fail(QStringLiteral("--output needs a file name"));
        return true;
    case CtlOptions::LdapSet:
        options->ldaps = given.contains(QStringLiteral("ldaps"));
        // The && chain stops at the first missing option, in the order host, base-dn, bind-dn,
        // port, then the password source.
        return require("host", &options->host) && require("base-dn", &options->baseDn)
               && require("bind-dn", &options->bindDn) && require("port", &options->port)
               && secret("password-stdin", "password-file", "password", &options->password);
    case CtlOptions::Register:
        if (!require("name", &options->name) || !secret("key-stdin", "key-file", "connect key", &options->key))
            return false;
        // A poll interval on its own would have no effect, so it is refused unless --wait-approved
        // is also given.
        if (given.contains(QStringLiteral("poll-interval")) && !given.contains(QStringLiteral("wait-approved")))
            return fail(QStringLiteral("--poll-interval goes with --wait-approved"));
        // Without --wait-approved the default of -1 stays, meaning no wait. 0 is allowed for the
        // wait and the upper bound is 86400; the poll interval runs from 1 to 3600.
        return seconds("wait-approved", 0, 86400, &options->waitApprovedSeconds)
               && seconds("poll-interval", 1, 3600, &options->pollIntervalSeconds);
    case CtlOptions::Reset:
        // The --yes flag is the confirmation itself: without it reset fails before anything is
        // sent.
        options->yes = given.contains(QStringLiteral("yes"));
        if (!options->yes)
            return fail(QStringLiteral("reset forgets the stored LDAP settings: confirm with --yes"));
        return true;
    // Reached for ldap get, which needs nothing beyond the mask and reply-timeout checks.
    default:
        return true;
    }
}

} // namespace

// Resets *options first, so values from an earlier call never leak into this parse. The error is
// copied even on success, when it is an empty string.
bool parseCtlOptions(const QStringList &arguments, CtlOptions *options, QString *error)
{
    Parser parser;
    *options = CtlOptions();
    const bool ok = parser.parse(arguments, options);
    *error = parser.error;
    return ok;
}

// The chained .arg calls each replace the lowest-numbered placeholder that remains, so the seven
// exit codes fill %1 to %7 in order and the log folder fills %8. The single space after %6 and %7
// keeps the two-digit codes 64 and 73 aligned with the one-digit ones.
QString ctlHelpText()
{
    return QStringLiteral("Usage: lodestar-ctl COMMAND [OPTIONS]\n"
                          "\n"
                          "Sets up the Aerum Identity LDAP Sync service from a script, as the agent's\n"
                          "wizard does, and reports its status. It talks to the service at\n"
                          "$LODESTAR_SERVICE_ENDPOINT, else at the agent's own endpoint, and logs to\n"
                          "log/ui/ctl.txt under $LODESTAR_DATA_DIR (else the agent's data folder).\n"
                          "Logs: the agent's ui.txt and this program's ctl.txt (rotated past 1 MiB to\n"
                          "ui.txt_0, ctl.txt_0, ...) are in the folder\n"
                          "  %8\n"
                          "Secrets are never taken from the command line: they come from standard input\n"
                          "or from a file that only its owner can read or write (chmod 600); one line\n"
                          "end at their end is dropped.\n"
                          "\n"
                          "Commands:\n"
                          "  status [--json | --check | --format text|json|prometheus]\n"
                          "      The connection status in the words of the agent's summary page, then\n"
                          "      the last contact, LDAP reachability, quota and restricted mode.\n"
                          "      --json (or --format json) prints one JSON object instead: state\n"
                          "      (ldap_settings_required, registration_required, approval_required,\n"
                          "      connected, disconnected, ldap_server_offline), title, description,\n"
                          "      warning, admin_portal, device_status, ready, has_config, last_contact,\n"
                          "      ldap_server_reachable, last_ldap_contact, quota_exceeded, restricted.\n"
                          "      --check is a monitoring check (Nagios, Icinga and their successors):\n"
                          "      one line \"LODESTAR <STATE> - <summary> | last_contact_age=<s>s;;;0\"\n"
                          "      and the exit code 0 OK (connected), 1 WARNING (approval required,\n"
                          "      quota exceeded, restricted mode), 2 CRITICAL (disconnected, LDAP server\n"
                          "      offline, settings or registration missing) or 3 UNKNOWN (no status:\n"
                          "      the service is unavailable, denied access or was not understood).\n"
                          "      --format prometheus prints Prometheus text exposition for\n"
                          "      node_exporter's textfile collector; without a status only\n"
                          "      lodestar_service_up 0, and the exit code says why (below).\n"
                          "  ldap get [--json]\n"
                          "      The stored LDAP settings (host, base DN, bind DN, port, protocol);\n"
                          "      never the password.\n"
                          "  ldap set --host H --base-dn B --bind-dn D --port P [--ldaps]\n"
                          "           (--password-stdin | --password-file F)\n"
                          "      Stores the LDAP settings; the service checks them and names the field\n"
                          "      it rejects. --ldaps selects LDAPS instead of LDAP.\n"
                          "  register --name N (--key-stdin | --key-file F)\n"
                          "           [--wait-approved SECONDS [--poll-interval SECONDS]]\n"
                          "      Registers this server with Aerum Identity under the display name N.\n"
                          "      --wait-approved then asks for the status every --poll-interval seconds\n"
                          "      (default 10, as the agent) until the server is approved or restricted\n"
                          "      in the admin portal, and prints the status; when the time runs out it\n"
                          "      exits with 3.\n"
                          "  reset --yes\n"
                          "      Forgets the stored LDAP settings.\n"
                          "  report [--output FILE]\n"
                          "      A UTF-8 text for a support case: versions, the endpoint and whether it\n"
                          "      answers, the status and the LDAP settings as above, and the current\n"
                          "      logs (their last 64 KiB each) with the names and sizes of the rotated\n"
                          "      ones. It holds no secret, since none is ever printed or logged. It is\n"
                          "      written even when the service does not answer; the exit code is the\n"
                          "      status's. --output writes it to FILE instead of standard output.\n"
                          "\n"
                          "Options for every command:\n"
                          "  --reply-timeout SECONDS  how long to wait for the service to answer\n"
                          "                           (default 18, as the agent)\n"
                          "  -h, --help               this text\n"
                          "  --version                the version of lodestar-ctl\n"
                          "\n"
                          "Exit codes:\n"
                          "  %1   done\n"
                          "  %2   the service refused the values (the reason is printed)\n"
                          "  %3   the service is unavailable or did not answer in time\n"
                          "  %4   access to the service was denied\n"
                          "  %5   the service's reply could not be understood\n"
                          "  %6  usage error (also: a secret file readable by others)\n"
                          "  %7  the report file could not be written\n"
                          "Results go to standard output, errors to standard error, one line each.")
        .arg(ExitCode::Done)
        .arg(ExitCode::Refused)
        .arg(ExitCode::Unavailable)
        .arg(ExitCode::AccessDenied)
        .arg(ExitCode::NotUnderstood)
        .arg(ExitCode::Usage)
        .arg(ExitCode::CannotWrite)
        .arg(PlatformPaths::logFolder());
}
