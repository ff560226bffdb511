// The in-cell grid editor when its rules refuse to let a cell be left (a
// code of the wrong length, say): whichever way the user tries to leave -
// a click on another cell, Tab, a cursor key after scrolling the cell away,
// a commit before a save - one warning per try, and the editor stays open
// on its cell, in view, with the focus and the text as typed. A rule that
// takes the text closes the editor as before; a list can open on an item
// it picks (a stored value beyond the list). An editor opens with its whole
// text selected, so that typing replaces it, also after the double click
// that opened it; Escape abandons the edit; Return commits at once. A note
// a commit says under its cell moves with the cell, or goes once the cell
// is out of view.
#include "platform/FlexGrid.h"
#include "platform/GridCellEditor.h"
#include "platform/MessageBox.h"
#include "platform/PickList.h"
#include "platform/TextBox.h"
#include "platform/TypingNote.h"
#include "support/BoxTexts.h"
#include "support/ClickWhereSeen.h"
#include "support/OnScreenMessageBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <memory>

namespace {
constexpr BiText NoBang{"No \"!\" here.", "这里不能有 \"!\""};

// Column 1 is typed and takes three characters or none; a text with a "!"
// is dropped with a note under its cell. Column 2 is a list, which picks
// "c" as it opens on a cell that shows "?".
class ThreeCharacterRules : public GridCellRules
{
public:
    explicit ThreeCharacterRules(FlexGrid *grid) : m_grid(grid) {}
    CellEditorChoice editorFor(int, int col) override
    {
        CellEditorChoice choice;
        if (col == 1) {
            choice.kind = CellEditorChoice::Text;
        } else if (col == 2) {
            choice.kind = CellEditorChoice::List;
            choice.items = QStringList{"a", "b", "c"};
            if (m_grid->textMatrix(m_grid->row(), 2) == "?")
                choice.select = 2;
        }
        return choice;
    }
    void commit(GridCellEditor &editor, int row, int col, const QString &text) override
    {
        if (col == 1 && text.contains(QLatin1Char('!'))) {
            editor.noteOnCell(row, col, NoBang);
            return;
        }
        if (col == 1 && text.size() != 3 && !text.isEmpty()) {
            MsgBox(QStringLiteral("three"), MsgIcon::Exclamation, QStringLiteral("t"));
            editor.stayOnCell();
            return;
        }
        commits << QStringLiteral("%1,%2=%3").arg(row).arg(col).arg(text);
        m_grid->setTextMatrix(row, col, text);
    }
    void pick(GridCellEditor &, int row, int col, int index) override
    {
        commits << QStringLiteral("pick %1,%2=%3").arg(row).arg(col).arg(index);
    }
    QStringList commits;

private:
    FlexGrid *m_grid;
};

struct Stage {
    QWidget window;
    FlexGrid *grid = new FlexGrid(&window);
    TextBox *text = new TextBox(&window);
    PickList *list = new PickList(&window);
    QPushButton *elsewhere = new QPushButton(QStringLiteral("Save"), &window);
    ThreeCharacterRules rules{grid};
    GridCellEditor editor{grid, text, list, &rules};

    Stage()
    {
        text->hide();
        list->hide();
        grid->setFormatString(QStringLiteral("^No|^ Code      |^ List     "));
        grid->setRows(31);
        for (int r = 1; r <= 30; ++r)
            grid->setTextMatrix(r, 0, QString::number(r));
        grid->setGeometry(10, 10, 300, 200);  // about eight rows in view
        elsewhere->setGeometry(320, 10, 70, 30);
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QRect cellAt(int r, int c) const
    {
        return grid->visualRect(grid->model()->index(r - 1, c - 1));
    }
    // A person's click on a cell where it is seen.
    [[nodiscard]] bool click(int r, int c) { return clickWhereSeen(grid->viewport(), cellAt(r, c).center()); }
    // The mouse wheel turned down over the cells, where they are seen.
    [[nodiscard]] bool wheelDown(int notches)
    {
        const QPoint at = grid->viewport()->rect().center();
        if (QApplication::widgetAt(grid->viewport()->mapToGlobal(at)) != grid->viewport()) {
            qWarning("the cells are covered");
            return false;
        }
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), {}, QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
        return true;
    }
    QList<int> current() const { return {grid->row(), grid->col()}; }
    // The second press of a double click on cell (r, c): it lands on what
    // the first press put there, as a person's hand does. False when that
    // is not the text editor.
    [[nodiscard]] bool secondPressOfADoubleClick(int r, int c)
    {
        const QPoint global = grid->viewport()->mapToGlobal(cellAt(r, c).center());
        QWidget *under = QApplication::widgetAt(global);
        if (under != text) {
            qWarning("the second press lands on %s", under ? under->metaObject()->className() : "nothing");
            return false;
        }
        const QPoint at = under->mapFromGlobal(global);
        QTest::mousePress(under, Qt::LeftButton, {}, at);
        QTest::mouseDClick(under, Qt::LeftButton, {}, at);
        QTest::mouseRelease(under, Qt::LeftButton, {}, at);
        return true;
    }
    // A key where the keyboard focus is.
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
};
} // namespace

