# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (POSIX threads) against a Qt built
# the same way. The Qt folder is VEXLORE_QT_MINGW (a cache or environment variable); it defaults
# to ../shared/qt6-mingw beside the project. Programs built here run on the build machine through
# wine, so ctest runs the test programs that way.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

if(NOT VEXLORE_QT_MINGW)
    if(DEFINED ENV{VEXLORE_QT_MINGW})
        set(VEXLORE_QT_MINGW "$ENV{VEXLORE_QT_MINGW}")
    else()
        get_filename_component(VEXLORE_QT_MINGW "${CMAKE_CURRENT_LIST_DIR}/../../shared/qt6-mingw" ABSOLUTE)
    endif()
endif()
set(VEXLORE_QT_MINGW "${VEXLORE_QT_MINGW}" CACHE PATH "Qt 6 built for Windows with MinGW-w64")

# Qt's host tools (moc, rcc, uic) come from the build machine's own Qt of the same version.
set(CMAKE_PREFIX_PATH "${VEXLORE_QT_MINGW}")
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${triple} "${VEXLORE_QT_MINGW}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every try_compile sees the same settings.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEXLORE_QT_MINGW)

find_program(VEXLORE_WINE NAMES wine wine64)
if(VEXLORE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${VEXLORE_WINE}")
endif()
