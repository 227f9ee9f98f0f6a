#pragma once

namespace vexlore {

// Gives the running application the program's icon and font substitutes. Needs a QApplication.
void SetUpApplication();

} // namespace vexlore
