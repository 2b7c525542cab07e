# What `cmake --install` places under the prefix, and the Debian package that
# `make package` builds from it with CPack.
include(GNUInstallDirs)

set(NUMIVO_ID org.example.numivo)
set(NUMIVO_DIST ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS numivo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound module, loaded when a chart is first heard: a folder below the
# program's own library folder, which the dynamic linker's cache never holds.
install(TARGETS numivo_audio LIBRARY DESTINATION ${NUMIVO_AUDIO_DIR})
install(FILES ${NUMIVO_DIST}/${NUMIVO_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${NUMIVO_DIST}/${NUMIVO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${NUMIVO_DIST}/${NUMIVO_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${NUMIVO_ID}.xml)
install(FILES ${NUMIVO_DIST}/icons/${NUMIVO_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${NUMIVO_DIST}/icons/${NUMIVO_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${NUMIVO_ID}.png)
endforeach()

# The manual page and the changelog are installed compressed, as Debian wants
# them; gzip -n keeps the name and the time out, so each build gives the same bytes.
find_program(NUMIVO_GZIP gzip REQUIRED)
set(NUMIVO_GZ_DIR ${PROJECT_BINARY_DIR}/dist)
foreach(doc numivo.1 numivo.pt.1 changelog)
  add_custom_command(OUTPUT ${NUMIVO_GZ_DIR}/${doc}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${NUMIVO_GZ_DIR}
                     COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${NUMIVO_GZIP} ${NUMIVO_DIST}/${doc}
                             ${NUMIVO_GZ_DIR}/${doc}.gz
                     DEPENDS ${NUMIVO_DIST}/${doc} VERBATIM)
endforeach()
add_custom_target(numivo_docs ALL DEPENDS ${NUMIVO_GZ_DIR}/numivo.1.gz ${NUMIVO_GZ_DIR}/numivo.pt.1.gz
                                          ${NUMIVO_GZ_DIR}/changelog.gz)
install(FILES ${NUMIVO_GZ_DIR}/numivo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The manual page in the program's own language, for `man numivo` under a Portuguese locale.
install(FILES ${NUMIVO_GZ_DIR}/numivo.pt.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/pt/man1 RENAME numivo.1.gz)
install(FILES ${NUMIVO_DIST}/copyright ${NUMIVO_GZ_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/numivo)

# A stripped install (CPack's) also drops the compiler's notes, as Debian's
# own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(binary ${CMAKE_INSTALL_BINDIR}/numivo ${NUMIVO_AUDIO_DIR}/numivo_audio.so)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${binary}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numivo)
set(CPACK_PACKAGE_VENDOR "Associação Numivo")
set(CPACK_PACKAGE_CONTACT "Associação Numivo <numivo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator with elementary statistics and charts")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://numivo.example.org)
# One text (a list would reach the control file with its semicolons); CPack
# puts the summary line first and indents these lines itself.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "A pocket calculator that widens into a data table of three columns, with\n"
       "the mean, the median, the standard deviation, totals, sorting, bar charts,\n"
       "histograms, line charts and scatter plots, each one explained, and a\n"
       "printed report. Made for students and teachers, with an interface in\n"
       "Portuguese (Portugal).")
# The Qt and FreeType libraries come from the binary itself; the platform
# plugin is loaded at run time. The faces are compiled into the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
