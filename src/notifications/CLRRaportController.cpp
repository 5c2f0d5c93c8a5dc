/*
 * Words the morning and evening report texts when they are scheduled. The morning text counts Do
 * tasks whose later date falls before a limit that the time controller derives from one day past
 * now, and opens with one of two greetings picked at random. The evening text greets the user by
 * name. raportForTime chooses between the two by type.
 */
#include "notifications/CLRRaportController.h"

#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "settings/CLROptionsController.h"
#include "time/CLRLocalTime.h"
#include "time/CLRTimeController.h"

#include <QCoreApplication>
#include <QRandomGenerator>

CLRRaportController::CLRRaportController(CLRManagedObjectContext *context, QRandomGenerator *random)
    : m_context(context), m_random(random ? random : QRandomGenerator::global())
{
}

QString CLRRaportController::raportForTime(unsigned type) const
{
    switch (type) {
    case CLRReportMorning:
        return morningRaport();
    case CLRReportEvening:
        return eveningRaport();
    default:
        return QString();
    }
}

QString CLRRaportController::morningRaport() const
{
    // The report is read in the morning ahead: count what is due before the
    // day start that follows it.
    const QDateTime limit = m_context->collaborators().time->dateWithSnooze(
        CLRSnoozeTomorrow, CLRLocalTime::addDays(Clock::now(), 1));
    CLRFetchRequest request = CLRTask::doFetchRequest(m_context->collaborators());
    // The limit is ANDed onto the Do predicate, so only tasks that are both in Do and earlier than
    // the limit are counted.
    request.predicate = request.predicate &&
                        CLRPredicate::compare(CLRTaskKey::LaterDate, CLRPredicate::Operator::Less, limit);
    const int count = m_context->countForFetchRequest(request);

    // The lowest bit of one random number picks the greeting, so each shows about half the time.
    const QString greeting = (m_random->generate() & 1)
                                 ? QCoreApplication::translate("CLRRaportController", "Morning!")
                                 : QCoreApplication::translate("CLRRaportController", "Happy!");
    // With a count of 3, the text reads as the greeting followed by "3 tasks to do today."
    return QStringLiteral("%1 %2").arg(
        greeting, QCoreApplication::translate("CLRRaportController", "%1 tasks to do today.").arg(count));
}

QString CLRRaportController::eveningRaport() const
{
    // Only the user name varies, and it is read from the options at every call.
    return QStringLiteral("%1 %2").arg(
        QCoreApplication::translate("CLRRaportController", "Great job today %1!")
            .arg(m_context->collaborators().options->userName()),
        QCoreApplication::translate(
            "CLRRaportController",
            "No matter how much you got done today, you should feel really good about yourself!"));
}
