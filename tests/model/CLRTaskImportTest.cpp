/*
 * Checks importing tasks from indented text and writing tasks in bulk. CLRIndentedText::parse
 * turns text into rows, each naming its parent by row index and holding a position among its
 * siblings. CLRTask::tasksFromString, tasksFromFile and importIndentedText build tasks from such
 * text. writeInBulk stores prepared value rows in one write that is committed or rolled back
 * whole. The tests cover line and indentation rules, malformed and very large input, identifier
 * numbering, and what a failed or refused bulk write leaves in the context and the database file.
 */
#include "support/StoreFixture.h"

#include "TaskTreeChecks.h"

#include "model/CLRIndentedText.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRUndoManager.h"
#include "model/sqlite/SqliteDatabase.h"

#include <QRegularExpression>

namespace {

// "parent|position|title" per row; parent -1 for a root.
QStringList rowsOf(const std::vector<CLRIndentedText::Row> &rows)
{
    // Formats each row as parent|position|title, e.g. a child at index 0 under row 0 titled b
    // gives 0|0|b.
    QStringList result;
    for (const CLRIndentedText::Row &row : rows)
        result << QStringLiteral("%1|%2|%3").arg(row.parent).arg(row.position).arg(row.title);
    return result;
}

int identifierNumber(const CLRTask *task)
{
    // Reads N from an identifier of the form initial-N; anything else, such as a subtask's
    // identifier, gives -1.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^initial-(\\d+)$")).match(task->uniqueIdentifier());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

class CLRTaskImportTest : public StoreFixture
{
};

TEST_F(CLRTaskImportTest, AnIndentedOutlineBecomesATreeWithPositionsCountsAndInitialIdentifiers)
{
    // Four-space indentation nests Clean and Cook under Home and Buy rice under Cook; Work returns
    // to the root.
    const QList<CLRTask *> roots = CLRTask::tasksFromString("Home\n"
                                                            "    Clean\n"
                                                            "    Cook\n"
                                                            "        Buy rice\n"
                                                            "Work",
                                                            context());
    ASSERT_EQ(titles(roots), (QStringList{"Home", "Work"}));
    CLRTask *home = roots.at(0);
    CLRTask *work = roots.at(1);
    EXPECT_EQ(placements(roots), (QStringList{"Home:0", "Work:1"}));
    EXPECT_EQ(placements(home->arrangedChildren()), (QStringList{"Clean:0", "Cook:1"}));
    CLRTask *cook = home->arrangedChildren().at(1);
    EXPECT_EQ(placements(cook->arrangedChildren()), QStringList{"Buy rice:0"});
    EXPECT_EQ(home->subtasksCount(), 2);
    EXPECT_EQ(cook->subtasksCount(), 1);
    EXPECT_EQ(work->subtasksCount(), 0);
    expectCountsMatchListedChildren(context());
    // Five tasks in all, none of them dated or completed.
    EXPECT_EQ(CLRTask::allTasksCount(context()), 5);
    for (const CLRTask *task : CLRTask::allTasks(context()))
        EXPECT_TRUE(task->laterDate().isNull() && task->completedDate().isNull())
            << task->title().toStdString();

    // Roots are numbered by one counter for the whole run; subtasks keep their own identifiers.
    const int first = identifierNumber(home);
    // Must be a real number, since the later checks count on from it.
    ASSERT_GE(first, 1);
    EXPECT_EQ(identifierNumber(work), first + 1);
    EXPECT_EQ(identifierNumber(cook), -1);
    const QList<CLRTask *> again = CLRTask::tasksFromString("A\nB", context());
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(identifierNumber(again.at(0)), first + 2);
    EXPECT_EQ(identifierNumber(again.at(1)), first + 3);
}

TEST_F(CLRTaskImportTest, LinesAndLevelsFollowTheSplittingRules)
{
    using Blank = CLRIndentedText::BlankLines;
    // One table row: a label shown on failure, the input, the expected rows in rowsOf form, and
    // how blank lines are treated (as tasks unless stated).
    struct Case
    {
        const char *what;
        QString text;
        QStringList rows;
        Blank blankLines = Blank::AreTasks;
    };
    // With blank lines as tasks, the empty line becomes a root at 1, and both the four-space blank
    // and the tabbed b sit under it at 0 and 1. With Skipped, a trailing newline adds no empty
    // row.
    const Case cases[] = {
        {"trailing newline makes an empty root", "a\n", {"-1|0|a", "-1|1|"}},
        {"CR LF is one line end", "a\r\n    b\r\nc\r\n", {"-1|0|a", "0|0|b", "-1|1|c", "-1|2|"}},
        {"CR alone ends a line", "a\r    b\rc", {"-1|0|a", "0|0|b", "-1|1|c"}},
        {"CR CR is two line ends", "a\r\rb", {"-1|0|a", "-1|1|", "-1|2|b"}},
        {"other line separators",
         QStringLiteral("a\u2028b\u2029c\u0085d"),
         {"-1|0|a", "-1|1|b", "-1|2|c", "-1|3|d"}},
        {"a tab is a level", "a\n\tb\n\t\tc", {"-1|0|a", "0|0|b", "1|0|c"}},
        {"a tab after spaces goes on to the next level", "a\n  \tb\n    \tc", {"-1|0|a", "0|0|b", "1|0|c"}},
        {"spaces short of a level reach into it",
         "a\n  b\n     c\n         d",
         {"-1|0|a", "0|0|b", "1|0|c", "2|0|d"}},
        {"four spaces inside a title are a level", "a\n    b\nc    d", {"-1|0|a", "0|0|b", "0|1|d"}},
        {"a jump of several levels is one level", "a\n            b\n    c", {"-1|0|a", "0|0|b", "0|1|c"}},
        {"an indented first line is a root", "        a\nb", {"-1|0|a", "-1|1|b"}},
        {"back up several levels",
         "a\n    b\n        c\n            d\ne\n    f",
         {"-1|0|a", "0|0|b", "1|0|c", "2|0|d", "-1|1|e", "4|0|f"}},
        {"back to a parent that has children",
         "a\n    b\n        c\n    d",
         {"-1|0|a", "0|0|b", "1|0|c", "0|1|d"}},
        {"blank lines are empty tasks", "a\n\n    \n\tb", {"-1|0|a", "-1|1|", "1|0|", "1|1|b"}},
        {"blank lines skipped", "a\n\n    \n\tb", {"-1|0|a", "0|0|b"}, Blank::Skipped},
        {"skipped lines leave the depth as it was",
         "a\n    b\r\n \u00a0\r\n        c\n",
         {"-1|0|a", "0|0|b", "1|0|c"},
         Blank::Skipped},
    };
    // Some rows worked through. Two spaces then a tab is level 1, and four spaces then a tab is
    // level 2. Partial levels round up, so 2, 5 and 9 spaces give levels 1, 2 and 3. Twelve spaces
    // under a is still only one level below a. In back up several levels, f names row 4, which is
    // e.
    for (const Case &c : cases)
        EXPECT_EQ(rowsOf(CLRIndentedText::parse(c.text, c.blankLines)), c.rows) << c.what;
}

TEST_F(CLRTaskImportTest, AnyBytesParseWithoutCrashingOrHanging)
{
    {
        SCOPED_TRACE("invalid UTF-8 and NUL");
        static const char raw[] = "\xff\xfe\x00"
                                  "a\n    \xc3(\x00\n\x80";
        // sizeof raw - 1 drops only the literal's own terminator, so the embedded NUL bytes reach
        // parse.
        const QByteArray bytes(raw, sizeof raw - 1);
        const auto rows = CLRIndentedText::parse(bytes);
        // Three lines: the second is indented under the first, the third goes back to the root,
        // and a NUL survives inside the first title.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1].parent, 0);
        EXPECT_EQ(rows[2].parent, -1);
        EXPECT_TRUE(rows[0].title.contains(QChar(0)));
    }
    {
        SCOPED_TRACE("a 1 MB line");
        const QByteArray line(1 << 20, 'x');
        const auto rows = CLRIndentedText::parse(line + "\n    y");
        ASSERT_EQ(rows.size(), 2u);
        // The title keeps every one of its 1,048,576 characters.
        EXPECT_EQ(rows[0].title.size(), 1 << 20);
        EXPECT_EQ(rows[1].parent, 0);
    }
    {
        SCOPED_TRACE("a 1 MB line of spaces");
        // (1 << 20) + 1 spaces still put the line only one level under a, with an empty title.
        const auto rows = CLRIndentedText::parse(QByteArray("a\n") + QByteArray((1 << 20) + 1, ' '));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].parent, 0);
        EXPECT_EQ(rows[1].title, "");
    }
    {
        SCOPED_TRACE("10,000 levels of indentation");
        // 40,000 spaces read as 10,000 levels. Each deep line is still only one level under the
        // row before, so the second deep nests under the first.
        const QString deep = QString(4 * 10000, QLatin1Char(' ')) + QStringLiteral("deep");
        const auto rows = CLRIndentedText::parse(QStringLiteral("root\n") + deep + QStringLiteral("\n") +
                                                 deep + QStringLiteral("\nnext"));
        EXPECT_EQ(rowsOf(rows), (QStringList{"-1|0|root", "0|0|deep", "1|0|deep", "-1|1|next"}));
    }
    {
        SCOPED_TRACE("thousands of lines, each one deeper");
        QString text;
        // Line d is indented 4 * d spaces, so row 1999 sits under row 1998. The final newline adds
        // an empty root as row 2000, making 2001 rows.
        for (int depth = 0; depth < 2000; ++depth)
            text += QString(4 * depth, QLatin1Char(' ')) + QStringLiteral("x\n");
        const auto rows = CLRIndentedText::parse(text);
        ASSERT_EQ(rows.size(), 2001u);
        EXPECT_EQ(rows[1999].parent, 1998);
        EXPECT_EQ(rows[2000].parent, -1);
    }
}

