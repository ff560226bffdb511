#include "linkwindows/WriteWindow.h"

#include "memory/ImageDocument.h"
#include "link/LinkSession.h"
#include "link/LinkTexts.h"
#include "link/ReplyRows.h"
#include "linkwindows/WholeRadioLink.h"
#include "linkwindows/WholeRadioTexts.h"
#include "memory/FiveToneTables.h"

#include <QPushButton>

WriteWindow::WriteWindow(QWidget *parent)
    : TransferWindow("Command_Write",
                     QString::fromLatin1(WholeRadioText::WritePasswordDesign),
                     {WholeRadioText::WriteCaption, WholeRadioText::Write, WholeRadioText::Cancel,
                      WholeRadioText::Help, ButtonText::PassWord},
                     parent)
{
    bindSession(LinkProfile::wholeWrite());
    connect(session(), &LinkSession::writeCompleted, this,
            [this] { ImageDocument::instance().sent(0, m_sent); });
}

bool WriteWindow::mayStartExchange(bool)
{
    if (!ImageDocument::instance().commitAllOpenEdits())
        return false;
    // The computed tone tables go to the radio, whatever a file or a read
    // left in their rows.
    BuildFiveToneTables();
    return true;
}

RowBytes WriteWindow::writeRow(const LinkSession &session, int index)
{
    if (index == 0)
        m_sent.clear();  // a new write
    const int row = session.writtenImageRow(index);
    if (index < 0 || row >= ImageRows)
        return RowBytes{};
    // Rows go out in order from row 0; a row never seen would stay marked.
    if (index >= m_sent.size())
        m_sent.resize(index + 1, ImageRow{});
    m_sent[index] = MemoryImage[row];
    return LinkClient::writeRow(session, index);
}

void WriteWindow::Command_Write_Click()
{
    session()->Command_Write_Click();
}
