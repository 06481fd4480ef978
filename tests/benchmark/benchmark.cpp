// Measures the start-up of Trebolux against the floor of a minimal Qt
// Widgets program built in the same tree: the time from process start until
// the main window is painted, and the peak resident memory, as medians over
// interleaved runs, and their ratios.
//
//     trebolux-benchmark [RUNS]      (run it on a display, e.g. under xvfb-run)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "monotonic.h"

extern char **environ;

namespace {

struct Run {
    double milliseconds;
    double megabytes;
};

Run start(const std::string &program)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    pid_t pid;
    const long long begin = monotonicNanoseconds();
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        std::exit(2);
    }
    close(out[1]);
    std::string output;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, size_t(n));
    close(out[0]);
    int status;
    rusage usage;
    wait4(pid, &status, 0, &usage);
    posix_spawn_file_actions_destroy(&actions);
    long long painted = 0;
    if (std::sscanf(output.c_str(), "painted %lld", &painted) != 1 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its first paint:\n%s\n", program.c_str(),
                     output.c_str());
        std::exit(2);
    }
    return {double(painted - begin) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    std::string dir = argv[0];
    dir = dir.substr(0, dir.find_last_of('/') + 1);
    const std::string trebolux = dir + "trebolux-startup";
    const std::string minimal = dir + "minimal-qt-startup";

    // One run of each first, to warm the file cache; then interleaved runs.
    start(trebolux);
    start(minimal);
    std::vector<double> tTime, tMemory, mTime, mMemory;
    for (int i = 0; i < runs; ++i) {
        const bool trebAlsoFirst = i % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool treb = (k == 0) == trebAlsoFirst;
            const Run r = start(treb ? trebolux : minimal);
            (treb ? tTime : mTime).push_back(r.milliseconds);
            (treb ? tMemory : mMemory).push_back(r.megabytes);
        }
    }
    const double tt = median(tTime), mt = median(mTime), tm = median(tMemory), mm = median(mMemory);
    std::printf("start-up until the main window is painted, medians of %d interleaved runs\n",
                runs);
    std::printf("  %-22s %8.1f ms %8.1f MB peak resident\n", "trebolux", tt, tm);
    std::printf("  %-22s %8.1f ms %8.1f MB peak resident\n", "minimal Qt program", mt, mm);
    std::printf("  %-22s %8.3f    %8.3f\n", "ratio", tt / mt, tm / mm);
    return 0;
}
