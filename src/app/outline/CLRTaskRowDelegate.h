#pragma once

#include "app/outline/CLRTextField.h"

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>

class CLRColorsController;

// Draws task rows and section headings and measures their heights: the title
// wrapped to the row's width in the list font (inside a word too long for a
// line), plus room for the habit line of a root habit. The row being typed in
// is measured from the editor's text.
class CLRTaskRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CLRTaskRowDelegate(int tabType, const CLRColorsController &colors, QAbstractItemView *view);

    static QFont titleFont();
    // Row height for a title at an outline level within an outline width.
    static int taskRowHeight(const QString &title, const QFont &font, int level, int outlineWidth,
                             bool rootHabit);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The editor open now, if any.
    CLRTextField *activeEditor() const { return m_editor; }

signals:
    // The title being typed changed: the row is to be measured again.
    void editorTextChanged(const QModelIndex &index);

private:
    struct SelectionColors
    {
        QColor fill;
        QColor stroke;
        QColor ink; // the title's colour on the selection
    };
    QRect titleRect(const QRect &rowRect) const;
    SelectionColors selectionColors() const;

    int m_tabType;
    const CLRColorsController &m_colors;
    // Measuring wrapped text is the costly part of a layout; titles repeat across layouts.
    mutable QHash<QString, int> m_heights;
    QAbstractItemView *m_view;
    mutable QPointer<CLRTextField> m_editor;
};
