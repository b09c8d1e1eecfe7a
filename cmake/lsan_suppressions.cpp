// Leaks that the sanitizer build must not report: the system's font and graphics libraries keep
// caches for the life of the process on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libharfbuzz\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libgallium\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:libSDL2\n";
}
