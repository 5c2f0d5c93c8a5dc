#pragma once

#include <QList>
#include <QWidget>

class CLROptionsController;
class CLRPreferencePane;
class QButtonGroup;
class QStackedWidget;

// The preferences window: a toolbar of panes over the pane shown. Its frame is
// remembered; Escape closes it. The pane shown is told when it is left, by
// switching to another or by closing the window.
class CLRPreferencesWindow : public QWidget
{
    Q_OBJECT
public:
    CLRPreferencesWindow(CLROptionsController &options, const QList<CLRPreferencePane *> &panes,
                         QWidget *parent = nullptr);

    QList<CLRPreferencePane *> panes() const { return m_panes; }
    CLRPreferencePane *currentPane() const;
    void selectPane(int index);
    // The pane of that class, or null.
    CLRPreferencePane *pane(const QString &identifier) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void saveFrame();

    CLROptionsController &m_options;
    QList<CLRPreferencePane *> m_panes;
    QButtonGroup *m_toolbar;
    QStackedWidget *m_stack;
};
