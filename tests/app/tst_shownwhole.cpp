// What a person reads in the editors shows whole, in English and in Chinese,
// on a screen of 1024 x 768 and of 1280 x 800: a channel name of all eight
// characters typed into its cell, the FM window's password in its box, and
// the alignment window's frequency-point labels, each whole and apart from
// its neighbours (the window grows to hold them).
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QtTest>
#include <memory>

#include "alignment/AdjustEditorWindow.h"
#include "alignment/AdjustLayout.h"
#include "channels/ChannelEditorWindow.h"
#include "channels/ChannelRecord.h"
#include "channels/FmEditorWindow.h"
#include "platform/FlexGrid.h"
#include "platform/Language.h"
#include "platform/Screen.h"
#include "platform/TextBox.h"
#include "platform/VbTimer.h"
#include "platform/Windows.h"
#include "support/ClickWhereSeen.h"
#include "support/GridClick.h"
#include "support/MdiStage.h"
#include "support/ProgramState.h"
#include "support/TabClick.h"
#include "support/TextFits.h"

namespace {
const QSize Screens[] = {{1024, 768}, {1280, 800}};

// Rows for each language on each screen.
void addLanguageAndScreenRows()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("screen");
    for (int language : {0, -1})
        for (QSize s : Screens)
            QTest::addRow("%s %dx%d", language ? "zh" : "en", s.width(), s.height()) << language << s;
}

// The room a cell of `col` gives its text: the column less its grid line and
// the text margins the grid's cells keep on either side.
int cellTextRoom(const FlexGrid *grid, int col)
{
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return grid->colWidth(col) - (grid->showGrid() ? 1 : 0) - 2 * margin;
}

// Where a box draws its caret, as an input method asks for it.
QRect caret(const QLineEdit *box) { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

// The x range a centred label's text covers, in `window`'s coordinates.
std::pair<int, int> textSpan(QWidget *window, const QLabel *label)
{
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const int middle = label->mapTo(window, label->contentsRect().center()).x();
    return {middle - width / 2, middle + (width + 1) / 2};
}
} // namespace

class TestShownWhole : public QObject
{
    Q_OBJECT
    std::unique_ptr<MainStandIn> stage;

    void open(QSize screen, int language)
    {
        LanguageFlag = qint16(language);
        Screen::setTestSizePixels(screen);
        stage = std::make_unique<MainStandIn>(screen);
        QVERIFY(stage->waitActive());
    }

private slots:
    void init()
    {
        TestClock::install();
        resetProgramState();
        Windows::define(QStringLiteral("frm_chann"), Windows::Kind::Child, [] { return new ChannelEditorWindow; });
        Windows::define(QStringLiteral("frm_FM"), Windows::Kind::Child, [] { return new FmEditorWindow; });
        Windows::define(QStringLiteral("frm_Adj_Txp"), Windows::Kind::Child, [] { return new AdjustEditorWindow; });
    }
    void cleanup()
    {
        cleanupProgramState();
        stage.reset();
        Screen::setTestSizePixels(QSize());
        TestClock::uninstall();
        LanguageFlag = 0;
    }

