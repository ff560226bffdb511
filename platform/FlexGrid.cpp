/*
 * Builds the grid on a QTableWidget by mapping grid coordinates, fixed row and column included,
 * onto the table: the heading row is the horizontal header's items, the fixed column the vertical
 * header's items, and the corner is the string m_corner painted on the view's corner button. The
 * current cell lives in m_row/m_col. syncView pushes it into the selection model with m_syncing
 * set. FlexGridSelection catches the view's own moves, from keys and clicks, and routes them
 * through viewMovesTo, so leaveCell fires while the old cell is still current. Left presses on the
 * vertical header never reach the view; eventFilter turns them into fixedCellClicked and
 * fixedCellDoubleClicked.
 */
#include "platform/FlexGrid.h"

#include "platform/Windows.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>

// Sees every change of the view's current index before it happens, so the
// grid can raise leaveCell while its current cell is still the old one.
class FlexGridSelection : public QItemSelectionModel
{
public:
    // The model is parented to the grid, so the grid deletes it.
    FlexGridSelection(QAbstractItemModel *model, FlexGrid *grid)
        : QItemSelectionModel(model, grid), m_grid(grid)
    {
    }
    void setCurrentIndex(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override
    {
        // m_syncing is set while the grid moves the index itself (syncView, resizing), so only
        // moves from the view reach viewMovesTo. The base call comes after, so the old index is
        // still current when leaveCell is raised.
        if (!m_grid->m_syncing && index != currentIndex())
            m_grid->viewMovesTo(index);
        QItemSelectionModel::setCurrentIndex(index, command);
    }

private:
    FlexGrid *m_grid;
};

namespace {
// Paints the heading of the fixed corner cell on the view's corner button.
class CornerPainter : public QObject
{
public:
    // The filter is a child of the button and is deleted with it. text and align point at the
    // grid's own fields, so every paint reads their current values.
    CornerPainter(QAbstractButton *button, QString *text, Qt::Alignment *align)
        : QObject(button), m_button(button), m_text(text), m_align(align)
    {
        button->installEventFilter(this);
    }
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (obj != m_button || event->type() != QEvent::Paint)
            return false;
        QPainter painter(m_button);
        QStyleOptionHeader opt;
        opt.initFrom(m_button);
        opt.rect = m_button->rect();
        opt.text = *m_text;
        opt.textAlignment = *m_align;
        opt.position = QStyleOptionHeader::OnlyOneSection;
        m_button->style()->drawControl(QStyle::CE_Header, &opt, &painter, m_button);
        // Returning true replaces the button's own painting; every other event passes through.
        return true;
    }

private:
    QAbstractButton *m_button;
    QString *m_text;
    Qt::Alignment *m_align;
};

// One heading of a format string: its alignment mark and its text.
struct Heading {
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QString text;
};

// Only the first character is a mark. "^No" gives centred "No", ">Size" gives right-aligned
// "Size", "<Id" and "Id" both give left-aligned "Id", and "^^x" gives centred "^x".
Heading parseHeading(const QString &h)
{
    Heading out;
    out.text = h;
    if (h.startsWith(QLatin1Char('^'))) {
        out.align = Qt::AlignCenter;
        out.text = h.mid(1);
    } else if (h.startsWith(QLatin1Char('>'))) {
        out.align = Qt::AlignRight | Qt::AlignVCenter;
        out.text = h.mid(1);
    } else if (h.startsWith(QLatin1Char('<'))) {
        out.text = h.mid(1);
    }
    return out;
}
}

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent)
{
    // Installed first, so every later change of the current index passes through
    // FlexGridSelection.
    setSelectionModel(new FlexGridSelection(model(), this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // A column or row more or less changes what the grid holds.
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        connect(header, &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] { updateGeometry(); });
    }
    // Lets eventFilter turn presses on row headings into fixedCellClicked.
    verticalHeader()->viewport()->installEventFilter(this);
    setWordWrap(false);
    if (auto *button = findChild<QAbstractButton *>())
        new CornerPainter(button, &m_corner, &m_cornerAlign);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::scrolled);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::scrolled);
    // Builds the default 2 x 2 grid: one table row and one table column behind the fixed ones.
    setRows(m_rows);
    setCols(m_cols);
    syncView();
}

void FlexGrid::setRows(int rows)
{
    // Never fewer rows than the fixed ones. For example, setRows(5) gives 4 table rows.
    rows = std::max(rows, m_fixedRows);
    const int old = rowCount();
    m_rows = rows;
    m_syncing = true;
    setRowCount(rows - m_fixedRows);
    for (int i = old; i < rowCount(); ++i) {
        auto *h = new QTableWidgetItem(QString());
        // Only new rows get a header item, so the text of existing rows survives a resize.
        h->setTextAlignment(m_cornerAlign);  // the fixed column's alignment
        setVerticalHeaderItem(i, h);
    }
    m_syncing = false;
    // A shrink pulls the current row onto the last row. With rows == 1 that is the fixed row, and
    // syncView then clears the view's selection.
    if (m_row >= m_rows)
        m_row = m_rows - 1;
    syncView();
}

