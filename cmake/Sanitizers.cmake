# Sanitizer builds: the test command uses 'address' (ASan + UBSan); threaded
# units are also built and run with 'thread'.
if(ZINTOR_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(ZINTOR_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(ZINTOR_SANITIZE STREQUAL "fuzzer")
  # The libraries are instrumented for libFuzzer; the harnesses add its main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT ZINTOR_SANITIZE STREQUAL "")
  message(FATAL_ERROR "ZINTOR_SANITIZE must be empty, 'address', 'thread' or 'fuzzer'")
endif()
