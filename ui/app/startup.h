#pragma once

#include <thread>
#include <utility>

// Start-up steps that main() runs before the event loop.

// The application-wide style sheet: labels without a colour of their own
// take the agent's text grey.
inline const char *const kApplicationStyleSheet = "QLabel { color: #505A64; }";

// Creates the log folder and registers "application_path", "resource_path",
// "log_path" and "user_data_path" in the path registry.
void setupPaths();

// Platform preparations. On systems other than Windows they do nothing.
void selectSoftwareRenderingOnOldWindows(); // before the application object exists
void suppressCriticalErrorBoxes();

// Readies the main thread's heap for start-up, which allocates a few MB in
// small pieces: grown once with its pages mapped in bulk, and kept when freed.
// First thing in main(), before any thread exists. On Windows it does nothing.
void prepareStartupHeap();

// Work begun on another core during start-up; destroying the handle waits for
// its end.
class StartupWork
{
public:
    StartupWork() = default;
    explicit StartupWork(std::thread thread)
        : m_thread(std::move(thread))
    {
    }
    ~StartupWork() { wait(); }

    // Returns once the work has ended.
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    StartupWork(StartupWork &&) = default;
    StartupWork &operator=(StartupWork &&) = delete;

private:
    std::thread m_thread;
};

// Reads the system's font configuration and Qt's list of fonts on another
// core while start-up goes on; the first text measured would otherwise read
// them on the main thread. Call it once the application object exists (the
// list comes from its platform plugin), and wait for it before the first text
// is measured: Qt would read the whole configuration a second time rather
// than wait for this reading to end. Where Qt reads no such configuration
// (Windows) it does nothing.
StartupWork readFontConfigurationInBackground();
