#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "Support/LastThread.h"

namespace meja {
namespace {

constexpr uintptr_t kPage = 4096;

// The leak check at the end of every checked run reads the thread-local variables of the libraries
// loaded at run time. Their blocks lie wherever the allocator puts them, here at the place that
// used to mislead it: 16 bytes into a page.
TEST(LeakCheck, ReadsThreadLocalsOfALoadedLibraryWhereverTheyLie) {
  void* library = dlopen(MEJA_THREAD_LOCALS, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto countOfThisThread =
      reinterpret_cast<const void* (*)()>(dlsym(library, "CountOfThisThread"));
  ASSERT_NE(countOfThisThread, nullptr);

  // Small blocks of one size come one after another, so after one that ends a page the loader's
  // block of the same size starts the next.
  std::vector<void*> filler;
  do {
    filler.push_back(std::malloc(sizeof(long)));
  } while (reinterpret_cast<uintptr_t>(filler.back()) % kPage != kPage - 16);
  const auto where = reinterpret_cast<uintptr_t>(countOfThisThread());
  ASSERT_EQ(where % kPage, 16u);

  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
  for (void* block : filler) std::free(block);
}

// What the test program checks after the application has ended.
TEST(LeakCheck, AThreadThatOutlivesItsOwnerIsNamedUntilItEnds) {
  std::atomic<bool> released = false;
  std::thread straggler([&] {
    pthread_setname_np(pthread_self(), "Straggler");
    while (!released) std::this_thread::yield();
  });
  const auto isStraggler = [](const std::string& name) { return name == "Straggler"; };
  std::vector<std::string> left;
  while (std::ranges::none_of(left, isStraggler)) left = OtherThreads();
  EXPECT_TRUE(std::ranges::any_of(AwaitLastThread(0.05), isStraggler));

  released = true;
  straggler.join();
  EXPECT_TRUE(std::ranges::none_of(AwaitLastThread(2), isStraggler));
}

}  // namespace
}  // namespace meja
