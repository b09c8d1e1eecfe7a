// Sanitized builds: fontconfig keeps its caches until exit, which the leak checker would report when
// a sheet draws text. That leak is fontconfig's own, so it is suppressed here.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
