// The image as the user's document: what counts as unsaved, the questions
// before it is lost, and the commit of the editors' open edits before a save
// or a write, where one edit kept open stops the caller.
#include <QtTest>
#include <optional>

#include "memory/ImageDocument.h"
#include "memory/UnsavedTexts.h"
#include "memory/ImageChanges.h"
#include "memory/MemoryImage.h"
#include "platform/MessageBox.h"
#include "support/BoxTexts.h"

namespace {
// An editor with an edit open or not, which may keep it open when asked to commit.
struct FakeEditor : ImageEditor {
    bool open = false;
    bool keeps = false;  // the edit can be neither stored nor dropped
    int commits = 0;
    int forward = 0;
    bool hasOpenEdit() const override { return open; }
    bool commitOpenEdit() override
    {
        ++commits;
        if (keeps)
            return false;
        open = false;
        return true;
    }
    void bringForward() override { ++forward; }
};
}

class TstImageDocument : public QObject
{
    Q_OBJECT
    ImageDocument &doc = ImageDocument::instance();
    FakeEditor a, b;
    MsgResult answer = MsgResult::Ok;

private slots:
    void init()
    {
        resetMemoryState();
        a = {};
        b = {};
        doc.addEditor(&a);
        doc.addEditor(&b);
        answer = MsgResult::Ok;
        MsgBoxRecorder::install([this](const MsgRecord &) { return answer; });
    }
    void cleanup()
    {
        MsgBoxRecorder::uninstall();
        doc.removeEditor(&a);
        doc.removeEditor(&b);
    }