void FlexGrid::setCols(int cols)
{
    cols = std::max(cols, m_fixedCols);
    const int old = columnCount();
    m_cols = cols;
    m_syncing = true;
    setColumnCount(cols - m_fixedCols);
    for (int i = old; i < columnCount(); ++i)
        setHorizontalHeaderItem(i, new QTableWidgetItem(QString()));
    m_syncing = false;
    if (m_col >= m_cols)
        m_col = m_cols - 1;
    syncView();
}

void FlexGrid::setFixedCols(int n)
{
    // Any n above 1 becomes 1, any n below 0 becomes 0.
    n = std::clamp(n, 0, 1);
    if (n == m_fixedCols)
        return;
    const int cols = m_cols;
    m_fixedCols = n;
    verticalHeader()->setVisible(n == 1);
    m_syncing = true;
    // Drops every column, its items and texts included, so setCols rebuilds the columns under the
    // new offset between grid and table columns.
    setColumnCount(0);
    m_syncing = false;
    setCols(cols);
}

void FlexGrid::setFormatString(const QString &format)
{
    // "^No|Name|>Size" gives 3 columns and m_colAlign [centre, left, right], indexed by grid
    // column with the fixed column included.
    const QStringList parts = format.split(QLatin1Char('|'));
    setCols(int(parts.size()));
    const QFontMetrics fm(horizontalHeader()->font());
    m_colAlign.clear();
    for (int c = 0; c < parts.size(); ++c) {
        const Heading h = parseHeading(parts.at(c));
        m_colAlign.append(h.align);
        if (m_fixedRows == 1)
            setTextMatrix(0, c, h.text);
        if (c < m_fixedCols) {
            // The fixed column's heading sets the corner's alignment and that of every row
            // heading.
            m_cornerAlign = h.align;
            for (int r = 0; r < rowCount(); ++r)
                if (auto *item = verticalHeaderItem(r))
                    item->setTextAlignment(h.align);
        } else {
            if (auto *item = horizontalHeaderItem(c - m_fixedCols))
                item->setTextAlignment(h.align);
            for (int r = 0; r < rowCount(); ++r)
                if (auto *item = this->item(r, c - m_fixedCols))
                    item->setTextAlignment(h.align);
        }
        // Each column is made as wide as its heading plus 10 pixels, which can narrow a column.
        setColWidth(c, fm.horizontalAdvance(h.text) + 10);
    }
    viewport()->update();
}

