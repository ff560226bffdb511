// The About window: its texts follow the language at the time it opens, it
// sits in the main window's client area, and the system-information button
// finds the tool by the registry's two places or tells the user it can't.
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/Windows.h"
#include "shell/AboutWindow.h"
#include "shell/LanguageTexts.h"
#include "support/ClickWhereSeen.h"
#include "support/FrameCloseBox.h"
#include "support/MdiStage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// init registers the About window under this name, and every lookup and load finds it by the same
// name.
const QString Name = QStringLiteral("frmAbout");
// This is the box text expected when nothing is started; the same text is checked with
// LanguageFlag at 0 and at -1.
const QString NotAvailable = QStringLiteral("此时系统信息不可用");
// initTestCase sets this as the application name, and every box is expected to carry it as its
// title.
const QString ProgramName = QStringLiteral("zq7310");

QWidget *window() { return Windows::find(Name); }
// Returns the text of a label with that object name, or else the text of a push button with it.
QString text(const char *name)
{
    if (auto *l = window()->findChild<QLabel *>(QLatin1String(name)))
        return l->text();
    return window()->findChild<QPushButton *>(QLatin1String(name))->text();
}

// Where a registry value of a test case points: nowhere, at the tool file
// itself, at the folder that holds it, or at a folder without it.
enum class Place { None, ToolFile, ToolFolder, EmptyFolder, MissingFile, FolderNamedLikeTool };
}
// Registers Place with the meta-type system so it can be a QFETCH column.
Q_DECLARE_METATYPE(Place)

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textsFollowLanguageAtLoad_data();
    void textsFollowLanguageAtLoad();
    void okCloses();
    void placedInClientArea();
    void closeBoxInTheTitleBar();
    void sysInfoPathRules_data();
    void sysInfoPathRules();
    void sysInfoButtonKeepsWindowOpen();

private:
    QString pathFor(Place place) const;
    // Built once in initTestCase: tool/MSINFO32.EXE as an empty file, an empty folder, and
    // odd/MSINFO32.EXE as a folder.
    QTemporaryDir m_dir;
    // Holds each path handed to the program starter, in call order; init clears it.
    QStringList m_started;
    // What the starter returns. init resets it to true, so a case that needs a failed start must
    // set it.
    bool m_startSucceeds = true;
};

void TestAbout::initTestCase()
{
    QCoreApplication::setApplicationName(ProgramName);
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("tool")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("empty")));
    // A folder bearing the tool file's name, for the case where the entry exists but is not a
    // file.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("odd/MSINFO32.EXE")));
    QFile tool(m_dir.filePath(QStringLiteral("tool/MSINFO32.EXE")));
    // Opening for writing creates the file; it stays empty because only its existence matters.
    QVERIFY(tool.open(QIODevice::WriteOnly));
}

void TestAbout::init()
{
    Windows::reset();
    Windows::define(Name, Windows::Kind::Child, [] { return new AboutWindow; });
    Registry::reset();
    MsgBoxRecorder::install();
    m_started.clear();
    m_startSucceeds = true;
    // The starter runs nothing: it records the path and reports m_startSucceeds.
    AboutWindow::setProgramStarter([this](const QString &path) {
        m_started << path;
        return m_startSucceeds;
    });
    // 0 selects English and -1 Chinese, as in the language rows.
    LanguageFlag = 0;
}

void TestAbout::cleanup()
{
    Windows::reset();
    Windows::setMdiArea(nullptr);
    Registry::reset();
    MsgBoxRecorder::uninstall();
    // An empty starter drops the lambda that captures this test object.
    AboutWindow::setProgramStarter({});
    LanguageFlag = 0;
}

