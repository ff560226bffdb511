// What a repeated operation leaves behind: opening and closing the option
// and DTMF editors, and the option editor's Read and Write, each run a few
// hundred times in the whole program, keep the objects that outlive them
// (every descendant of the application and of its long-lived windows) and
// the heap in use flat.
#include "link/LinkSession.h"
#include "linkwindows/EditorWindow.h"
#include "shell/MainWindow.h"
#include "support/FakeCommControl.h"
#include "support/SimRadio.h"
#include "support/WholeProgram.h"

#include <QPushButton>
#include <QtTest>
#include <malloc.h>

// Under AddressSanitizer the heap is the sanitizer's own, which glibc's
// counters do not see: it is measured by the sanitizer's counter there.
#if defined(__SANITIZE_ADDRESS__)
#define ZQ_ASAN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZQ_ASAN_HEAP 1
#endif
#endif
#ifdef ZQ_ASAN_HEAP
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // GCC ships no header for it
#endif
#endif

namespace {
// Every object that lives on between operations.
int objectsAlive()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = qApp->findChildren<QObject *>().size();
    for (QWidget *top : QApplication::topLevelWidgets())
        n += top->findChildren<QObject *>().size();
    return n;
}

// What the event loop would do between two operations.
void settle()
{
    MsgBoxRecorder::clear();  // the boxes the test recorded
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The bytes the program holds on the heap.
size_t heapInUse()
{
#ifdef ZQ_ASAN_HEAP
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}
}

class TestHeldMemory : public QObject
{
    Q_OBJECT
    WholeProgram program;
    SimRadio *radio = nullptr;
    MainWindow *main = nullptr;

private slots:
    void init()
    {
        QVERIFY(program.start());
        radio = program.radio;
        main = program.main;
        Windows::unload(QStringLiteral("frm_chann"));
    }
    void cleanup()
    {
        program.stop();
    }

    void repeatedOperationHoldsNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("operation");
        QTest::newRow("option window open and close") << "frm_option" << "";
        QTest::newRow("DTMF window open and close") << "frm_dtmf" << "";
        QTest::newRow("option Read") << "frm_option" << "Command_read";
        QTest::newRow("option Write") << "frm_option" << "Command_Write";
    }
    void repeatedOperationHoldsNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, operation);
        const auto once = [&] {
            if (operation.isEmpty()) {
                // Opened by the toolbar's button, closed by its Close button.
                main->Toolbar1_ButtonClick(window == "frm_option" ? "edit_option" : "edit_dtmf");
                QWidget *w = Windows::find(window);
                w->findChild<QPushButton *>(QStringLiteral("Command_close"))->click();
                settle();
                return;
            }
            auto *w = qobject_cast<EditorWindow *>(Windows::load(window));
            w->findChild<QPushButton *>(operation)->click();
            runUntil([] { return !LinkSession::anyExchangeRunning(); }, 60000);
            // The simulated radio's and port's logs are no part of the program.
            radio->clearRecord();
            w->findChild<FakeCommControl *>()->forgetWritten();
            settle();
        };
        for (int k = 0; k < 100; ++k)  // warm-up: the caches of Qt fill up
            once();
        const int objects = objectsAlive();
        const size_t heap = heapInUse();
        const int runs = 300;
        for (int k = 0; k < runs; ++k)
            once();
        const int objectsAfter = objectsAlive();
        const size_t heapAfter = heapInUse();
        qInfo("objects %d -> %d, heap %zu -> %zu (%+.1f bytes a run)", objects, objectsAfter, heap, heapAfter,
              (double(heapAfter) - double(heap)) / runs);
        QCOMPARE(objectsAfter, objects);
        // Qt's own caches still move by some tens of kB; what a run kept would
        // be hundreds of bytes a run.
        QVERIFY2(heapAfter < heap + runs * 512, "the heap grows with every run");
    }
};

QTEST_MAIN(TestHeldMemory)
#include "tst_heldmemory.moc"
