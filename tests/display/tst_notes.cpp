// The note of a refused key under a real window system: a press on what the
// note covers reaches that control, which takes the focus and the keys typed
// next, in the DTMF window's code and ID boxes, its check boxes and the
// channel grid's name and tone cells, in both languages.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QTest>

#include "channels/ChannelEditorWindow.h"
#include "channels/ChannelRecord.h"
#include "channels/ChannelWindowNames.h"
#include "signalling/SignallingWindowNames.h"
#include "memory/MemoryImage.h"
#include "platform/PickList.h"
#include "platform/TextBox.h"
#include "platform/TypingNote.h"
#include "support/RealDisplay.h"

class TstNotes : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(program.start());
    }
    void cleanup()
    {
        LanguageFlag = 0;
        program.stop();
    }

    void aPressUnderTheNoteReachesTheBoxUnderIt_data();
    void aPressUnderTheNoteReachesTheBoxUnderIt();
    void checkBoxesUnderTheNoteToggle();
    void gridCellsUnderTheNoteTakeThePress_data();
    void gridCellsUnderTheNoteTakeThePress();

private:
    RealDisplay program;
};

void TstNotes::aPressUnderTheNoteReachesTheBoxUnderIt_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("language");
    // Each second box stands right under the first, where the first's note
    // lies: down the column of encode codes (the last pair at its foot), the
    // two ID boxes, and down both columns of function codes (the right
    // column's note, kept inside the window, may reach over the left one).
    const QList<std::array<const char *, 2>> pairs{
        {"Text_tx_Encode(1)", "Text_tx_Encode(2)"},
        {"Text_tx_Encode(13)", "Text_tx_Encode(14)"},
        {"Text_MID", "Text_SID"},
        {"Text_XC", "Text_BJ"},
        {"Text_JT", "Text_YY"},
    };
    for (const auto &[first, second] : pairs)
        for (const int language : {0, -1})
            QTest::addRow("%s -> %s%s", first, second, language ? ", Chinese" : "")
                << first << second << language;
}

// "1x" in one DTMF box (the x refused with a note), at once a click where
// the note lies over the box under it, "7": the 7 lands in that box.
void TstNotes::aPressUnderTheNoteReachesTheBoxUnderIt()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, language);
    LanguageFlag = qint16(language);
    QWidget *w = program.open<QWidget>(WindowName::frm_dtmf);
    QVERIFY(w);
    auto *a = w->findChild<TextBox *>(first);
    auto *b = w->findChild<TextBox *>(second);
    QVERIFY(a && b);
    a->clear();
    b->clear();
    QVERIFY(bringOnScreen(a) && bringOnScreen(b));
    program.input->click(a);
    QTRY_COMPARE(QApplication::focusWidget(), a);
    program.input->type(QStringLiteral("1x"));
    QCOMPARE(a->text(), QStringLiteral("1"));
    const TypingNote *note = TypingNote::of(a);
    QVERIFY(note && note->isVisible());
    // The press lands on the note, where it lies over the other box.
    const QRect bAt(b->mapToGlobal(QPoint(0, 0)), b->size());
    const QRect over = note->globalGeometry().intersected(bAt);
    QVERIFY2(!over.isEmpty(), "the note does not lie over the second box");
    program.input->click(over.center());
    QTRY_COMPARE(QApplication::focusWidget(), b);
    QVERIFY(!note->isVisible());
    program.input->type(QStringLiteral("7"));
    QCOMPARE(a->text(), QStringLiteral("1"));
    QCOMPARE(b->text(), QStringLiteral("7"));
}

