#pragma once

namespace vexlore {

// Maps the window fonts "MS Sans Serif" and "Times New Roman" to installed faces of the same
// metrics where the platform lacks them, so that the fixed layouts keep their proportions.
// Call once after the QApplication exists.
void InstallFontSubstitutes();

} // namespace vexlore
