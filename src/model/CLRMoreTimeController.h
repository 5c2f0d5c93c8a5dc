#pragma once

#include <QtGlobal>

class CLRManagedObjectContext;
class CLRTimeController;

// "Give me more time": pushes every task of the Do list forward.
class CLRMoreTimeController
{
public:
    enum Kind : unsigned { TwoHours = 0, OneDay = 1, UntilNextWeek = 2, OneWeek = 3 };

    static CLRMoreTimeController *sharedController();
    // Runs after the caller's current work; fixed due dates stay where they are.
    // Saving is left to the next save point.
    void moveForward(unsigned kind, CLRManagedObjectContext *mainContext);
    // The shift of a kind in seconds, from now, as the day model counts it.
    static qint64 shiftForKind(unsigned kind, const CLRTimeController &time);
};
