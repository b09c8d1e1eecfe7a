// Sanitized builds: fontconfig keeps its caches until exit, which the leak checker would report once
// the game has drawn a text in the device font. That leak is fontconfig's own, so it is suppressed here.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
