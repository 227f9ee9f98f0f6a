# Sourced by the scripts that name a download by the project's version (bench.sh, release.sh,
# web.sh, windows.sh).
#
# project_version BUILD-FOLDER: prints the version the build in BUILD-FOLDER was configured with,
# the project's one version number (project(Vexlore VERSION ...) in CMakeLists.txt), as CMake
# wrote it in the folder's CMakeCache.txt.
project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}
