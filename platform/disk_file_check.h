#pragma once

#include "platform/file_check.h"

namespace vexlore {

// Looks at the file system itself.
class DiskFileCheck : public FileCheck {
public:
    bool FileExists(const QString& path) override;
};

} // namespace vexlore
