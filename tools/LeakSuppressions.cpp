// Linked into the client and the tests under the sanitizers. Qt and the font libraries keep caches
// until the process ends, which would otherwise count as leaks.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libfreetype\nleak:libglib\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
