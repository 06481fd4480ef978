#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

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

// An error in the text of a field, which a handler could not read. Its box
// says what the error says, exactly; once the box is answered, the focus is
// in the field with its whole text selected, so that the user corrects it
// where it stands rather than look for the field the message quotes.
class FieldError : public std::exception
{
public:
    FieldError(QWidget *field, const std::exception &error);
    QWidget *field() const { return m_field; }
    // The text of the box.
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QPointer<QWidget> m_field;
    QString m_message;
    QByteArray m_utf8;
};

// Puts the focus in the field and selects its whole text.
void focusField(QWidget *field);

template <typename Handler> bool guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const FieldError &error) {
        showError(error.message());
        focusField(error.field());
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
