/*
 * Tests SimInbox, a bounded buffer that collects bytes up to a frame end marker and hands them out
 * as whole requests. The feed helper appends only as much as room() allows, drains whole requests
 * with take() before each append, and stops feeding once the inbox reports overflow. The
 * data-driven test checks the requests that come out, hasUnfinished, overflowed and room for each
 * split of the input. A second test checks that room() is zero while a whole request waits and
 * grows once it is taken.
 */
#include <QtTest>

#include "test-main.h"

#include "frame.h"
#include "sim-inbox.h"

namespace {

// Kept small so the rows can go past the bound with short payloads of 'p' bytes.
constexpr int kBound = 16;

// The end marker as bytes, so rows can glue it to payloads or cut it into pieces.
const QByteArray kMarker(Frame::kEndMarker, int(Frame::kMarkerSize));

// Feeds the pieces as a session reads a socket: never more than the inbox
// has room for, and whole requests taken out as soon as they are there.
QByteArrayList feed(SimInbox &inbox, const QByteArrayList &pieces)
{
    QByteArrayList requests;
    QByteArray request;
    for (QByteArray piece : pieces) {
        // Once the inbox overflows, the rest of the piece and all later pieces are dropped, so
        // "payload past the bound" yields no request at all.
        while (!piece.isEmpty() && !inbox.overflowed()) {
            // Taking before each append is needed: while a whole request waits, room() is zero and
            // nothing more would be appended.
            while (inbox.take(&request))
                requests << request;
            const int taken = qMin(piece.size(), inbox.room());
            inbox.append(piece.left(taken));
            piece.remove(0, taken);
        }
    }
    // A request completed by the last append is only taken here.
    while (inbox.take(&request))
        requests << request;
    return requests;
}

} // namespace

class TestSimInbox : public QObject
{
    Q_OBJECT
private slots:
    void requestsComeOutWhole_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QByteArrayList>("requests");
        QTest::addColumn<bool>("unfinished");
        QTest::addColumn<bool>("overflowed");
        QTest::newRow("one request") << QByteArrayList{"abc" + kMarker} << QByteArrayList{"abc"} << false << false;
        QTest::newRow("empty payload") << QByteArrayList{kMarker} << QByteArrayList{""} << false << false;
        // The marker is cut into three appends, so it must be found even when no single append
        // holds all of it.
        QTest::newRow("marker over three pieces")
            << QByteArrayList{"abc" + kMarker.left(4), kMarker.mid(4, 5), kMarker.mid(9)} << QByteArrayList{"abc"}
            << false << false;
        QTest::newRow("two and the start of a third in one piece")
            << QByteArrayList{"a" + kMarker + "b" + kMarker + "c"} << QByteArrayList{"a", "b"} << true << false;
        QTest::newRow("payload at the bound") << QByteArrayList{QByteArray(kBound, 'p') + kMarker}
                                              << QByteArrayList{QByteArray(kBound, 'p')} << false << false;
        QTest::newRow("payload past the bound")
            << QByteArrayList{QByteArray(kBound + 1, 'p') + kMarker} << QByteArrayList{} << true << true;
        // After "a" is taken, kBound plus the marker size of 'p' with no marker goes past the
        // bound.
        QTest::newRow("past the bound after a whole request")
            << QByteArrayList{"a" + kMarker, QByteArray(kBound + Frame::kMarkerSize, 'p')} << QByteArrayList{"a"}
            << true << true;
    }
    void requestsComeOutWhole()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QByteArrayList, requests);
        QFETCH(bool, unfinished);
        QFETCH(bool, overflowed);
        SimInbox inbox(kBound);
        QCOMPARE(feed(inbox, pieces), requests);
        QCOMPARE(inbox.hasUnfinished(), unfinished);
        QCOMPARE(inbox.overflowed(), overflowed);
        // Past the bound it takes nothing more; short of it, up to the bound.
        QVERIFY(inbox.room() >= 0);
        // Zero room means overflow and nothing else: short of the bound there is always room for
        // at least one more byte.
        QCOMPARE(inbox.room() == 0, overflowed);
    }

    // A session reads nothing more until it has answered what it holds.
    void noRoomWhileAWholeRequestWaits()
    {
        SimInbox inbox(kBound);
        inbox.append("a" + kMarker + "b");
        QCOMPARE(inbox.room(), 0);
        QByteArray request;
        QVERIFY(inbox.take(&request));
        QCOMPARE(request, QByteArray("a"));
        // With "b" held, room is kBound plus the marker size minus the one held byte: 16 +
        // kMarkerSize - 1.
        QCOMPARE(inbox.room(), kBound + int(Frame::kMarkerSize) - 1);
    }
};

LODESTAR_TEST_GUILESS_MAIN(TestSimInbox)
#include "test-sim-inbox.moc"
