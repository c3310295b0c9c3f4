# Run by `cmake --install`: writes the desktop entry, whose Exec names the installed window
# program by its full path, so the menu starts it from a prefix that is not on PATH. The prefix
# is known only now (`--prefix` chooses it at install time).
#
# Set before this runs: KWIZBLIB_DESKTOP_TEMPLATE (the entry with @KWIZBLIB_DESKTOP_EXEC@),
# KWIZBLIB_DESKTOP_STAGING (a build folder to write it in), KWIZBLIB_BINDIR and
# KWIZBLIB_APPLICATIONS_DIR (each absolute, or relative to the prefix).

# A relative prefix counts from the folder the install runs in, as for the other files.
foreach(dir KWIZBLIB_BINDIR KWIZBLIB_APPLICATIONS_DIR)
  if(NOT IS_ABSOLUTE "${${dir}}")
    set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
  get_filename_component(${dir} "${${dir}}" ABSOLUTE)
endforeach()
set(program "${KWIZBLIB_BINDIR}/KwizBlibGenerator")
if(program MATCHES "[\n\r]")
  message(FATAL_ERROR "a desktop entry cannot start a program whose path holds a line end: ${program}")
endif()

# A path with a character the Exec key reserves is quoted, and inside the quotes ", `, $ and \
# take a backslash. Then the escapes of every desktop entry value: \ written twice, % as %%.
set(exec "${program}")
if(exec MATCHES "[ \t\"'\\><~|&;$*?#()`]")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

# One staging file per destination, so installs into different prefixes at once do not mix.
string(MD5 destination "$ENV{DESTDIR}${KWIZBLIB_APPLICATIONS_DIR}")
set(staged "${KWIZBLIB_DESKTOP_STAGING}/${destination}/kwizblib.desktop")
set(KWIZBLIB_DESKTOP_EXEC "${exec}")
configure_file("${KWIZBLIB_DESKTOP_TEMPLATE}" "${staged}" @ONLY)
file(INSTALL DESTINATION "${KWIZBLIB_APPLICATIONS_DIR}" TYPE FILE FILES "${staged}")
