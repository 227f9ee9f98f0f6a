#pragma once

namespace vexlore {

// Gives the running application the program's icon, font substitutes and the style that keeps
// it usable by keyboard. Needs a QApplication.
void SetUpApplication();

} // namespace vexlore
