# vidorazo-<version>-windows.zip, what a Windows user downloads: the program, the licence, a
# short README in Spanish and English, and the manual page as plain text.
find_program(VIDORAZO_ZIP zip REQUIRED)
find_program(VIDORAZO_GROFF groff REQUIRED)
set(release_name vidorazo-${PROJECT_VERSION}-windows)
set(release_dir ${CMAKE_BINARY_DIR}/${release_name})
set(release_zip ${CMAKE_BINARY_DIR}/${release_name}.zip)
add_custom_command(
  OUTPUT ${release_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${release_dir} ${release_zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${release_dir}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vidorazo_exe> ${release_dir}/vidorazo.exe
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/LICENSE ${release_dir}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/windows/README.txt ${release_dir}/README.txt
  # Plain text at 80 columns: no bold, underline or colour codes.
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
          sh -c "'${VIDORAZO_GROFF}' -k -t -man -Tutf8 -P-cbou '${CMAKE_SOURCE_DIR}/doc/vidorazo.6' > '${release_dir}/MANUAL.txt'"
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}
          ${VIDORAZO_ZIP} -q -X -r ${release_name}.zip ${release_name}
  DEPENDS vidorazo_exe ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/windows/README.txt
          ${CMAKE_SOURCE_DIR}/doc/vidorazo.6
  VERBATIM)
add_custom_target(windows_release ALL DEPENDS ${release_zip})
