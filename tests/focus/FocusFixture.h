#pragma once

#include "notifications/NotificationsFixture.h"
#include "sound/RecordingAudioEngine.h"

#include "focus/CLRFocusController.h"
#include "notifications/CLRFocusRelaxNotificationsController.h"
#include "sound/CLRSoundController.h"

#include <QDateTime>

#include <optional>
#include <vector>

// Keeps each alert request so a test can answer it later, as the user would.
class RecordingAlert final : public CLRFocusAlertPresenting
{
public:
    struct Request
    {
        CLRFocusAlertHandler handler;
        CLRFocusAlertType type;
        double time;
    };

    void showFocusRelax(CLRFocusAlertHandler handler, CLRFocusAlertType show, double optionalTime) override
    {
        requests.push_back({std::move(handler), show, optionalTime});
    }

    std::vector<Request> requests;
};

// A focus timer over a real store, with cues recorded, the hub scheduling the
// focus notifications into memory and an alert that records its requests.
// Now is Tuesday 2026-03-10 09:00 UTC.
class FocusFixture : public NotificationsFixture
{
protected:
    void SetUp() override
    {
        NotificationsFixture::SetUp();
        env.clock().set(at(10, 9));
        hub->setFocusNotifications(&focusNotifications);
        focus = std::make_unique<CLRFocusController>(*controller, cues, hub.get());
        focus->setAlertPresenter(&alerts);
        QObject::connect(focus.get(), &CLRFocusController::stateChanged,
                         [this](CLRFocusState state) { states.push_back(state); });
    }
    void TearDown() override
    {
        focus.reset();
        NotificationsFixture::TearDown();
    }

    // The Do top task with the given lengths, made the current task as a launch
    // would (so the lengths are kept as they are).
    CLRTask *timedTask(std::optional<double> focusTime = 3000, std::optional<double> relaxTime = 600)
    {
        CLRTask *task = doTask(QStringLiteral("Write the report"), at(10, 8));
        task->setFocusTime(focusTime);
        task->setRelaxTime(relaxTime);
        focus->resumeCurrentTaskIfNeeded();
        return task;
    }
    // Seconds from the running phase's start date to now; null when not running.
    static std::optional<qint64> startedAgo(const CLRTask &task)
    {
        const QDateTime started = task.focusStartingDate();
        return started.isValid() ? std::optional<qint64>(started.secsTo(Clock::now())) : std::nullopt;
    }

    RecordingAudioEngine engine;
    CLRSoundController cues{options, engine};
    std::unique_ptr<CLRFocusController> focus;
    CLRFocusRelaxNotificationsController focusNotifications{
        center, sounds, options,
        [this]() -> const CLRTask * { return focus ? focus->currentTask() : nullptr; }};
    RecordingAlert alerts;
    std::vector<CLRFocusState> states;
};
