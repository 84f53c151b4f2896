# What `cmake --install` gives a host: the library, its headers, and the package for find_package(redaverar).
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(header_dir ${CMAKE_INSTALL_INCLUDEDIR}/redaverar)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/redaverar)

install(TARGETS redaverar EXPORT redaverar INCLUDES DESTINATION ${header_dir})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${header_dir} FILES_MATCHING PATTERN "*.h")

# The library's own dependencies are private, so the exported target is all that the package needs.
install(EXPORT redaverar NAMESPACE redaverar:: FILE redaverarConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(redaverarConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/redaverarConfigVersion.cmake DESTINATION ${package_dir})
