#pragma once

#include "dashboards/CLRDashboardViewController.h"

class CLRColorsController;
class CLROptionsController;
class QTextEdit;

// The panel above Organize: one sentence the user writes for themselves, their
// goal. It is stored when the panel leaves the screen and when the app quits.
class CLROSXOrganizeDashboardViewController : public CLRDashboardViewController
{
    Q_OBJECT
public:
    // options: where the goal is kept.
    CLROSXOrganizeDashboardViewController(const CLRColorsController &colors, CLROptionsController &options,
                                          QWidget *parent = nullptr);

    static QString defaultGoal();

    QString goalString() const;
    void setGoalString(const QString &goal);

    void didClose() override;
    void refreshColors() override;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void viewWillDisappear();

    CLROptionsController &m_options;
    QTextEdit *m_goalField;
};
