# The optimised builds are hardened as Debian builds its packages
# (`dpkg-buildflags` with hardening=+all): fortified libc calls, stack
# protector, format checks, position-independent executables, and a read-only
# relocation table resolved at start (relro, bindnow).
# The checked builds of Sanitizers.cmake go without: their sanitizers
# already catch what these guard against, and fortified calls would hide
# some accesses from AddressSanitizer.
option(NUMIVO_HARDEN "Harden the optimised builds as Debian packages are" ON)

# Whether this build's binary is hardened (the package's checks ask).
set(NUMIVO_HARDENED OFF)
if(NUMIVO_HARDEN AND NOT NUMIVO_SANITIZE AND NOT NUMIVO_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(NUMIVO_HARDENED ON)
endif()

if(NUMIVO_HARDEN AND NOT NUMIVO_SANITIZE AND NOT NUMIVO_FUZZ)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  set(NUMIVO_OPTIMISED $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  # _FORTIFY_SOURCE needs the optimiser; a Debug build would only warn.
  add_compile_definitions($<${NUMIVO_OPTIMISED}:_FORTIFY_SOURCE=2>)
  add_compile_options($<${NUMIVO_OPTIMISED}:-fstack-protector-strong>
                      $<${NUMIVO_OPTIMISED}:-Wformat> $<${NUMIVO_OPTIMISED}:-Werror=format-security>)
  add_link_options($<${NUMIVO_OPTIMISED}:-Wl,-z,relro> $<${NUMIVO_OPTIMISED}:-Wl,-z,now>)
endif()
