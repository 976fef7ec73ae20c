# For a build given no flags, the hardening the Debian package gets from dpkg-buildflags and
# debian/rules: stack protector, stack clash and control-flow protection, format checks, PIE,
# full RELRO and immediate binding everywhere, and the fortified libc functions where the code
# is optimised (they need it) and not sanitized (the sanitizers intercept the same functions).
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "VIDORAZO_HAS${flag}" have_flag)
  check_cxx_compiler_flag(${flag} ${have_flag})
  if(${have_flag})
    add_compile_options(${flag})
  endif()
endforeach()
if(NOT VIDORAZO_SANITIZE)
  # Undefined first: some compilers define a level of their own.
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
