#include "model/ContextActionQueue.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The action queue on its own: steps run in order in one drain, however they
// were queued, and the action ends exactly once, after the last of them.
class ContextActionQueueTest : public ::testing::Test
{
protected:
    // What ran, in order; "end" when the action ended.
    std::vector<std::string> log;
    QObject receiver;
    ContextActionQueue queue{&receiver, [this] { log.push_back("end"); }};

    // The drain the queue posted, delivered as the event loop would.
    void deliverPostedDrain() { QCoreApplication::sendPostedEvents(&receiver); }
};

TEST_F(ContextActionQueueTest, StepsQueuedByStepsRunInTheSameDrainBeforeTheActionEnds)
{
    queue.enqueue([this] {
        log.push_back("a");
        queue.enqueue([this] { log.push_back("c"); });
    });
    queue.enqueue([this] { log.push_back("b"); });
    EXPECT_TRUE(queue.isOpen());
    EXPECT_TRUE(log.empty()) << "nothing runs before the drain";

    queue.drain();

    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "end"}));
    EXPECT_FALSE(queue.isOpen());
}

TEST_F(ContextActionQueueTest, ADrainFromInsideAStepNeitherRunsAheadNorEndsTheAction)
{
    queue.enqueue([this] {
        log.push_back("a");
        queue.drain();
        log.push_back("a done");
    });
    queue.enqueue([this] { log.push_back("b"); });

    queue.drain();

    EXPECT_EQ(log, (std::vector<std::string>{"a", "a done", "b", "end"}));
}

TEST_F(ContextActionQueueTest, OneDrainIsPostedPerActionAndEndsItOnce)
{
    queue.open();
    queue.enqueue([this] { log.push_back("a"); });
    queue.open();

    deliverPostedDrain();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "end"}));

    // Drained by hand first (as the command line does), the posted drain finds nothing to end.
    queue.enqueue([this] { log.push_back("b"); });
    queue.drain();
    deliverPostedDrain();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "end", "b", "end"}));
}

TEST_F(ContextActionQueueTest, ADrainWithoutAnOpenActionEndsNothing)
{
    queue.drain();
    EXPECT_TRUE(log.empty());
}
