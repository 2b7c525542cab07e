// Starts two programs alternately on the current X display and measures each
// run: the time from exec to the MapNotify of its first top-level window, the
// CPU time (all threads) of its first second, and its resident memory at one
// second. Prints the medians and the ratios of the first program to the second.
//
//   startup_probe RUNS PROGRAM BASELINE
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double mapMs = -1;
    double cpuMs = 0;
    double rssMiB = 0;
};

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double residentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0; // kB
    return 0;
}

// The first MapNotify of a window that is not override-redirect (tool tips and
// menus are), within `timeoutMs`; -1 when none came.
double waitForMap(xcb_connection_t *x, double start, double timeoutMs)
{
    const int fd = xcb_get_file_descriptor(x);
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return nowMs() - start;
        }
        const double left = start + timeoutMs - nowMs();
        if (left <= 0)
            return -1;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, int(left) + 1);
    }
}

void drain(xcb_connection_t *x)
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(x))
        std::free(event);
}

Run measure(xcb_connection_t *x, const char *program)
{
    drain(x);
    Run run;
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    run.mapMs = waitForMap(x, start, 10000);
    const double left = start + 1000 - nowMs();
    if (left > 0)
        usleep(useconds_t(left * 1000));
    run.rssMiB = residentMiB(pid);
    kill(pid, SIGKILL);
    rusage usage{};
    int status = 0;
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    xcb_flush(x);
    usleep(100 * 1000); // let the server forget the window
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char *programs[2] = {argv[2], argv[3]};

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    // One unmeasured start of each warms the file cache.
    measure(x, programs[0]);
    measure(x, programs[1]);

    std::vector<Run> results[2];
    for (int i = 0; i < runs; ++i) {
        // Alternate which program goes first, so neither always follows the other.
        const int first = i % 2;
        results[first].push_back(measure(x, programs[first]));
        results[1 - first].push_back(measure(x, programs[1 - first]));
    }

    double medians[2][3];
    for (int p = 0; p < 2; ++p) {
        std::vector<double> map, cpu, rss;
        for (const Run &r : results[p]) {
            if (r.mapMs < 0) {
                std::fprintf(stderr, "%s: %s mapped no window\n", argv[0], programs[p]);
                return 1;
            }
            map.push_back(r.mapMs);
            cpu.push_back(r.cpuMs);
            rss.push_back(r.rssMiB);
        }
        medians[p][0] = median(map);
        medians[p][1] = median(cpu);
        medians[p][2] = median(rss);
    }

    const char *names[3] = {"exec to MapNotify (ms)", "CPU time, first second (ms)", "resident memory at 1 s (MiB)"};
    const double goals[3] = {1.25, 1.3, 1.3};
    std::printf("start-up, median of %d runs each\n", runs);
    std::printf("  %-30s %10s %10s %7s %6s\n", "", "program", "baseline", "ratio", "goal");
    bool met = true;
    for (int k = 0; k < 3; ++k) {
        const double ratio = medians[0][k] / medians[1][k];
        met = met && ratio <= goals[k];
        std::printf("  %-30s %10.1f %10.1f %7.2f %6.2f%s\n", names[k], medians[0][k], medians[1][k], ratio, goals[k],
                    ratio <= goals[k] ? "" : "  (over)");
    }
    std::printf("  program:  %s\n  baseline: %s\n", programs[0], programs[1]);
    xcb_disconnect(x);
    return met ? 0 : 3;
}
