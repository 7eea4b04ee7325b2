/*
 * Builds the JSON requests the agent sends to the service: each is an object with an action member
 * and, for register and set-LDAP, a data object. Secrets pass through secretText(), so their
 * temporary UTF-8 buffer is wiped after the copy; the other fields are converted with
 * toStdString().
 */
#include "service-requests.h"

#include "secret-wipe.h"

namespace {

Json::Value request(const char *action)
{
    // Starting from an object type means a request without data still serialises as an object
    // holding only the action.
    Json::Value value(Json::objectValue);
    value["action"] = action;
    return value;
}

// The secret as a JSON string, whose UTF-8 form is gone once copied into it.
Json::Value secretText(const QString &secret)
{
    QByteArray utf8 = secret.toUtf8();
    // The begin/end pointer pair gives the length from the buffer itself instead of a terminating
    // zero. The wipe clears only this UTF-8 copy; the QString passed in is left as it is.
    Json::Value text(utf8.constData(), utf8.constData() + utf8.size());
    wipe(utf8);
    return text;
}

} // namespace

Json::Value statusRequest()
{
    return request(ServiceAction::GetConnectionStatus);
}

Json::Value registerRequest(const QString &serverDisplayName, const QString &connectKey)
{
    Json::Value value = request(ServiceAction::Register);
    value["data"]["serverDisplayName"] = serverDisplayName.toStdString();
    value["data"]["connectKey"] = secretText(connectKey);
    return value;
}

Json::Value setLdapInfoRequest(const QString &host, const QString &basedn, const QString &binddn,
                               const QString &password, const QString &port, bool isLdaps)
{
    Json::Value value = request(ServiceAction::SetLdapInfo);
    // operator[] creates the data object on first use, and the reference fills it in place.
    Json::Value &data = value["data"];
    data["host"] = host.toStdString();
    data["basedn"] = basedn.toStdString();
    data["binddn"] = binddn.toStdString();
    data["password"] = secretText(password);
    data["port"] = port.toStdString();
    data["isLdaps"] = isLdaps;
    return value;
}

Json::Value getLdapInfoRequest()
{
    return request(ServiceAction::GetLdapInfo);
}

Json::Value resetLdapInfoRequest()
{
    return request(ServiceAction::ResetLdapInfo);
}
