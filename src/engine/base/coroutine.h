#pragma once

// Coroutine support under one name, whether the standard library has it as C++20 made it or, as older ones do, under
// `std::experimental`.

#if __has_include(<coroutine>)
#include <coroutine>
namespace nursery::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace nursery::coro
#else
#include <experimental/coroutine>
namespace nursery::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace nursery::coro
#endif
