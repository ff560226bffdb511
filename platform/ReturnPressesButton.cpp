/*
 * Installs a single application-wide event filter. It turns an unmodified Return or Enter press on
 * a focused, enabled push button into a click, and leaves default and auto-default buttons to Qt.
 */
#include "platform/ReturnPressesButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {
class ReturnPressesButton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad modifier is masked out so the keypad's Enter counts.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        // A button Qt presses itself on Return: a default one, or one in a
        // dialog (auto-default).
        if (!button || !button->hasFocus() || !button->isEnabled() || button->isDefault()
            || button->autoDefault())
            return false;
        // An auto-repeat is consumed without a click, so holding the key down clicks once.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};
}

void InstallReturnPressesButton()
{
    static QObject *installed = nullptr;
    if (installed || !QCoreApplication::instance())
        return;
    // Parented to the application, the filter is deleted along with it; the static pointer makes
    // later calls do nothing.
    installed = new ReturnPressesButton(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}
