// Linked into the client and the tests under the sanitizers. Qt and the font libraries keep caches
// until the process ends, which would otherwise count as leaks.
//
// Qt Quick Controls' text field copies the event of a press, for a press-and-hold, and frees the
// copy only at the release, a move or the hold's timer. A field destroyed before any of them, such
// as one in a dialog that closes under the finger, leaves the copy behind (80 bytes, with its event
// point). Qt's own code allocates it from a function that it does not export, so the stack has
// nothing to match but the library; no other leak has been seen from it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libfreetype\nleak:libglib\nleak:libdbus\n"
         "leak:libQt6QuickTemplates2.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
