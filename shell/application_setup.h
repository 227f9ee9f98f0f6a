#pragma once

namespace vexlore {

// Gives the running application the program's icon, its desktop entry's name, the font
// substitutes and the style that keeps it usable by keyboard. Needs a QApplication.
void SetUpApplication();

} // namespace vexlore
