// Sanitizer defaults of the drawing tests. Mesa's driver, loaded with
// dlopen, keeps its thread data in dynamic TLS, whose bookkeeping the leak
// checker of GCC 12 misreads at exit (a crash in its tracer, not a leak);
// not following __tls_get_addr avoids it. Options given in ASAN_OPTIONS
// still apply on top.

extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
