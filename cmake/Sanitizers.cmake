# CALVEX_SANITIZE selects a sanitizer build for the whole tree:
#   "address"  AddressSanitizer with UndefinedBehaviorSanitizer
#   "thread"   ThreadSanitizer
set(CALVEX_SANITIZE "" CACHE STRING "Sanitizer build: empty, address or thread")
set_property(CACHE CALVEX_SANITIZE PROPERTY STRINGS "" address thread)

if(CALVEX_SANITIZE STREQUAL "address")
    set(_calvex_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined)
elseif(CALVEX_SANITIZE STREQUAL "thread")
    set(_calvex_sanitize_flags -fsanitize=thread)
elseif(NOT CALVEX_SANITIZE STREQUAL "")
    message(FATAL_ERROR "CALVEX_SANITIZE must be empty, address or thread, not '${CALVEX_SANITIZE}'")
endif()

if(_calvex_sanitize_flags)
    add_compile_options(${_calvex_sanitize_flags} -fno-omit-frame-pointer)
    add_link_options(${_calvex_sanitize_flags})
endif()
