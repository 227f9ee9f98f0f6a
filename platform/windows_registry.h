#pragma once

#include <QString>

#include <cstdint>

namespace vexlore {

// Reading the Windows registry, for the system information viewer. Built on Windows only.

// The root key HKEY_LOCAL_MACHINE, as the 32-bit value of its predefined handle.
inline constexpr std::uint32_t LocalMachine = 0x80000002;

// Reads the value `valueName` of the key `keyPath` under `rootKey` (a predefined root handle's
// 32-bit value) into `valueText`, opening the key for reading only: a string value as its text, a
// number value as decimal digits; a value of another type leaves `valueText` as it was. Names
// and texts are in the system's 8-bit code page. Returns false, with `valueText` emptied, when
// the key or the value is missing or its data needs more than 1024 bytes. Throws Failure ("The
// registry value %1 has no end.") when the 1024 bytes read hold no zero byte. The key is closed on
// every way out.
bool GetKeyValue(std::uint32_t rootKey, const QString& keyPath, const QString& valueName, QString& valueText);

} // namespace vexlore
