#pragma once
// The main window's status bar, reachable from every window: the exchanges
// and the start-up identification write its panels by number (from 1).
#include "platform/StatusBar.h"

#include <QString>

// The main window's status bar, or nullptr while there is none. Writing a
// panel when there is no main window does nothing.
StatusBar *MainStatusBar();
void setMainStatusBar(StatusBar *bar);
void SetMainPanel(int panel, const QString &text);
QString MainPanel(int panel);
