#pragma once
// The program's windows, each created once at start-up in one fixed order
// (the login window first, so that it is the one whose closing ends the
// program). Each subsystem registers how its windows are made; start-up
// creates them in order and frees them again in reverse.

#include <QString>
#include <QStringList>

#include <functional>

namespace app {

// Every window class of the program in its order of creation.
const QStringList& windowOrder();

// How one window class is made and freed; registering a class again replaces it.
void registerWindowClass(const QString& className, std::function<void()> create, std::function<void()> destroy);

// The window class T with its global instance (ckszForm for TckszForm).
template <typename T>
void registerWindow(T*& instance)
{
    registerWindowClass(
        QString::fromLatin1(T::staticMetaObject.className()),
        [&instance] {
            if (!instance) instance = new T();
        },
        [&instance] {
            delete instance;
            instance = nullptr;
        });
}

// Creates the registered windows not made yet, each once, in windowOrder(),
// up to and including the class `through` when one is named; `afterEach`,
// when given, runs after each window made. Raises std::logic_error for a
// registered class the order does not name.
void createRegisteredWindows(const QString& through = QString(), const std::function<void()>& afterEach = nullptr);
// Frees them, newest first, and forgets the registrations.
void destroyRegisteredWindows();

} // namespace app
