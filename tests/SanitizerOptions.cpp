// Sanitizer defaults of every test program of the sanitizer build, in this
// one place (any test may load the GL driver).
// - Mesa's driver, loaded with dlopen, keeps its thread data in dynamic
//   TLS, whose bookkeeping the leak checker of GCC 12 misreads at exit (a
//   crash in its tracer, not a leak); not following __tls_get_addr avoids
//   it.
// - What the driver itself keeps until the process ends is not ours to
//   free: leaks whose stack passes through a "*_dri.so" module are not
//   reported; every other leak still is.
// Options given in ASAN_OPTIONS and LSAN_OPTIONS still apply on top.

extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\n"; }
