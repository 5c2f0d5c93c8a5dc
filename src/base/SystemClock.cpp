/*
 * Reads the local time afresh on each call and keeps no state.
 */
#include "base/SystemClock.h"

QDateTime SystemClock::currentDateTime() const
{
    return QDateTime::currentDateTime();
}
