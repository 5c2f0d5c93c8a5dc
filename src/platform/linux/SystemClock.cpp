/*
 * Gives the current local date and time as Qt reports it.
 */
#include "platform/linux/SystemClock.h"

QDateTime SystemClock::currentDateTime() const
{
    return QDateTime::currentDateTime();
}
