#pragma once

#include "dashboards/CLRDashboardViewController.h"

class QTextEdit;

// The panel above Organize: one sentence the user writes for themselves, their
// goal. It is stored when the panel leaves the screen and when the app quits.
class CLROSXOrganizeDashboardViewController : public CLRDashboardViewController
{
    Q_OBJECT
public:
    explicit CLROSXOrganizeDashboardViewController(QWidget *parent = nullptr);

    static QString defaultGoal();

    QString goalString() const;
    void setGoalString(const QString &goal);

    void didClose() override;
    void refreshColors() override;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void viewWillDisappear();

    QTextEdit *m_goalField;
};
