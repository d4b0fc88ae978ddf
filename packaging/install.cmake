# Installation: the program in bin/, its read-only files in share/zifferzwerg/ (the program
# finds them from its own location), and what a desktop shows: entry, icons, AppStream
# metadata and manual page. Included from the top CMakeLists.txt after the runtime folder.
include(GNUInstallDirs)
set(ZEF_SHARE ${CMAKE_INSTALL_DATADIR}/zifferzwerg)

# Distributions keep one copy of a font; a system font package is then a dependency.
option(ZEF_SYSTEM_FONT "Link the installed font to the system's Andika instead of copying it" ON)

install(TARGETS zifferzwerg RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${RUN_DIR}/zef.ini ${RUN_DIR}/lang.ini DESTINATION ${ZEF_SHARE})
foreach(png ${ART_PNGS})
  file(RELATIVE_PATH rel ${RUN_DIR} ${png})
  get_filename_component(rel_dir ${rel} DIRECTORY)
  install(FILES ${png} DESTINATION ${ZEF_SHARE}/${rel_dir})
endforeach()
install(FILES ${SOUND_WAVS} DESTINATION ${ZEF_SHARE}/data/sound)
foreach(f ${DATA_TEXTS})
  install(FILES ${f} DESTINATION ${ZEF_SHARE}/data)
endforeach()
if(ZEF_SYSTEM_FONT)
  set(FONT_LINK ${CMAKE_BINARY_DIR}/packaging/Andika-Regular.ttf)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
  file(CREATE_LINK ${FONT_SRC} ${FONT_LINK} SYMBOLIC)
  install(FILES ${FONT_LINK} DESTINATION ${ZEF_SHARE}/data)
else()
  install(FILES ${FONT_SRC} DESTINATION ${ZEF_SHARE}/data)
endif()

# --- icons: the face drawn three ways, each for the sizes it reads best at ---
set(ICON_DIR ${CMAKE_SOURCE_DIR}/packaging/icons)
set(ICON_PNGS)
foreach(size 16 22 24 32 48 64 128 256)
  if(size EQUAL 16)
    set(icon_svg ${ICON_DIR}/zifferzwerg-16.svg)
  elseif(size LESS 48)
    set(icon_svg ${ICON_DIR}/zifferzwerg-small.svg)
  else()
    set(icon_svg ${ICON_DIR}/zifferzwerg.svg)
  endif()
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/zifferzwerg.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --format=png -w ${size} -h ${size} -o ${png} ${icon_svg}
    DEPENDS ${icon_svg} VERBATIM)
  list(APPEND ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${ICON_PNGS})
install(FILES ${ICON_DIR}/zifferzwerg.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/zifferzwerg.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.zifferzwerg.zifferzwerg.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zifferzwerg.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

add_test(NAME install_test COMMAND ${CMAKE_SOURCE_DIR}/tests/install_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(install_test PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE LABELS x11)
