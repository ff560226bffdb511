/*
 * Defines every window, loads the main window and runs the event loop, returning 1 when that load
 * fails.
 */
#include "app/Application.h"

#include "platform/Windows.h"

#include <QApplication>
#include "shell/ShellWindowNames.h"

int runApplication(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zq7310"));
    defineWindows();
    if (!Windows::load(WindowName::MDImain))
        return 1;
    return app.exec();
}
