#pragma once

#include <QString>

namespace vexlore {

// Asks the file system about files.
class FileCheck {
public:
    virtual ~FileCheck() = default;

    // True when a plain file that is neither hidden nor a system file exists at `path`;
    // folders and anything that cannot be asked about count as missing.
    virtual bool FileExists(const QString& path) = 0;
};

} // namespace vexlore
