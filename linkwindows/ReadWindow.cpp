#include "linkwindows/ReadWindow.h"

#include "memory/ImageDocument.h"
#include "link/LinkSession.h"
#include "link/LinkTexts.h"
#include "memory/UnsavedTexts.h"
#include "link/WholeReadUnpack.h"
#include "linkwindows/WholeRadioLink.h"
#include "linkwindows/WholeRadioTexts.h"

#include <QPushButton>

ReadWindow::ReadWindow(QWidget *parent)
    : TransferWindow("Command_read",
                     QString::fromLatin1(WholeRadioText::ReadPasswordDesign),
                     {WholeRadioText::ReadCaption, WholeRadioText::Read, WholeRadioText::Cancel,
                      WholeRadioText::Help, ButtonText::PassWord},
                     parent)
{
    bindSession(LinkProfile::wholeRead());
}

bool ReadWindow::mayStartExchange(bool)
{
    // The read replaces the image: a change not saved is asked about first.
    return ImageDocument::instance().mayDiscardChanges(UnsavedText::ReadQuestion);
}

void ReadWindow::unpackRead(LinkSession &)
{
    UnpackWholeRead();
    // No unsaved change now, and the edits still open belonged to the old image.
    ImageDocument::instance().replaced();
}

void ReadWindow::Command_read_Click()
{
    session()->Command_read_Click();
}
