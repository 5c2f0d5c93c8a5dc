/*
 * Paints and measures the rows of a task outline for one tab. Section headings are a single small
 * capitalised line; task rows are a title wrapped by QTextLayout, with a subtask count at the
 * right and a habit caption at the bottom. sizeHint and paint share layoutTitle and titleRect, so
 * a measured height matches the drawn wrap; heights are cached by level, viewport width, boldness,
 * habit flag and title. createEditor opens a CLRTextField and keeps it in m_editor. While that
 * editor lives, the current row is measured from the editor's text and its title is not painted,
 * so the editor's text takes its place. Return commits through commitData and closeEditor, and
 * setModelData writes the text back with setData.
 */
#include "app/outline/CLRTaskRowDelegate.h"

#include "app/outline/CLRTaskOutlineModel.h"
#include "app/outline/CLRTextField.h"
#include "appearance/CLRColorsController.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {

constexpr int sectionHeight = 23;
constexpr int titleLeft = 10;
constexpr int titleTop = 12;
constexpr int minimumTextHeight = 20;
// Added to the wrapped text's height in taskRowHeight and taken off again in titleRect, so the
// title box is exactly as tall as the measured text (plus the habit line).
constexpr int verticalPadding = 25;
constexpr int habitLineHeight = 16;   // the habit caption's line, in its 12 px font
constexpr int horizontalReserve = 80; // left pad, the count label and the right margin
// Taken off the outline width once per level when measuring, so deeper rows wrap narrower.
constexpr int indentation = 15;

// Lays the title out as a row shows it, wrapped at word boundaries, or anywhere inside a word
// longer than the line; a right-to-left title starts at the right. Returns its height.
qreal layoutTitle(QTextLayout &layout, qreal width)
{
    // QTextLayout takes the alignment as it is seen, not as it reads.
    const bool rightToLeft = layout.text().isRightToLeft();
    // The same direction check as CLRTextField::alignToDirection, so a title wraps and aligns
    // alike in the row and in its editor.
    QTextOption option(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The reserve and indentation can take up a whole narrow row; at least one pixel keeps the
        // line width positive.
        line.setLineWidth(qMax(width, 1.0));
        // Lines are stacked one under another, so the running sum of their heights is the height
        // of the whole title.
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int wrappedHeight(const QString &text, const QFont &font, int width)
{
    // An empty title still takes one line.
    QTextLayout layout(text.isEmpty() ? QStringLiteral(" ") : text, font);
    // Rounded up, so a 40.5 px layout gets 41 px and the last line is not cut at the row's bottom.
    return int(std::ceil(layoutTitle(layout, width)));
}

} // namespace

CLRTaskRowDelegate::CLRTaskRowDelegate(int tabType, const CLRColorsController &colors,
                                       QAbstractItemView *view)
    : QStyledItemDelegate(view), m_tabType(tabType), m_colors(colors), m_view(view)
{
}

QFont CLRTaskRowDelegate::titleFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(17);
    return font;
}

int CLRTaskRowDelegate::taskRowHeight(const QString &title, const QFont &font, int level, int outlineWidth,
                                      bool rootHabit)
{
    // For example, an outline 400 px wide at level 2 leaves 400 - 80 - 30 = 290 px for the title.
    const int width = outlineWidth - horizontalReserve - indentation * level;
    // If a one-line title lays out 18 px high, the row is max(18, 20) + 25 = 45 px, or 61 px for a
    // root habit.
    const int height = qMax(wrappedHeight(title, font, width), minimumTextHeight) + verticalPadding;
    return height + (rootHabit ? habitLineHeight : 0);
}

QRect CLRTaskRowDelegate::titleRect(const QRect &rowRect) const
{
    return QRect(rowRect.left() + titleLeft, rowRect.top() + titleTop, rowRect.width() - horizontalReserve,
                 rowRect.height() - verticalPadding);
}

