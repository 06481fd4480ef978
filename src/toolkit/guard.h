#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

namespace tk {

// The application's central error handling. Every handler runs inside
// guarded(): an error it raises ends it at that point (what it changed before
// stays changed) and is shown in a modal error box with the application title
// as caption, the stop icon and one OK button. No exception ever reaches Qt's
// event loop. guarded() says whether the handler completed: a caller that
// must not go on after a failed handler steers by that.
void showError(const QString &message);
// The text of the box for an error: its message with the full stop rule.
QString errorMessage(const std::exception &error);

template <typename Handler> bool guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception &error) {
        showError(errorMessage(error));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
    return false;
}

// Connects a signal to a handler of receiver (a window or a page), through
// the guard. The handler takes the signal's first arguments, or none.
template <typename Sender, typename Signal, typename Receiver, typename Class, typename... Args>
void on(Sender *sender, Signal signal, Receiver *receiver, void (Class::*handler)(Args...))
{
    static_assert(std::is_base_of_v<Class, Receiver>, "the handler is not the receiver's");
    QObject::connect(sender, signal, receiver, [receiver, handler](Args... args) {
        guarded([&] { (receiver->*handler)(args...); });
    });
}

} // namespace tk
