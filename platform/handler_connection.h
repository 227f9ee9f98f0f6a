#pragma once

#include "platform/failure_report.h"

#include <QObject>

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

} // namespace vexlore
