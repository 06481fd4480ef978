# Builds with the compiler and linker flags Debian builds its packages with,
# as dpkg-buildflags gives them for the target's architecture with every
# hardening feature: the stack protector, _FORTIFY_SOURCE=2, format checks,
# full RELRO with immediate binding, and PIE (already the compiler's default).
# The presets that make the Debian package turn it on.
option(TREBOLUX_DEBIAN_FLAGS "Build with Debian's hardened compiler and linker flags (dpkg-buildflags)" OFF)
if(NOT TREBOLUX_DEBIAN_FLAGS)
    return()
endif()
if(TREBOLUX_SANITIZE OR TREBOLUX_FUZZ)
    message(FATAL_ERROR "TREBOLUX_DEBIAN_FLAGS does not go with the sanitizers: _FORTIFY_SOURCE hides what they check")
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
set(debian_host_arch "")
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    set(debian_host_arch DEB_HOST_ARCH=arm64)
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run from the source folder, so that -ffile-prefix-map makes the paths
    # the program keeps relative to it.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${debian_host_arch}
                ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
endforeach()
message(STATUS "Debian's build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS} | ${debian_LDFLAGS}")
add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
add_link_options(${debian_LDFLAGS})
