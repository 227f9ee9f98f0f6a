#pragma once

#include "platform/failure_report.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace vexlore {

// Connects `signal` of `sender` to the event handler `handler` of `receiver`, run through
// RunHandler so that a failure in it is reported and ends the program. The signal's own
// arguments are ignored; `args` (an indexed control's element number, say) are passed instead.
template <typename Sender, typename Signal, typename Receiver, typename... Params, typename... Args>
QMetaObject::Connection ConnectHandler(Platform& platform, Sender* sender, Signal signal,
                                       Receiver* receiver, void (Receiver::*handler)(Params...),
                                       Args... args)
{
    return QObject::connect(sender, signal, receiver, [&platform, receiver, handler, args...] {
        RunHandler(platform, [&] { std::invoke(handler, receiver, args...); });
    });
}

// The program's boxes follow Qt's advice for dialogs: show the box with open() or show(), never
// exec(), and go on in its finished signal. So Tell returns while its box is still up, and is the
// last statement of the handler that calls it: what should happen after the box is a handler of
// its own, `then` below, which runs once the user has closed it. No handler runs while a box is
// up, a failure's box (RunHandler) included: the box is application-modal, so no key or click
// reaches a window until it is closed, and after a failure the end of the program follows that
// close.
//
// Shows the message box `text` and returns at once; the handler that calls it ends there.
inline void Tell(Platform& platform, const QString& text)
{
    platform.messages.Show(text, {});
}

// Shows the message box `text` and returns at once; the handler that calls it ends there. Once
// the user has closed the box, `then` of `window` runs with `args` as an event handler of its
// own (RunHandler), unless the window is gone by then.
template <typename Window, typename... Params, typename... Args>
void Tell(Platform& platform, const QString& text, Window* window, void (Window::*then)(Params...), Args... args)
{
    platform.messages.Show(text, [&platform, window = QPointer<Window>(window), then, args...] {
        if (window)
            RunHandler(platform, [&] { std::invoke(then, window.data(), args...); });
    });
}

} // namespace vexlore
