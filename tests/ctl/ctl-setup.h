#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ctl-runner.h"
#include "service-simulator.h"

// What the lodestar-ctl tests share: the two secrets, the commands that use
// them, and a simulator with a lodestar-ctl pointed at it.
namespace CtlSetup {

inline const QByteArray kPassword = "S3cret-bind-pa55";
inline const QString kConnectKey = QStringLiteral("KEY-7f3a9c-SECRET");

inline const QStringList kLdapSet{"ldap",
                                  "set",
                                  "--host",
                                  "10.0.0.5",
                                  "--base-dn",
                                  "dc=example,dc=test",
                                  "--bind-dn",
                                  "cn=admin,dc=example,dc=test",
                                  "--port",
                                  "389",
                                  "--password-stdin"};
inline const QStringList kRegister{"register", "--name", "srv-01", "--key-stdin"};

inline QStringList lines(const QString &text)
{
    return text.split('\n', Qt::SkipEmptyParts);
}

} // namespace CtlSetup

// A simulator that takes the test's connect key, with its own lodestar-ctl.
struct Setup
{
    ServiceSimulator simulator;
    CtlRunner ctl;

    explicit Setup(const QStringList &arguments = {})
        : simulator(QStringList{"--connect-key", CtlSetup::kConnectKey} + arguments)
        , ctl(simulator.endpoint(), simulator.dataDir())
    {
    }

    // LDAP settings stored and the server registered, waiting for approval.
    bool registered()
    {
        return ctl.run(CtlSetup::kLdapSet, CtlSetup::kPassword + '\n').exitCode == 0
               && ctl.run(CtlSetup::kRegister, CtlSetup::kConnectKey.toUtf8()).exitCode == 0;
    }
};
