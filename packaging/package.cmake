# Installing, and the Debian package (`make package`, checked by tests/package).
include(GNUInstallDirs)
install(TARGETS vidorazo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES doc/vidorazo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vidorazo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipo Vidorazo")
set(CPACK_PACKAGE_CONTACT "Equipo Vidorazo <equipo@vidorazo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numerology calculator for an 80x25 colour text console")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Vidorazo asks for a person's full name and date of birth and walks, one key\n"
  "per screen, through the temperament, destiny, final, outer and inner numbers\n"
  "with their interpretations, the values present in and missing from the name,\n"
  "the failures in life and the Saturn square. Every screen is in Spanish. It\n"
  "needs a colour terminal of at least 80x25 that speaks UTF-8. With --texto or\n"
  "--json it writes the whole reading at once instead, as plain text or JSON.\n"
  "\n"
  "Calculadora numerológica para una consola de texto en color de 80x25. Pide el\n"
  "nombre completo y la fecha de nacimiento de una persona y recorre, pantalla a\n"
  "pantalla, sus números de temperamento, destino, final, exterior e interior con\n"
  "su interpretación, los valores presentes y ausentes del nombre, los fracasos en\n"
  "la vida y el cuadrado de Saturno. Necesita una terminal en color de al menos\n"
  "80x25, en UTF-8. Con --texto o --json escribe en cambio el análisis entero de\n"
  "una vez, en texto sencillo o en JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipo Vidorazo <equipo@vidorazo.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps declares the runtime libraries from the binary itself, so the package's
# dependencies follow whatever it links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Debian layout (/usr/games, gzipped manual and changelog, the copyright file) is made on the
# staged files, so that `cmake --install` keeps the usual one.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian_layout.cmake)
set(CPACK_VIDORAZO_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(CPACK_VIDORAZO_STRIP ${CMAKE_STRIP})
# Packaging takes the build as it stands (`make package` builds first): cpack must not rebuild
# the tree while the package test runs beside the other tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

if(VIDORAZO_TESTS)
  add_test(NAME package.manpage COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/package/test_manpage.sh
                                        ${CMAKE_CURRENT_SOURCE_DIR}/doc/vidorazo.6)
  add_test(NAME package.deb COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/package/test_package.sh
                                    ${CMAKE_BINARY_DIR})
  add_test(NAME package.make COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/package/test_make_package.sh)
  set_tests_properties(package.manpage package.deb package.make PROPERTIES SKIP_RETURN_CODE 77 LABELS package)
  set_tests_properties(package.deb package.make PROPERTIES TIMEOUT 300)
endif()