class TstGridCellEditor : public QObject
{
    Q_OBJECT
    std::unique_ptr<Stage> s;

private slots:
    void init()
    {
        s = std::make_unique<Stage>();
        QVERIFY(QTest::qWaitForWindowActive(&s->window));
        // Each box is shown and takes the focus while it is open.
        MsgBoxRecorder::install(answerOnScreen);
    }
    void cleanup()
    {
        s.reset();
        MsgBoxRecorder::uninstall();
    }

    void refusedLeaveStaysOnCell_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on another cell") << "click";
        QTest::newRow("click on the list column") << "click list";
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("Return") << "Return";
        QTest::newRow("commit before a save") << "commit";
        QTest::newRow("scrolled away, then a click") << "scroll, click";
        QTest::newRow("scrolled away, then a cursor key") << "scroll, key";
        QTest::newRow("scrolled away, then a commit before a save") << "scroll, commit";
    }
    void refusedLeaveStaysOnCell()
    {
        QFETCH(QString, how);
        QVERIFY(s->click(2, 1));
        QCOMPARE(QApplication::focusWidget(), s->text);
        QTest::keyClicks(s->text, "ab");
        if (how == "click") {
            QVERIFY(s->click(5, 1));
        } else if (how == "click list") {
            QVERIFY(s->click(3, 2));
        } else if (how == "Tab") {
            QTest::keyClick(s->text, Qt::Key_Tab);
        } else if (how == "Return") {
            QTest::keyClick(s->text, Qt::Key_Return);
        } else if (how == "commit") {
            QVERIFY(!s->editor.commitOpenEdit());
        } else {
            QVERIFY(s->wheelDown(6));
            QVERIFY(!s->text->isVisible());
            QCOMPARE(QApplication::focusWidget(), s->grid);
            if (how == "scroll, click") {
                QVERIFY(s->click(s->grid->topRow() + 2, 1));
            } else if (how == "scroll, commit") {
                QVERIFY(!s->editor.commitOpenEdit());
            } else {
                QTest::keyClick(s->grid, Qt::Key_Down);
                QCoreApplication::processEvents();  // the move back comes after the grid's own
            }
        }
        QCOMPARE(boxTexts(), QStringList{"three"});
        QCOMPARE(s->current(), (QList<int>{2, 1}));
        QVERIFY(s->editor.isOpen());
        QCOMPARE(s->editor.editRow(), 2);
        QVERIFY(s->text->isVisible());
        QVERIFY(!s->list->isVisible());
        QCOMPARE(s->text->geometry(), s->grid->cellRect(2, 1).translated(s->grid->pos()));
        QTRY_COMPARE(QApplication::focusWidget(), s->text);
        QCOMPARE(s->text->text(), "ab");
        QCOMPARE(s->grid->textMatrix(2, 1), "");
        QVERIFY(s->rules.commits.isEmpty());
        // Nothing left over: no further warning comes by itself.
        QCoreApplication::processEvents();
        QCOMPARE(boxTexts().size(), 1);
        QCOMPARE(s->current(), (QList<int>{2, 1}));
    }

    // One warning for each try, never more; completed, the cell is left
    // where the user went, and emptied as well.
    void eachTryWarnsOnceThenCompletedOrEmptied_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("commits");
        QTest::newRow("completed") << "c" << "abc" << QStringList{"2,1=abc"};
        QTest::newRow("emptied: as it was, nothing to commit") << "" << "" << QStringList{};
    }
    void eachTryWarnsOnceThenCompletedOrEmptied()
    {
        QFETCH(QString, then);
        QFETCH(QString, cell);
        QFETCH(QStringList, commits);
        QVERIFY(s->click(2, 1));
        QTest::keyClicks(s->text, "ab");
        QVERIFY(s->click(5, 1));
        QTest::keyClick(s->text, Qt::Key_Tab);
        QVERIFY(s->click(6, 1));
        QCOMPARE(boxTexts(), QStringList(3, "three"));
        if (then.isEmpty()) {
            s->text->selectAll();
            QTest::keyClick(s->text, Qt::Key_Delete);
        } else {
            QTest::keyClicks(s->text, then);
        }
        QVERIFY(s->click(6, 1));
        QCOMPARE(boxTexts().size(), 3);
        QCOMPARE(s->rules.commits, commits);
        QCOMPARE(s->grid->textMatrix(2, 1), cell);
        QCOMPARE(s->current(), (QList<int>{6, 1}));
        QCOMPARE(s->editor.editRow(), 6);
        QTRY_COMPARE(QApplication::focusWidget(), s->text);
        QCOMPARE(s->text->text(), "");
    }

    // A rule that takes the text: the cell is committed and left at once.
    void acceptedLeaveClosesAsBefore()
    {
        QVERIFY(s->click(2, 1));
        QTest::keyClicks(s->text, "xyz");
        QVERIFY(s->click(3, 2));
        QVERIFY(boxTexts().isEmpty());
        QCOMPARE(s->rules.commits, QStringList{"2,1=xyz"});
        QCOMPARE(s->current(), (QList<int>{3, 2}));
        QVERIFY(!s->text->isVisible());
        QVERIFY(s->list->isVisible());
        QVERIFY(s->editor.commitOpenEdit());
        QVERIFY(!s->editor.isOpen());
        QCOMPARE(QApplication::focusWidget(), s->grid);
    }

    // A list opened on a cell whose value lies beyond it picks the item the
    // rules name, stored as a pick; other cells open on their own text.
    void listPicksAsItOpens()
    {
        s->grid->setTextMatrix(4, 2, "?");
        s->grid->setTextMatrix(5, 2, "b");
        QVERIFY(s->click(5, 2));
        QCOMPARE(s->list->text(), "b");
        QVERIFY(s->rules.commits.isEmpty());
        QVERIFY(s->click(4, 2));
        QCOMPARE(s->list->text(), "c");
        QCOMPARE(s->rules.commits, QStringList{"pick 4,2=2"});
        QVERIFY(s->click(5, 2));
        QCOMPARE(s->grid->textMatrix(4, 2), "c");
    }

    // An editor opens with the cell's whole text selected: typing replaces
    // it, however the editor was opened; the caret keys move inside it.
    void typingReplacesTheCellText_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("committed");
        QTest::newRow("a click") << "click" << "a c" << "xyz" << "xyz";
        QTest::newRow("a double click") << "double click" << "a c" << "xyz" << "xyz";
        QTest::newRow("hidden by scrolling, shown again as it was") << "scroll" << "a c" << "yz" << "qyz";
        QTest::newRow("End, then typing appends") << "End" << "ab" << "c" << "abc";
        QTest::newRow("Home, then typing goes first") << "Home" << "bc" << "a" << "abc";
    }
    void typingReplacesTheCellText()
    {
        QFETCH(QString, how);
        QFETCH(QString, cell);
        QFETCH(QString, typed);
        QFETCH(QString, committed);
        s->grid->setTextMatrix(2, 1, cell);
        QVERIFY(s->click(2, 1));
        if (how == "double click")
            QVERIFY(s->secondPressOfADoubleClick(2, 1));
        QTRY_COMPARE(QApplication::focusWidget(), s->text);
        QCOMPARE(s->text->selectedText(), cell);
        if (how == "scroll") {
            QTest::keyClicks(s->text, "q");
            QVERIFY(s->wheelDown(6));
            QVERIFY(!s->text->isVisible());
            s->grid->scrollToTop();
            // The pending edit, shown again over its cell: a click at its end.
            QVERIFY(s->text->isVisible());
            QVERIFY(clickWhereSeen(s->text, QPoint(s->text->width() - 4, s->text->height() / 2)));
            QTRY_COMPARE(QApplication::focusWidget(), s->text);
            QCOMPARE(s->text->text(), "q");
        } else if (how == "End") {
            s->key(Qt::Key_End);
        } else if (how == "Home") {
            s->key(Qt::Key_Home);
        }
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(s->text->text(), committed);
        QVERIFY(s->click(6, 1));
        QVERIFY(boxTexts().isEmpty());
        QCOMPARE(s->rules.commits, QStringList{"2,1=" + committed});
        QCOMPARE(s->grid->textMatrix(2, 1), committed);
    }

    // Return commits what was typed at once, as leaving the cell would: the
    // cell shows it, the grid has the focus, and a later Escape has nothing
    // left to abandon. A text the rules keep stays open with the focus.
    void returnCommitsAtOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("commits");
        QTest::newRow("taken") << "xyz" << "xyz" << QStringList{"2,1=xyz"};
        QTest::newRow("unchanged: nothing to commit") << "a c" << "a c" << QStringList{};
        QTest::newRow("emptied") << "" << "" << QStringList{"2,1="};
    }
    void returnCommitsAtOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(QStringList, commits);
        s->grid->setTextMatrix(2, 1, "a c");
        QVERIFY(s->click(2, 1));
        QTRY_COMPARE(QApplication::focusWidget(), s->text);
        if (typed.isEmpty())
            s->key(Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        s->key(Qt::Key_Return);
        QCOMPARE(s->grid->textMatrix(2, 1), cell);
        QCOMPARE(s->rules.commits, commits);
        QVERIFY(!s->editor.isOpen());
        QVERIFY(!s->text->isVisible());
        QCOMPARE(QApplication::focusWidget(), s->grid);
        s->key(Qt::Key_Escape);
        QVERIFY(s->click(6, 1));
        QCOMPARE(s->grid->textMatrix(2, 1), cell);
        QCOMPARE(s->rules.commits, commits);
        QVERIFY(boxTexts().isEmpty());
    }

    // Escape abandons the open edit, shown, hidden by scrolling or kept
    // after a refused leave or Return: the editor closes, the grid has the
    // focus, the cell keeps its text, and nothing is committed or warned of
    // afterwards.
    void escapeAbandonsTheEdit_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("boxes");
        QTest::newRow("typed") << "typed" << 0;
        QTest::newRow("hidden by scrolling") << "scroll" << 0;
        QTest::newRow("kept after a refused leave") << "refused" << 1;
        QTest::newRow("kept after Return") << "Return" << 1;
    }
    void escapeAbandonsTheEdit()
    {
        QFETCH(QString, how);
        QFETCH(int, boxes);
        s->grid->setTextMatrix(2, 1, "a c");
        QVERIFY(s->click(2, 1));
        QTest::keyClicks(s->text, "xy");
        if (how == "scroll") {
            QVERIFY(s->wheelDown(6));
            QCOMPARE(QApplication::focusWidget(), s->grid);
        } else if (how == "Return") {
            s->key(Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), s->text);
        } else if (how == "refused") {
            QVERIFY(s->click(5, 1));
            QTRY_COMPARE(QApplication::focusWidget(), s->text);
        }
        s->key(Qt::Key_Escape);
        QVERIFY(!s->editor.isOpen());
        QVERIFY(!s->text->isVisible());
        QCOMPARE(QApplication::focusWidget(), s->grid);
        QCOMPARE(s->current(), (QList<int>{2, 1}));
        QCOMPARE(s->grid->textMatrix(2, 1), "a c");
        s->grid->scrollToTop();
        // Neither a click elsewhere nor a save finds anything to commit.
        QVERIFY(s->click(6, 1));
        QVERIFY(s->editor.commitOpenEdit());
        QCoreApplication::processEvents();
        QCOMPARE(s->current(), (QList<int>{6, 1}));
        QVERIFY(s->rules.commits.isEmpty());
        QCOMPARE(s->grid->textMatrix(2, 1), "a c");
        QCOMPARE(boxTexts().size(), boxes);
        // The cell opens again on what it held.
        QVERIFY(s->click(2, 1));
        QCOMPARE(s->text->text(), "a c");
    }
    // An open editor keeps to its cell when the grid moves in its window;
    // the grid made too short to show the cell hides it, the focus on the
    // grid, and the edit waits for the cell to be seen again.
    void openEditorKeepsToItsCell_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("grid moved in its window") << "move";
        QTest::newRow("grid made shorter: the cell cut off") << "shorter";
    }
    void openEditorKeepsToItsCell()
    {
        QFETCH(QString, how);
        QVERIFY(s->click(7, 1));
        QTest::keyClicks(s->text, "ab");
        const int height = s->grid->height();
        if (how == "move") {
            s->grid->move(s->grid->x() + 30, s->grid->y() + 40);
            QCOMPARE(QApplication::focusWidget(), s->text);
        } else {
            s->grid->resize(s->grid->width(), s->grid->cellRect(4, 1).bottom() + 2);
            QVERIFY(!s->text->isVisible());
            QCOMPARE(QApplication::focusWidget(), s->grid);
            s->grid->resize(s->grid->width(), height);
        }
        QVERIFY(s->text->isVisible());
        QCOMPARE(s->text->geometry(), s->grid->cellRect(7, 1).translated(s->grid->pos()));
        QCOMPARE(s->text->text(), "ab");
        QVERIFY(s->rules.commits.isEmpty());
    }

    // A note said under a cell (Return on a text the rules drop) stands
    // under that cell wherever the cells go while it is in view: a turn of
    // the mouse wheel, the grid moved in its window. A cell taken out of
    // view (the wheel turned further, the grid made too short to show it)
    // takes its note with it: no note is left over another row's cells.
    void noteStaysWithItsCell_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("inView");
        QTest::newRow("wheel, one notch: the cell in view") << "wheel 1" << true;
        QTest::newRow("grid moved in its window") << "move" << true;
        QTest::newRow("wheel, three notches: the cell out of view") << "wheel 3" << false;
        QTest::newRow("grid made shorter: the cell cut off") << "shorter" << false;
    }
    void noteStaysWithItsCell()
    {
        QFETCH(QString, how);
        QFETCH(bool, inView);
        QVERIFY(s->click(7, 1));
        QTest::keyClicks(s->text, "ab!");
        s->key(Qt::Key_Return);
        QCOMPARE(s->editor.cellNote(), NoBang.text());
        TypingNote *note = TypingNote::of(s->grid);
        QVERIFY(note);
        // Where a note under the cell stands: its left edge under the cell's, its top on the cell's bottom.
        auto underCell = [this] {
            const QRect cell = s->grid->cellRect(7, 1);
            return s->grid->mapTo(&s->window, QPoint(cell.left(), cell.bottom() + 1));
        };
        QCOMPARE(note->pos(), underCell());
        const QPoint before = note->pos();
        if (how == "wheel 1" || how == "wheel 3") {
            QVERIFY(s->wheelDown(how == "wheel 1" ? 1 : 3));
            QVERIFY(s->grid->topRow() > 1);
        } else if (how == "move") {
            s->grid->move(s->grid->x() + 30, s->grid->y() + 40);
        } else {
            s->grid->resize(s->grid->width(), s->grid->cellRect(4, 1).bottom() + 2);
        }
        QCOMPARE(QApplication::focusWidget(), s->grid);
        if (inView) {
            QVERIFY(s->grid->viewport()->geometry().contains(s->grid->cellRect(7, 1).center()));
            QVERIFY(note->isVisible());
            QCOMPARE(s->editor.cellNote(), NoBang.text());
            QVERIFY(note->pos() != before);
            QCOMPARE(note->pos(), underCell());
        } else {
            QVERIFY(!s->grid->viewport()->geometry().contains(s->grid->cellRect(7, 1).center()));
            QVERIFY(!note->isVisible());
            QCOMPARE(s->editor.cellNote(), QString());
        }
        QCOMPARE(s->grid->textMatrix(7, 1), "");
        QVERIFY(s->rules.commits.isEmpty());
    }
};

QTEST_MAIN(TstGridCellEditor)
#include "tst_gridcelleditor.moc"