    // Names of seven and eight characters, the widest the font has among
    // them, typed into channel 0's name and ended with Return.
    void channelNameOfEightCharacters_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        for (int language : {0, -1})
            for (const char *name : {"newname", "abcdefgh", "WWWWWWWW", "MMMMMMMM", "88888888", "MWMWMWMW"})
                QTest::addRow("%s %s", language ? "zh" : "en", name) << language << QString::fromLatin1(name);
    }
    void channelNameOfEightCharacters()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        open(Screens[0], language);
        auto *w = qobject_cast<ChannelEditorWindow *>(Windows::load(QStringLiteral("frm_chann")));
        QVERIFY(w);
        using ChannelGrid::ColName;
        QVERIFY(clickGridCellWhereSeen(w->MSF_Chann, 1, ColName));
        QTRY_COMPARE(QApplication::focusWidget(), w->Text_Edit);
        QTest::keyClicks(w->Text_Edit, typed);
        QTest::keyClick(w->Text_Edit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->MSF_Chann);
        const QString shown = w->MSF_Chann->textMatrix(1, ColName);
        QCOMPARE(shown, typed.toUpper());
        const int need = w->MSF_Chann->fontMetrics().horizontalAdvance(shown);
        QVERIFY2(need <= cellTextRoom(w->MSF_Chann, ColName),
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                                .arg(shown)
                                .arg(need)
                                .arg(cellTextRoom(w->MSF_Chann, ColName))));
    }

    // The FM window's password box shows its whole password: with the caret
    // at its end, the first character has not scrolled out of sight.
    void fmPasswordBoxHoldsItsPassword_data() { addLanguageAndScreenRows(); }
    void fmPasswordBoxHoldsItsPassword()
    {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        open(screen, language);
        auto *w = qobject_cast<FmEditorWindow *>(Windows::load(QStringLiteral("frm_FM")));
        QVERIFY(w);
        TextBox *box = w->Text_PassWord;
        QCOMPARE(box->text().size(), 6);
        QVERIFY(clickWhereSeen(box));
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Home);
        const int first = caret(box).center().x();
        QTest::keyClick(box, Qt::Key_End);
        const int last = caret(box).center().x();
        QCOMPARE(box->cursorPosition(), 6);
        // The masked text's width lies between the caret at its start and at its end.
        const QChar mask(char16_t(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box)));
        const int masked = box->fontMetrics().horizontalAdvance(QString(6, mask));
        QVERIFY2(last - first >= masked - 1,
                 qPrintable(QStringLiteral("%1 px of %2 shown").arg(last - first).arg(masked)));
        QVERIFY(caret(box).right() < box->contentsRect().right());
    }

    // Every frequency-point label of the power tabs shows its "130MHZ"
    // whole, with two blanks' width at least between it and the next: wider
    // than the space between words, so no two read as one.
    void alignmentPointLabelsWholeAndApart_data() { addLanguageAndScreenRows(); }
    void alignmentPointLabelsWholeAndApart()
    {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        open(screen, language);
        auto *w = qobject_cast<AdjustEditorWindow *>(Windows::load(QStringLiteral("frm_Adj_Txp")));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Grown to hold its labels, the window still stands whole in the client area.
        QVERIFY(QRect(QPoint(), stage->area->viewport()->size()).contains(Windows::frameOf(w)->geometry()));
        QVERIFY(QRect(QPoint(), w->size()).contains(w->Frame_Frame->geometry()));
        for (int tab : {int(TabHighPower), int(TabMiddlePower)}) {
            QVERIFY(clickTabWhereSeen(w->TabStrip1, tab));
            const QStringList cut = textfits::cutCaptions(w->Frame_Frame);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
            for (int b = 0; b < AdjustBandCount; ++b) {
                for (int i = 0; i < AdjustPoints; ++i) {
                    const QLabel *label = w->Label_TXP[b][i];
                    QCOMPARE(label->text(), AdjustPointLabel(b, i));
                    QVERIFY(label->isVisible());
                    QVERIFY2(textfits::cutOf(label).isEmpty(), qPrintable(textfits::cutOf(label)));
                    if (i == 0)
                        continue;
                    const int gap = textSpan(w, label).first - textSpan(w, w->Label_TXP[b][i - 1]).second;
                    const int twoBlanks = label->fontMetrics().horizontalAdvance(QStringLiteral("  "));
                    QVERIFY2(gap >= twoBlanks, qPrintable(QStringLiteral("%1 and %2: %3 px apart")
                                                          .arg(w->Label_TXP[b][i - 1]->text(), label->text())
                                                          .arg(gap)));
                }
            }
        }
    }
};

QTEST_MAIN(TestShownWhole)
#include "tst_shownwhole.moc"
