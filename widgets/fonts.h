#pragma once

class QWidget;

namespace vexlore {

// Maps the window fonts "MS Sans Serif" and "Times New Roman" to installed faces of the same
// metrics where the platform lacks them, so that the fixed layouts keep their proportions. In a
// browser, which offers no fonts of the computer's, first adds the faces the program carries, and
// makes the application's font the desktop's (DejaVu Sans, 9 points).
// Call once after the QApplication exists.
void InstallFontSubstitutes();

// The two substitutions themselves, made by the desktop's InstallFontSubstitutes (the browser's
// makes the same to the subsets of these faces it carries): Liberation Sans and Serif share the
// metrics of Arial and Times New Roman; "MS Sans Serif" has no metric twin, and Liberation Sans
// is the closest in width.
void SubstituteLiberationFaces();

// The dynamic property that holds a widget's font size in points where it has a fraction
// (13.5, 14.25): a .ui file's font holds whole points only.
inline constexpr char PointSizeProperty[] = "pointSizeF";

// Sets the font size of `window` and of every widget in it that carries a number in
// PointSizeProperty to that many points; the rest of each font and every other widget stay as
// they are. Call right after setupUi.
void ApplyPointSizes(QWidget& window);

} // namespace vexlore
