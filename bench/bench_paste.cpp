// How long a long paste takes to be judged and put in, key rules and the
// box's own insert included: 50 000 characters pasted over the whole text
// of channel 1's name and receive-frequency cells, the FM editor's
// frequency cell and a box without a key rule, and 50 000 blanks behind
// "136" in an alignment limit box (a rule that reads the box's text without
// its blank ends, which takes every blank). Run by hand: prints
// milliseconds. Judging is linear in the text's length: each stays well
// under a quarter of a second.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

#include "channels/ChannelRecord.h"
#include "channels/FmRecord.h"
#include "support/AdjustEditorFixture.h"
#include "support/ChannelEditorFixture.h"
#include "support/FmEditorFixture.h"
#include "support/MdiStage.h"

namespace {
// Ctrl+A, then the paste; returns milliseconds.
double pasteOver(TextBox *box, const QString &text)
{
    QElapsedTimer t;
    t.start();
    box->selectAll();
    box->pasteText(text);
    return t.nsecsElapsed() / 1e6;
}

void report(const char *what, TextBox *box, double ms, const QString &text)
{
    std::printf("%-44s %9.1f ms (%lld of %lld characters in)\n", what, ms,
                box ? qlonglong(box->text().size()) : -1LL, qlonglong(text.size()));
}
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int Length = 50000;
    const QString letters(Length, QLatin1Char('A'));
    const QString digits(Length, QLatin1Char('1'));

    ChannelEditorFixture::reset();
    // Channel 1 in use, so its name and frequency cells open.
    const QByteArray channel = QByteArray::fromHex("00005514000055140000000000000004");
    for (int c = 0; c < 16; ++c)
        MemoryImage[0][c] = qint16(quint8(channel[c]));
    auto main = std::make_unique<MainStandIn>(QSize(800, 600));
    (void)main->waitActive();
    ChannelEditorWindow *chann = ChannelEditorFixture::load();
    main->area->setActiveSubWindow(Windows::frameOf(chann));
    if (!chann || !ChannelEditorFixture::clickCell(chann, 1, ChannelGrid::ColName)) {
        std::printf("the channel name cell did not open\n");
        return 1;
    }
    report("channel 1's name cell, 'A'", chann->Text_Edit, pasteOver(chann->Text_Edit, letters), letters);
    chann->Text_Edit->undo();
    if (!ChannelEditorFixture::clickCell(chann, 1, ChannelGrid::ColRxFreq)) {
        std::printf("the channel receive cell did not open\n");
        return 1;
    }
    report("channel 1's receive-frequency cell, '1'", chann->Text_Edit,
           pasteOver(chann->Text_Edit, digits), digits);
    chann->Text_Edit->undo();
    ChannelEditorFixture::cleanup();
    main.reset();

    FmEditorFixture::reset();
    const QByteArray station = QByteArray::fromHex("0008080500000000FFFFFFFFFFFFFFFF");
    for (int c = 0; c < 16; ++c)
        MemoryImage[768][c] = qint16(quint8(station[c]));
    main = std::make_unique<MainStandIn>(QSize(800, 600));
    (void)main->waitActive();
    FmEditorWindow *fm = FmEditorFixture::load();
    main->area->setActiveSubWindow(Windows::frameOf(fm));
    if (!fm || !FmEditorFixture::clickCell(fm, 1, FmGrid::ColFrequency)) {
        std::printf("the FM frequency cell did not open\n");
        return 1;
    }
    report("FM channel 1's frequency cell, '1'", fm->Text_Edit, pasteOver(fm->Text_Edit, digits), digits);
    fm->Text_Edit->undo();
    FmEditorFixture::cleanup();
    main.reset();

    AdjustEditorFixture::reset();
    main = std::make_unique<MainStandIn>(QSize(800, 600));
    (void)main->waitActive();
    AdjustEditorWindow *adj = AdjustEditorFixture::load();
    TextBox *limit = adj ? adj->findChild<TextBox *>(QStringLiteral("Text_Freq_L(0)")) : nullptr;
    const QString blanks(Length, QLatin1Char(' '));
    if (limit) {
        limit->setText(QStringLiteral("136"));
        limit->end(false);
        QElapsedTimer t;
        t.start();
        limit->pasteText(blanks);
        report("alignment limit, ' ' behind 136", limit, t.nsecsElapsed() / 1e6, blanks);
    }
    AdjustEditorFixture::cleanup();
    main.reset();

    TextBox plain;
    plain.setText(QStringLiteral("text"));
    plain.show();
    report("a box without a key rule, 'A'", &plain, pasteOver(&plain, letters), letters);
    return 0;
}
