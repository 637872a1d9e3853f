#pragma once

#include <utility>

// Calls a method of another area of the main window when that area has declared it, and does
// nothing (answering a fallback) otherwise, so the window's start-up sequence and menu commands
// name every step before each area is there. Use inside a struct that wMain befriends, so that
// private methods are found too:
//
//   struct WindowSteps {
//       QV_OPTIONAL_METHOD(Setup_Help, (void)0)
//       QV_OPTIONAL_METHOD(File_SaveCheck, true)
//   };
//   WindowSteps::call_Setup_Help(window, 0);             // window.Setup_Help() when declared
//   bool ok = WindowSteps::call_File_SaveCheck(window, 0); // true when it is missing
//   WindowSteps::has_Setup_Help(window, 0)               // whether it is declared
#define QV_OPTIONAL_METHOD(name, fallback)                                                         \
    template <typename W, typename... A>                                                           \
    static auto call_##name(W &w, int, A &&...a)->decltype(w.name(std::forward<A>(a)...))          \
    {                                                                                              \
        return w.name(std::forward<A>(a)...);                                                      \
    }                                                                                              \
    template <typename W, typename... A> static auto call_##name(W &, long, A &&...)               \
    {                                                                                              \
        return fallback;                                                                           \
    }                                                                                              \
    template <typename W, typename... A>                                                           \
    static auto has_##name(W &w, int, A &&...a)->decltype(w.name(std::forward<A>(a)...), true)     \
    {                                                                                              \
        return true;                                                                               \
    }                                                                                              \
    template <typename W, typename... A> static bool has_##name(W &, long, A &&...)                \
    {                                                                                              \
        return false;                                                                              \
    }
