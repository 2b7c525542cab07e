# What `cmake --install` places under the prefix, and the Debian package that
# `make package` builds from it with CPack.
include(GNUInstallDirs)

set(NUMIVO_ID org.example.numivo)
set(NUMIVO_DIST ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS numivo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${NUMIVO_DIST}/${NUMIVO_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${NUMIVO_DIST}/${NUMIVO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${NUMIVO_DIST}/${NUMIVO_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${NUMIVO_ID}.xml)
install(FILES ${NUMIVO_DIST}/icons/${NUMIVO_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${NUMIVO_DIST}/icons/${NUMIVO_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${NUMIVO_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numivo)
set(CPACK_PACKAGE_VENDOR "Associação Numivo")
set(CPACK_PACKAGE_CONTACT "Associação Numivo <numivo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculadora com estatística elementar e gráficos")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://numivo.example.org)
# One text (a list would reach the control file with its semicolons); CPack
# puts the summary line first and indents these lines itself.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Uma calculadora de bolso que se alarga numa tabela de três colunas de dados,\n"
       "com média, mediana, desvio padrão, totais, ordenação, gráficos de barras,\n"
       "histogramas, gráficos de linhas e nuvens de pontos, cada um explicado, e um\n"
       "relatório impresso. Feita para estudantes e professores.")
# The Qt libraries come from the binary itself; the platform plugin and the
# fonts the windows are drawn with are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
