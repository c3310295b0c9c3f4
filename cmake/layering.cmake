# Which folders each folder's sources may include ("folder/..." lines). A folder includes its own
# headers freely; anything else not listed here stops the configuration, naming the file and the
# include. Every checked source is a dependency of the configuration, so an edit that slips
# re-runs the check on the next build. Tests, benchmarks and scripts are not checked.
set(kwizblib_layers
  "field:"
  "random:"
  "text:"
  "rules: field"
  "chaingen: field random rules"
  "puzzlegen: field random rules"
  "solver: field puzzlegen rules"
  "play: field puzzlegen rules solver"
  "export: field puzzlegen"
  "design: field puzzlegen random rules solver"
  "collect: field chaingen puzzlegen random rules solver design"
  "lists: field puzzlegen rules solver design export text"
  "startup: text"
  "worker:"
  "filesave:"
  "edit: field puzzlegen rules solver export"
  "cli: field chaingen puzzlegen export random rules solver collect design text lists picture kit filesave"
  "kit:"
  "picture: kit field puzzlegen startup"
  "ui: picture lists startup kit field chaingen puzzlegen export random play rules solver worker design edit collect filesave text"
  "app: ui picture kit export startup"
  "web: field puzzlegen rules solver play export"
)

# Fails the configuration at the first include of a folder that `source_dir`'s table forbids.
function(kwizblib_check_layering source_dir)
  set(folders "")
  foreach(line IN LISTS kwizblib_layers)
    string(REGEX MATCH "^([a-z_]+):(.*)$" _ "${line}")
    set(folder "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" allowed)
    separate_arguments(allowed UNIX_COMMAND "${allowed}")
    list(APPEND folders ${folder})
    set(allowed_${folder} ${folder} ${allowed})
  endforeach()
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         "${source_dir}/${folder}/*.h" "${source_dir}/${folder}/*.cpp")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    foreach(source IN LISTS sources)
      file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"/]+/")
      foreach(include IN LISTS includes)
        string(REGEX MATCH "\"([^\"/]+)/" _ "${include}")
        set(target_folder "${CMAKE_MATCH_1}")
        if(NOT target_folder IN_LIST allowed_${folder})
          file(RELATIVE_PATH shown "${source_dir}" "${source}")
          string(STRIP "${include}" include)
          list(JOIN allowed_${folder} " " allowed)
          message(FATAL_ERROR "Layering: ${shown} may not include ${target_folder}/ "
                              "(${include}); ${folder}/ may include only: ${allowed}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