TEST_F(CLRTaskImportTest, AMissingResourceImportsNothing)
{
    // Neither an unknown resource name nor a name with a .. component yields tasks, and nothing is
    // added to the store.
    EXPECT_TRUE(CLRTask::tasksFromFile("no-such-seed", context()).isEmpty());
    EXPECT_TRUE(CLRTask::tasksFromFile("../resources/initDo", context()).isEmpty());
    EXPECT_EQ(CLRTask::allTasksCount(context()), 0);
}

TEST_F(CLRTaskImportTest, TheBulkImportPlacesATreeAfterTheRootsAlreadyThereAndLoadedTasksCatchUp)
{
    CLRTask *before = newTask(QStringLiteral("Already here"));
    // Saving and clearing undo first means the checks afterwards see only what the import did.
    ASSERT_TRUE(context()->save());
    context()->undoManager()->removeAllActions();
    int changeBatches = 0;
    // Counts objectsDidChange emissions so the import can be shown to publish a single batch.
    QObject::connect(context(), &CLRManagedObjectContext::objectsDidChange, context(),
                     [&changeBatches] { ++changeBatches; });

    QString error;
    // Returns the number of tasks written, 4 here; the trailing newline adds no task because blank
    // lines are skipped.
    ASSERT_EQ(CLRTask::importIndentedText("Home\n    Cook\n        Rice\nWork\n", context(),
                                          CLRIndentedText::BlankLines::Skipped, &error),
              4)
        << error.toStdString();
    const QList<CLRTask *> roots = CLRTask::allRootTasks(context());
    // Home and Work follow the root already in the store, at 1 and 2.
    EXPECT_EQ(placements(roots), (QStringList{"Already here:0", "Home:1", "Work:2"}));
    EXPECT_EQ(placements(roots.at(1)->arrangedChildren()), QStringList{"Cook:0"});
    EXPECT_EQ(titles(roots.at(1)->arrangedChildren().at(0)->arrangedChildren()), QStringList{"Rice"});
    EXPECT_NE(roots.at(1)->uniqueIdentifier(), roots.at(2)->uniqueIdentifier());
    expectCountsMatchListedChildren(context());
    // Written and committed at once, with one batch for the lists and nothing to undo.
    EXPECT_FALSE(context()->hasChanges());
    EXPECT_EQ(changeBatches, 1);
    EXPECT_FALSE(context()->undoManager()->canUndo());
    EXPECT_EQ(before->title(), QStringLiteral("Already here"));
}

