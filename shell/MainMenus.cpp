/*
 * Builds the main window's menu bar and toolbar from one static table and rewrites their captions
 * in English or Chinese. BuildMenus creates a QAction for each MenuTree entry, named after it.
 * MenuAction later finds those actions by that name for WriteMenuCaptions and the main window.
 * Each toolbar button stores its key in its action data. Its tool tip comes from the menu entry
 * that ToolbarEntry maps the key to, so buttons and menus share one set of captions.
 */
#include "shell/MainMenus.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "link/LinkTexts.h"

const QList<MenuEntry> &MenuTree()
{
    // Order matters: BuildMenus makes an entry a submenu only when the very next entry names it as
    // parent, and it looks up each child's menu by name, so a menu must come before its entries. A
    // null English or Chinese caption means the language commands never rewrite that entry.
    static const QList<MenuEntry> tree = {
        {"File", nullptr, "File", "File", "文件", true},
        {"File_New", "File", "New", "New", "新建", true},
        {"File_Open", "File", "Open", "Open", "打开", true},
        {"File_save", "File", "Save", "Save", "保存", true},
        {"File_saveas", "File", "Save As", "Save As", "另存为", true},
        {"File_exit", "File", "Exit", "Exit", "退出", true},
        {"fm_chann_edit", nullptr, "FM 频道编辑", "FM-Radio", "FM-频道", false},
        {"chann_edit", nullptr, "信道编辑", "Channel", "信道编辑", true},
        {"sys_edit", nullptr, "可选参数", "Option", "可选参数", true},
        {"sig_edit", nullptr, "信令编辑", "Signal", "信令编辑", true},
        {"Sig_dtmf", "sig_edit", "DTMF", nullptr, nullptr, true},
        {"Sig_2tone", "sig_edit", "2 TONE", nullptr, nullptr, true},
        {"Sig_5tone", "sig_edit", "5 TONE", nullptr, nullptr, true},
        {"Sig_ZLC1200", "sig_edit", "ZLC1200", nullptr, nullptr, false},
        {"Sig_ZLC2400", "sig_edit", "ZLC2400", nullptr, nullptr, false},
        {"frm_adj", nullptr, "调整参数", "Adjust", "调整参数", false},
        {"Program", nullptr, "Program", "Program", "编程", true},
        {"Prog_read", "Program", "Read form radio", "Read from radio", "从对讲机读取数据", true},
        {"Prog_write", "Program", "Write to radio", "Write to radio", "向对讲机写入数据", true},
        {"PC_PassWord", nullptr, "修改密码", "PassWord", "密码修改", false},
        {"proc_setup", nullptr, "端口设置", "Communication", "端口设置", true},
        {"Language_Setup", nullptr, "语言", "Language", "语言", true},
        {"Language_chn", "Language_Setup", "中文", nullptr, nullptr, true},
        {"Language_eng", "Language_Setup", "English", nullptr, nullptr, true},
        {"Window", nullptr, "Window", "Window", "窗口", true},
        {"Window_cascade", "Window", "Cascade", "Cascade", "层叠", true},
        {"Window_tile", "Window", "Tile", "Tile", "平铺", true},
        {"about", nullptr, "关于", "About", "关于", false},
        {"Menu_Exit", nullptr, "退出", "Exit", "退出", true},
    };
    return tree;
}

const QStringList &StartupCaptionEntries()
{
    // The File and Program entries and their children are not listed, so they keep their design
    // captions until the first language command.
    static const QStringList names = {"about",    "Menu_Exit",  "Language_Setup", "proc_setup",
                                      "sig_edit", "sys_edit",   "chann_edit",     "fm_chann_edit",
                                      "frm_adj",  "PC_PassWord"};
    return names;
}

void BuildMenus(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    QMap<QString, QMenu *> menus;
    const auto &tree = MenuTree();
    for (int i = 0; i < tree.size(); ++i) {
        const MenuEntry &e = tree[i];
        // For example, "File" is followed by "File_New", whose parent is "File", so File becomes a
        // QMenu. "Window_tile" is followed by "about", which has no parent, so it stays a plain
        // action.
        const bool hasChildren = i + 1 < tree.size() && tree[i + 1].parent
                                 && QLatin1String(tree[i + 1].parent) == QLatin1String(e.name);
        QAction *action;
        if (hasChildren) {
            auto *menu = new QMenu(QString::fromUtf8(e.design), window);
            // The "_menu" suffix keeps the QMenu's name apart from its menu action, which carries
            // the bare entry name; "Window_menu" is found this way.
            menu->setObjectName(QString::fromUtf8(e.name) + QStringLiteral("_menu"));
            menus.insert(QString::fromUtf8(e.name), menu);
            action = menu->menuAction();
        } else {
            action = new QAction(QString::fromUtf8(e.design), window);
        }
        action->setObjectName(QString::fromUtf8(e.name));
        // A parent's menu was stored in `menus` when that parent was built, because parents
        // precede their children.
        if (e.parent)
            menus.value(QString::fromUtf8(e.parent))->addAction(action);
        else
            bar->addAction(action);
        if (!e.offered) {
            action->setVisible(false);
            action->setEnabled(false);
        }
    }
    // The Save entry exists but can't be chosen.
    MenuAction(window, QStringLiteral("File_save"))->setEnabled(false);
    for (const char *name : {"Language_chn", "Language_eng"})
        MenuAction(window, QString::fromLatin1(name))->setCheckable(true);
}

