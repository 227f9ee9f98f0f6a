#include "platform/system_registry.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace vexlore {

namespace {

// The predefined root handles are 32-bit values sign-extended to the width of a handle.
HKEY RootHandle(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

HKEY KeyHandle(Registry::Key key)
{
    return reinterpret_cast<HKEY>(key);
}

} // namespace

std::int32_t SystemRegistry::OpenKey(std::uint32_t root, const QByteArray& path, Key& key)
{
    // Reading needs KEY_READ only; asking for more would fail under HKEY_LOCAL_MACHINE on an
    // ordinary user account.
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(RootHandle(root), path.constData(), 0, KEY_READ, &opened);
    key = result == ERROR_SUCCESS ? reinterpret_cast<Key>(opened) : Key{};
    return static_cast<std::int32_t>(result);
}

std::int32_t SystemRegistry::QueryValue(Key key, const QByteArray& name, std::uint32_t& type,
                                        unsigned char* data, std::uint32_t& size)
{
    DWORD valueType = 0;
    DWORD valueSize = size;
    const LONG result = RegQueryValueExA(KeyHandle(key), name.constData(), nullptr, &valueType,
                                         data, &valueSize);
    type = valueType;
    size = valueSize;
    return static_cast<std::int32_t>(result);
}

std::int32_t SystemRegistry::CloseKey(Key key)
{
    return static_cast<std::int32_t>(RegCloseKey(KeyHandle(key)));
}

} // namespace vexlore