TEST_F(CLRTaskImportTest, ABulkWriteThatStopsHalfwayLeavesTheStoreAsItWas)
{
    CLRTask *kept = newTask(QStringLiteral("Kept"));
    ASSERT_TRUE(context()->save());
    // A full copy of the stored values with only the title changed, since a put replaces the whole
    // row.
    CLRTask::Values renamed = kept->values();
    renamed[static_cast<std::size_t>(CLRTaskKey::Title)] = QStringLiteral("Renamed");

    // The exception after two puts must undo both the rename and the new row.
    EXPECT_THROW(context()->writeInBulk([&](const CLRManagedObjectContext::BulkPut &put) {
        // The flag is true for the task already stored and false for the new object below.
        put(kept->objectID(), true, renamed);
        put(CLRManagedObjectContext::newObjectID(), false, CLRManagedObjectContext::withNewTaskDefaults({}));
        throw std::runtime_error("stopped");
    }),
                 std::runtime_error);
    EXPECT_EQ(CLRTask::allTasksCount(context()), 1);
    EXPECT_EQ(kept->title(), QStringLiteral("Kept"));

    // A completed write replaces the stored row in full, and the loaded task shows it.
    ASSERT_TRUE(context()->writeInBulk(
        [&](const CLRManagedObjectContext::BulkPut &put) { put(kept->objectID(), true, renamed); }));
    EXPECT_EQ(kept->title(), QStringLiteral("Renamed"));
}