    // What is unsaved, and whether a replacement may go on after the question.
    void questionBeforeTheImageIsReplaced_data()
    {
        QTest::addColumn<bool>("userChange");
        QTest::addColumn<bool>("openEdit");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("nothing unsaved: no question") << false << false << int(MsgResult::Cancel) << false << true;
        QTest::newRow("a change, OK") << true << false << int(MsgResult::Ok) << true << true;
        QTest::newRow("a change, Cancel") << true << false << int(MsgResult::Cancel) << true << false;
        QTest::newRow("an open edit alone, Cancel") << false << true << int(MsgResult::Cancel) << true << false;
    }
    void questionBeforeTheImageIsReplaced()
    {
        QFETCH(bool, userChange);
        QFETCH(bool, openEdit);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, goesOn);
        if (userChange)
            MemoryImage[5][3] = qint16(MemoryImage[5][3] ^ 1);
        b.open = openEdit;
        this->answer = MsgResult(answer);
        QCOMPARE(doc.unsavedChanges(), userChange || openEdit);
        QCOMPARE(doc.mayDiscardChanges(UnsavedText::OpenQuestion), goesOn);
        QCOMPARE(questionTexts(), asked ? QStringList{UnsavedText::OpenQuestion.text()} : QStringList{});
        QCOMPARE(b.open, openEdit);  // a question commits and drops nothing
    }

    // A store of the image clears the mark; a change not the user's never sets it.
    void storedAndNotTheUsers()
    {
        {
            const NotAUserChange redraw;
            MemoryImage[1][1] = 7;
        }
        QVERIFY(!doc.unsavedChanges());
        MemoryImage[1][2] = 7;
        QVERIFY(doc.unsavedChanges());
        doc.stored();
        QVERIFY(!doc.unsavedChanges());
    }

    // A read's rows hold what the radio holds: what was typed into them
    // before its data came is no change (the read replaced it, also with the
    // very bytes typed), a change in any other row keeps the mark, and so
    // does an edit made once the data are in. The read (rows 8-11) stores
    // 0x42 and rowRead each row, then its show puts a byte right in row 10,
    // all in a NotAUserChange scope (a redraw's scope may open inside it),
    // or without one and without the show.
    void readRowsHoldNoChange_data()
    {
        QTest::addColumn<int>("typedRow");  // typed into before the read's data came; -1: none
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("putRightRow");  // a row not read that a redraw puts right in the scope
        QTest::addColumn<bool>("typedAfter");  // row 9 typed into once the read is in
        QTest::addColumn<int>("scopes");
        QTest::addColumn<bool>("marked");
        QTest::newRow("typed into a read row") << 9 << 0x11 << -1 << false << 1 << false;
        QTest::newRow("typed what the radio holds") << 9 << 0x42 << -1 << false << 1 << false;
        QTest::newRow("typed into a read row, no scope") << 9 << 0x11 << -1 << false << 0 << false;
        QTest::newRow("typed into a row not read") << 20 << 0x11 << -1 << false << 1 << true;
        QTest::newRow("typed into a row not read, then put right") << 20 << 0x11 << 20 << false << 1 << true;
        QTest::newRow("typed into a read row after the read") << -1 << 0 << -1 << true << 1 << true;
        QTest::newRow("a redraw inside the read's scope") << -1 << 0 << 20 << false << 2 << false;
    }
    void readRowsHoldNoChange()
    {
        QFETCH(int, typedRow);
        QFETCH(int, typed);
        QFETCH(int, putRightRow);
        QFETCH(bool, typedAfter);
        QFETCH(int, scopes);
        QFETCH(bool, marked);
        for (int r : {9, 20})
            MemoryImage[r][3] = 0x30;
        ImageChanges::clear();
        if (typedRow >= 0)
            MemoryImage[typedRow][3] = qint16(typed);
        {
            std::optional<NotAUserChange> outer, inner;
            if (scopes > 0)
                outer.emplace();
            for (int r = 8; r < 12; ++r) {
                for (int c = 0; c < 16; ++c)
                    MemoryImage[r][c] = 0x42;
                ImageChanges::rowRead(r);
            }
            if (scopes > 0)
                MemoryImage[10][5] = 0x07;  // the show's
            if (scopes > 1)
                inner.emplace();
            if (putRightRow >= 0)
                MemoryImage[putRightRow][3] = 0x31;
        }
        if (typedAfter)
            MemoryImage[9][3] = 0x12;
        QCOMPARE(ImageChanges::marked(), marked);
        QCOMPARE(ImageChanges::markedIn(8, 4), typedAfter);
        QCOMPARE(doc.mayReplaceRows({{8, 4}}, false, UnsavedText::OwnReadQuestion), true);
        QCOMPARE(questionTexts().size(), typedAfter ? 1 : 0);
    }

    // A read's rows are the radio's only as the read's own scope ends. An
    // edit made in one of them afterwards is the user's, and no scope that
    // ends later takes it for the radio's: a window's redraw as it is
    // activated (once or again and again), a read of other rows, each with
    // a scope nested in it. The first read (rows 8-11) runs in a scope, row
    // 9 is typed into, then the later scopes end: Close and Exit still ask,
    // and so do the next own Read and whole Read.
    void anEditAfterAReadOutlivesLaterScopes_data()
    {
        QTest::addColumn<int>("laterRead");  // the row a later scope reads; -1: a redraw
        QTest::addColumn<int>("depth");      // scopes nested in each later one
        QTest::addColumn<int>("times");      // later scopes, one after the other
        QTest::newRow("a redraw") << -1 << 1 << 1;
        QTest::newRow("a redraw inside a redraw") << -1 << 2 << 1;
        QTest::newRow("a redraw at every activation") << -1 << 1 << 3;
        QTest::newRow("a read of other rows") << 20 << 1 << 1;
        QTest::newRow("a read of other rows, a redraw inside it") << 20 << 2 << 1;
    }
    void anEditAfterAReadOutlivesLaterScopes()
    {
        QFETCH(int, laterRead);
        QFETCH(int, depth);
        QFETCH(int, times);
        {
            const NotAUserChange read;
            for (int r = 8; r < 12; ++r) {
                MemoryImage[r].fill(0x42);
                ImageChanges::rowRead(r);
            }
        }
        QVERIFY(!doc.unsavedChanges());
        MemoryImage[9][3] = 0x12;
        for (int i = 0; i < times; ++i) {
            std::optional<NotAUserChange> scopes[2];
            for (int d = 0; d < depth; ++d)
                scopes[d].emplace();
            if (laterRead >= 0) {
                MemoryImage[laterRead].fill(0x55);
                ImageChanges::rowRead(laterRead);
            }
            MemoryImage[30][0] = qint16(i + 1);  // a byte a redraw puts right
            for (int d = depth - 1; d >= 0; --d)
                scopes[d].reset();
        }
        QCOMPARE(MemoryImage[9][3], qint16(0x12));
        QVERIFY(doc.unsavedChanges());
        QVERIFY(ImageChanges::markedIn(9, 1));
        QVERIFY(!ImageChanges::markedIn(20, 11));  // the later read's row, the redrawn row
        answer = MsgResult::Cancel;
        QVERIFY(!doc.mayReplaceRows({{8, 4}}, false, UnsavedText::OwnReadQuestion));
        QVERIFY(!doc.mayDiscardChanges(UnsavedText::ReadQuestion));
        QCOMPARE(questionTexts(),
                 (QStringList{UnsavedText::OwnReadQuestion.text(), UnsavedText::ReadQuestion.text()}));
    }

    // An editor's own read asks only for changes in its rows, or its open edit.
    void ownRowsAsked_data()
    {
        QTest::addColumn<int>("changedRow");
        QTest::addColumn<bool>("openEdit");
        QTest::addColumn<bool>("asked");
        QTest::newRow("a change in the rows") << 10 << false << true;
        QTest::newRow("a change elsewhere") << 30 << false << false;
        QTest::newRow("the window's open edit") << -1 << true << true;
    }
    void ownRowsAsked()
    {
        QFETCH(int, changedRow);
        QFETCH(bool, openEdit);
        QFETCH(bool, asked);
        if (changedRow >= 0)
            MemoryImage[changedRow][0] = qint16(MemoryImage[changedRow][0] ^ 1);
        answer = MsgResult::Cancel;
        QCOMPARE(doc.mayReplaceRows({{8, 4}, {20, 2}}, openEdit, UnsavedText::OwnReadQuestion), !asked);
        QCOMPARE(questionTexts().size(), asked ? 1 : 0);
    }

    // Every editor commits what it can; one kept open comes forward and stops the caller.
    void keptEditStopsTheCaller()
    {
        a.open = b.open = true;
        a.keeps = true;
        QVERIFY(!doc.commitAllOpenEdits());
        QCOMPARE(a.forward, 1);
        QCOMPARE(b.commits, 1);
        QVERIFY(!b.open);
        QCOMPARE(b.forward, 0);
        a.keeps = false;
        QVERIFY(doc.commitAllOpenEdits());
        QVERIFY(!doc.unsavedChanges());
    }

    // A removed editor is asked nothing.
    void removedEditorIsNotAsked()
    {
        b.open = true;
        doc.removeEditor(&b);
        QVERIFY(!doc.unsavedChanges());
        QVERIFY(doc.commitAllOpenEdits());
        QCOMPARE(b.commits, 0);
    }
};

QTEST_MAIN(TstImageDocument)
#include "tst_imagedocument.moc"
