// Every message box of a kind and every child window's frame show one icon
// built once: Qt would build a new one for each box and frame, and keep a
// scaled pixmap of each in its pixmap cache for as long as the program runs.
// A box's icon pixmap and the icon a frame's title bar is drawn with keep
// their cache key however many are opened.
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QHash>
#include <QProxyStyle>
#include <QSet>
#include <QStyleOption>
#include <QtTest>

#include "platform/MessageBox.h"
#include "platform/Windows.h"
#include "support/MdiStage.h"

namespace {
// Counts the icons it is asked to build, and notes the cache key of every
// icon a title bar is drawn with.
class CountingStyle : public QProxyStyle
{
public:
    mutable QHash<int, int> built;  // by standard pixmap
    mutable QSet<qint64> titleBarKeys;
    QIcon standardIcon(StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const override
    {
        ++built[sp];
        return QProxyStyle::standardIcon(sp, opt, w);
    }
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *opt, QPainter *p,
                            const QWidget *w) const override
    {
        if (cc == CC_TitleBar)
            if (auto *bar = qstyleoption_cast<const QStyleOptionTitleBar *>(opt); bar && !bar->icon.isNull())
                titleBarKeys.insert(bar->icon.cacheKey());
        QProxyStyle::drawComplexControl(cc, opt, p, w);
    }
};
}

class TestSharedIcons : public QObject
{
    Q_OBJECT
    CountingStyle *style = nullptr;

private slots:
    void initTestCase()
    {
        style = new CountingStyle;
        QApplication::setStyle(style);  // the application owns it
    }

    void boxesOfAKindShareTheirIcon_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("standard");  // the style's icon it shows
        QTest::newRow("exclamation") << int(MsgIcon::Exclamation) << int(QStyle::SP_MessageBoxWarning);
        QTest::newRow("information") << int(MsgIcon::Information) << int(QStyle::SP_MessageBoxInformation);
        QTest::newRow("critical") << int(MsgIcon::Critical) << int(QStyle::SP_MessageBoxCritical);
        QTest::newRow("question") << int(MsgIcon::Question) << int(QStyle::SP_MessageBoxQuestion);
    }
    void boxesOfAKindShareTheirIcon()
    {
        QFETCH(int, icon);
        QFETCH(int, standard);
        const MsgRecord record{QStringLiteral("text"), QStringLiteral("title"), MsgIcon(icon), MsgButtons::OkOnly};
        QSet<qint64> keys;
        for (int k = 0; k < 20; ++k) {
            QMessageBox box;
            PrepareMsgBox(box, record);
            QVERIFY(!box.iconPixmap().isNull());
            keys.insert(box.iconPixmap().cacheKey());
        }
        QCOMPARE(keys.size(), 1);
        QCOMPARE(style->built.value(standard), 1);  // the icon was built for the first box only
        // Each kind has an icon of its own, and a box without one shows none.
        QMessageBox other, none;
        PrepareMsgBox(other, {QStringLiteral("text"), QStringLiteral("title"),
                              MsgIcon(icon) == MsgIcon::Question ? MsgIcon::Critical : MsgIcon::Question,
                              MsgButtons::OkOnly});
        PrepareMsgBox(none, {QStringLiteral("text"), QStringLiteral("title"), MsgIcon::None, MsgButtons::OkOnly});
        QVERIFY(!keys.contains(other.iconPixmap().cacheKey()));
        QVERIFY(none.iconPixmap().isNull());
    }

    void framesShareTheirIcon()
    {
        {
            MainStandIn stage;
            QVERIFY(stage.waitActive());
            const QString names[] = {QStringLiteral("one"), QStringLiteral("two")};
            for (const QString &name : names)
                Windows::define(name, Windows::Kind::Child, [] { return new Form; });
            for (int k = 0; k < 10; ++k) {
                const QString &name = names[k % 2];
                QWidget *w = Windows::load(name);
                QVERIFY(w);
                QMdiSubWindow *frame = Windows::frameOf(w);
                QVERIFY(frame);
                frame->grab();  // its title bar drawn
                if (k % 3 == 2)
                    QVERIFY(Windows::unload(name));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            Windows::reset();
        }
        QCOMPARE(style->titleBarKeys.size(), 1);
    }
};

QTEST_MAIN(TestSharedIcons)
#include "tst_sharedicons.moc"
