// Under the leak checker: fontconfig keeps caches for the life of the
// process by design; they are not the program's leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
