#pragma once

// The version numbers come from the build (the CMake project version).
#if !defined(VEXLORE_VERSION_MAJOR) || !defined(VEXLORE_VERSION_MINOR) || !defined(VEXLORE_VERSION_REVISION)
#error "The version numbers are not defined; build through CMake"
#endif

namespace vexlore {

// The program's version: major, minor and revision number.
struct ProgramVersion {
    int Major;
    int Minor;
    int Revision;
};

inline constexpr ProgramVersion Version{VEXLORE_VERSION_MAJOR, VEXLORE_VERSION_MINOR,
                                        VEXLORE_VERSION_REVISION};

} // namespace vexlore
