/*
 * Checks the line protocol between a sync step and its controller: each writer in SyncMachineLines
 * turns values into one text line, and read parses such a line back into a Line with a kind and
 * the matching fields. Done lines carry the five Summary counts, progress lines a fraction,
 * checked and taken lines a single count, task-list lines a flag with a URL and text, and error
 * lines a CLRCloudError kind with its message. A line whose error kind is unknown reads as
 * Refused, and a line that fits no form reads as Other.
 */
#include "sync/SyncMachineLines.h"

#include <gtest/gtest.h>

using Kind = SyncMachineLines::Line::Kind;

// What the step writes is what the controller reads back, word for word.
TEST(SyncMachineLinesTest, EveryLineReadsBackAsWritten)
{
    CLRSyncEngine::Summary summary;
    summary.received = 2;
    summary.removedHere = 0;
    summary.sent = 5;
    summary.removedThere = 1;
    summary.skipped = 3;
    const SyncMachineLines::Line done = SyncMachineLines::read(SyncMachineLines::done(summary));
    // The counts go out in the order received, removedHere, sent, removedThere, skipped, so 2, 0,
    // 5, 1, 3 gives exactly this text.
    EXPECT_EQ(SyncMachineLines::done(summary), "done 2 0 5 1 3");
    EXPECT_EQ(done.kind, Kind::Done);
    EXPECT_EQ(done.counts, (QList<int>{2, 0, 5, 1, 3}));
    EXPECT_TRUE(done.changedStore());
    // A default Summary has every count at zero and reads back as not having changed the store,
    // unlike the one above with received 2.
    EXPECT_FALSE(SyncMachineLines::read(SyncMachineLines::done({})).changedStore());

    const SyncMachineLines::Line progress = SyncMachineLines::read(SyncMachineLines::progress(0.25));
    EXPECT_EQ(progress.kind, Kind::Progress);
    EXPECT_DOUBLE_EQ(progress.fraction, 0.25);

    // checked and taken each carry one number, which read returns as a one-element count list.
    EXPECT_EQ(SyncMachineLines::read(SyncMachineLines::checked(7)).counts, QList<int>{7});
    EXPECT_EQ(SyncMachineLines::read(SyncMachineLines::taken(4)).counts, QList<int>{4});

    const SyncMachineLines::Line list = SyncMachineLines::read(
        SyncMachineLines::taskList(true, "http://127.0.0.1:5232/user/tasks/", "Work and %1 home"));
    EXPECT_EQ(list.kind, Kind::TaskList);
    EXPECT_TRUE(list.isSync);
    EXPECT_EQ(list.url, "http://127.0.0.1:5232/user/tasks/");
    EXPECT_EQ(list.text, "Work and %1 home");
}

TEST(SyncMachineLinesTest, AnErrorKeepsItsKindAndItsWholeMessage)
{
    for (const CLRCloudError::Kind kind :
         {CLRCloudError::Kind::Transient, CLRCloudError::Kind::CredentialsRefused, CLRCloudError::Kind::CollectionGone,
          CLRCloudError::Kind::TokenRejected, CLRCloudError::Kind::PreconditionFailed, CLRCloudError::Kind::Refused}) {
        const SyncMachineLines::Line line =
            SyncMachineLines::read(SyncMachineLines::error(kind, "the server said 100% no: %1"));
        EXPECT_EQ(line.kind, Kind::Error);
        EXPECT_EQ(line.errorKind, kind);
        EXPECT_EQ(line.text, "the server said 100% no: %1");
    }
    // A kind this build does not know is retried like any refusal.
    EXPECT_EQ(SyncMachineLines::read("error mystery it broke").errorKind, CLRCloudError::Kind::Refused);
    // A list line without a URL and text, or free prose from an older controller, does not match
    // any known form.
    EXPECT_EQ(SyncMachineLines::read("list sync").kind, Kind::Other);
    EXPECT_EQ(SyncMachineLines::read("Synced with x: 1 received").kind, Kind::Other);
}
