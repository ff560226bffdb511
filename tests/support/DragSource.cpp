// Another program for the real-display drop tests: a window at the place
// the command line gives (x y width height) that a press on drags what the
// last argument holds, as the fifth says:
//   text   a text editor's selection: the text, offering a copy and a move,
//          the move preferred;
//   move   the text, offering only a move;
//   files  a file manager's: the files at those paths, one per line (their
//          addresses alone), offering a copy and a move, the move
//          preferred;
//   firstnamed  the same, with a text of the first file's address alone
//          (as some programs give a drag of several files).
// It writes "ready" once it is on the screen, then, once the drag has
// ended, the action it ended with ("move", "copy", "none"): what the other
// program acts on (a move deletes the text it dragged, or moves the file).
// It keeps serving the dragged data to the drop until its standard input
// ends, then quits.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {
class Source : public QWidget
{
public:
    Source(QString kind, QString payload) : m_kind(std::move(kind)), m_payload(std::move(payload)) {}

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
        if (m_kind == QLatin1String("files") || m_kind == QLatin1String("firstnamed")) {
            QList<QUrl> urls;
            for (const QString &path : m_payload.split(QLatin1Char('\n')))
                urls << QUrl::fromLocalFile(path);
            data->setUrls(urls);
            if (m_kind == QLatin1String("firstnamed"))
                data->setText(urls.first().toString());
        } else {
            data->setText(m_payload);
        }
        drag->setMimeData(data);
        const Qt::DropActions offered = m_kind == QLatin1String("move")
            ? Qt::DropActions(Qt::MoveAction) : Qt::CopyAction | Qt::MoveAction;
        const Qt::DropAction done = drag->exec(offered, Qt::MoveAction);
        std::printf("%s\n", done == Qt::MoveAction ? "move" : done == Qt::CopyAction ? "copy" : "none");
        std::fflush(stdout);
    }

private:
    QString m_kind;
    QString m_payload;
    bool m_ready = false;
};
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 7)
        return 2;
    Source w(QString::fromLatin1(argv[5]), QString::fromUtf8(argv[6]));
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
