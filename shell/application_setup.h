#pragma once

namespace vexlore {

// Gives the running application the program's icon, its desktop entry's name and the font
// substitutes. Needs a QApplication.
void SetUpApplication();

} // namespace vexlore
