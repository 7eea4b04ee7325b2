/*
 * Runs one request/reply exchange with the local service for each request the hub delivers.
 * slotQueryService calls queryService, copies the request's action into the reply, wipes the
 * request, and then emits one result signal followed by sigQueryServiceAnswered. queryService
 * serializes the request, opens the pipe if it is closed, sends, receives and parses. A transport
 * failure closes the pipe, so the next request reconnects; an interrupted pipe refuses every
 * request before any I/O.
 */
#include "service-communicator.h"

#include "connection.h"
#include "file-logger.h"
#include "json-message.h"
#include "platform-paths.h"
#include "secret-wipe.h"

#include <cerrno>

ServiceCommunicator::ServiceCommunicator(QObject *parent)
    : QObject(parent)
{
    // Requests come in through the hub, and each outgoing signal is forwarded to the hub's signal
    // of the same name, where receivers listen.
    connect(GlobalConnecter::getInstance(), &GlobalConnecter::sigQueryService, this,
            &ServiceCommunicator::slotQueryService);
    connect(this, &ServiceCommunicator::sigQueryServiceDone, GlobalConnecter::getInstance(),
            &GlobalConnecter::sigQueryServiceDone);
    connect(this, &ServiceCommunicator::sigQueryServiceFailed, GlobalConnecter::getInstance(),
            &GlobalConnecter::sigQueryServiceFailed);
    connect(this, &ServiceCommunicator::sigQueryServiceUnavailable, GlobalConnecter::getInstance(),
            &GlobalConnecter::sigQueryServiceUnavailable);
    connect(this, &ServiceCommunicator::sigQueryServiceAnswered, GlobalConnecter::getInstance(),
            &GlobalConnecter::sigQueryServiceAnswered);
}

void ServiceCommunicator::setMaxWaits(int waits)
{
    pipe.setMaxWaits(waits);
}

void ServiceCommunicator::interrupt()
{
    pipe.interrupt();
}

void ServiceCommunicator::slotQueryService(const QObject *sender, Json::Value request)
{
    Json::Value response;
    const cmError code = queryService(request, response);

    // Requests are built by the agent, but a malformed one must not throw here.
    const Json::Value action = request.isObject() ? request.get("action", "") : Json::Value();
    // Example: an action of 7 comes back as "7", while an action that is an object or array
    // becomes "". The action is set even on the empty response of a failed exchange.
    response["action"] = action.isConvertibleTo(Json::stringValue) ? action.asString() : std::string();
    // This copy of the request is the communicator's own.
    wipeStrings(request);

    // cmUnavailable goes back to the requester; any other error, such as cmAccessDenied or
    // cmParseFailed, is reported without a sender.
    if (code == cmUnavailable)
        emit sigQueryServiceUnavailable(sender);
    else if (code != cmNoError)
        emit sigQueryServiceFailed(code);
    else
        emit sigQueryServiceDone(sender, response);
    // Emitted after whichever result signal went out, so a requester can clear its pending state
    // whatever the outcome.
    emit sigQueryServiceAnswered(sender);
}

cmError ServiceCommunicator::queryService(const Json::Value &request, Json::Value &response)
{
    // Requests queued behind an interrupted exchange would each wait anew.
    if (pipe.isInterrupted())
        return cmUnavailable;

    // The payload may carry the bind password or the connect key.
    std::string payload = JsonMessage::write(request);
    // Wipes the payload on every return below, including the early ones.
    const WipedAtExit<std::string> payloadWiped(payload);

    if (!pipe.isOpen()) {
        // Opened only when needed; it stays open across requests until a failure closes it.
        const cmError opened = pipe.open(PlatformPaths::serviceEndpoint());
        // The pipe has logged why.
        if (opened != cmNoError)
            return opened;
    }

    std::vector<char> bytes(payload.begin(), payload.end());
    const int sent = pipe.connection().send(bytes);
    // A partial write counts as a failure just like an error; errno is read before logging, which
    // may change it.
    if (sent != static_cast<int>(payload.size())) {
        const int error = errno;
        LOG_ERROR("send data length not match, rc = %d, vs.length() = %d", sent, static_cast<int>(payload.size()));
        LOG_ERROR("protocol failed %d", error);
        // Closing here makes the next request open a fresh connection instead of writing into a
        // broken stream.
        pipe.close();
        return cmUnavailable;
    }

    // Zeroes the sent copy of the payload before the same vector receives the reply.
    wipe(bytes);
    const int received = pipe.connection().recv(bytes);
    if (received <= 0) {
        LOG_ERROR("recv failed or channel closed (%d)", received);
        pipe.close();
        return cmUnavailable;
    }

    // A reply that fails to parse leaves the pipe open, because the transport itself completed the
    // exchange.
    return JsonMessage::parseReply(bytes, response);
}
