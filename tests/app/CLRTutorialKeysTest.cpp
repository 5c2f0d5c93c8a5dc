/*
 * Checks every key the tutorial texts mention against what the app really does with it. Each line
 * is scanned for key mentions, and the words after a mention are matched to a claim in a fixed
 * table. The key is then turned into a key event. For a list command, the menu controller's key
 * table must return that command. For a menu claim, the key table must leave the key unclaimed and
 * the named menu entry's shortcut must equal the key. The window is shown first, so the menu
 * controller exists before any key is checked.
 */
#include "ShellFixture.h"

#include "base/Resources.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>

namespace {

using Command = CLRAppMenuController::Command;

// What the tutorial may say a key does, and what that key must do: run a list command from the
// key table, or a menu entry's shortcut.
struct KeyClaim
{
    // A prefix of the text that follows a key's " to ". "see Do," keeps its comma so that it does
    // not also match "see Done".
    const char *says;
    Command command;
    // Names the action whose shortcut must equal the key; it is read only when command is null.
    const char *menuEntry;
};
const KeyClaim claims[] = {
    {"add a task", &TaskCommands::addTask, nullptr},
    {"add a subtask", &TaskCommands::addSubtask, nullptr},
    {"edit a title", &TaskCommands::editTitle, nullptr},
    {"make a task a subtask", &TaskCommands::indentRight, nullptr},
    {"lift it out", &TaskCommands::indentLeft, nullptr},
    {"complete a task", &TaskCommands::complete, nullptr},
    {"remove a task", &TaskCommands::remove, nullptr},
    {"give a task a date", &TaskCommands::dateAndHabit, nullptr},
    {"snooze a task", &TaskCommands::dateAndHabit, nullptr},
    {"make a task a habit", &TaskCommands::dateAndHabit, nullptr},
    {"see Do,", &TaskCommands::showDoTab, nullptr},
    {"see Done", &TaskCommands::showDoneTab, nullptr},
    {"come back to Organize", &TaskCommands::showOrganizeTab, nullptr},
    {"bring it back", nullptr, "undoMenuItem"},
    {"undo", nullptr, "undoMenuItem"},
};

// A key as the tutorial writes it: with modifiers, a named key, or a letter or digit after "Press".
const QRegularExpression keyMention(
    QStringLiteral(R"(((?:(?:Ctrl|Shift|Alt)\+)+\w+|\b(?:Return|Tab|Space|Delete|Backspace|Escape)\b|)"
                   R"((?<=Press )[A-Z0-9]\b)( to )?)"));

QKeyEvent keyEvent(const QString &key)
{
    // Only the first combination of the parsed sequence is used. A letter or digit gets its
    // lowercase character as event text, as a real key press would carry.
    const QKeyCombination combination = QKeySequence::fromString(key, QKeySequence::PortableText)[0];
    QString text;
    if (combination.key() >= Qt::Key_0 && combination.key() <= Qt::Key_Z)
        text = QChar(int(combination.key())).toLower();
    return QKeyEvent(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), text);
}

QStringList tutorialLines()
{
    QStringList lines;
    for (const char *name : {"initOrganize", "initDo", "initDone"}) {
        QFile file(Resources::path(QString::fromLatin1(name), QStringLiteral("txt")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        lines += QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }
    return lines;
}

} // namespace

// The menus' shortcuts are those of the window's own command controller.
class CLRTutorialKeysTest : public ShellFixture
{
};

TEST_F(CLRTutorialKeysTest, EveryKeyATutorialLineNamesDoesWhatTheLineSays)
{
    showWindow();
    int checked = 0;
    for (const QString &line : tutorialLines()) {
        SCOPED_TRACE(line.toStdString());
        // Group 1 of keyMention is the key: a chain of Ctrl+, Shift+ or Alt+ before a word, a
        // named key, or a single capital letter or digit right after "Press ". Group 2 is the
        // optional " to " after it.
        auto mentions = keyMention.globalMatch(line);
        // A line containing "Press " and a line with a readable key must be the same lines. So a
        // key written in a form the pattern misses fails here instead of being skipped.
        EXPECT_EQ(line.contains(QStringLiteral("Press ")), mentions.hasNext())
            << "a key the test cannot read";
        while (mentions.hasNext()) {
            const QRegularExpressionMatch mention = mentions.next();
            const QString key = mention.captured(1);
            ASSERT_FALSE(mention.captured(2).isEmpty())
                << key.toStdString() << " is not followed by what it does";
            const QString says = line.mid(mention.capturedEnd());
            const KeyClaim *claim = nullptr;
            // There is no break, so when several prefixes fit, the last one in table order wins.
            for (const KeyClaim &candidate : claims)
                if (says.startsWith(QLatin1String(candidate.says)))
                    claim = &candidate;
            ASSERT_NE(claim, nullptr)
                << "no known command for: " << key.toStdString() << " to " << says.toStdString();

            const QKeyEvent event = keyEvent(key);
            // The menu controller returns no value for a key the list does not handle itself.
            const std::optional<Command> command = CLRAppMenuController::commandForKey(event);
            if (claim->command) {
                EXPECT_TRUE(command && *command == claim->command) << key.toStdString();
            } else {
                // A menu shortcut: the list lets the key through to it.
                EXPECT_FALSE(command.has_value()) << key.toStdString();
                EXPECT_EQ(commands->action(claim->menuEntry)->shortcut(),
                          QKeySequence::fromString(key, QKeySequence::PortableText))
                    << key.toStdString();
            }
            ++checked;
        }
    }
    // Stops the test from passing with no checks made, as it would if the files were read empty or
    // the pattern matched nothing.
    EXPECT_GE(checked, 12);
}
