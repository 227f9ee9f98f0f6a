# Makes the Windows Installer package of a laid-out Windows program folder with wixl:
#   cmake -DFOLDER=<folder> -DVERSION=<major.minor.patch> -DOUTPUT=<file.msi> -P make_msi.cmake
# vexlore.wxs describes the package; this script writes, beside OUTPUT, the list of the folder's
# other files (one component each, ids derived from the file's path so that the same folder
# always gives the same list), and passes the version, the upgrade code, the product code derived
# from the version, the maker's name and the program's icon to wixl.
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

# wixl finds the files it packs relative to its working directory only: it runs in the folder.
file(RELATIVE_PATH icon "${FOLDER}" "${source_dir}/resources/vexlore.ico")
execute_process(
    COMMAND wixl --arch x64 -o "${OUTPUT}"
            -D "Version=${VERSION}" -D "ProductCode=${product_code}" -D "UpgradeCode=${upgrade_code}"
            -D "Manufacturer=${manufacturer}" -D "Icon=${icon}"
            "${CMAKE_CURRENT_LIST_DIR}/vexlore.wxs" "${file_list}"
    WORKING_DIRECTORY "${FOLDER}"
    COMMAND_ERROR_IS_FATAL ANY)
