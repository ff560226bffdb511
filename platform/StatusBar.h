#pragma once
// A status bar of numbered panels (from 1), each a label whose width is a
// fraction of the screen width. A text wider than its panel widens the panel
// at the cost of the last one (a blank filler), as far as that has room, so
// texts are seen whole and the bar keeps its width. The main window's bar
// and its panels by number: link/MainPanels.h.
#include <QStatusBar>
#include <QList>

class QLabel;

class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(int panels, QWidget *parent = nullptr);
    int panelCount() const { return int(m_panels.size()); }
    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const;
    // The width asked for the panel; it is shown wider when its text needs it.
    void setPanelWidth(int panel, int pixels);
    int panelWidth(int panel) const;
    QLabel *panel(int panel) const;  // nullptr outside 1..panelCount

private:
    // Gives each panel its asked width, or what its text needs, taken from
    // the last panel.
    void fitTexts();

    QList<QLabel *> m_panels;
    QList<int> m_asked;  // widths asked for; empty until the first is set
};
