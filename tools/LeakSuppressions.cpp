// Linked into the client and the tests under the sanitizers. Qt and the font libraries keep caches
// until the process ends, which would otherwise count as leaks.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libfreetype\nleak:libglib\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// A library loaded at run time (the JPEG decoder, under Qt's image plugin) gets its thread-local
// variables in a block that the loader allocates on first use. When the address sanitizer follows
// those allocations itself, it takes a block that starts 16 bytes into a page for one with a header
// of an old C library and reads the allocator's own bookkeeping as the block's bounds; the leak
// check at exit then reads from a bogus address and crashes, after a run that passed. Left alone,
// the leak check still reads these blocks, as allocations of the loader's.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
