#pragma once
// The real-display tests' way to a text box: the window opened and the box
// clicked where a person sees it, so that it holds the focus (a grid cell's
// editor opened by its click).
#include <QTabBar>
#include <QTest>

#include "channels/ChannelEditorWindow.h"
#include "channels/ChannelRecord.h"
#include "channels/ChannelWindowNames.h"
#include "channels/FmEditorWindow.h"
#include "channels/FmRecord.h"
#include "memory/MemoryImage.h"
#include "platform/TextBox.h"
#include "signalling/FiveToneWindow.h"
#include "signalling/SignallingWindowNames.h"
#include "support/RealDisplay.h"

// The tab of the window's tab strip that shows `box`, clicked.
inline void showTabOf(RealDisplay &program, QWidget *w, QWidget *box)
{
    auto *tabs = w->findChild<QTabBar *>(QStringLiteral("TabStrip1"));
    for (int i = 0; tabs && i < tabs->count() && !box->isVisible(); ++i) {
        const QPoint at = tabs->mapToGlobal(tabs->tabRect(i).center());
        if (tabs->screen()->geometry().contains(at))
            program.input->click(at);
    }
}

// The 5-tone window's editor of code 1's first frame, open.
inline TextBox *openFrameCell(RealDisplay &program)
{
    auto *w = program.open<FiveToneWindow>(WindowName::frm_5tone);
    auto *grid = w ? w->findChild<FlexGrid *>(QStringLiteral("MSF_Encode")) : nullptr;
    auto *box = grid ? w->findChild<TextBox *>(QStringLiteral("Text_Encode")) : nullptr;
    if (!box)
        return nullptr;
    if (!grid->isVisible())
        showTabOf(program, w, grid);
    if (!bringOnScreen(grid))
        return nullptr;
    program.input->click(gridCellOnScreen(grid, 1, 1));
    return QTest::qWaitFor([box] { return box->hasFocus(); }, 5000) ? box : nullptr;
}

// The box `name` of `window`, focused (for the channel window: the editor
// of channel 1's name cell, or of its receive frequency for "rx"; for the
// FM window: of channel 3's frequency cell; for the 5-tone window: of code
// 1's first frame).
inline TextBox *openBox(RealDisplay &program, const QString &window, const QString &name)
{
    if (window == QLatin1String("frm_FM")) {
        // FM channel 3 (record 2) at 88.50000, without a name.
        const QByteArray bytes = QByteArray::fromHex("0008080500000000FFFFFFFFFFFFFFFF");
        for (int c = 0; c < 16; ++c)
            MemoryImage[768 + 2][c] = quint8(bytes[c]);
        auto *w = program.open<FmEditorWindow>(WindowName::frm_FM);
        if (!w || !bringOnScreen(w->MSF_Chann))
            return nullptr;
        program.input->click(gridCellOnScreen(w->MSF_Chann, 3, FmGrid::ColFrequency));
        return QTest::qWaitFor([w] { return w->Text_Edit->hasFocus(); }, 5000) ? w->Text_Edit : nullptr;
    }
    if (window == QLatin1String("frm_chann")) {
        // Channel 1 (record 0) at 145.50000.
        const QByteArray bytes = QByteArray::fromHex("00005514000055140000000000000004");
        for (int c = 0; c < 16; ++c)
            MemoryImage[0][c] = quint8(bytes[c]);
        auto *w = program.open<ChannelEditorWindow>(WindowName::frm_chann);
        if (!w)
            return nullptr;
        const int col = name == QLatin1String("rx") ? ChannelGrid::ColRxFreq : ChannelGrid::ColName;
        program.input->click(gridCellOnScreen(w->MSF_Chann, 1, col));
        return QTest::qWaitFor([w] { return w->Text_Edit->hasFocus(); }, 5000) ? w->Text_Edit : nullptr;
    }
    if (window == QLatin1String("frm_5tone"))
        return openFrameCell(program);
    QWidget *w = program.open<QWidget>(window);
    auto *box = w ? w->findChild<TextBox *>(name) : nullptr;
    if (box && !box->isVisible())
        showTabOf(program, w, box);
    if (!box || !bringOnScreen(box))
        return nullptr;
    program.input->click(box);
    return QTest::qWaitFor([box] { return box->hasFocus(); }, 5000) ? box : nullptr;
}
