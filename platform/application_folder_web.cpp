#include "platform/application_folder.h"

namespace vexlore {

std::filesystem::path ApplicationFolder()
{
    // The page writes the list and the pictures into this folder of its in-memory file system
    // before the program starts (packaging/web/index.html).
    return std::filesystem::path(VEXLORE_WEB_FOLDER);
}

} // namespace vexlore
