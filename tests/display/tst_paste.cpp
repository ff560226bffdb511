// Text that reaches a box by a middle click (the X primary selection, as
// every X program pastes) under a real window system is judged as Ctrl+V
// judges it: refused whole with the same message box, cut or taken the same
// way, in the option window's code and power-on boxes, the DTMF code boxes
// and the channel grid's name cells.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "channels/ChannelEditorWindow.h"
#include "channels/ChannelRecord.h"
#include "channels/ChannelWindowNames.h"
#include "memory/MemoryImage.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "platform/Windows.h"
#include "support/BoxTexts.h"
#include "support/RealDisplay.h"

namespace {
struct Outcome {
    QString text;
    QStringList boxes;
};
}

class TstPaste : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(program.start()); }
    void cleanup() { program.stop(); }

    void aMiddleClickIsJudgedAsCtrlVIs_data();
    void aMiddleClickIsJudgedAsCtrlVIs();

private:
    // The box `name` of `window` (for the channel window: the name cell's
    // editor, opened on channel 1's name).
    TextBox *openBox(const QString &window, const QString &name)
    {
        if (window == QLatin1String("frm_chann")) {
            const QByteArray bytes = QByteArray::fromHex("00005514000055140000000000000004");
            for (int c = 0; c < 16; ++c)
                MemoryImage[0][c] = quint8(bytes[c]);
            auto *w = program.open<ChannelEditorWindow>(WindowName::frm_chann);
            if (!w)
                return nullptr;
            program.input->click(gridCellOnScreen(w->MSF_Chann, 1, ChannelGrid::ColName));
            return QTest::qWaitFor([w] { return w->Text_Edit->hasFocus(); }, 5000) ? w->Text_Edit : nullptr;
        }
        QWidget *w = program.open<QWidget>(window);
        auto *box = w ? w->findChild<TextBox *>(name) : nullptr;
        if (!box || !bringOnScreen(box))
            return nullptr;
        program.input->click(box);
        return QTest::qWaitFor([box] { return box->hasFocus(); }, 5000) ? box : nullptr;
    }

    // `before` in the box with the caret at its end, `text` pasted the way
    // `how` names; what the box then shows and the boxes said.
    Outcome paste(TextBox *box, const QString &before, const QString &text, bool middle)
    {
        box->setText(before);
        box->end(false);
        MsgBoxRecorder::clear();
        if (middle) {
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            // Past the end of its text: the caret goes to the end.
            program.input->click(box, QPoint(box->width() - 4, box->height() / 2), 2);
        } else {
            QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
            program.input->key(Qt::Key_V, true);
        }
        return {box->text(), boxTexts()};
    }

    RealDisplay program;
};

void TstPaste::aMiddleClickIsJudgedAsCtrlVIs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    const QString zeroWidth(QChar(0x200B));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("ANI, a zero-width space") << "frm_option" << "Text_ANI" << "9" << zeroWidth + "A";
    QTest::newRow("ANI, a code") << "frm_option" << "Text_ANI" << "" << "123";
    QTest::newRow("power-on text, invisible and wide characters")
        << "frm_option" << "Text_Model_Disp" << QString::fromUtf8("Hé")
        << zeroWidth + emoji + QString::fromUtf8("中");
    QTest::newRow("power-on text, plain") << "frm_option" << "Text_Model_Disp" << "" << "HELLO";
    QTest::newRow("DTMF code, longer than the box holds")
        << "frm_dtmf" << "Text_tx_Encode(0)" << "" << "12345678901234567890";
    QTest::newRow("DTMF code, a blank") << "frm_dtmf" << "Text_tx_Encode(0)" << "1" << "2 3";
    QTest::newRow("channel name, a letter the name cannot hold")
        << "frm_chann" << "" << "" << QString::fromUtf8("AÄB");
}

void TstPaste::aMiddleClickIsJudgedAsCtrlVIs()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, text);
    TextBox *target = openBox(window, box);
    QVERIFY(target);
    const Outcome typed = paste(target, before, text, false);
    const Outcome middle = paste(target, before, text, true);
    QCOMPARE(middle.text, typed.text);
    QCOMPARE(middle.boxes, typed.boxes);
    QVERIFY(!middle.text.contains(QChar(0x200B)));
}

QTEST_MAIN(TstPaste)
#include "tst_paste.moc"
