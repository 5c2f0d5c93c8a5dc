/*
 * Feeds a table of JSON texts to CLRTaskDump::read and checks each outcome against its case. A
 * read that returns gives a Dump, and its task titles, gathered in order by titlesOf, must equal
 * the case's list. A read that throws a Refusal must be one the case expects, and the message must
 * begin with the case's text. The cases cover layouts that must read alike, faults in the
 * structure, faults in a field, and identities that clash only in case.
 */
#include "model/CLRTaskDump.h"

#include <gtest/gtest.h>

namespace {

// A dump's text and what reading it gives: the tasks' titles, or the start of
// the refusal.
struct ReadCase
{
    // Streamed into every failure message so the failing case can be told apart.
    const char *name;
    const char *json;
    QStringList titles;
    // Left null when reading must succeed; otherwise only a prefix of the message is compared, so
    // one prefix serves both a missing tasks array and another version.
    const char *refusal = nullptr;
};

// Keeps the dump's order and gives one entry per task, so the compact case expects "" for task b,
// which has no title.
QStringList titlesOf(const CLRTaskDump::Dump &dump)
{
    QStringList titles;
    for (const CLRTaskDump::Task &task : dump.tasks)
        titles << task.value(CLRTaskKey::Title).toString();
    return titles;
}

} // namespace

// A dump is read task by task when its outline allows, and whole otherwise;
// both readings give the same tasks and the same first fault.
TEST(CLRTaskDumpReadTest, AnyLayoutOfTheSameDumpReadsAlikeAndAFaultIsNamedTheSame)
{
    // Broken JSON is expected to outrank a field fault earlier in the text, and task numbers count
    // from 1: the 5 that follows one object is "Task 2".
    const std::vector<ReadCase> cases = {
        {"compact",
         R"({"version":1,"tasks":[{"uniqueIdentifier":"a","title":"One"},{"uniqueIdentifier":"b"}]})",
         {"One", ""}},
        {"brackets and quotes inside titles",
         R"({"version":1,"tasks":[{"uniqueIdentifier":"a","title":"} ] { [ \" \\"},{"uniqueIdentifier":"b","title":"\\"}]})",
         {R"(} ] { [ " \)", "\\"}},
        {"members in another order, spaced, with an extra one",
         "{ \"tasks\" :\n [ { \"uniqueIdentifier\" : \"a\" , \"title\" : \"One\" } ] ,\n"
         " \"note\": {\"list\": [1, \"]\"]}, \"version\" : 1.0 }\n",
         {"One"}},
        {"an escaped member name",
         R"({"version":1,"t\u0061sks":[{"uniqueIdentifier":"a","title":"One"}]})",
         {"One"}},
        {"no tasks", R"({"version":1,"tasks":[]})", {}},
        {"a task that is no object",
         R"({"version":1,"tasks":[{"uniqueIdentifier":"a"},5]})",
         {},
         "Task 2 of the dump: not an object."},
        {"no tasks array", R"({"version":1,"tasks":{}})", {}, "The dump must be an object"},
        {"another version", R"({"version":2,"tasks":[]})", {}, "The dump must be an object"},
        {"cut off", R"({"version":1,"tasks":[{"uniqueIdentifier":"a"})", {}, "The dump is not JSON"},
        {"text after the object", R"({"version":1,"tasks":[]} x)", {}, "The dump is not JSON"},
        {"a bad field before broken JSON",
         R"({"version":1,"tasks":[{"uniqueIdentifier":"a","title":5},{"uniqueIdentifier":tru}]})",
         {},
         "The dump is not JSON"},
        {"another version before broken JSON",
         R"({"version":2,"tasks":[{"uniqueIdentifier":"a",]})",
         {},
         "The dump is not JSON"},
        {"a bad field",
         R"({"version":1,"tasks":[{"uniqueIdentifier":"a","title":5}]})",
         {},
         "Task 1 of the dump: \"title\" has the wrong type."},
        {"identities apart only in case, beyond ASCII",
         R"({"version":1,"tasks":[{"uniqueIdentifier":"ä-1"},{"uniqueIdentifier":"Ä-1"}]})",
         {},
         "Task 2 of the dump: \"Ä-1\" differs only in case from \"ä-1\"."},
        {"a sign that folds to an ASCII letter",
         R"({"version":1,"tasks":[{"uniqueIdentifier":"k-1"},{"uniqueIdentifier":"\u212A-1"}]})",
         {},
         "Task 2 of the dump: \"K-1\" differs only in case from \"k-1\"."},
        {"identities that only look alike",
         R"({"version":1,"tasks":[{"uniqueIdentifier":"a-1"},{"uniqueIdentifier":"á-1"}]})",
         {"", ""}},
    };
    for (const ReadCase &c : cases) {
        try {
            const CLRTaskDump::Dump dump = CLRTaskDump::read(QByteArray(c.json));
            // A case that expects a refusal but gets a dump fails here.
            EXPECT_FALSE(c.refusal) << c.name;
            EXPECT_EQ(titlesOf(dump), c.titles) << c.name;
        } catch (const CLRTaskDump::Refusal &refusal) {
            // ASSERT ends the whole test on an unexpected refusal, so the remaining cases are
            // skipped.
            ASSERT_TRUE(c.refusal) << c.name << ": " << refusal.message().toStdString();
            EXPECT_TRUE(refusal.message().startsWith(QString::fromUtf8(c.refusal)))
                << c.name << ": " << refusal.message().toStdString();
        }
    }
}