CLRTaskRowDelegate::SelectionColors CLRTaskRowDelegate::selectionColors() const
{
    const QColor text = m_colors.textColorForTab(m_tabType);
    // Light themes write in a dark colour: their selection is a tint of it, as white would not show.
    if (text.lightnessF() < 0.8f) {
        QColor fill = text;
        fill.setAlphaF(0.14f);
        QColor stroke = text;
        stroke.setAlphaF(0.4f);
        return {fill, stroke, text};
    }
    // Light text: a nearly opaque white box (alpha 209) with a fainter white edge (alpha 165), and
    // the title in the tab's main colour darkened, so it reads on the white.
    return {QColor(255, 255, 255, int(0.82 * 255)), QColor(255, 255, 255, int(0.65 * 255)),
            m_colors.mainColorForTab(m_tabType).darker(160)};
}

QSize CLRTaskRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Headings always take the same fixed height, whatever their text.
    if (index.data(CLRTaskOutlineModel::IsSectionRole).toBool())
        return QSize(option.rect.width(), sectionHeight);
    QString title = index.data(Qt::DisplayRole).toString();
    QFont font = titleFont();
    font.setBold(index.data(Qt::FontRole).value<QFont>().bold());
    // While the title is typed, the row is measured from the editor's text, so it grows or shrinks
    // with each keystroke once editorTextChanged asks for a new layout.
    if (m_editor && m_view->currentIndex() == index)
        title = m_editor->text();
    const bool rootHabit = !index.data(CLRTaskOutlineModel::HabitRole).toString().isEmpty();
    const int level = index.data(CLRTaskOutlineModel::LevelRole).toInt();
    const int width = m_view->viewport()->width();
    // Every input of taskRowHeight is in the key, with the title last, e.g. "2|400|1|0|Buy milk".
    // A change of width, level or boldness therefore misses the cache instead of reusing a stale
    // height.
    const QString key =
        QStringLiteral("%1|%2|%3|%4|").arg(level).arg(width).arg(font.bold()).arg(rootHabit) + title;
    auto cached = m_heights.constFind(key);
    if (cached == m_heights.constEnd()) {
        // Once the cache holds more than 20000 heights, all of them are dropped and refilled by
        // the rows measured afterwards.
        if (m_heights.size() > 20000)
            m_heights.clear();
        cached = m_heights.insert(key, taskRowHeight(title, font, level, width, rootHabit));
    }
    return QSize(option.rect.width(), *cached);
}

void CLRTaskRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const QColor text = m_colors.textColorForTab(m_tabType);
    // Saved once here and restored on both the heading return and the task row's end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.data(CLRTaskOutlineModel::IsSectionRole).toBool()) {
        QFont font = QApplication::font();
        font.setPixelSize(12);
        font.setBold(true);
        font.setCapitalization(QFont::AllUppercase);
        painter->setFont(font);
        painter->setPen(text);
        painter->drawText(option.rect.adjusted(4, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    const SelectionColors selection = selectionColors();
    if (selected) {
        QPainterPath path;
        // Inset by 2.5 px so the 1 px stroke falls on pixel centres and stays sharp with
        // antialiasing.
        path.addRoundedRect(QRectF(option.rect).adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);
        painter->fillPath(path, selection.fill);
        painter->setPen(QPen(selection.stroke, 1));
        painter->drawPath(path);
    }
    const QColor ink = selected ? selection.ink : text;
    // The open editor covers this row and shows the live text, so the stored title is not painted
    // under it.
    const bool editing = m_editor && m_view->currentIndex() == index;
    const QRect title = titleRect(option.rect);
    if (!editing) {
        QFont font = titleFont();
        font.setBold(index.data(Qt::FontRole).value<QFont>().bold());
        QTextLayout layout(index.data(Qt::DisplayRole).toString(), font);
        layoutTitle(layout, title.width());
        painter->setPen(ink);
        painter->save();
        // Clipped to the title box plus 2 px, so a title laid out taller than its measured height
        // stays within its own row.
        painter->setClipRect(title.adjusted(0, 0, 0, 2), Qt::IntersectClip);
        layout.draw(painter, title.topLeft());
        painter->restore();
    }
    QFont small = QApplication::font();
    small.setPixelSize(12);
    painter->setFont(small);
    painter->setPen(ink);
    const QString count = index.data(CLRTaskOutlineModel::SubtasksCountRole).toString();
    // The count sits in the strip right of the title box, 8 px after it, right-aligned and one 20
    // px line high.
    if (!count.isEmpty())
        painter->drawText(QRect(title.right() + 8, title.top(), option.rect.right() - title.right() - 16, 20),
                          Qt::AlignRight | Qt::AlignVCenter, count);
    // The habit caption has a line of its own under the title, inside the selection box.
    const QString habit = index.data(CLRTaskOutlineModel::HabitRole).toString();
    // The title box already includes the habit line's 16 px at its bottom (see taskRowHeight), so
    // the caption is drawn in those last 16 px.
    if (!habit.isEmpty())
        painter->drawText(
            QRect(title.left(), title.bottom() + 1 - habitLineHeight, title.width(), habitLineHeight),
            Qt::AlignLeft | Qt::AlignVCenter, habit);
    painter->restore();
}

QWidget *CLRTaskRowDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    auto *editor = new CLRTextField(parent);
    QFont font = titleFont();
    font.setBold(index.data(Qt::FontRole).value<QFont>().bold());
    editor->setFont(font);
    // The editor lies on the selected row's box and writes in its ink, so the title keeps its look
    // and its contrast while it is typed.
    const SelectionColors selection = selectionColors();
    QPalette colors = editor->palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, selection.ink);
    colors.setColor(QPalette::Highlight, selection.ink);
    colors.setColor(QPalette::HighlightedText, m_colors.mainColorForTab(m_tabType));
    editor->setPalette(colors);
    // Qt's editor factory is const; the signals it needs are not.
    auto *self = const_cast<CLRTaskRowDelegate *>(this);
    // A persistent index follows the row through moves; once the row is removed it turns invalid
    // and no signal is sent.
    QPersistentModelIndex persistent(index);
    connect(editor, &QPlainTextEdit::textChanged, this, [self, persistent] {
        if (persistent.isValid())
            emit self->editorTextChanged(persistent);
    });
    // Commit first, then close, so the typed title reaches the model before the editor goes away.
    connect(editor, &CLRTextField::returnPressed, this, [self, editor] {
        emit self->commitData(editor);
        emit self->closeEditor(editor, QAbstractItemDelegate::NoHint);
    });
    // m_editor is a QPointer, so it clears itself when the view deletes the editor and rows are
    // measured from the model again.
    m_editor = editor;
    return editor;
}

void CLRTaskRowDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *field = static_cast<CLRTextField *>(editor);
    // Only an empty field is filled. The view calls this again when the row's data changes during
    // the edit, and that must not overwrite what the user has typed.
    if (field->text().isEmpty())
        field->setText(index.data(Qt::EditRole).toString());
}

void CLRTaskRowDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    model->setData(index, static_cast<CLRTextField *>(editor)->text(), Qt::EditRole);
}

void CLRTaskRowDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &) const
{
    // As wide as the row's selection box; the text itself stays where the title is drawn, so it
    // wraps at the same width.
    const QRect box = option.rect.adjusted(3, 3, -3, -3);
    const QRect title = titleRect(option.rect);
    editor->setGeometry(box);
    // The margins put the text exactly on the title box. For a row at (0,0) of 400×45: box 3..396
    // × 3..41, title 10..329 × 12..31, margins 7, 9, 67, 10, which leaves the same 320 px wrap
    // width the row draws with.
    static_cast<CLRTextField *>(editor)->setTextMargins(
        QMargins(title.left() - box.left(), title.top() - box.top(), box.right() - title.right(),
                 qMax(0, box.bottom() - title.bottom())));
}