QString TestAbout::pathFor(Place place) const
{
    switch (place) {
    case Place::None: return QString();
    case Place::ToolFile: return m_dir.filePath(QStringLiteral("tool/MSINFO32.EXE"));
    case Place::ToolFolder: return m_dir.filePath(QStringLiteral("tool"));
    case Place::EmptyFolder: return m_dir.filePath(QStringLiteral("empty"));
    case Place::MissingFile: return m_dir.filePath(QStringLiteral("nowhere/sysinfo"));
    case Place::FolderNamedLikeTool: return m_dir.filePath(QStringLiteral("odd"));
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

void TestAbout::textsFollowLanguageAtLoad_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("sysInfo");

    QTest::newRow("English") << 0 << "Confirm" << "System Information(&S)...";
    QTest::newRow("Chinese") << -1 << "确定" << "系统信息(&S)...";
}

void TestAbout::textsFollowLanguageAtLoad()
{
    QFETCH(int, language);
    QFETCH(QString, ok);
    QFETCH(QString, sysInfo);

    // The texts were last loaded for the other language; opening reloads them.
    LanguageFlag = language ? 0 : -1;
    // The texts are loaded for the other language and then only the flag changes, so the window
    // must reload them itself when it opens.
    LoadLanguageTexts();
    const QStringList otherLanguage = AboutTexts;
    LanguageFlag = qint16(language);

    QVERIFY(Windows::load(Name));
    QCOMPARE(text("cmdOK"), ok);
    QCOMPARE(text("cmdSysInfo"), sysInfo);
    const QStringList shown{text("lblTitle"), text("lblVersion"), text("lblDescription"),
                            text("lblDisclaimer")};
    // The four labels show the first four entries of AboutTexts as reloaded by the load.
    QCOMPARE(shown, AboutTexts.mid(0, 4));
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(!shown[i].isEmpty(), qPrintable(QString::number(i)));
        // Each shown text differs from the other language's, so a window showing the stale texts
        // fails here.
        QVERIFY2(shown[i] != otherLanguage[i], qPrintable(shown[i]));
    }
    QCOMPARE(window()->windowTitle(), QString());
}

void TestAbout::okCloses()
{
    MainStandIn stage;
    QVERIFY(Windows::load(Name));
    QVERIFY(clickWhereSeen(window()->findChild<QPushButton *>(QStringLiteral("cmdOK"))));
    QVERIFY(!Windows::isLoaded(Name));
}

void TestAbout::placedInClientArea()
{
    MainStandIn stage(QSize(900, 600));

    QWidget *w = Windows::load(Name);
    QVERIFY(w);
    QMdiSubWindow *frame = Windows::frameOf(w);
    QVERIFY(frame);
    const QSize client = Windows::clientSize();
    // Positions are in twips at 15 per pixel: centred horizontally, and vertically centred then
    // raised 500 twips. For example, a client 880 px wide and a DesignWidth of 6000 give (13200 -
    // 6000) / 2 = 3600 twips, or 240 px after rounding half up.
    const double left = (client.width() * 15 - AboutWindow::DesignWidth) / 2.0;
    const double top = (client.height() * 15 - AboutWindow::DesignHeight) / 2.0 - 500;
    QCOMPARE(frame->pos(), QPoint(int(left / 15 + 0.5), int(top / 15 + 0.5)));
    // The frame carries neither a minimise nor a maximise button.
    QVERIFY(!(frame->windowFlags() & Qt::WindowMinMaxButtonsHint));
    // This is integer division, so a design size that is not a multiple of 15 rounds down.
    QCOMPARE(w->size(), QSize(AboutWindow::DesignWidth / 15, AboutWindow::DesignHeight / 15));
}

void TestAbout::closeBoxInTheTitleBar()
{
    MainStandIn stage(QSize(900, 600));
    QMdiSubWindow *frame = Windows::frameOf(Windows::load(Name));
    QVERIFY(frame);
    // The close box is clicked where it is drawn, so the main window must be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&stage.main));
    QVERIFY(clickFrameCloseBox(frame));
    // QTRY waits in case the close completes after the click returns.
    QTRY_VERIFY(!Windows::isLoaded(Name));
}

