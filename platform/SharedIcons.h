#pragma once
// The icons shown again and again, each kind built once and shared: Qt
// builds a new icon for every message box and every child window's frame,
// and keeps a scaled pixmap of each in its pixmap cache for as long as the
// program runs (an icon theme's scalable icon is cached per icon built).
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

namespace SharedIcons {
// What a message box of this kind shows, at the box's icon size and pixel
// ratio, as Qt would draw it; none for NoIcon.
QPixmap messageBox(QMessageBox::Icon kind, const QWidget *box);
// The icon of a child window's frame: its title bar and, maximized, the
// menu bar's corner.
QIcon childWindow();
}
