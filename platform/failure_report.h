#pragma once

#include "platform/platform.h"
#include "quiz_data/quiz_data_error.h"

#include <exception>
#include <utility>

namespace vexlore {

// The exit status of a program ended by a failure.
inline constexpr int FailureExitStatus = 1;

// Shows `what` as a failure and ends the program with FailureExitStatus.
void ReportFailure(Platform& platform, const char* what);

// Shows the quiz data failure in the user's language, and ends the program likewise.
void ReportFailure(Platform& platform, const QuizDataError& failure);

// Shows that an unknown failure occurred, and ends the program likewise.
void ReportUnknownFailure(Platform& platform);

// Runs one event handler. This is the one place where a failure is caught: one that escapes
// the handler is reported in a message box naming it, and the program ends. Handlers
// themselves never catch.
template <typename Handler>
void RunHandler(Platform& platform, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const QuizDataError& failure) {
        ReportFailure(platform, failure);
    } catch (const std::exception& failure) {
        ReportFailure(platform, failure.what());
    } catch (...) {
        ReportUnknownFailure(platform);
    }
}

} // namespace vexlore
