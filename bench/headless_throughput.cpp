// Headless throughput of each program: emulated seconds run per CPU second of the host.
// Each run goes on until its emulated budget is spent (or its keys end it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double kBudgetSeconds = 20;

struct Program {
    const char* name;
    const char* keys;  // what starts the effect and keeps it going
};

const Program kPrograms[] = {
    {"plasmafx", "y y x"},
    {"cubespin", ""},
    {"letterfly", "D O R F K L E D O R F K L E D O R F K L E D O R F K L E"},
    {"panlogo", "x"},
    {"fontscroll", ""},
    {"pixelplot", "x +1s x +1s x +2s x +1s x"},
    {"virtscreen", ""},
};

// Runs the program once; returns the child's CPU seconds, or a negative value on failure.
double run_once(const Program& p) {
    const std::string binary = std::string(PC_BIN_DIR) + "/" + p.name;
    if (access(binary.c_str(), X_OK) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(PC_DATA_DIR) != 0) _exit(127);
        setenv("PC_HEADLESS", "1", 1);
        setenv("PC_KEYS", p.keys, 1);
        setenv("PC_BUDGET", std::to_string(kBudgetSeconds).c_str(), 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
        execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 127) return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_Headless(benchmark::State& state, const Program& p) {
    double cpu = 0;
    for (auto _ : state) {
        const double one = run_once(p);
        if (one < 0) {
            state.SkipWithError("the program is not built or did not run");
            return;
        }
        cpu += one;
    }
    state.counters["emulated_s_per_cpu_s"] =
        benchmark::Counter(kBudgetSeconds * double(state.iterations()) / (cpu > 0 ? cpu : 1e-9));
}

const bool registered = [] {
    for (const Program& p : kPrograms)
        benchmark::RegisterBenchmark((std::string("BM_Headless/") + p.name).c_str(), BM_Headless, p)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
