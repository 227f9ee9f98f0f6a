#pragma once

#include "platform/registry.h"

#include <QString>

namespace vexlore {

// The host's registry. On Windows it is the system registry, opened for reading only. Elsewhere
// it is a read-only stand-in that knows one value: "PATH" of
// "SOFTWARE\Microsoft\Shared Tools\MSINFO" under LocalMachine names the host's system
// information viewer when one is installed; every other key and value is missing.
class SystemRegistry : public Registry {
public:
    std::int32_t OpenKey(std::uint32_t root, const QByteArray& path, Key& key) override;
    std::int32_t QueryValue(Key key, const QByteArray& name, std::uint32_t& type,
                            unsigned char* data, std::uint32_t& size) override;
    std::int32_t CloseKey(Key key) override;
};

#ifndef _WIN32
// The program file of the host's system information viewer, or an empty text when none is
// installed: on Linux the first of hardinfo and kinfocenter found on PATH, on macOS
// System Information.
QString SystemInformationViewer();
#endif

} // namespace vexlore
