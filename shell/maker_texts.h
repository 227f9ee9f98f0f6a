#pragma once

namespace vexlore::maker {

// Texts that describe who made the program, shown by the welcome window.
inline constexpr char CopyrightLine[] = "\u00A9 2026 The Vexlore Project";
inline constexpr char FirmName[] = "The Vexlore Project";

} // namespace vexlore::maker
