#pragma once
// The lock that keeps one copy of the program (or of the preparation tool)
// at work on a shop folder: a second one finds it held and stops.

#include <QDateTime>
#include <QString>

namespace app {

class InstanceLock {
public:
    enum class Result { Taken, HeldElsewhere, Failed };

    InstanceLock() = default;
    ~InstanceLock() { release(); }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Takes the lock file at `path` (made when missing) without waiting.
    // Failed carries the system's reason in `error`.
    Result take(const QString& path, QString* error = nullptr);
    // The system drops the lock also when the process ends, however it ends.
    void release();
    bool isTaken() const { return mFd >= 0; }

private:
    int mFd = -1;
};

// When this copy of the program started: what it leaves in the folders it
// holds is no older than that.
QDateTime instanceStarted();

} // namespace app
