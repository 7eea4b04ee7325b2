/*
 * Requests to the service are run one at a time through a ServiceCommunicator owned as a child
 * object. Its done and failed signals are turned into a returned Answer, and a failure code is
 * mapped to an error message and an exit code. The wait limit is set once, in the constructor,
 * from the reply timeout.
 */
#include "service-session.h"

#include "ctl-output.h"
#include "exit-codes.h"
#include "frame.h"
#include "platform-paths.h"
#include "service-communicator.h"

ServiceSession::ServiceSession(int replyTimeoutSeconds)
    : communicator(new ServiceCommunicator(this))
    , replyTimeoutSeconds(replyTimeoutSeconds)
{
    // Seconds become a count of waits of Frame::kWaitMs each, rounded down; e.g. 30 s at 250 ms a
    // wait gives 120 waits.
    communicator->setMaxWaits(replyTimeoutSeconds * 1000 / Frame::kWaitMs);
}

ServiceSession::~ServiceSession() = default;

ServiceSession::Answer ServiceSession::ask(const Json::Value &request)
{
    Answer answer;
    // Everything is on this thread, so the exchange has ended, and exactly
    // one of these has run, when the call returns.
    const QMetaObject::Connection done = connect(communicator, &ServiceCommunicator::sigQueryServiceDone,
                                                 [&answer](const QObject *, Json::Value reply) {
                                                     answer.code = cmNoError;
                                                     answer.reply = std::move(reply);
                                                 });
    const QMetaObject::Connection failed = connect(communicator, &ServiceCommunicator::sigQueryServiceFailed,
                                                   [&answer](cmError code) { answer.code = code; });
    communicator->slotQueryService(this, request);
    // Both connections are dropped after each call, so lambdas holding a reference to this call's
    // local answer never fire for a later request.
    disconnect(done);
    disconnect(failed);
    return answer;
}

int ServiceSession::failure(cmError code) const
{
    const QString endpoint = PlatformPaths::serviceEndpoint();
    switch (code) {
    case cmAccessDenied:
        CtlOutput::error(
            QStringLiteral("access to the service at %1 was denied: run as a user that may use it").arg(endpoint));
        return ExitCode::AccessDenied;
    case cmParseFailed:
        CtlOutput::error(QStringLiteral("the service at %1 sent a reply that could not be understood").arg(endpoint));
        return ExitCode::NotUnderstood;
    // Any other code, a timeout included, is reported as unavailable.
    default:
        CtlOutput::error(QStringLiteral("the service at %1 is unavailable or did not answer within %2 s")
                             .arg(endpoint)
                             .arg(replyTimeoutSeconds));
        return ExitCode::Unavailable;
    }
}
