#include "time/CLRTimeController.h"

CLRTimeController *CLRTimeController::sharedController()
{
    static CLRTimeController controller;
    return &controller;
}

QString CLRTimeController::doDate(const QDateTime &date) const
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString CLRTimeController::doneDate(const QDateTime &date) const
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

bool CLRTimeController::isTodoToday(const QDateTime &date) const
{
    return date.isValid();
}
