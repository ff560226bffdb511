/*
 * Turns the session's events into what the user sees: the window's bar and label, each checked
 * because either may be absent, message boxes, and the main window's panels. What each event
 * shows, and in what order, comes from the session's LinkSettings, chiefly identPanels, the
 * readDone flags and the failureReport bits.
 */
#include "link/LinkReport.h"

#include <QLabel>
#include <QProgressBar>
#include <cmath>

#include "memory/MemoryImage.h"
#include "platform/MessageBox.h"
#include "link/MainPanels.h"

void LinkReport::progress(double value)
{
    if (!m_controls.ProgressBar1)
        return;
    m_controls.ProgressBar1->setVisible(true);
    // The value is floored, so 99.9 shows as 99.
    m_controls.ProgressBar1->setValue(int(std::floor(value)));
}

void LinkReport::label(const QString &text)
{
    if (m_controls.Label_tr_count)
        m_controls.Label_tr_count->setText(text);
}

void LinkReport::progressLabel(const BiText &before, int n, const BiText &after)
{
    label(before.text() + QString::number(n) + after.text());
}

void LinkReport::connecting()
{
    progress(0);
    label(LinkText::Connecting);
}

void LinkReport::identification(const IdentInfo &info)
{
    switch (m_settings.identPanels) {
    // Standard takes all four bands and leaves panel 4 empty, while ThreeBands copies only the
    // first three into BandLimits and puts the serial in panel 4.
    case IdentPanels::Standard:
        BandLimits = info.bands;
        SetMainPanel(8, bandPanelText(info.bands[0]));
        SetMainPanel(10, bandPanelText(info.bands[1]));
        SetMainPanel(12, bandPanelText(info.bands[2]));
        SetMainPanel(14, bandPanelText(info.bands[3]));
        SetMainPanel(2, info.model);
        SetMainPanel(4, QString());
        SetMainPanel(6, info.firmware);
        break;
    case IdentPanels::ThreeBands:
        for (int k = 0; k < 3; ++k)
            BandLimits[k] = info.bands[k];
        SetMainPanel(8, bandPanelText(info.bands[0]));
        SetMainPanel(10, bandPanelText(info.bands[1]));
        SetMainPanel(12, bandPanelText(info.bands[2]));
        SetMainPanel(2, info.model);
        SetMainPanel(4, info.serial);
        SetMainPanel(6, info.firmware);
        break;
    case IdentPanels::None:
        break;
    }
}

void LinkReport::readDone()
{
    if (m_settings.readDoneBar100)
        progress(100);
    const LinkTexts &t = m_settings.texts;
    // readDoneLabelFirst decides whether the label changes before or after the modal box.
    if (m_settings.readDoneLabelFirst)
        label(t.afterReadLabel);
    MsgBox(t.afterReadBox, MsgIcon::Exclamation, t.afterReadTitle);
    if (!m_settings.readDoneLabelFirst)
        label(t.afterReadLabel);
}

void LinkReport::writeDone()
{
    const LinkTexts &t = m_settings.texts;
    MsgBox(t.afterWriteBox, MsgIcon::Exclamation, t.afterWriteTitle);
    label(t.afterWriteLabel);
}

void LinkReport::passwordRefused(bool rowsSent)
{
    MsgBox(withRowsSent(m_settings.texts.passwordRefused, rowsSent), MsgIcon::Exclamation, PromptTitleCap);
    // Without rows out the label stays as the refused attempt left it.
    if (rowsSent)
        label(failureLabel(true));
}

QString LinkReport::withRowsSent(const BiText &box, bool rowsSent) const
{
    const BiText &after = m_settings.texts.failureAfterRows;
    // Without rows out, or when the extra paragraph's English text is empty, the box text stands
    // alone.
    if (!rowsSent || !*after.en)
        return box.text();
    return box.text() + QLatin1Char('\n') + after.text();
}

QString LinkReport::failureLabel(bool rowsSent) const
{
    return rowsSent ? LinkText::CommFaultPartWritten.text() : LinkText::CommFault.text();
}

void LinkReport::failure(bool rowsSent)
{
    // Each failureReport bit adds one part, in a fixed order: hide the bar and label, the box, the
    // bar reset, the label, then panel 2; the label is set whatever the bits.
    const unsigned f = m_settings.failureReport;
    if (f & FailHideFirst)
        m_controls.clearProgress();
    if (f & FailBox)
        MsgBox(withRowsSent(LinkText::FailConnect, rowsSent), MsgIcon::Exclamation, PromptTitle);
    if (f & FailBarZero && m_controls.ProgressBar1)
        m_controls.ProgressBar1->setValue(0);
    label(failureLabel(rowsSent));
    if (f & FailPanel2)
        SetMainPanel(2, LinkText::CommFaultPanel);
}

void LinkReport::portLost(bool rowsSent)
{
    // Unlike failure there is no box here, and the bar is reset whatever the failure bits.
    if (m_controls.ProgressBar1)
        m_controls.ProgressBar1->setValue(0);
    label(failureLabel(rowsSent));
    if (m_settings.failureReport & FailPanel2)
        SetMainPanel(2, LinkText::CommFaultPanel);
}
