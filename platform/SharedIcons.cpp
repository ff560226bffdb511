#include "platform/SharedIcons.h"

#include <QApplication>
#include <QHash>
#include <QStyle>

namespace {
// Built on first use and let go with the application, before the pixmaps
// they hold could outlive it.
QHash<int, QIcon> *icons()
{
    static QHash<int, QIcon> *built = nullptr;
    if (!built) {
        built = new QHash<int, QIcon>;
        qAddPostRoutine([] {
            delete built;
            built = nullptr;
        });
    }
    return built;
}

QIcon standardIcon(QStyle::StandardPixmap kind, const QWidget *widget)
{
    QHash<int, QIcon> &all = *icons();
    auto it = all.find(kind);
    if (it == all.end()) {
        const QStyle *style = widget ? widget->style() : QApplication::style();
        it = all.insert(kind, style->standardIcon(kind, nullptr, widget));
    }
    return *it;
}
}

QPixmap SharedIcons::messageBox(QMessageBox::Icon kind, const QWidget *box)
{
    QStyle::StandardPixmap standard;
    switch (kind) {
    case QMessageBox::Information: standard = QStyle::SP_MessageBoxInformation; break;
    case QMessageBox::Warning: standard = QStyle::SP_MessageBoxWarning; break;
    case QMessageBox::Critical: standard = QStyle::SP_MessageBoxCritical; break;
    case QMessageBox::Question: standard = QStyle::SP_MessageBoxQuestion; break;
    default: return {};
    }
    const QStyle *style = box ? box->style() : QApplication::style();
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    // The same icon at the same size gives the pixmap cached the first time.
    return standardIcon(standard, box).pixmap(QSize(size, size),
                                              box ? box->devicePixelRatioF() : qApp->devicePixelRatio());
}

QIcon SharedIcons::childWindow()
{
    return standardIcon(QStyle::SP_TitleBarMenuButton, nullptr);
}
