/*
 * Reads and writes the [Desktop Entry] group of a desktop entry file as key/value pairs in
 * insertion order, and builds and splits Exec lines. read keeps only keys of that group,
 * unescaping their values; other groups and comments are not kept. write emits that group alone
 * with escaped values and replaces the file as a whole through QSaveFile. execLine quotes
 * arguments and doubles percent signs, and execArguments undoes both.
 */
#include "platform/linux/XdgDesktopEntry.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString entryGroup = QStringLiteral("[Desktop Entry]");

// Characters that make an Exec argument need quotes, and those escaped inside the quotes.
const QString reservedCharacters = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
const QString escapedInQuotes = QStringLiteral("\"`$\\");

// A string value in the file: a backslash, newline, tab and return are escaped.
QString escapeValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString unescapeValue(const QString &value)
{
    QString plain;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            plain += c;
            continue;
        }
        const QChar next = value.at(++i);
        if (next == QLatin1Char('s'))
            plain += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            plain += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            plain += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            plain += QLatin1Char('\r');
        else
            plain += next;
    }
    return plain;
}

QString quoteArgument(QString argument)
{
    // A literal percent sign is doubled: a single one starts a field code.
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // An empty argument is quoted as "" so it does not vanish between the spaces.
    const bool needsQuotes =
        argument.isEmpty() || std::any_of(argument.cbegin(), argument.cend(),
                                          [](QChar c) { return reservedCharacters.contains(c); });
    if (!needsQuotes)
        return argument;
    QString quoted = QStringLiteral("\"");
    // Only the four characters of escapedInQuotes get a backslash: say $x becomes "say \$x".
    for (const QChar c : std::as_const(argument)) {
        if (escapedInQuotes.contains(c))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

} // namespace

XdgDesktopEntry XdgDesktopEntry::read(const QString &path)
{
    XdgDesktopEntry entry;
    QFile file(path);
    // An unreadable file gives an empty entry, the same as a file with no keys.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inGroup = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header turns reading off until [Desktop Entry] appears again.
            inGroup = line == entryGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines without an equals sign, or with nothing before it, are skipped.
        if (!inGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // The first of repeated keys counts, as desktops read it.
        if (!entry.m_values.contains(key))
            entry.setValue(key, unescapeValue(line.mid(equals + 1).trimmed()));
    }
    return entry;
}

void XdgDesktopEntry::setValue(const QString &key, const QString &value)
{
    // A key keeps the place of its first setting; setting it again only changes the value.
    if (!m_values.contains(key))
        m_keys.append(key);
    m_values.insert(key, value);
}

bool XdgDesktopEntry::write(const QString &path) const
{
    QString text = entryGroup + QLatin1Char('\n');
    for (const QString &key : m_keys)
        text += key + QLatin1Char('=') + escapeValue(m_values.value(key)) + QLatin1Char('\n');
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    // The file is replaced only when the whole text was written; on failure false comes back and
    // the old file stays.
    return file.commit();
}

QString XdgDesktopEntry::execLine(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : arguments)
        quoted.append(quoteArgument(argument));
    // Arguments /usr/bin/app, --open and my file give /usr/bin/app --open "my file".
    return quoted.join(QLatin1Char(' '));
}

QStringList XdgDesktopEntry::execArguments(const QString &execLine)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < execLine.size(); ++i) {
        const QChar c = execLine.at(i);
        if (inQuotes) {
            // Inside quotes a backslash escapes only those four characters; before any other it is
            // kept literally.
            if (c == QLatin1Char('\\') && i + 1 < execLine.size() &&
                escapedInQuotes.contains(execLine.at(i + 1)))
                current += execLine.at(++i);
            else if (c == QLatin1Char('"'))
                inQuotes = false;
            else
                current += c;
        } else if (c == QLatin1Char('"')) {
            // A quote starts an argument even when empty, so "" yields an empty argument, and
            // quoted text joins its neighbours: a"b c" gives ab c.
            inQuotes = inArgument = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            // Runs of spaces or tabs split once and give no empty arguments.
            if (inArgument)
                arguments.append(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // An unclosed quote rejects the whole line with an empty list.
    if (inQuotes)
        return {};
    if (inArgument)
        arguments.append(current);
    // Percent signs are undoubled only after splitting; field codes such as %f stay as they are.
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}
