# Makes the Windows Installer package of a laid-out Windows program folder with wixl:
#   cmake -DFOLDER=<folder> -DVERSION=<major.minor.patch> -DOUTPUT=<file.msi> -P make_msi.cmake
# vexlore.wxs describes the package; this script writes, beside OUTPUT, the list of the folder's
# other files (one component each, ids derived from the file's path so that the same folder
# always gives the same list), and passes the version, the upgrade code, the product code derived
# from the version, the maker's name and the program's icon to wixl.
# The same folder gives the same package, byte for byte: wixl runs with its clock stopped at
# SOURCE_DATE_EPOCH (or the time of the call without it), for the package's two dates, in UTC, as
# its cabinet's file times are read; and the package code it drew at random is replaced by one
# derived from the package itself (see below).
cmake_minimum_required(VERSION 3.25)

foreach(variable FOLDER VERSION OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "usage: cmake -DFOLDER=<folder> -DVERSION=<x.y.z> -DOUTPUT=<file.msi> -P make_msi.cmake")
    endif()
endforeach()
get_filename_component(FOLDER "${FOLDER}" ABSOLUTE)
get_filename_component(OUTPUT "${OUTPUT}" ABSOLUTE)
set(source_dir "${CMAKE_CURRENT_LIST_DIR}/../..")

# Windows Installer compares versions as major.minor.build, at most 255.255.65535.
if(NOT VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$"
   OR CMAKE_MATCH_1 GREATER 255 OR CMAKE_MATCH_2 GREATER 255 OR CMAKE_MATCH_3 GREATER 65535)
    message(FATAL_ERROR "\"${VERSION}\" is no Windows Installer version (at most 255.255.65535)")
endif()
if(NOT EXISTS "${FOLDER}/vexlore.exe")
    message(FATAL_ERROR "${FOLDER} holds no vexlore.exe")
endif()

# The publisher is the maker the About window names.
file(STRINGS "${source_dir}/shell/maker_texts.h" maker_line REGEX "MakerName\\[\\] = \"[^\"]+\"")
if(NOT maker_line MATCHES "MakerName\\[\\] = \"([^\"]+)\"")
    message(FATAL_ERROR "shell/maker_texts.h names no maker")
endif()
set(manufacturer "${CMAKE_MATCH_1}")

# The upgrade code stays the same for every version: it is how a newer package finds the older one
# to replace. The product code is one per version, the same each time that version is built, so
# that a second package of an installed version is seen as that version, and refused.
set(upgrade_code 049A22C5-C742-491A-ADDC-5D5B87E2B5EB)
string(UUID product_code NAMESPACE "${upgrade_code}" NAME "Vexlore ${VERSION}" TYPE SHA1 UPPER)

# escape(<text> <out-var>): the text as an XML attribute value.
function(escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# directory_id(<relative-folder> <out-var>): the installer's id of a subfolder, INSTALLDIR for the
# program folder itself.
function(directory_id folder out)
    if(folder STREQUAL "")
        set(${out} INSTALLDIR PARENT_SCOPE)
    else()
        string(MD5 hash "${folder}")
        set(${out} "d${hash}" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${FOLDER}" "${FOLDER}/*")
list(SORT files)
list(REMOVE_ITEM files vexlore.exe) # vexlore.wxs holds it, with its shortcut

set(folders "")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    while(NOT folder STREQUAL "")
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders)

set(xml "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
string(APPEND xml "<!-- Written by make_msi.cmake from ${FOLDER}. -->\n")
string(APPEND xml "<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">\n  <Fragment>\n")
foreach(folder IN LISTS folders)
    get_filename_component(parent "${folder}" DIRECTORY)
    get_filename_component(name "${folder}" NAME)
    directory_id("${parent}" parent_id)
    directory_id("${folder}" id)
    escape("${name}" name)
    string(APPEND xml "    <DirectoryRef Id=\"${parent_id}\"><Directory Id=\"${id}\" Name=\"${name}\"/></DirectoryRef>\n")
endforeach()
set(refs "")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    get_filename_component(name "${file}" NAME)
    directory_id("${folder}" folder_id)
    string(MD5 hash "${file}")
    escape("${name}" name)
    escape("${file}" source)
    string(APPEND xml "    <DirectoryRef Id=\"${folder_id}\"><Component Id=\"c${hash}\" Guid=\"*\" Win64=\"yes\">"
                      "<File Id=\"f${hash}\" Name=\"${name}\" Source=\"${source}\" KeyPath=\"yes\"/>"
                      "</Component></DirectoryRef>\n")
    string(APPEND refs "      <ComponentRef Id=\"c${hash}\"/>\n")
endforeach()
string(APPEND xml "    <ComponentGroup Id=\"VexloreFiles\">\n${refs}    </ComponentGroup>\n")
string(APPEND xml "  </Fragment>\n</Wix>\n")

get_filename_component(output_dir "${OUTPUT}" DIRECTORY)
get_filename_component(output_name "${OUTPUT}" NAME_WLE)
set(file_list "${output_dir}/${output_name}-files.wxs")
file(WRITE "${file_list}" "${xml}")

# wixl (msitools 0.101) writes the time it runs as the package's dates, reads no SOURCE_DATE_EPOCH,
# and has no option for either: faketime stops its clock at that time.
find_program(FAKETIME faketime REQUIRED)
set(ENV{TZ} UTC0)
string(TIMESTAMP package_time "%Y-%m-%d %H:%M:%S" UTC)
set(at_package_time "${FAKETIME}" -f "${package_time}")

# wixl finds the files it packs relative to its working directory only: it runs in the folder.
file(RELATIVE_PATH icon "${FOLDER}" "${source_dir}/resources/vexlore.ico")
execute_process(
    COMMAND ${at_package_time} wixl --arch x64 -o "${OUTPUT}"
            -D "Version=${VERSION}" -D "ProductCode=${product_code}" -D "UpgradeCode=${upgrade_code}"
            -D "Manufacturer=${manufacturer}" -D "Icon=${icon}"
            "${CMAKE_CURRENT_LIST_DIR}/vexlore.wxs" "${file_list}"
    WORKING_DIRECTORY "${FOLDER}"
    COMMAND_ERROR_IS_FATAL ANY)

# The package code names one package file: Windows Installer takes two packages with the same code
# for the same file. wixl draws one at random and reads none from vexlore.wxs; it is replaced here
# by one derived from the package's bytes, with the code itself left blank while they are hashed,
# so that the same package always has the same code and any other package another one. msibuild
# writes the summary's subject, author and template with the code: they are given as wixl wrote
# them.
execute_process(COMMAND msiinfo suminfo "${OUTPUT}" OUTPUT_VARIABLE summary COMMAND_ERROR_IS_FATAL ANY)
foreach(field Subject Author Template)
    if(NOT summary MATCHES "\n${field}: ([^\n]*)\n")
        message(FATAL_ERROR "wixl wrote no ${field} into ${OUTPUT}")
    endif()
    set(${field} "${CMAKE_MATCH_1}")
endforeach()
function(set_package_code code)
    execute_process(
        COMMAND ${at_package_time} msibuild "${OUTPUT}" -s "${Subject}" "${Author}" "${Template}" "{${code}}"
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()
set_package_code(00000000-0000-0000-0000-000000000000)
file(SHA256 "${OUTPUT}" blank_package_hash)
string(UUID package_code NAMESPACE "${upgrade_code}" NAME "package ${blank_package_hash}" TYPE SHA1 UPPER)
set_package_code("${package_code}")
