// Starts a benchmark program, telling it the moment of the exec:
//   bench-launch PROGRAM ARGUMENT...
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-launch PROGRAM ARGUMENT...\n");
        return 2;
    }
    const double now = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    setenv("BENCH_EXEC_MS", std::to_string(now).c_str(), 1);
    execv(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
