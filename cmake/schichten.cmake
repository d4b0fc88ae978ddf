# The layers the build keeps: the framework (gfw2/) pulls in nothing of the game, and the
# rules (src/regeln/) nothing but their own headers, the few plain headers forwarded to
# them and the standard library: no Guichan, no Allegro, no player, no screen. The
# compiler itself lists what each file pulls in, whatever path an include takes.
#
#   cmake -DCXX=<compiler> -DQUELLEN=<source dir> -DBAU=<build dir> -DREGELN_SICHT=<dir>
#         -DREGELN_DARF=<files> -DGFW_INCLUDES=<dirs> -DSTEMPEL=<file> -P schichten.cmake

# The files a source or header pulls in, as real paths.
function(abhaengigkeiten datei includes ergebnis)
  set(flags)
  foreach(dir ${includes})
    list(APPEND flags -I${dir})
  endforeach()
  execute_process(COMMAND ${CXX} -std=c++17 -M -x c++ ${flags} ${datei}
                  OUTPUT_VARIABLE deps ERROR_VARIABLE fehler RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    string(REGEX MATCH "[^\n]*error[^\n]*" erste "${fehler}")
    set(${ergebnis} "FEHLER:${erste}" PARENT_SCOPE)
    return()
  endif()
  string(REPLACE "\\\n" " " deps "${deps}")
  string(REGEX REPLACE "^[^:]*:" "" deps "${deps}")
  separate_arguments(deps UNIX_COMMAND "${deps}")
  set(real)
  foreach(d ${deps})
    get_filename_component(r "${d}" REALPATH)
    list(APPEND real "${r}")
  endforeach()
  set(${ergebnis} "${real}" PARENT_SCOPE)
endfunction()

function(innerhalb pfad verzeichnis ergebnis)
  string(FIND "${pfad}" "${verzeichnis}/" pos)
  if(pos EQUAL 0)
    set(${ergebnis} TRUE PARENT_SCOPE)
  else()
    set(${ergebnis} FALSE PARENT_SCOPE)
  endif()
endfunction()

# lists come with | between their entries, which survives the command line
string(REPLACE "|" ";" REGELN_DARF "${REGELN_DARF}")
string(REPLACE "|" ";" GFW_INCLUDES "${GFW_INCLUDES}")
get_filename_component(QUELLEN "${QUELLEN}" REALPATH)
get_filename_component(BAU "${BAU}" REALPATH)
set(verstoesse)

# the framework: nothing of this tree outside gfw2/
file(GLOB_RECURSE gfw_dateien "${QUELLEN}/gfw2/*.h" "${QUELLEN}/gfw2/*.cpp")
foreach(datei ${gfw_dateien})
  abhaengigkeiten("${datei}" "${QUELLEN}/gfw2;${GFW_INCLUDES}" deps)
  foreach(d ${deps})
    innerhalb("${d}" "${QUELLEN}" im_baum)
    innerhalb("${d}" "${QUELLEN}/gfw2" im_rahmen)
    if(d MATCHES "^FEHLER:" OR (im_baum AND NOT im_rahmen))
      list(APPEND verstoesse "${datei} -> ${d}")
    endif()
  endforeach()
endforeach()

# the rules: their folder, the forwarded headers, and no library of windows or pictures
set(darf)
foreach(h ${REGELN_DARF})
  get_filename_component(r "${QUELLEN}/${h}" REALPATH)
  list(APPEND darf "${r}")
endforeach()
file(GLOB regeln_dateien "${QUELLEN}/src/regeln/*.h" "${QUELLEN}/src/regeln/*.cpp")
foreach(datei ${regeln_dateien})
  abhaengigkeiten("${datei}" "${QUELLEN}/src/regeln;${REGELN_SICHT}" deps)
  foreach(d ${deps})
    innerhalb("${d}" "${QUELLEN}" im_baum)
    innerhalb("${d}" "${QUELLEN}/src/regeln" in_regeln)
    innerhalb("${d}" "${REGELN_SICHT}" weitergereicht)
    list(FIND darf "${d}" erlaubt)
    set(falsch FALSE)
    if(d MATCHES "^FEHLER:")
      set(falsch TRUE)
    elseif(im_baum)
      if(NOT in_regeln AND NOT weitergereicht AND erlaubt EQUAL -1)
        set(falsch TRUE)
      endif()
    elseif(d MATCHES "guichan|allegro|alleg|/X11/|/GL/|freetype|png|jpeg")
      set(falsch TRUE)
    endif()
    if(falsch)
      list(APPEND verstoesse "${datei} -> ${d}")
    endif()
  endforeach()
endforeach()

if(verstoesse)
  list(JOIN verstoesse "\n  " liste)
  file(REMOVE "${STEMPEL}")
  message(FATAL_ERROR "A layer reaches outside itself:\n  ${liste}\n"
          "gfw2/ may include only gfw2/; src/regeln/ only src/regeln/, ${REGELN_DARF} and the standard library.")
endif()
file(WRITE "${STEMPEL}" "")
