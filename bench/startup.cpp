// SPDX-FileCopyrightText: 2026 The Vornak developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts two programs in turn, many times, on an X display with no window
// manager, and measures for each run: the time from launch until its window
// is mapped, its resident memory once the window shows, and the CPU time it
// uses over a stretch of sitting idle. Prints medians and pair-by-pair ratios.
//   startupbench RUNS IDLE_SECONDS PROGRAM_A PROGRAM_B
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Subscribes to map events on the root window, then launches the programs one at a time with this
// process's environment, so they open on the same display. A run ends with its process reaped and
// the event queue drained, because one X connection serves every run. Results are kept per
// program, with equal indexes belonging to the same round. The table at the end takes its medians
// over those lists and over the ratios of paired entries.
extern char **environ;

namespace
{

using Clock = std::chrono::steady_clock;

struct Run {
    double mapMs = 0;
    double rssKiB = 0;
    double idleCpuMs = 0;
};

// Sorts its own copy, so the caller's order stays. An odd count gives the middle value, an even
// count the mean of the middle two: 1, 2, 3, 4 gives 2.5.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double rssKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // The kernel writes the value padded and followed by a unit; stod skips the blanks and stops
    // at the unit. Without such a line the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6));
    return 0;
}

double cpuMs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The program name stands in parentheses and may itself hold spaces or parentheses, so
    // counting starts after the last one. Adding 2 steps over it and the blank, to field 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    // Skips fields 3 to 13, leaving user and system time, fields 14 and 15, next. Both are in
    // clock ticks: at 100 ticks a second, 3 + 2 ticks make 50 ms.
    for (int i = 3; i < 14; ++i)
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

Run measure(xcb_connection_t *x, const std::string &program, int idleSeconds)
{
    Run run;
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    // The first top-level window that maps is the program's.
    for (;;) {
        xcb_generic_event_t *event = xcb_wait_for_event(x);
        if (!event) {
            std::fprintf(stderr, "lost the display\n");
            std::exit(1);
        }
        // The top bit only marks an event sent by another client, so it is masked off.
        // Override-redirect windows, such as menus and tooltips, don't count. The event must be
        // read before it is freed below.
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
        std::free(event);
        if (mapped)
            break;
    }
    // Taken before the settling pause, which must not count as launch time.
    run.mapMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1)); // let the first paint settle
    run.rssKiB = rssKiB(pid);
    // The difference of two readings leaves out the CPU time spent starting up.
    const double before = cpuMs(pid);
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    run.idleCpuMs = cpuMs(pid) - before;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // A map event left in the queue would be taken for the next program's window.
    while (xcb_generic_event_t *event = xcb_poll_for_event(x))
        std::free(event);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS IDLE_SECONDS PROGRAM_A PROGRAM_B\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int idle = std::atoi(argv[2]);
    const std::string programs[2] = {argv[3], argv[4]};

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even when it fails, so the error has to be asked
    // for.
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Reports the mapping of the root's direct children, whichever client made them. The flush
    // sends the buffered request before the first launch.
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<Run> results[2];
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so neither always finds warm caches.
        for (int k = 0; k < 2; ++k) {
            // Round 0 runs A then B, round 1 B then A. Storing by program rather than by turn
            // keeps the pairs aligned.
            const int which = (i % 2) ? 1 - k : k;
            results[which].push_back(measure(x, programs[which], idle));
        }
        std::fprintf(stderr, "run %d of %d done\n", i + 1, runs);
    }

    auto column = [&](int which, double Run::*field) {
        std::vector<double> v;
        for (const Run &r : results[which])
            v.push_back(r.*field);
        return v;
    };
    // Divides within a round, so the printed figure is the median of the ratios, not the ratio of
    // the medians. A of 30 and B of 20 give 1.5; a B of 0, possible when it used no full tick
    // while idle, gives 0 instead of a division by zero.
    auto ratios = [&](double Run::*field) {
        std::vector<double> v;
        for (int i = 0; i < runs; ++i)
            v.push_back(results[1][i].*field > 0 ? results[0][i].*field / (results[1][i].*field)
                                                 : 0);
        return v;
    };
    struct Row {
        const char *what;
        const char *unit;
        double Run::*field;
    };
    const Row rows[] = {{"launch to window mapped", "ms", &Run::mapMs},
                        {"resident memory, window shown", "KiB", &Run::rssKiB},
                        {"CPU while idle", "ms", &Run::idleCpuMs}};
    std::printf("%d runs each, %d s idle; A = %s, B = %s\n", runs, idle, programs[0].c_str(),
                programs[1].c_str());
    std::printf("%-32s %12s %12s %18s\n", "", "median A", "median B", "median ratio A/B");
    for (const Row &row : rows)
        std::printf("%-32s %9.1f %-3s%9.1f %-3s%14.3f\n", row.what, median(column(0, row.field)),
                    row.unit, median(column(1, row.field)), row.unit, median(ratios(row.field)));
    xcb_disconnect(x);
    return 0;
}
