#pragma once

#include "failure/failure.h"
#include "platform/platform.h"

#include <QString>

#include <exception>
#include <utility>

namespace vexlore {

// The exit status of a program ended by a failure.
inline constexpr int FailureExitStatus = 1;

// The failure's sentence in the user's language: its format and phrases translated under their
// contexts by the installed translations.
QString InUserLanguage(const Failure& failure);

// Shows the failure in the user's language and returns; once the user has closed the box, the
// program ends with FailureExitStatus.
void ReportFailure(Platform& platform, const Failure& failure);

// Shows `what`, the text of a failure that cannot happen (no memory, a fault of the program),
// and ends the program likewise.
void ReportUnexpectedFailure(Platform& platform, const char* what);

// Shows that an unknown failure occurred, and ends the program likewise.
void ReportUnknownFailure(Platform& platform);

// Runs one event handler. This is where a failure is caught: one that escapes the handler is
// reported in a message box naming it, and the program ends. Handlers let failures pass, but for
// two that are part of what they do: a double-size picture that cannot be shown gives way to the
// picture itself (FlagPictures::ShowFile), and a system information viewer that cannot be found
// or started is told as unavailable (frmAbout::StartSysInfo).
template <typename Handler>
void RunHandler(Platform& platform, Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const Failure& failure) {
        ReportFailure(platform, failure);
    } catch (const std::exception& failure) {
        ReportUnexpectedFailure(platform, failure.what());
    } catch (...) {
        ReportUnknownFailure(platform);
    }
}

} // namespace vexlore
