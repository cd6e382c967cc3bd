// The options of the address sanitizer's leak checker, in a build that has it.
//
// The checker does not follow the blocks of thread-local storage that libraries loaded later get: now and
// then it read one that the C library had moved, and crashed as the process ended. What those blocks hold it
// still finds through the thread's own table of them.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
