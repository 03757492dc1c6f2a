// A library that the leak check test loads at run time, for its thread-local variable.
thread_local long count;

extern "C" const void* CountOfThisThread() {
  ++count;
  return &count;
}
