#include "time/CLROutsideDate.h"

#include "settings/CLROptionsController.h"
#include "time/CLRLocalTime.h"

namespace CLROutsideDate {

QDateTime instant(QDate date, std::optional<QTime> time)
{
    return instant(date, time, CLRLocalTime::zone());
}

QDateTime instant(QDate date, std::optional<QTime> time, const QTimeZone &zone)
{
    if (!date.isValid())
        return {};
    if (!time) {
        // An all-day date means the user's day, not the night before it.
        CLROptionsController *options = CLROptionsController::sharedController();
        return CLRLocalTime::compose(date, options->dayStartsH(), options->dayStartsM());
    }
    return CLRLocalTime::compose(date, *time, zone);
}

} // namespace CLROutsideDate
