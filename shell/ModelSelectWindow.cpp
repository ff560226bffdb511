/*
 * Lets the user pick a radio model from a list and shows that model's band limits, lower and
 * upper, beneath it. formLoad fills the list from BandRangeNames, selects the line BandTableRow
 * names and copies that row of BandTable into BandLimits[0]. A pick only shows the band and
 * remembers the name. Confirm writes the picked row into BandLimits[0] and BandTableRow, then
 * unloads. The model field looks editable, but any typed text is replaced by the last pick.
 */
#include "shell/ModelSelectWindow.h"

#include "memory/BandTable.h"
#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/Screen.h"
#include "shell/ShellTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr BiText WindowCaption{"Model Select", "机型选择"};
constexpr BiText ModelCaption{"Model", "机  型"};
constexpr BiText BandCaption{"Band", "频  段"};

// A combo index counts as a list line only from 0 up to ModelTypeLines; the -1 that Qt reports
// when nothing is picked fails here.
bool isListLine(int line) { return line >= 0 && line < ModelTypeLines; }
}

// Gives " lower -- upper", with a leading blank and each limit through NumberPrintForm; a row
// outside BandTableRows gives an empty text, which blanks the band label.
QString BandRangeText(int row)
{
    if (row < 0 || row >= BandTableRows)
        return QString();
    return QLatin1Char(' ') + NumberPrintForm(BandTable[row][0]) + QStringLiteral(" -- ") +
           NumberPrintForm(BandTable[row][1]);
}

ModelSelectWindow::ModelSelectWindow(QWidget *parent) : Form(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The Chinese title stands only until formLoad calls writeCaptions, which puts the current
    // language's texts in place.
    setWindowTitle(QStringLiteral("机型选择"));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("机  型："), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo_type = new QComboBox(Frame1);
    Combo_type->setObjectName(QStringLiteral("Combo_type"));
    // NoInsert and no completer keep Enter from adding an item and typing from completing one.
    Combo_type->setEditable(true);
    Combo_type->setInsertPolicy(QComboBox::NoInsert);
    Combo_type->setCompleter(nullptr);
    // Its field takes no typed text (it springs back to the pick), nor a
    // dropped one: a drag is refused as it moves over it, so the program it
    // came from sees a drop nobody took and keeps its text.
    Combo_type->lineEdit()->setAcceptDrops(false);
    Label1->setBuddy(Combo_type);
    Label2 = new QLabel(QStringLiteral("频  段："), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label_band = new QLabel(Frame1);
    Label_band->setObjectName(QStringLiteral("Label_band"));
    Command_enter = new QPushButton(QStringLiteral("确 定"), this);
    Command_enter->setObjectName(QStringLiteral("Command_enter"));
    Command_Cancel = new QPushButton(QStringLiteral("取 消"), this);
    Command_Cancel->setObjectName(QStringLiteral("Command_Cancel"));

    auto *grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo_type, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label_band, 1, 1);
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command_enter);
    buttons->addWidget(Command_Cancel);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);

    // activated fires only on a user's pick, not on the setCurrentIndex in formLoad, so formLoad
    // shows the band through showRow itself.
    connect(Combo_type, &QComboBox::activated, this, &ModelSelectWindow::Combo_type_Click);
    // Only the user's typing counts as a change, not the text a pick puts there.
    connect(Combo_type->lineEdit(), &QLineEdit::textEdited, this,
            &ModelSelectWindow::Combo_type_Change);
    connect(Command_enter, &QPushButton::clicked, this, &ModelSelectWindow::Command_enter_Click);
    connect(Command_Cancel, &QPushButton::clicked, this,
            &ModelSelectWindow::Command_Cancel_Click);
}

void ModelSelectWindow::writeCaptions()
{
    setWindowTitle(WindowCaption);
    Label1->setText(ModelCaption);
    Label2->setText(BandCaption);
    Command_enter->setText(ShellText::Confirm);
    Command_Cancel->setText(ShellText::Cancel);
}

void ModelSelectWindow::formLoad()
{
    writeCaptions();

    const QSize client = Windows::clientSize();
    const double clientWidth = Screen::toTwips(client.width());
    const double clientHeight = Screen::toTwips(client.height());
    const double width = clientWidth / 3;
    const double height = clientHeight / 3;
    const double left = (clientWidth - width) / 2;
    // A third of the client area each way, centred and lifted 500 twips: a 3000 x 2400 twip client
    // gives 1000 x 800 at left 1000, top 300.
    const double top = (clientHeight - height) / 2 - 500;
    resize(Screen::toPixels(width), Screen::toPixels(height));
    move(Screen::toPixels(left), Screen::toPixels(top));

    // Clearing first keeps a second load from listing every model twice.
    Combo_type->clear();
    for (int line = 0; line < ModelTypeLines; ++line)
        Combo_type->addItem(BandRangeNames[line]);

    // BandTableRow only ever holds a line of this list; anything else leaves
    // the list without a pick and the band limits alone.
    const int row = BandTableRow;
    if (!isListLine(row)) {
        Combo_type->setCurrentIndex(-1);
        return;
    }
    // Loading also resets BandLimits[0] to the stored row's limits, and they stay reset even if
    // the window is then cancelled.
    Combo_type->setCurrentIndex(row);
    showRow(row);
    BandLimits[0].lower = BandTable[row][0];
    BandLimits[0].upper = BandTable[row][1];
}

void ModelSelectWindow::showRow(int line)
{
    Label_band->setText(BandRangeText(line));
    // m_lastPick is what Combo_type_Change puts back after any typing, so it must follow every
    // shown pick.
    m_lastPick = Combo_type->itemText(line);
}

void ModelSelectWindow::Combo_type_Click(int line)
{
    if (isListLine(line))
        showRow(line);
}

void ModelSelectWindow::Combo_type_Change()
{
    Combo_type->setFocus();
    // Each typed edit is undone at once by restoring the last pick's name, so the field never
    // holds a name outside the list.
    Combo_type->setEditText(m_lastPick);
}

void ModelSelectWindow::Command_enter_Click()
{
    // With no pick (index -1), Confirm only closes, leaving BandTableRow and the limits as they
    // were.
    const int row = Combo_type->currentIndex();
    if (isListLine(row)) {
        BandLimits[0].lower = BandTable[row][0];
        BandLimits[0].upper = BandTable[row][1];
        BandTableRow = qint16(row);
    }
    Windows::unload(objectName());
}

// Cancel closes without storing the pick shown; the limits formLoad wrote remain.
void ModelSelectWindow::Command_Cancel_Click() { Windows::unload(objectName()); }