void TestAbout::sysInfoPathRules_data()
{
    QTest::addColumn<Place>("first");     // "PATH" under the first key
    QTest::addColumn<Place>("location");  // "MSINFO" under the second key
    QTest::addColumn<Place>("started");   // None: nothing may be started

    QTest::newRow("nothing registered") << Place::None << Place::None << Place::None;
    // The first key's value is handed on unchecked, even when nothing exists at that path.
    QTest::newRow("first key's path used as it reads, file or not")
        << Place::MissingFile << Place::None << Place::MissingFile;
    QTest::newRow("first key wins over the second")
        << Place::ToolFile << Place::EmptyFolder << Place::ToolFile;
    // The second key names a folder; the path started is that folder joined with the tool's file
    // name.
    QTest::newRow("second key's folder holding the tool")
        << Place::None << Place::ToolFolder << Place::ToolFile;
    QTest::newRow("second key's folder without the tool")
        << Place::None << Place::EmptyFolder << Place::None;
    // The entry named like the tool is a folder, so nothing is started.
    QTest::newRow("second key's folder with a folder named like the tool")
        << Place::None << Place::FolderNamedLikeTool << Place::None;
    QTest::newRow("second key's value a missing folder")
        << Place::None << Place::MissingFile << Place::None;
}

void TestAbout::sysInfoPathRules()
{
    QFETCH(Place, first);
    QFETCH(Place, location);
    QFETCH(Place, started);

    if (first != Place::None)
        Registry::setString(Registry::LocalMachine, QString::fromLatin1(SysInfoKey),
                            QStringLiteral("PATH"), pathFor(first));
    if (location != Place::None)
        Registry::setString(Registry::LocalMachine, QString::fromLatin1(SysInfoLocationKey),
                            QStringLiteral("MSINFO"), pathFor(location));

    // Called directly, without the window loaded.
    StartSysInfo();

    // There is at most one start per case, with exactly the expected path.
    QCOMPARE(m_started, started == Place::None ? QStringList() : QStringList{pathFor(started)});
    if (started == Place::None) {
        QCOMPARE(MsgBoxRecorder::boxes().size(), 1);
        const MsgRecord box = MsgBoxRecorder::boxes().first();
        QCOMPARE(box.text, NotAvailable);
        QCOMPARE(box.title, ProgramName);
        QCOMPARE(box.icon, MsgIcon::None);
        QCOMPARE(box.buttons, MsgButtons::OkOnly);
    } else {
        QVERIFY(MsgBoxRecorder::boxes().isEmpty());
    }
    // Every registry key opened during the case must be closed again.
    QCOMPARE(Registry::openHandleCount(), 0);
}

void TestAbout::sysInfoButtonKeepsWindowOpen()
{
    // Failures on the way all end in the same box, in either language: a
    // start that fails, a first key that can't be opened, a value that is
    // not text.
    LanguageFlag = -1;
    MainStandIn stage;
    QVERIFY(Windows::load(Name));
    auto *button = window()->findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));

    Registry::setString(Registry::LocalMachine, QString::fromLatin1(SysInfoKey),
                        QStringLiteral("PATH"), pathFor(Place::ToolFile));
    // The start fails, yet the path is still recorded and one box follows.
    m_startSucceeds = false;
    QVERIFY(clickWhereSeen(button));
    QCOMPARE(m_started, QStringList{pathFor(Place::ToolFile)});

    // The first key cannot be opened, so the lookup moves on to the folder in the second key, and
    // this start succeeds without a box.
    Registry::denyAccess(Registry::LocalMachine, QString::fromLatin1(SysInfoKey));
    Registry::setString(Registry::LocalMachine, QString::fromLatin1(SysInfoLocationKey),
                        QStringLiteral("MSINFO"), pathFor(Place::ToolFolder));
    m_startSucceeds = true;
    QVERIFY(clickWhereSeen(button));  // falls back to the second key
    QCOMPARE(m_started.size(), 2);

    // reset clears the denial and both values; the first key then holds binary data and the second
    // key nothing.
    Registry::reset();
    Registry::setValue(Registry::LocalMachine, QString::fromLatin1(SysInfoKey),
                       QStringLiteral("PATH"), Registry::Binary, QByteArray("\x01\x02", 2));
    QVERIFY(clickWhereSeen(button));
    QCOMPARE(m_started.size(), 2);

    // The two boxes come from the failed start and from the binary value; the fallback gave none.
    QCOMPARE(MsgBoxRecorder::boxes().size(), 2);
    for (const MsgRecord &box : MsgBoxRecorder::boxes()) {
        QCOMPARE(box.text, NotAvailable);
        QCOMPARE(box.title, ProgramName);
    }
    // None of the three clicks closed the window.
    QVERIFY(Windows::isLoaded(Name));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
