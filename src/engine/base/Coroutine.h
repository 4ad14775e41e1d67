#pragma once

// Standard libraries that predate C++20's coroutine header keep the same types in an experimental one.
#if __has_include(<coroutine>)
#include <coroutine>
namespace lumo::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace lumo::coro
#else
#include <experimental/coroutine>
namespace lumo::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace lumo::coro
#endif
