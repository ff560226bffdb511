// A window closed while its exchange's last box is up (its Close or Cancel
// button pressed by a screen reader or a program: QAbstractButton::click())
// closes once the box has been answered, never under it: the code that
// showed the box goes on with the window's objects after it. Every window
// with an exchange, after a read or write that completed and after one that
// failed; the box is shown for real, so the close comes from inside its
// event loop as it would on a desktop.
#include "link/LinkSession.h"
#include "linkwindows/PasswordWindow.h"
#include "platform/TextBox.h"
#include "support/FakeCommControl.h"
#include "support/SimRadio.h"
#include "support/WholeProgram.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestCloseDuringBox : public QObject
{
    Q_OBJECT
    WholeProgram program;
    SimRadio *radio = nullptr;

private slots:
    void init()
    {
        QVERIFY(program.start());
        radio = program.radio;
    }
    void cleanup()
    {
        program.stop();
    }

    void closeWaitsForTheLastBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("close");
        QTest::addColumn<bool>("radioAnswers");
        // failBox: a failed exchange ends with a box (the DTMF and alignment
        // editors say it in their status line only).
        const struct {
            const char *window, *start, *close;
            bool failBox;
        } windows[] = {
            {"frm_chann", "Command_read", "Command_close", true},
            {"frm_chann", "Command_Write", "Command_close", true},
            {"frm_FM", "Command_read", "Command_close", true},
            {"frm_option", "Command_read", "Command_close", true},
            {"frm_option", "Command_Write", "Command_close", true},
            {"frm_dtmf", "Command_read", "Command_close", false},
            {"frm_2tone", "Command_read", "Command_close", true},
            {"frm_5tone", "Command_read", "Command_close", true},
            {"frm_Adj_Txp", "Command_read", "Command_close", false},
            {"Form_Comm_Read", "Command_read", "Command_Cancel", true},
            {"Form_Comm_Write", "Command_Write", "Command_Cancel", true},
            {"Form_Write_PassWord", "Command_Write", "Command_Cancel", true},
        };
        for (const auto &w : windows)
            for (bool answers : {true, false})
                if (answers || w.failBox)
                    QTest::addRow("%s %s, %s", w.window, w.start, answers ? "completed" : "failed")
                        << w.window << w.start << w.close << answers;
    }
    void closeWaitsForTheLastBox()
    {
        QFETCH(QString, window);
        QFETCH(QString, start);
        QFETCH(QString, close);
        QFETCH(bool, radioAnswers);
        if (!radioAnswers)
            FakeCommControl::plug(7, nullptr);  // a cable without a radio
        radio->setBytes(0x3C00, QByteArray(512, char(32)));  // alignment values in their range
        QWidget *w = Windows::show(window);
        QVERIFY(w);
        if (auto *p = qobject_cast<PasswordWindow *>(w)) {
            p->Text_Old_PassWord->setText(QStringLiteral("123456"));
            p->Text_New_Password_1->setText(QStringLiteral("654321"));
            p->Text_New_PassWord_2->setText(QStringLiteral("654321"));
        }
        QPointer<QPushButton> closeButton = w->findChild<QPushButton *>(close);
        QPushButton *startButton = w->findChild<QPushButton *>(start);
        QVERIFY(closeButton && startButton);

        QStringList boxes;
        bool closedUnderBox = false;
        MsgBoxRecorder::install([&](const MsgRecord &record) {
            boxes << record.text;
            if (boxes.size() > 1 || !closeButton)
                return MsgResult::Ok;
            // The first box of the exchange is its last: shown for real, the
            // Close pressed from inside its loop, then the box answered.
            QMessageBox box(QApplication::activeWindow());
            PrepareMsgBox(box, record);
            QTimer::singleShot(0, &box, [&] {
                closeButton->click();
                QTimer::singleShot(0, &box, [&] {
                    closedUnderBox = !Windows::isLoaded(window);
                    box.done(QMessageBox::Ok);
                });
            });
            return MsgBoxAnswer(box.exec());
        });
        startButton->click();
        QVERIFY(runUntil([&] { return !boxes.isEmpty() && !LinkSession::anyExchangeRunning(); }, 600000));
        QVERIFY2(!closedUnderBox, "the window closed while its box was up");
        QTRY_VERIFY(!Windows::isLoaded(window));
        QCOMPARE(boxes.size(), 1);
        QVERIFY(Windows::isLoaded(QStringLiteral("MDImain")));
    }
};

QTEST_MAIN(TestCloseDuringBox)
#include "tst_closeduringbox.moc"