// Into an empty store the rows go in before the indexes; a child may come
// before its parent, but a reference to no row refuses the whole write, into
// an empty store and into a filled one.
TEST_F(CLRTaskImportTest, ABulkWriteTakesAChildBeforeItsParentButNoReferenceToNothing)
{
    // A second connection to the same file, so counts and index definitions are read from disk
    // rather than from the context.
    SqliteDatabase reader;
    ASSERT_TRUE(reader.open(controller->storeURL(), false));
    // All index definitions joined in name order; comparing this string before and after shows
    // each write leaves the indexes as they were.
    const QString indexesSql = QStringLiteral("SELECT group_concat(sql, ';') FROM (SELECT sql FROM "
                                              "sqlite_schema WHERE type = 'index' ORDER BY name)");
    const QString indexes = reader.scalar(indexesSql).toString();
    // Builds new-task values for a titled child pointing at the given parent id, with no subtasks.
    const auto child = [](const QString &title, qint64 parent) {
        CLRTask::Values values;
        values[static_cast<std::size_t>(CLRTaskKey::Title)] = title;
        values[static_cast<std::size_t>(CLRTaskKey::Parent)] = parent;
        values[static_cast<std::size_t>(CLRTaskKey::SubtasksCount)] = 0;
        return CLRManagedObjectContext::withNewTaskDefaults(values);
    };
    // An id kept for Home, which is written only in the successful write below, after its child.
    const qint64 parent = CLRManagedObjectContext::newObjectID();
    // Writes one child whose parent is parent + 1 and expects a refusal with an error message. The
    // task count must stay unchanged in both the context and the file, and the indexes must be
    // untouched.
    const auto refusesALostChild = [&](int tasksBefore) {
        QString error;
        EXPECT_FALSE(context()->writeInBulk(
            [&](const CLRManagedObjectContext::BulkPut &put) {
                put(CLRManagedObjectContext::newObjectID(), false, child(QStringLiteral("Lost"), parent + 1));
            },
            &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(CLRTask::allTasksCount(context()), tasksBefore);
        EXPECT_EQ(reader.scalar(QStringLiteral("SELECT count(*) FROM tasks")).toInt(), tasksBefore);
        EXPECT_EQ(reader.scalar(indexesSql).toString(), indexes);
    };
    // Into the empty store.
    refusesALostChild(0);

    // Child is put before Home, the parent it names, and the write still succeeds.
    ASSERT_TRUE(context()->writeInBulk([&](const CLRManagedObjectContext::BulkPut &put) {
        put(CLRManagedObjectContext::newObjectID(), false, child(QStringLiteral("Child"), parent));
        CLRTask::Values home;
        home[static_cast<std::size_t>(CLRTaskKey::Title)] = QStringLiteral("Home");
        home[static_cast<std::size_t>(CLRTaskKey::SubtasksCount)] = 1;
        put(parent, false, CLRManagedObjectContext::withNewTaskDefaults(home));
    }));
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList{"Home"});
    EXPECT_EQ(titles(CLRTask::allRootTasks(context()).at(0)->arrangedChildren()), QStringList{"Child"});
    EXPECT_EQ(reader.scalar(indexesSql).toString(), indexes);

    // Into the store now holding Home and Child.
    refusesALostChild(2);
    // The checks are back on for every other write.
    EXPECT_EQ(controller->database()->scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
}
