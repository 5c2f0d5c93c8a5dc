/*
 * Formats and parses the one-line messages of the machine protocol, so the child that writes them
 * and the controller that reads them share one spelling. Each writer joins a leading word and its
 * values with single spaces. read() looks at the first word and fills only the Line fields that
 * word uses, leaving Kind::Other for anything it does not know.
 */
#include "sync/SyncMachineLines.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {
using Kind = CLRCloudError::Kind;

// Both directions use this table; a kind missing from it is written as "refused", and an unknown
// word is read back as Kind::Refused.
const std::array<std::pair<Kind, const char *>, 6> kindNames = {{
    {Kind::Transient, "transient"},
    {Kind::CredentialsRefused, "credentials"},
    {Kind::CollectionGone, "gone"},
    {Kind::TokenRejected, "token"},
    {Kind::PreconditionFailed, "conflict"},
    {Kind::Refused, "refused"},
}};

QString kindName(Kind kind)
{
    for (const auto &[each, name] : kindNames) {
        if (each == kind)
            return QLatin1String(name);
    }
    return QStringLiteral("refused");
}

Kind kindNamed(const QString &name)
{
    for (const auto &[kind, each] : kindNames) {
        if (name == QLatin1String(each))
            return kind;
    }
    return Kind::Refused;
}

QList<int> numbersAfterWord(const QString &line)
{
    QList<int> numbers;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Starts after the leading word; a word that is not a number becomes 0, so "done 3 x" gives
    // {3, 0}.
    for (qsizetype i = 1; i < words.size(); ++i)
        numbers.append(words[i].toInt());
    return numbers;
}
} // namespace

namespace SyncMachineLines {

QString progress(double fraction)
{
    // Always three decimals: 0.5 is written "progress 0.500".
    return QStringLiteral("progress ") + QString::number(fraction, 'f', 3);
}

QString done(const CLRSyncEngine::Summary &summary)
{
    return QStringLiteral("done %1 %2 %3 %4 %5")
        .arg(summary.received)
        .arg(summary.removedHere)
        .arg(summary.sent)
        .arg(summary.removedThere)
        .arg(summary.skipped);
}

QString taken(int count)
{
    // Shares the word "done" with a summary, so a reader tells them apart by the count. For
    // example, "done 4" gives one count, and changedStore() needs two.
    return QStringLiteral("done %1").arg(count);
}

QString checked(qsizetype items)
{
    return QStringLiteral("checked %1").arg(items);
}

QString taskList(bool isSync, const QString &url, const QString &name)
{
    return QStringLiteral("list %1 %2 %3").arg(isSync ? QStringLiteral("sync") : QStringLiteral("other"), url, name);
}

QString error(CLRCloudError::Kind kind, const QString &message)
{
    return QStringLiteral("error %1 %2").arg(kindName(kind), message);
}

Line read(const QString &text)
{
    Line line;
    const QString word = text.section(QLatin1Char(' '), 0, 0);
    if (word == QLatin1String("progress")) {
        line.kind = Line::Kind::Progress;
        line.fraction = text.section(QLatin1Char(' '), 1, 1).toDouble();
    } else if (word == QLatin1String("done") || word == QLatin1String("checked")) {
        line.kind = word == QLatin1String("done") ? Line::Kind::Done : Line::Kind::Checked;
        line.counts = numbersAfterWord(text);
    } else if (word == QLatin1String("list")) {
        const QStringList parts = text.split(QLatin1Char(' '));
        // Fewer than three words leaves the line as Other; the name is everything after the third
        // space, so it may contain spaces while the URL may not.
        if (parts.size() < 3)
            return line;
        line.kind = Line::Kind::TaskList;
        line.isSync = parts[1] == QLatin1String("sync");
        line.url = parts[2];
        line.text = text.section(QLatin1Char(' '), 3);
    } else if (word == QLatin1String("error")) {
        line.kind = Line::Kind::Error;
        line.errorKind = kindNamed(text.section(QLatin1Char(' '), 1, 1));
        // The message is everything after the second space, spaces included.
        line.text = text.section(QLatin1Char(' '), 2);
    }
    return line;
}

} // namespace SyncMachineLines
