// Starts a window program on the current X display and measures, from just before exec to the
// map of its first top-level window, how long it takes to show; then (optionally) grabs the
// screen, ends the program with SIGTERM and reports its peak resident memory.
//
//   norvane_launch_probe [--screenshot FILE.ppm] [--settle MS] -- PROGRAM [ARGS...]
// Prints: "shown_ms=<float> peak_rss_kib=<int>"; exit status 1 when no window appeared in 20 s.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool WriteScreenPpm(xcb_connection_t* connection, xcb_screen_t* screen, const char* path)
{
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                      screen->height_in_pixels, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return false;
    }
    const uint8_t* data = xcb_get_image_data(reply);
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    // 24/32-bit TrueColor: 4 bytes a pixel, B G R x.
    const int length = xcb_get_image_data_length(reply);
    if (reply->depth < 24 || length < width * height * 4) {
        free(reply);
        return false;
    }
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        free(reply);
        return false;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    std::vector<uint8_t> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = data + (static_cast<std::size_t>(y) * width + x) * 4;
            row[x * 3 + 0] = p[2];
            row[x * 3 + 1] = p[1];
            row[x * 3 + 2] = p[0];
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    std::fclose(out);
    free(reply);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* screenshot = nullptr;
    int settleMs = 300;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc) {
            settleMs = std::atoi(argv[++i]);
        }
    }
    if (i + 1 >= argc) {
        std::fprintf(stderr, "usage: %s [--screenshot FILE.ppm] [--settle MS] -- PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    char** program = argv + i + 1;

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int s = 0; s < screenNumber; ++s) {
        xcb_screen_next(&it);
    }
    xcb_screen_t* screen = it.data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        _exit(127);
    }

    double shownMs = -1;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (shownMs < 0) {
        const auto waited = std::chrono::steady_clock::now() - start;
        const int left =
            20000 - static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count());
        if (left <= 0 || poll(&fd, 1, left) <= 0) {
            break;
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && shownMs < 0) {
                shownMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                              .count();
            }
            free(event);
        }
        if (xcb_connection_has_error(connection)) {
            break;
        }
    }
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    if (screenshot != nullptr && shownMs >= 0 && !WriteScreenPpm(connection, screen, screenshot)) {
        std::fprintf(stderr, "screenshot failed\n");
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(connection);
    if (shownMs < 0) {
        std::fprintf(stderr, "no window appeared\n");
        return 1;
    }
    std::printf("shown_ms=%.1f peak_rss_kib=%ld\n", shownMs, usage.ru_maxrss);
    return 0;
}
