#pragma once
// Form_Comm_Write, the whole-radio write window: rebuilds the five-tone
// tables, then one exchange writes MemoryImage rows 0 to 783 (radio
// 0x0000-0x30FF) as 784 write frames. A child window of the main window.
#include "linkwindows/TransferWindow.h"
#include "memory/ImageChanges.h"

class WriteWindow : public TransferWindow
{
    Q_OBJECT
public:
    explicit WriteWindow(QWidget *parent = nullptr);

    void Command_Write_Click();

    // The start button: the link controls' own slot.
    QPointer<QPushButton> &Command_Write = linkControls().Command_Write;

protected:
    // Open edits committed, then the tone tables built.
    bool mayStartExchange(bool write) override;
    // Row `index` as the engine sends it (LinkClient::writeRow), kept: once
    // the write completes, the rows as sent are what the radio holds (the
    // image's unsaved-change baseline), whatever was edited behind them
    // meanwhile.
    RowBytes writeRow(const LinkSession &session, int index) override;

private:
    QList<ImageRow> m_sent;
};
