// A run of the program that dies in the middle of its work: the block runs in a child process
// and calls `morirAqui()` where the run is to be killed. The child ends there, with no
// destructor and no clean-up, as a killed process would: what the block left on disk is what
// a crash at that point leaves.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

[[noreturn]] inline void morirAqui()
{
    ::_exit(0);
}

inline void corridaQueMuere(const std::function<void()>& bloque)
{
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        try {
            bloque();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(3);  // the block ended without dying
    }
    ASSERT_GT(hijo, 0);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the interrupted run ended with " << WEXITSTATUS(estado);
}
