// Headless throughput of each program: emulated seconds run per CPU second of the host.
// Each run is held in the program's main effect by its key script until its emulated
// budget is spent. Beside them, the floor: the CPU time of starting a program at all (the
// test probe, ended by its first key). BENCH_BIN_DIR runs the binaries of another build.
// After the runs, a summary: each program's median over its repetitions, the median over
// all programs, and those below 300 times real time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kBudgetSeconds = 60;

struct Program {
    const char* name;
    const char* keys;
};

// The letter menus read one letter after each fly-in (about 0.4 s each).
const std::string kLetters = [] {
    std::string keys;
    for (int i = 0; i < 40; ++i) keys += "d o r f k l ";
    return keys;
}();
const std::string kLettersAndShapes = [] {
    std::string keys;
    for (int i = 0; i < 40; ++i) keys += "d o z c v b ";
    return keys;
}();

const Program kPrograms[] = {
    // 3D: fly-ins, or a solid shape spinning until Esc
    {"cubespin", ""},
    {"letterfly", kLetters.c_str()},
    {"letterflyplus", kLettersAndShapes.c_str()},
    {"letterflysolid", "m"},
    {"shapemenu", "w o"},
    {"cubemenu", "c"},
    {"cubemenuplain", "c"},
    {"palettecubes", "w a"},
    // effects: each runs until a key, after its questions
    {"plasmafx", "n n a"},
    {"starfly", ""},
    {"starflylogo", ""},
    {"fadeswap", ""},
    {"fadeswapb", ""},
    {"fadehalf", ""},
    {"fadeloop", ""},
    {"mergepic", "+60100ms x"},  // the picture waits for its key
    {"zoompic", ""},
    {"zoomtrail", ""},
    {"blockshift", ""},
    {"ringtrail", ""},
    // animation
    {"fontscroll", ""},
    {"toasterfly", "+ + +"},
    {"panlogo", "x"},
    // primitives
    {"pixelplot", "a b c +60100ms d"},  // the BIOS pixel fill (1.3 s), then its picture
    {"virtscreen", "+60100ms x"},
    {"linefan", ""},
    {"linefanonce", ""},
    {"linefanalt", ""},
    {"circlepal", ""},
    {"spiraltables", ""},
};

const Program kStart = {PC_PROBE, "x"};  // this build's probe, a full path

std::string bin_dir() {
    const char* dir = std::getenv("BENCH_BIN_DIR");
    return dir && *dir ? dir : PC_BIN_DIR;
}

// Runs the program once: the child's CPU seconds, or a negative value when it did not end
// as expected (on its budget, or for the probe with status 0).
double run_once(const Program& p, bool to_budget) {
    const std::string binary = p.name[0] == '/' ? p.name : bin_dir() + "/" + p.name;
    const std::string err = "/tmp/headless_throughput_" + std::to_string(getpid()) + ".err";
    if (access(binary.c_str(), X_OK) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(PC_DATA_DIR) != 0) _exit(127);
        setenv("PC_HEADLESS", "1", 1);
        setenv("PC_KEYS", p.keys, 1);
        setenv("PC_BUDGET", std::to_string(kBudgetSeconds).c_str(), 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
            _exit(127);
        execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    const bool waited = wait4(pid, &status, 0, &usage) == pid;
    std::stringstream message;
    message << std::ifstream(err).rdbuf();
    std::remove(err.c_str());
    if (!waited || !WIFEXITED(status)) return -1;
    const bool as_expected =
        to_budget ? WEXITSTATUS(status) == 124 && message.str().find("budget") != std::string::npos
                  : WEXITSTATUS(status) == 0;
    if (!as_expected) return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::map<std::string, std::vector<double>> g_ratios;
std::vector<double> g_start_seconds;

void BM_Headless(benchmark::State& state, const Program& p) {
    double cpu = 0;
    for (auto _ : state) {
        const double one = run_once(p, true);
        if (one < 0) {
            state.SkipWithError("the program is not built or did not run to its budget");
            return;
        }
        cpu += one;
    }
    const double ratio = kBudgetSeconds * double(state.iterations()) / std::max(cpu, 1e-9);
    state.counters["emulated_s_per_cpu_s"] = ratio;
    g_ratios[p.name].push_back(ratio);
}

void BM_ProcessStartFloor(benchmark::State& state) {
    double cpu = 0;
    for (auto _ : state) {
        const double one = run_once(kStart, false);
        if (one < 0) {
            state.SkipWithError("the probe is not built or did not end on its key");
            return;
        }
        cpu += one;
    }
    state.counters["cpu_ms"] = 1000 * cpu / double(state.iterations());
    g_start_seconds.push_back(cpu / double(state.iterations()));
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void print_summary() {
    std::vector<double> all;
    std::string below;
    std::printf("\n%-16s %s\n", "program", "emulated s per CPU s (median)");
    for (const Program& p : kPrograms) {
        const auto it = g_ratios.find(p.name);
        if (it == g_ratios.end()) continue;
        const double m = median(it->second);
        all.push_back(m);
        std::printf("%-16s %8.0f\n", p.name, m);
        if (m < 300) below += std::string(" ") + p.name;
    }
    if (!g_start_seconds.empty()) {
        const double start = median(g_start_seconds);
        std::printf("process start: %.1f ms CPU, at most %.0f times real time in %.0f s\n",
                    1000 * start, kBudgetSeconds / start, kBudgetSeconds);
    }
    if (all.empty()) return;
    std::printf("median over %zu programs: %.0f\nbelow 300:%s\n", all.size(), median(all),
                below.empty() ? " none" : below.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("BM_ProcessStartFloor", BM_ProcessStartFloor)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    for (const Program& p : kPrograms)
        benchmark::RegisterBenchmark((std::string("BM_Headless/") + p.name).c_str(), BM_Headless, p)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_summary();
    return 0;
}
