#pragma once

#include <QTimer>
#include <QTreeView>

#include <functional>

class CLRTask;
class QKeyEvent;

// The outline widget of one tab. Keys go to the key handler first and get the
// tree's own handling only when it passes them on; a secondary click asks for
// the task menu; rows are painted in the tab's colours by level.
class CLROutlineView : public QTreeView
{
    Q_OBJECT
public:
    explicit CLROutlineView(QWidget *parent = nullptr);

    // Scrolls, animated, so the row is centred, never above the top.
    void scrollToRow(const QModelIndex &index);
    // The background of rows at each level (level 1 first).
    void setRowColor(std::function<QColor(int level)> rowColor) { m_rowColor = std::move(rowColor); }
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // Starts editing the row's title with the insertion point at the end.
    void editTitle(const QModelIndex &index);
    // Sees every key first; true passes the key on to the tree. Without one, the tree handles all keys.
    void setKeyHandler(std::function<bool(QKeyEvent *)> keyHandler) { m_keyHandler = std::move(keyHandler); }

signals:
    // Editing ended or was cancelled; the task on the selected row (null: none).
    void finishedEditingTask(CLRTask *task);
    void editingStarted();
    // A secondary click, after the row under it became the selection (or the selection was cleared).
    void contextMenuRequested(const QPoint &globalPosition);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and Shift+Tab indent and outdent; they never move the focus out of the
    // list, whatever else (a dashboard's fields) takes focus in the window.
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent *event) override;
    // A list loaded by pages: the next page comes while less than a screen of
    // rows is left below the view, and End loads the rest first.
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    // Keys that move the cursor always land on a task (Home on the first, End on the last).
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void fetchNearEnd();
    // The task row nearest to index, looking upwards or downwards first.
    QModelIndex selectableFrom(const QModelIndex &index, bool upwards) const;

    std::function<QColor(int level)> m_rowColor;
    std::function<bool(QKeyEvent *)> m_keyHandler;
    QTimer m_fetchCheck;
};
