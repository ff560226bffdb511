// The one unpacking of stored read replies, which every window's read goes
// through: the empty byte for what a reply did not bring, the fixed start of
// the alignment editor's replies, the row of a write frame;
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
    void lateMarkLeavesEmptyBytes()
    {
        // The whole-radio read's test walks the usual leads; here the 'X'
        // stands at byte 3: the data start at 7, and the two bytes beyond
        // the 69 a reply holds (the cells never received hold 0x5A) read as
        // the empty byte.
        const auto rows = unpack(replies(QByteArray("\x01\x02\x03X", 4), 7), ReplyDataAt::AfterMark, 3);
        QCOMPARE(rows.size(), size_t(12));
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 16; ++c) {
                const int k = (r % 4) * 16 + c;
                QCOMPARE(int(rows[r][c]), k < 62 ? (100 + k) & 0xFF : 0xFF);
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
        const LinkControls none;
        LinkTimers timers(none, &owner);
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
