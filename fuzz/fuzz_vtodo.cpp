// Any bytes may arrive as an .ics file (an import, the reminders folder, a
// sync server): reading must neither crash nor hang; every item it gives has a
// UID, a title on one line and dates a task can hold; and what Nivra writes of
// an item whose UID a task can keep reads back as the same task.
#include "base/Clock.h"
#include "ical/CLRICalError.h"
#include "ical/CLRICalIdentity.h"
#include "ical/CLRVTodoReader.h"
#include "ical/CLRVTodoWriter.h"
#include "model/CLRIndentedText.h"
#include "settings/CLROptionsController.h"
#include "time/CLRIsoDate.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// Runs are repeatable: now is pinned.
class PinnedClock final : public Clock
{
public:
    QDateTime currentDateTime() const override
    {
        return QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC);
    }
};

void checkDates(const CLRVTodo &item)
{
    for (const CLRTaskColumn &c : CLRTaskColumns) {
        const QVariant value = item.value(c.key);
        if (c.kind == CLRValueKind::Date && !value.isNull() && !CLRIsoDate::isInSpan(value.toDateTime()))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A zone with both daylight-saving changes; settings of the fuzzer's own.
    qputenv("TZ", "Europe/Berlin");
    static QTemporaryDir settings;
    static CLROptionsController options(QDir(settings.path()).filePath(QStringLiteral("nivra.conf")));
    CLROptionsController::setSharedController(&options);
    static PinnedClock clock;
    Clock::setShared(&clock);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    std::vector<CLRVTodo> items;
    try {
        items = CLRVTodoReader::read(bytes);
    } catch (const CLRICalError &) {
        return 0;
    }
    for (const CLRVTodo &item : items) {
        const QString title = item.title();
        if (item.uniqueIdentifier().isEmpty() ||
            std::any_of(title.begin(), title.end(), &CLRIndentedText::isLineBreak))
            std::abort();
        checkDates(item);
        // Only a UID a task can keep is ever written back.
        if (!CLRICalIdentity::isUsable(item.uniqueIdentifier()))
            continue;
        const std::vector<CLRVTodo> again = CLRVTodoReader::read(CLRVTodoWriter::write(item));
        if (again.size() != 1 || again[0].uniqueIdentifier() != item.uniqueIdentifier() ||
            again[0].title() != item.title() || again[0].laterDate() != item.laterDate() ||
            again[0].isCompleted() != item.isCompleted() ||
            again[0].parentIdentifier != item.parentIdentifier)
            std::abort();
    }
    return 0;
}