// Returns null for the corner and for anything outside the grid. create makes only body cells,
// taking the format string's alignment for their column when it has one.
QTableWidgetItem *FlexGrid::itemAt(int row, int col, bool create)
{
    if (row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        return nullptr;
    if (row < m_fixedRows) {
        if (col < m_fixedCols)
            return nullptr;  // the corner
        return horizontalHeaderItem(col - m_fixedCols);
    }
    if (col < m_fixedCols)
        return verticalHeaderItem(row - m_fixedRows);
    QTableWidgetItem *it = item(row - m_fixedRows, col - m_fixedCols);
    if (!it && create) {
        it = new QTableWidgetItem;
        if (col < m_colAlign.size())
            it->setTextAlignment(m_colAlign.at(col));
        setItem(row - m_fixedRows, col - m_fixedCols, it);
    }
    return it;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    // The corner has no item, so it is answered before itemAt, which returns null for it.
    if (row < m_fixedRows && col < m_fixedCols && row >= 0 && col >= 0)
        return m_corner;
    auto *it = const_cast<FlexGrid *>(this)->itemAt(row, col, false);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    // Outside the grid, itemAt returns null and the text is dropped.
    if (row < m_fixedRows && col < m_fixedCols && row >= 0 && col >= 0) {
        m_corner = text;
        if (auto *button = findChild<QAbstractButton *>())
            button->update();
        return;
    }
    if (auto *it = itemAt(row, col, true))
        it->setText(text);
}

void FlexGrid::setRow(int row) { setCurrentCell(row, m_col); }
void FlexGrid::setCol(int col) { setCurrentCell(m_row, col); }

void FlexGrid::setCurrentCell(int row, int col)
{
    // Only called with a cell inside the grid. moveTo then ignores the cell already current, so no
    // leaveCell is raised for it.
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    moveTo(row, col);
}

void FlexGrid::moveTo(int row, int col)
{
    if (row == m_row && col == m_col)
        return;
    // Raised before m_row and m_col change, so handlers that read row() and col() see the cell
    // being left.
    emit leaveCell(m_row, m_col);
    m_row = row;
    m_col = col;
    syncView();
}

void FlexGrid::viewMovesTo(const QModelIndex &index)
{
    // m_row and m_col are only updated here; the view is already setting the index, so syncView is
    // not called.
    if (!index.isValid())
        return;
    const int r = index.row() + m_fixedRows;
    const int c = index.column() + m_fixedCols;
    if (r == m_row && c == m_col)
        return;
    emit leaveCell(m_row, m_col);
    m_row = r;
    m_col = c;
}

void FlexGrid::syncView()
{
    m_syncing = true;
    // When the current cell is in a fixed row or column, the view holds no current index or
    // selection.
    if (m_row >= m_fixedRows && m_col >= m_fixedCols) {
        const QModelIndex idx = model()->index(m_row - m_fixedRows, m_col - m_fixedCols);
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
    } else {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_syncing = false;
}

QRect FlexGrid::cellRect() const { return cellRect(m_row, m_col); }

// Coordinates are in the grid's own frame: body cells use the viewport's offset plus the scrolled
// position, so a cell scrolled away lies outside the viewport. A fixed cell takes the whole
// header's extent.
QRect FlexGrid::cellRect(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        return {};
    const QPoint vp = viewport()->geometry().topLeft();
    int x, w, y, h;
    if (col < m_fixedCols) {
        x = verticalHeader()->geometry().left();
        w = verticalHeader()->width();
    } else {
        x = vp.x() + columnViewportPosition(col - m_fixedCols);
        w = columnWidth(col - m_fixedCols);
    }
    if (row < m_fixedRows) {
        y = horizontalHeader()->geometry().top();
        h = horizontalHeader()->height();
    } else {
        y = vp.y() + rowViewportPosition(row - m_fixedRows);
        h = rowHeight(row - m_fixedRows);
    }
    return QRect(x, y, w, h);
}

void FlexGrid::setColWidth(int col, int pixels)
{
    if (col < 0 || col >= m_cols)
        return;
    // The fixed column's width is the vertical header's fixed width.
    if (col < m_fixedCols)
        verticalHeader()->setFixedWidth(pixels);
    else
        setColumnWidth(col - m_fixedCols, pixels);
}

// Example: client height 600, heading 30, row 20 and 1000 pixels of rows give room 570 and rows
// 560, whole rows only, never under one row.
QSize FlexGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                        ? 0
                        : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int width = horizontalHeader()->length() + frame + bar;
    if (!verticalHeader()->isHidden())
        width += verticalHeader()->width();
    int heading = frame;
    if (!horizontalHeader()->isHidden())
        heading += horizontalHeader()->sizeHint().height();
    // No more rows than the main window's client area shows at once: a
    // longer grid scrolls and the controls under it stay on the screen.
    int rows = verticalHeader()->length();
    const int row = std::max(1, verticalHeader()->defaultSectionSize());
    const int room = Windows::clientSize().height() - heading;
    if (rows > room)
        rows = std::max(row, room / row * row);
    return {width, heading + rows};
}

void FlexGrid::keepTextWhole(int col, const QString &text)
{
    // A cell's text stands inside the focus frame margin and one pixel more
    // on each side; the grid line takes a pixel of the column.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // Example: a margin of 3 and text 50 pixels wide need 50 + 6 + 1 = 57 with the grid shown. The
    // column is only ever widened.
    const int need = fontMetrics().horizontalAdvance(text) + 2 * margin + (showGrid() ? 1 : 0);
    if (colWidth(col) < need)
        setColWidth(col, need);
}

int FlexGrid::colWidth(int col) const
{
    if (col < 0 || col >= m_cols)
        return 0;
    if (col < m_fixedCols)
        return verticalHeader()->width();
    return columnWidth(col - m_fixedCols);
}

int FlexGrid::topRow() const
{
    const int r = rowAt(0);
    // rowAt gives -1 with no visible table row; the first body row is then reported.
    return r < 0 ? m_fixedRows : r + m_fixedRows;
}

void FlexGrid::showRow(int row)
{
    // Fixed rows are always visible, so they are ignored.
    if (row >= m_fixedRows && row < m_rows)
        scrollTo(model()->index(row - m_fixedRows, 0));
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex idx = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !idx.isValid()) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    // The grid moves before the base handler sets the view's index, so viewMovesTo finds the cell
    // already current and raises no second leaveCell.
    moveTo(idx.row() + m_fixedRows, idx.column() + m_fixedCols);
    QTableWidget::mousePressEvent(event);
    emit gridClick();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The index is read before the base handler runs.
    const QModelIndex idx = indexAt(event->position().toPoint());
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && idx.isValid())
        emit gridDblClick();
}

bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (watched == verticalHeader()->viewport()
        && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int section = verticalHeader()->logicalIndexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && section >= 0) {
            if (t == QEvent::MouseButtonPress)
                emit fixedCellClicked(section + m_fixedRows);
            else
                emit fixedCellDoubleClicked(section + m_fixedRows);
            // Consumed, so the header's own handling does not see the press.
            return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    // Not QAbstractItemView's: it would make the first cell current when the
    // current cell stands in the fixed column, raising a move nobody made.
    QWidget::focusInEvent(event);
    // Repaints the cells so the current cell's look follows the focus.
    viewport()->update();
}
