// The main window's status panels as every window writes them: by number,
// from 1, and nothing at all while there is no main window.
#include "link/MainPanels.h"

#include <QtTest>

class TestMainPanels : public QObject
{
    Q_OBJECT
private slots:
    void statusBarPanelsAreNumberedFromOne()
    {
        StatusBar bar(15);
        setMainStatusBar(&bar);
        SetMainPanel(1, "Model:");
        SetMainPanel(15, "end");
        SetMainPanel(0, "ignored");
        SetMainPanel(16, "ignored");
        QCOMPARE(MainPanel(1), QString("Model:"));
        QCOMPARE(MainPanel(15), QString("end"));
        QCOMPARE(MainPanel(16), QString());
        setMainStatusBar(nullptr);
        SetMainPanel(1, "no bar: nothing happens");
        QCOMPARE(MainPanel(1), QString());
    }
};

QTEST_MAIN(TestMainPanels)
#include "tst_mainpanels.moc"
