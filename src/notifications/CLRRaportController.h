#pragma once

#include <QString>

class CLRManagedObjectContext;
class QRandomGenerator;

// The words of the morning and evening reports, taken when they are scheduled.
class CLRRaportController
{
public:
    // random picks the morning greeting; the global generator when none is given.
    explicit CLRRaportController(CLRManagedObjectContext *context, QRandomGenerator *random = nullptr);

    // The text of a report type (CLRReportType); empty for any other type.
    QString raportForTime(unsigned type) const;

private:
    QString morningRaport() const;
    QString eveningRaport() const;

    CLRManagedObjectContext *m_context;
    QRandomGenerator *m_random;
};
