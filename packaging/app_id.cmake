# VEXLORE_APP_ID: the name desktops and software centres know Vexlore by (the desktop entry's file
# name, the AppStream id, the window's desktop file name). It is the maker's own domain, the web
# host, written backwards, then "vexlore": example.org gives org.example.vexlore. The parts follow
# the desktop entry rules: lower case, "_" for "-", "_" before a part that starts with a digit.
string(TOLOWER "${VEXLORE_WEB_HOST}" _vexlore_host)
string(REGEX REPLACE ":[0-9]*$" "" _vexlore_host "${_vexlore_host}")
string(REGEX REPLACE "^www\\." "" _vexlore_host "${_vexlore_host}")
string(REPLACE "-" "_" _vexlore_host "${_vexlore_host}")
string(REPLACE "." ";" _vexlore_parts "${_vexlore_host}")
list(REVERSE _vexlore_parts)
list(APPEND _vexlore_parts vexlore)
list(TRANSFORM _vexlore_parts REPLACE "^([0-9])" "_\\1")
list(JOIN _vexlore_parts "." VEXLORE_APP_ID)
if(NOT VEXLORE_APP_ID MATCHES "^[a-z_][a-z0-9_]*(\\.[a-z_][a-z0-9_]*)+$")
    message(FATAL_ERROR "VEXLORE_WEB_HOST \"${VEXLORE_WEB_HOST}\" is not a host name "
                        "(it would give the desktop id \"${VEXLORE_APP_ID}\")")
endif()
