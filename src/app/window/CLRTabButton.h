#pragma once

#include <QAbstractButton>

// A tab button drawn as its list's symbol: lines for Organize, a clock for Do,
// a check mark for Done; in the theme's text colour when its tab is shown,
// dimmed otherwise.
class CLRTabButton : public QAbstractButton
{
    Q_OBJECT
public:
    CLRTabButton(int tabType, const QString &title, QWidget *parent = nullptr);
    void setSelectedImage(bool selected);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_tabType;
    bool m_selected = false;
};
