#pragma once

#include <QColor>
#include <QWidget>

class CLRColorsController;
class QLabel;

// The panel above a list. Closed it is a strip that sums the panel up in one
// line; a second click on the tab's button opens it, and the panel slides out
// from under the strip. Each tab's dashboard derives from this, lays its
// controls out on panel() and keeps its summary current.
class CLRDashboardViewController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int closedHeight = 60;
    static constexpr int openHeight = 260;

    CLRDashboardViewController(int tab, const CLRColorsController &colors, QWidget *parent = nullptr);

    virtual void willOpen() {}
    virtual void didOpen() {}
    virtual void didClose() {}
    // Shows the panel (before it opens) or the summary (once it has closed).
    void setOpened(bool opened);
    bool isOpened() const { return m_opened; }
    // The height of the open panel: openHeight, or what its contents need when
    // large fonts ask for more.
    int openedHeight() const;
    // The whole summary line; the strip shortens it with "..." only where it is too wide.
    QString summaryText() const { return m_summaryText; }
    QLabel *summaryLabel() const { return m_summary; }
    QWidget *panel() const { return m_panel; }

    void setBgColor(const QColor &color);
    // Paints the panel in bgColor and the summary in the tab's ink; the
    // dashboards add their texts and marks.
    virtual void refreshColors();
    // Gives the keyboard to the panel's first control; false when it has none.
    bool focusFirstControl();

protected:
    void setSummary(const QString &text);
    // The tab's text colour in the current theme.
    QColor ink() const;
    void resizeEvent(QResizeEvent *event) override;
    // The text colour of a label, field or flat button, with an opacity.
    static void setTextColor(QWidget *view, QColor color, qreal alpha = 1);

    QColor m_bgColor;
    const CLRColorsController &m_colors;

private:
    void layOut();

    int m_tab;
    QWidget *m_panel;
    QLabel *m_summary;
    QString m_summaryText;
    bool m_opened = false;
};
