/*
 * Plays a dialog through without showing one. The dialog's calls change recorded fields under one
 * mutex and wake run(), which hands the script's front step to the dialog's handler once its
 * control is visible, until end() is called or 20 seconds have passed. A test fills in the script
 * and the monitors first and reads the recorded state afterwards, while waitUntilRunning() lets
 * another thread wait for run() to start.
 */
#pragma once

// A dialog host without a window: records what the dialog shows and plays
// the user's part from a script. Each step waits until its control is
// visible, so a click lands only where a user could click.

#include "updater/DialogHost.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

class HeadlessDialogHost : public DialogHost
{
public:
    struct Step
    {
        Step(Action stepAction, std::optional<Control> stepWhenVisible = std::nullopt, int stepLinkIndex = 0,
             std::wstring stepAddress = std::wstring())
            : action(stepAction), whenVisible(stepWhenVisible), linkIndex(stepLinkIndex), address(stepAddress)
        {
        }
        Action action;
        // Without a control the step is played as soon as it reaches the front.
        std::optional<Control> whenVisible;
        int linkIndex = 0;
        std::wstring address;
    };
    struct Monitor
    {
        int left, top, right, bottom; // the whole monitor
        int workLeft, workTop;        // its work area's corner
    };

    bool desktop = true;
    std::vector<Monitor> monitors; // the first is the primary one
    std::vector<Step> script;

    // What was shown, in order, and the last state.
    std::vector<int> progressValues;
    std::wstring caption;
    std::map<Control, std::wstring> texts;
    std::map<Control, bool> visible;
    bool moved = false;
    int left = 0;
    int top = 0;
    bool topmost = false;
    bool ran = false;
    bool timedOut = false;

    bool hasDesktop() override { return desktop; }
    bool workAreaOrigin(int x, int y, int &outLeft, int &outTop) override
    {
        if (monitors.empty())
            return false;
        // A point on no monitor falls back to the first one. Right and bottom edges are exclusive:
        // with monitors at 0 to 1920 and 1920 to 3840, x = 1920 belongs to the second.
        const Monitor *chosen = &monitors.front();
        for (const Monitor &monitor : monitors) {
            if (x >= monitor.left && x < monitor.right && y >= monitor.top && y < monitor.bottom) {
                chosen = &monitor;
                break;
            }
        }
        outLeft = chosen->workLeft;
        outTop = chosen->workTop;
        return true;
    }
    void setCaption(const std::wstring &text) override { change([&] { caption = text; }); }
    void setText(Control control, const std::wstring &text) override { change([&] { texts[control] = text; }); }
    void setVisible(Control control, bool shown) override { change([&] { visible[control] = shown; }); }
    void setProgress(int value) override { change([&] { progressValues.push_back(value); }); }
    void moveTo(int x, int y, bool onTop) override
    {
        change([&] {
            moved = true;
            left = x;
            top = y;
            topmost = onTop;
        });
    }

    void run(const ActionHandler &handler) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ran = true;
        m_changed.notify_all();
        // One deadline for the whole run, not for each step.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!m_ended) {
            // A control that was never shown or hidden reads as hidden, because the map lookup
            // adds it as false.
            if (!script.empty() && (!script.front().whenVisible || visible[*script.front().whenVisible])) {
                const Step step = script.front();
                // Removed before the handler runs, so each step is played once.
                script.erase(script.begin());
                // The handler may call back into setText() or end(), which lock the same mutex and
                // would otherwise deadlock.
                lock.unlock();
                handler(step.action, step.linkIndex, step.address);
                lock.lock();
                // Looks at m_ended again before waiting, so a step that ended the dialog stops the
                // loop at once.
                continue;
            }
            if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout) {
                timedOut = true;
                break;
            }
        }
    }
    void end() override { change([&] { m_ended = true; }); }

    // For a watcher in a test: the dialog is up.
    bool waitUntilRunning()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // ran stays true, so a call made after run() has begun returns immediately.
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return ran; });
    }

private:
    template <typename Change>
    void change(Change apply)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        apply();
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ended = false;
};
