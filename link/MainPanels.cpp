/*
 * Holds the main window's status bar weakly: with none, writes do nothing and reads give an empty
 * string.
 */
#include "link/MainPanels.h"

#include <QPointer>

namespace {
QPointer<StatusBar> mainBar;
}

void setMainStatusBar(StatusBar *bar) { mainBar = bar; }
void SetMainPanel(int k, const QString &text)
{
    if (mainBar)
        mainBar->setPanelText(k, text);
}
QString MainPanel(int k) { return mainBar ? mainBar->panelText(k) : QString(); }
