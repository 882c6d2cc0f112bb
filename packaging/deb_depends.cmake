# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE). For the Debian package
# it adds the shared libraries the programs link, as dpkg-shlibdeps names their packages.
# CPack's own search would run `file` on every installed file, thousands in the data set.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include("${CPACK_VIMBARO_PROGRAMS_FILE}")  # sets vimbaro_programs
find_program(VIMBARO_SHLIBDEPS dpkg-shlibdeps)
if(NOT VIMBARO_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps (from dpkg-dev) is needed to name the package's libraries")
endif()
# dpkg-shlibdeps reads the package's name from debian/control in its working folder.
set(work "${CPACK_VIMBARO_SHLIBDEPS_DIR}")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control"
  "Source: ${CPACK_PACKAGE_NAME}\n\nPackage: ${CPACK_PACKAGE_NAME}\nArchitecture: any\n")
execute_process(COMMAND "${VIMBARO_SHLIBDEPS}" -O ${vimbaro_programs}
  WORKING_DIRECTORY "${work}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps failed on ${vimbaro_programs}:\n${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
