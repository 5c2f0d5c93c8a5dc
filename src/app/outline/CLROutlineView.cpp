/*
 * Sets a QTreeView up as the task outline and overrides its input, painting and layout hooks. Keys
 * pass through the installed key handler first. A double-click edits a row without children or
 * toggles a row with them. Cursor moves skip headings through selectableFrom. Each row's full
 * width is filled with the colour setRowColor gives for its level, and the view draws its own
 * disclosure triangles. A zero-interval single-shot timer is restarted after every geometry update
 * and vertical scroll. It runs fetchNearEnd once pending events are done, and that asks the paged
 * model for more rows while less than a viewport of content is left below.
 */
#include "app/outline/CLROutlineView.h"

#include "app/outline/CLRTaskOutlineModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollBar>

CLROutlineView::CLROutlineView(QWidget *parent) : QTreeView(parent)
{
    header()->hide();
    setIndentation(15);
    setRootIsDecorated(true);
    // Rows differ in height (wrapped titles, short headings), so each row is measured on its own;
    // resizeEvent depends on this when the width changes.
    setUniformRowHeights(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // With no edit triggers, editing starts only through editTitle, which passes AllEditTriggers
    // to edit() so that call is not refused.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // mouseDoubleClickEvent decides between editing and expanding, so the tree's own toggle is
    // turned off.
    setExpandsOnDoubleClick(false);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAnimated(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Once the layout settles, not in the middle of it.
    m_fetchCheck.setSingleShot(true);
    // Interval 0 fires after the pending events; restarting it several times in one pass still
    // gives a single fetchNearEnd.
    m_fetchCheck.setInterval(0);
    connect(&m_fetchCheck, &QTimer::timeout, this, &CLROutlineView::fetchNearEnd);
}

void CLROutlineView::scrollToRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The target is found by letting scrollTo jump there and reading the bar, then the old value
    // is put back so the animation runs from before to target.
    const int before = verticalScrollBar()->value();
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    const int target = qMax(0, verticalScrollBar()->value());
    verticalScrollBar()->setValue(before);
    auto *animation = new QPropertyAnimation(verticalScrollBar(), "value", this);
    animation->setDuration(250);
    animation->setEndValue(target);
    // DeleteWhenStopped frees the animation when it ends.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CLROutlineView::editTitle(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    setCurrentIndex(index);
    // edit() returns false when the index cannot be edited; editingStarted is emitted only when an
    // editor actually opened.
    if (edit(index, QAbstractItemView::AllEditTriggers, nullptr))
        emit editingStarted();
}

bool CLROutlineView::focusNextPrevChild(bool)
{
    // Returning false keeps Tab from moving focus, and QWidget then still hands the key to
    // keyPressEvent and the key handler.
    return false;
}

void CLROutlineView::keyPressEvent(QKeyEvent *event)
{
    // A handler that returns false swallows the key: the tree does nothing with it.
    if (!m_keyHandler || m_keyHandler(event))
        QTreeView::keyPressEvent(event);
}

void CLROutlineView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    // Headings never become current; a click on one or on empty space clears the selection, so the
    // menu acts on no task.
    if (index.isValid() && !index.data(CLRTaskOutlineModel::IsSectionRole).toBool())
        setCurrentIndex(index);
    else
        clearSelection();
    emit contextMenuRequested(event->globalPos());
}

void CLROutlineView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A double-click on empty space is ignored and not passed to QTreeView.
    if (!index.isValid())
        return;
    if (!model()->hasChildren(index))
        editTitle(index);
    else
        setExpanded(index, !isExpanded(index));
}

void CLROutlineView::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // The whole row, indentation included, takes the colour of its level.
    if (m_rowColor)
        painter->fillRect(QRect(0, option.rect.top(), viewport()->width(), option.rect.height()),
                          m_rowColor(index.data(CLRTaskOutlineModel::LevelRole).toInt()));
    QTreeView::drawRow(painter, option, index);
}

