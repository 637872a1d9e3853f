# Runs at install time: writes the desktop entry with the absolute path of the launcher under
# the prefix being installed to (cmake --install --prefix, or the package's prefix) straight into
# its place. Set before: QV_DESKTOP_TEMPLATE, the entry with @QV_EXEC@ and @QV_TRYEXEC@.
set(launcher "${CMAKE_INSTALL_PREFIX}/bin/quorvid-zidodu")

# Exec takes the path as a command argument: quoted when it holds a character the entry
# reserves, with the characters that stay special inside quotes escaped by a backslash.
set(QV_EXEC "${launcher}")
if(launcher MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" QV_EXEC "${launcher}")
  set(QV_EXEC "\"${QV_EXEC}\"")
endif()
# Both keys are strings of the entry, whose backslashes are escaped once more.
string(REPLACE "\\" "\\\\" QV_EXEC "${QV_EXEC}")
string(REPLACE "\\" "\\\\" QV_TRYEXEC "${launcher}")

get_filename_component(name "${QV_DESKTOP_TEMPLATE}" NAME_WLE)
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${name}")
message(STATUS "Installing: ${entry}")
configure_file("${QV_DESKTOP_TEMPLATE}" "${entry}" @ONLY NO_SOURCE_PERMISSIONS)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_PREFIX}/share/applications/${name}")
