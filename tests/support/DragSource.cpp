// Another program's text editor for the real-display drop tests: a window at
// the place the command line gives (x y width height) holding a selected
// text (the last argument) that a press on it drags, offering a copy and a
// move, the move preferred, as an editor's selection does. It writes
// "ready" once it is on the screen, then, once the drag has ended, the
// action it ended with ("move", "copy", "none"): what an editor acts on (a
// move deletes the text it dragged). It keeps serving the dragged text to
// the drop until its standard input ends, then quits.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {
class Source : public QWidget
{
public:
    explicit Source(QString text) : m_text(std::move(text)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Qt::yellow);
        if (m_ready)
            return;
        m_ready = true;
        std::printf("ready\n");
        std::fflush(stdout);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setText(m_text);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        std::printf("%s\n", done == Qt::MoveAction ? "move" : done == Qt::CopyAction ? "copy" : "none");
        std::fflush(stdout);
    }

private:
    QString m_text;
    bool m_ready = false;
};
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 6)
        return 2;
    Source w(QString::fromUtf8(argv[5]));
    w.setWindowFlag(Qt::FramelessWindowHint);
    w.setGeometry(QString::fromLatin1(argv[1]).toInt(), QString::fromLatin1(argv[2]).toInt(),
                  QString::fromLatin1(argv[3]).toInt(), QString::fromLatin1(argv[4]).toInt());
    w.show();
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[64];
        if (::read(0, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QApplication::quit();
        }
    });
    return app.exec();
}
