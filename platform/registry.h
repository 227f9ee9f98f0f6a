#pragma once

#include <QByteArray>

#include <cstdint>

namespace vexlore {

// Read-only access to the system registry, in the shape of the advapi32 calls it stands for:
// key and value names in the system's 8-bit code page, result codes with 0 for success.
class Registry {
public:
    // An open key, as the implementation hands it out.
    using Key = std::uintptr_t;

    // Root keys are the 32-bit values of the predefined handles.
    static constexpr std::uint32_t LocalMachine = 0x80000002; // HKEY_LOCAL_MACHINE

    static constexpr std::int32_t Success = 0;   // ERROR_SUCCESS
    static constexpr std::int32_t NotFound = 2;  // ERROR_FILE_NOT_FOUND
    static constexpr std::int32_t MoreData = 234; // ERROR_MORE_DATA

    static constexpr std::uint32_t TypeString = 1; // REG_SZ
    static constexpr std::uint32_t TypeNumber = 4; // REG_DWORD, little-endian

    virtual ~Registry() = default;

    // Opens the key `path` under `root` for reading. On Success `key` is open and must be closed
    // with CloseKey; on any other result nothing is open.
    virtual std::int32_t OpenKey(std::uint32_t root, const QByteArray& path, Key& key) = 0;

    // Reads the value `name` of the open `key` into `data`, which holds `size` bytes. On Success
    // `type` is the value's type and `size` the number of bytes written. A value whose data
    // needs more than `size` bytes gives MoreData, with `size` set to the bytes it needs.
    virtual std::int32_t QueryValue(Key key, const QByteArray& name, std::uint32_t& type,
                                    unsigned char* data, std::uint32_t& size) = 0;

    // Closes a key that OpenKey opened.
    virtual std::int32_t CloseKey(Key key) = 0;
};

} // namespace vexlore