// The note of the Master Control ID box lies over whatever stands under
// it: every check box it covers toggles at a press on the note.
void TstNotes::checkBoxesUnderTheNoteToggle()
{
    QWidget *w = program.open<QWidget>(WindowName::frm_dtmf);
    QVERIFY(w);
    auto *master = w->findChild<TextBox *>(QStringLiteral("Text_MID"));
    QVERIFY(master && bringOnScreen(master));
    int covered = 0;
    for (QCheckBox *check : w->findChildren<QCheckBox *>()) {
        if (!check->isVisible() || !check->isEnabled())
            continue;
        program.input->click(master);
        QTRY_COMPARE(QApplication::focusWidget(), master);
        program.input->type(QStringLiteral("x"));
        const TypingNote *note = TypingNote::of(master);
        QVERIFY(note && note->isVisible());
        const QRect checkAt(check->mapToGlobal(QPoint(0, 0)), check->size());
        const QRect over = note->globalGeometry().intersected(checkAt);
        if (over.isEmpty())
            continue;
        ++covered;
        const bool was = check->isChecked();
        program.input->click(over.center());
        QTRY_COMPARE(check->isChecked(), !was);
        QVERIFY(!note->isVisible());
    }
    // The note is wide: it always lies over some of the boxes under it.
    QVERIFY(covered > 0);
}

void TstNotes::gridCellsUnderTheNoteTakeThePress_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Chinese") << -1;
}

// The channel grid: a refused key in channel 1's name, a click on channel
// 2's name under the note, "XY", Return: channel 2 is "XY". A refused key
// in channel 3's receive tone, a click on channel 4's under the note opens
// the editor there, and a click on its arrow opens its list.
void TstNotes::gridCellsUnderTheNoteTakeThePress()
{
    QFETCH(int, language);
    LanguageFlag = qint16(language);
    // Four channels at 145.50000.
    for (int r = 0; r < 4; ++r) {
        const QByteArray bytes = QByteArray::fromHex("00005514000055140000000000000004");
        for (int c = 0; c < 16; ++c)
            MemoryImage[r][c] = quint8(bytes[c]);
    }
    auto *w = program.open<ChannelEditorWindow>(WindowName::frm_chann);
    QVERIFY(w);
    using namespace ChannelGrid;
    FlexGrid *grid = w->MSF_Chann;
    QVERIFY(bringOnScreen(grid->viewport()) || grid->viewport()->isVisible());

    program.input->click(gridCellOnScreen(grid, 1, ColName));
    QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
    program.input->type(QStringLiteral("ab-"));
    const TypingNote *note = TypingNote::of(w->Text_Edit);
    QVERIFY(note && note->isVisible());
    const QPoint name2 = gridCellOnScreen(grid, 2, ColName);
    QVERIFY(note->globalGeometry().contains(name2));
    program.input->click(name2);
    QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
    program.input->type(QStringLiteral("XY"));
    program.input->key(Qt::Key_Return);
    QCOMPARE(grid->textMatrix(1, ColName), QStringLiteral("AB"));
    QCOMPARE(grid->textMatrix(2, ColName), QStringLiteral("XY"));

    // "1x" in channel 3's receive tone is no tone: leaving the cell for
    // channel 4's says so in a note under channel 3's, over the editor
    // that opens on channel 4's.
    program.input->click(gridCellOnScreen(grid, 3, ColRxTone));
    QTRY_VERIFY(w->Combo_edit->isVisible() && w->Combo_edit->hasFocus());
    program.input->type(QStringLiteral("1x"));
    const QPoint tone4 = gridCellOnScreen(grid, 4, ColRxTone);
    program.input->click(tone4);
    QTRY_VERIFY(w->Combo_edit->isVisible());
    const TypingNote *toneNote = TypingNote::of(grid);
    QVERIFY(toneNote && toneNote->isVisible());
    const QRect list(w->Combo_edit->mapToGlobal(QPoint(0, 0)), w->Combo_edit->size());
    QVERIFY(list.contains(tone4));
    // The arrow, at the list's right end, under the note.
    const QPoint arrow(list.right() - 4, list.center().y());
    QVERIFY(toneNote->globalGeometry().contains(arrow));
    program.input->click(arrow);
    QTRY_VERIFY(w->Combo_edit->view()->isVisible());
    program.input->key(Qt::Key_Escape);
}

QTEST_MAIN(TstNotes)
#include "tst_notes.moc"
