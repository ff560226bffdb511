#pragma once
// Form_setup, the port setup window: the user picks any port the program
// maps (COM1 to COM20, rows of six as COM1-COM12 always were); OK keeps
// the choice in CommPortNumber, ends the start-up identification wherever it
// runs (its timers off, its port closed), test-opens the main window's port
// with the choice and, when that works, identifies the radio there. A port
// that does not open leaves the identification ended and the window open.
// While a read or write of this program runs (until its last report), OK
// of any port is refused with the busy box: nothing changes, and the window
// stays open.
// A child window of the main window. Nothing is saved.
#include "platform/CommControl.h"
#include "platform/Form.h"

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

class PortSetupWindow : public Form
{
    Q_OBJECT
public:
    explicit PortSetupWindow(QWidget *parent = nullptr);

    void formLoad() override;

    void Command_ok_Click();
    void Command1_Click();

    QRadioButton *option(int n) const { return Option[n - 1]; }  // n = 1..ComPorts::Highest

protected:
    bool event(QEvent *event) override;

private:
    QGroupBox *Frame1;
    std::array<QRadioButton *, ComPorts::Highest> Option{};
    QPushButton *Command_ok;
    QPushButton *Command1;
};
