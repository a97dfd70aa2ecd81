// Headless throughput of each program: emulated seconds run per CPU second of the host.
// Each run is given keys that keep it busy until its emulated budget is spent.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Program {
    const char* name;
    const char* keys;
    double budget_seconds;
};

// cubespin gets no keys because it spins until Esc, and none is sent. In letterfly each flight
// ends by itself, so the letters repeat to keep the menu from idling.
const Program kPrograms[] = {
    {"plasmafx", "y y x", 20},
    {"cubespin", "", 20},
    {"letterfly", "D O R F K L E D O R F K L E D O R F K L E D O R F K L E D O R F K L E "
                  "D O R F K L E D O R F K L E D O R F K L E D O R F K L E", 20},
    {"panlogo", "x", 20},
    {"fontscroll", "", 20},
    {"pixelplot", "x +100ms x +100ms x +10s x", 3},
    {"blockshift", "", 20},
    {"ringtrail", "", 20},
};

// Runs the program once; the child's CPU seconds, or a negative value when the run did
// not end on its budget.
double run_once(const Program& p) {
    const std::string binary = std::string(PC_BIN_DIR) + "/" + p.name;
    // The benchmark's own process id keeps two benchmark processes running at once from sharing
    // the file.
    const std::string err = "/tmp/headless_throughput_" + std::to_string(getpid()) + ".err";
    if (access(binary.c_str(), X_OK) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(PC_DATA_DIR) != 0) _exit(127);
        setenv("PC_HEADLESS", "1", 1);
        setenv("PC_KEYS", p.keys, 1);
        setenv("PC_BUDGET", std::to_string(p.budget_seconds).c_str(), 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
            _exit(127);
        // Returns only on failure; the 127 that follows is then refused by the test for 124.
        execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so earlier runs do not add to the figure.
    const bool waited = wait4(pid, &status, 0, &usage) == pid;
    std::stringstream message;
    message << std::ifstream(err).rdbuf();
    std::remove(err.c_str());
    // Both signs are needed, exit code 124 and the word on stderr. A program that quit early would
    // have used CPU time for less than the full budget and would raise the rate.
    if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 124 ||
        message.str().find("budget") == std::string::npos)
        return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The parent spends a run waiting for its child, so the counter carries the result, not the
// benchmark's own CPU time. A budget of 20 s run in 0.5 s of CPU reads 40.
void BM_Headless(benchmark::State& state, const Program& p) {
    double cpu = 0;
    for (auto _ : state) {
        const double one = run_once(p);
        if (one < 0) {
            state.SkipWithError("the program is not built or did not run to its budget");
            return;
        }
        cpu += one;
    }
    const double emulated = p.budget_seconds * double(state.iterations());
    state.counters["emulated_s_per_cpu_s"] = emulated / (cpu > 0 ? cpu : 1e-9);
}

// The initialiser registers the programs before main starts, so they are known when the benchmarks
// run.
const bool registered = [] {
    for (const Program& p : kPrograms)
        benchmark::RegisterBenchmark((std::string("BM_Headless/") + p.name).c_str(), BM_Headless, p)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
