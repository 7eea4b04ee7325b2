/*
 * Checks that each request builder in service-requests.h yields the same Json::Value as the
 * expected JSON text, once jsonText has read that text. The comparison is between values, not
 * strings, so line breaks inside the expected strings do not matter.
 */
#include <QtTest>

#include "test-main.h"

#include "json-text.h"
#include "service-requests.h"

// Registered so that Json::Value can serve as a QTest data column.
Q_DECLARE_METATYPE(Json::Value)

class TestServiceRequests : public QObject
{
    Q_OBJECT
private slots:
    // Exactly the listed members with their JSON types; values unchanged,
    // blanks and quotes included, and the port as a string.
    void requests_data()
    {
        QTest::addColumn<Json::Value>("request");
        QTest::addColumn<QString>("expected");
        QTest::newRow("get_connection_status") << statusRequest() << R"({"action":"get_connection_status"})";
        QTest::newRow("register")
            << registerRequest(QString::fromUtf8(" Büro-Server 1 "), "AbC-123")
            << R"({"action":"register","data":{"serverDisplayName":" Büro-Server 1 ","connectKey":"AbC-123"}})";
        // The password holds a quote, a blank and a backslash, each of which must reach the JSON
        // value as written.
        QTest::newRow("set_ldap_info") << setLdapInfoRequest(
            "ldap.example.com", "dc=example,dc=com", "cn=admin,dc=example,dc=com", "p\"w d\\", "636",
            true) << R"({"action":"set_ldap_info","data":{"host":"ldap.example.com","basedn":"dc=example,dc=com",
                  "binddn":"cn=admin,dc=example,dc=com","password":"p\"w d\\","port":"636","isLdaps":true}})";
        // Empty strings must still appear as members with empty values, and isLdaps false must
        // still be written.
        QTest::newRow("set_ldap_info, plain LDAP, empty fields")
            << setLdapInfoRequest("", "", "", "", "", false)
            << R"({"action":"set_ldap_info","data":{"host":"","basedn":"","binddn":"","password":"","port":"",
                  "isLdaps":false}})";
        QTest::newRow("get_ldap_info") << getLdapInfoRequest() << R"({"action":"get_ldap_info"})";
        QTest::newRow("reset_ldap_info") << resetLdapInfoRequest() << R"({"action":"reset_ldap_info"})";
    }
    void requests()
    {
        QFETCH(Json::Value, request);
        QFETCH(QString, expected);
        // On a mismatch the built request is printed in styled form, so the failure shows what was
        // actually produced.
        QVERIFY2(request == jsonText(expected.toStdString()), request.toStyledString().c_str());
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestServiceRequests)
#include "test-service-requests.moc"