QAction *MenuAction(QMainWindow *window, const QString &name)
{
    // findChildren searches recursively, so actions owned by a submenu are found too. The first
    // match is returned, or nullptr when no action has that name.
    for (QAction *a : window->findChildren<QAction *>(name))
        return a;
    return nullptr;
}

const QStringList &ToolbarKeys()
{
    static const QStringList keys = {"open", "save",  "edit_option", "edit_chann",
                                     "edit_dtmf", "read", "write", "exit"};
    return keys;
}

QToolBar *BuildToolbar(QMainWindow *window)
{
    auto *bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The icons line up by index with ToolbarKeys, so both lists hold eight items in the same
    // order.
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_DialogOpenButton,     QStyle::SP_DialogSaveButton,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogListView,
        QStyle::SP_FileDialogContentsView, QStyle::SP_ArrowDown,
        QStyle::SP_ArrowUp,              QStyle::SP_DialogCloseButton,
    };
    QStyle *style = QApplication::style();
    for (int i = 0; i < ToolbarKeys().size(); ++i) {
        const QString key = ToolbarKeys()[i];
        // The text is empty because the bar shows icons only; the caption goes into the tool tip
        // instead.
        QAction *a = bar->addAction(style->standardIcon(icons[i]), QString());
        a->setObjectName(QStringLiteral("Toolbar1_") + key);
        // The key in the action data lets WriteToolbarCaptions find a button's caption and lets
        // the click handler tell the buttons apart.
        a->setData(key);
    }
    // New buttons get English tool tips, matching the language the program starts in.
    WriteToolbarCaptions(window, false);
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

namespace {
// The menu entry whose caption each toolbar button carries, by key.
const char *ToolbarEntry(const QString &key)
{
    static const QMap<QString, const char *> entries = {
        {"open", "File_Open"},      {"save", "File_save"},      {"edit_option", "sys_edit"},
        {"edit_chann", "chann_edit"}, {"edit_dtmf", "Sig_dtmf"}, {"read", "Prog_read"},
        {"write", "Prog_write"},    {"exit", "Menu_Exit"},
    };
    return entries.value(key, nullptr);
}
}

QString ToolbarCaption(const QString &key, bool chinese)
{
    const char *entry = ToolbarEntry(key);
    // A null caption falls back to the design caption: "edit_dtmf" maps to Sig_dtmf, which has no
    // language captions, so it shows "DTMF". A key with no mapped entry returns the key itself.
    for (const MenuEntry &e : MenuTree())
        if (entry && !qstrcmp(e.name, entry)) {
            const char *caption = chinese ? e.chinese : e.english;
            return QString::fromUtf8(caption ? caption : e.design);
        }
    return key;
}

void WriteToolbarCaptions(QMainWindow *window, bool chinese)
{
    auto *bar = window->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    // If the toolbar has not been built yet, there are no captions to write.
    if (!bar)
        return;
    for (QAction *a : bar->actions()) {
        // No caption on screen: a tool tip and a name for screen readers.
        const QString caption = ToolbarCaption(a->data().toString(), chinese);
        a->setToolTip(caption);
        // widgetForAction can return null, so the accessible name is set only when a button widget
        // exists.
        if (QWidget *button = bar->widgetForAction(a))
            button->setAccessibleName(caption);
    }
}

void WriteMenuCaptions(QMainWindow *window, bool chinese, const QStringList &only)
{
    for (const MenuEntry &e : MenuTree()) {
        const char *caption = chinese ? e.chinese : e.english;
        // Entries without a caption in this language keep their current text, such as "中文" and
        // "English".
        if (!caption)
            continue;
        const QString name = QString::fromUtf8(e.name);
        // An empty list means every entry is written.
        if (!only.isEmpty() && !only.contains(name))
            continue;
        if (QAction *a = MenuAction(window, name))
            a->setText(QString::fromUtf8(caption));
    }
}

QString MainWindowTitle(bool chinese)
{
    return chinese ? QStringLiteral("ZQ-7310 双段双频显示分离面盖车台编程软件 ")
                   : QStringLiteral("ZQ-7310 two Band  Mobile two way radio Program Software.");
}

QString PanelLabel(int panel, bool chinese)
{
    // Only the odd panels 1 to 9 have labels; any other panel gets an empty string.
    switch (panel) {
    case 1: return chinese ? QStringLiteral("机  型:") : QStringLiteral("Model:");
    case 3: return chinese ? LinkText::SimPanel.chinese() : LinkText::SimPanel.english();
    case 5: return chinese ? QStringLiteral("固体版本:") : QStringLiteral("MCU-Version:");
    case 7: return chinese ? QStringLiteral("频段-A") : QStringLiteral("Band-A");
    case 9: return chinese ? QStringLiteral("频段-B") : QStringLiteral("Band-B");
    default: return QString();
    }
}