void CLROutlineView::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Rows without children get no arrow, and the tree's own branch drawing never runs because
    // this replaces it entirely.
    if (!model()->hasChildren(index))
        return;
    // A heading's arrow sits in the middle of its short row; a task's beside the first line of its title.
    const bool section = index.data(CLRTaskOutlineModel::IsSectionRole).toBool();
    // The 10-pixel box sits 3 pixels in from the branch area's right edge; for a task its top is
    // 17 pixels below the row's top.
    const QRect box(rect.right() - 13, section ? rect.center().y() - 4 : rect.top() + 17, 10, 10);
    QPainterPath triangle;
    // The triangle points down when the row is expanded and right when it is collapsed.
    if (isExpanded(index)) {
        triangle.moveTo(box.left(), box.top() + 2);
        triangle.lineTo(box.right(), box.top() + 2);
        triangle.lineTo(box.center().x() + 0.5, box.bottom() - 1);
    } else {
        triangle.moveTo(box.left() + 2, box.top());
        triangle.lineTo(box.right() - 1, box.center().y() + 0.5);
        triangle.lineTo(box.left() + 2, box.bottom());
    }
    triangle.closeSubpath();
    // save and restore keep the antialiasing hint from reaching the rest of the row's painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor ink = palette().color(QPalette::Text); // the theme's text colour
    ink.setAlphaF(0.75f);
    painter->fillPath(triangle, ink);
    painter->restore();
}

void CLROutlineView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The base class closes the editor first, so the current index read afterwards is the one left
    // once the editor closed, including any move the end hint caused.
    QTreeView::closeEditor(editor, hint);
    const QModelIndex current = currentIndex();
    // A current index that is no longer selected (the selection was cleared) reports a null task.
    const bool selected = current.isValid() && selectionModel()->isSelected(current);
    emit finishedEditingTask(
        selected ? static_cast<CLRTask *>(current.data(CLRTaskOutlineModel::TaskRole).value<void *>())
                 : nullptr);
}

void CLROutlineView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    // Heights depend on the width: every row is measured again.
    scheduleDelayedItemsLayout();
}

void CLROutlineView::updateGeometries()
{
    QTreeView::updateGeometries();
    // Every layout pass checks the end again, so a page that still leaves the view short brings
    // the next one.
    m_fetchCheck.start();
}

void CLROutlineView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // Only vertical scrolling can bring the end nearer; horizontal scrolling is switched off.
    if (dy)
        m_fetchCheck.start();
}

void CLROutlineView::fetchNearEnd()
{
    // Only the paged outline model can fetch; another model, a hidden view or a fully loaded list
    // stop here.
    auto *outline = qobject_cast<CLRTaskOutlineModel *>(model());
    if (!outline || !isVisible() || !outline->canFetchMoreRows())
        return;
    // Rows appended under a collapsed heading would not move the end: it would never come.
    const QModelIndex lastTop = outline->index(outline->rowCount() - 1, 0);
    if (lastTop.data(CLRTaskOutlineModel::IsSectionRole).toBool() && !isExpanded(lastTop))
        return;
    const QScrollBar *bar = verticalScrollBar();
    // Example: maximum 2000, value 1500, viewport 600 gives 500 < 600, so the next page is
    // fetched.
    if (bar->maximum() - bar->value() < viewport()->height())
        outline->fetchMoreRows();
}

QModelIndex CLROutlineView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // End must reach the true last row, so every page is loaded before QTreeView works out the
    // target.
    if (cursorAction == MoveEnd) {
        if (auto *outline = qobject_cast<CLRTaskOutlineModel *>(model()))
            outline->fetchAllRows();
    }
    const QModelIndex target = QTreeView::moveCursor(cursorAction, modifiers);
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
    case MovePageUp:
    case MoveEnd:
        // Upward moves, and End, look upward from the target first; downward moves and Home look
        // downward first, so Home on a leading heading lands on its first task.
        return selectableFrom(target, true);
    case MoveDown:
    case MoveNext:
    case MovePageDown:
    case MoveHome:
        return selectableFrom(target, false);
    default:
        return target;
    }
}

QModelIndex CLROutlineView::selectableFrom(const QModelIndex &index, bool upwards) const
{
    // A heading takes no selection: the cursor goes on to the nearest task, the way it moved first.
    for (const bool onwards : {true, false}) {
        // The first pass searches in the preferred direction and the second in the opposite one;
        // if neither finds a selectable row the unchanged target is returned.
        const bool up = onwards == upwards;
        for (QModelIndex row = index; row.isValid(); row = up ? indexAbove(row) : indexBelow(row)) {
            if (model()->flags(row) & Qt::ItemIsSelectable)
                return row;
        }
    }
    return index;
}
