// The one unpacking of stored read replies, which every window's read goes
// through: where the data start for each lead, the empty byte for what a
// reply did not bring, the fixed start of the alignment editor's replies;
// and the boxes' clockwork: everything that comes due under one box runs
// once it closes, in order.
#include <QtTest>
#include <vector>

#include "link/LinkTimers.h"
#include "link/ReplyRows.h"
#include "platform/VbTimer.h"

namespace {
// A table of stored replies whose every row leads with `head`, its data
// bytes k standing at start + k as 100 + k, the rest of the 71 cells 0x5A.
CellGrid<ReplyRows, ReplyCols> replies(const QByteArray &head, int start)
{
    CellGrid<ReplyRows, ReplyCols> table{};
    for (auto &row : table) {
        row.fill(0x5A);
        for (int c = 0; c < 69; ++c)
            row[c] = c < head.size() ? quint8(head[c]) : qint16((100 + c - start) & 0xFF);
    }
    return table;
}

std::vector<RowBytes> unpack(const CellGrid<ReplyRows, ReplyCols> &table, ReplyDataAt at, int blocks)
{
    std::vector<RowBytes> rows;
    UnpackReplyRows(table, 2, blocks, at, [&](int row, const RowBytes &data) {
        if (row != int(rows.size()))
            qFatal("rows out of order");
        rows.push_back(data);
    });
    return rows;
}
}

class TestReplyRows : public QObject
{
    Q_OBJECT
private slots:
    void dataStart_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("start");  // where its data begin
        QTest::newRow("Ack then X") << QByteArray("\x06X\x00\x00\x40", 5) << 5;
        QTest::newRow("X first") << QByteArray("X\x00\x00\x40", 4) << 4;
        QTest::newRow("no X in bytes 0-5") << QByteArray("\x01\x02\x03\x04", 4) << 4;
        QTest::newRow("X at byte 3") << QByteArray("\x01\x02\x03X", 4) << 7;
        QTest::newRow("X at byte 5") << QByteArray("\x01\x02\x03\x04\x05X", 6) << 9;
    }
    void dataStart()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, start);
        const auto rows = unpack(replies(head, start), ReplyDataAt::AfterMark, 3);
        QCOMPARE(rows.size(), size_t(12));
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 16; ++c) {
                const int k = (r % 4) * 16 + c;
                // What lies beyond the 69 bytes of a reply was never received.
                const int expected = start + k < 69 ? (100 + k) & 0xFF : 0xFF;
                QCOMPARE(int(rows[r][c]), expected);
            }
    }

    void alignmentRepliesStartAtByte5()
    {
        // Whatever stands in front, the data are bytes 5 to 68.
        const auto table = replies(QByteArray("\xEE\xEE\xEE\xEE\xEE", 5), 5);
        const auto rows = unpack(table, ReplyDataAt::Byte5, 8);
        QCOMPARE(rows.size(), size_t(32));
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 16; ++c)
                QCOMPARE(int(rows[r][c]), (100 + (r % 4) * 16 + c) & 0xFF);
    }

    void walkEndsAtTheTable()
    {
        const auto table = replies(QByteArray("\x06X", 2), 5);
        int rows = 0;
        UnpackReplyRows(table, ReplyRows - 2, 5, ReplyDataAt::AfterMark, [&](int, const RowBytes &) { ++rows; });
        QCOMPARE(rows, 8);
    }

    void rowToBytes()
    {
        CellGrid<3, 17> grid{};
        for (int c = 0; c < 17; ++c)
            grid[1][c] = qint16(0x100 + 10 * c);
        const RowBytes bytes = RowToBytes(grid, 1);
        for (int c = 0; c < 16; ++c)
            QCOMPARE(int(bytes[c]), (10 * c) & 0xFF);
        QCOMPARE(RowToBytes(grid, 3), RowBytes{});
        QCOMPARE(RowToBytes(grid, -1), RowBytes{});
    }

    void everythingDueUnderABoxRunsInOrder()
    {
        TestClock::install();
        QObject owner;
        LinkTimers timers(LinkControls{}, &owner);
        QStringList ran;
        int resumed = 0;
        timers.onResume = [&] { ++resumed; };
        timers.hold([&] {
            timers.waitFor(1000, [&] { ran << "quiet"; });
            timers.waitFor(2000, [&] { ran << "then"; });
            TestClock::advance(5);  // both come due while the box is open
            QVERIFY(ran.isEmpty());
        });
        QCOMPARE(ran, (QStringList{"quiet", "then"}));
        QCOMPARE(resumed, 0);

        // A box under which nothing came due resumes the input.
        timers.hold([] {});
        QCOMPARE(resumed, 1);

        // An attempt that ended under the box runs nothing of it.
        ran.clear();
        timers.hold([&] {
            timers.waitFor(0, [&] { ran << "stale"; });
            TestClock::advance(1);
            timers.endAttempt();
        });
        QVERIFY(ran.isEmpty());
        TestClock::uninstall();
    }
};

QTEST_GUILESS_MAIN(TestReplyRows)
#include "tst_replyrows.moc"
