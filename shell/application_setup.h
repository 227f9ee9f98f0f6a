#pragma once

#include "translations/language.h"

#include <filesystem>
#include <optional>

namespace vexlore {

// The application title: the caption of the main window and of every message box.
inline constexpr char ApplicationTitle[] = "Vexlore";

// Where no session bus runs, keeps the desktop libraries from starting one. With no bus address
// at all, the D-Bus library starts dbus-launch when Qt asks for the session bus (for a global
// menu bar, for the screen reader's bridge), which writes ~/.dbus and leaves a dbus-daemon
// running after the program ends. A session bus named in DBUS_SESSION_BUS_ADDRESS, or the
// user's bus at $XDG_RUNTIME_DIR/bus, is left to be used. On systems where Qt uses no session
// bus it does nothing. Call before the QApplication is made.
void KeepFromStartingSessionBus();

// Gives the running application the title, the program's icon, its desktop entry's name, the font
// substitutes and the style that keeps it usable by keyboard. Needs a QApplication.
void SetUpApplication();

// Installs the translations of `asked`, the language the command line names, or when it names none
// of the desktop's language (on Linux and the other Unix systems but macOS from the environment as
// gettext reads it, GettextLanguages; elsewhere QLocale::system(), which in a browser is the
// browser's), with Qt's own found as InstallTranslations says, and returns that language: the one
// whose list the exercises read. That language, in Canada, becomes the default QLocale: the
// locale of every window, and the language the screen reader is told. Call before any window is
// built.
Language SetUpLanguage(const std::filesystem::path& appFolder, std::optional<Language> asked);

} // namespace vexlore
