#pragma once
// The main window's status panels, reachable from every window: the exchanges
// and the start-up identification write them by number (from 1).
#include "platform/StatusBar.h"

#include <QString>

// Set by the main window; nullptr while there is none. Writing a panel when
// there is no main window does nothing.
void setMainStatusBar(StatusBar *bar);
void SetMainPanel(int panel, const QString &text);
QString MainPanel(int panel);
