/*
 * Runs programs as child processes and builds a private X screen out of them. The display starts
 * Xvfb, reads its number from a pipe and then connects through Xlib. Pixels are read over that
 * connection, while clicks, moves and the search for a window each start an xdotool child pointed
 * at the same display. ChildProcess owns its process: it collects the exit status and stops a
 * child still running when it is destroyed.
 */
#include "window/VirtualDisplay.h"

#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace tovarin {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& extraEnvironment,
                           const std::filesystem::path& errorLog, int passedFile) {
    // Everything the child needs is made before the fork, which then only arranges files and runs it.
    std::vector<char*> arguments;
    // The pointers borrow from the caller's strings, which outlive the exec. The cast is there
    // because exec takes non-const pointers, though it does not write through them. The command
    // must hold at least the program's name.
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.push_back(*variable);
    for (const std::string& variable : extraEnvironment)
        environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    // If the log cannot be opened, the child's errors go to /dev/null instead of failing the
    // start.
    const int log = open(errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);

    _pid = fork();
    if (_pid == 0) {
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(log < 0 ? nothing : log, STDERR_FILENO);
        if (passedFile >= 0)
            dup2(passedFile, 3);
        // exec returns just on failure. _exit then leaves without flushing stream buffers copied
        // from the parent, and the parent learns of it as exit code 127 from stop, not as an
        // exception.
        execvpe(arguments[0], arguments.data(), environment.data());
        _exit(127);
    }
    // The parent's copy is closed before the throw below, so a failed fork does not leak it.
    if (log >= 0)
        close(log);
    if (_pid < 0)
        throw std::runtime_error("Cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
    if (_pid > 0)
        stop(1s);
}

// Asking also collects a child that has ended: its status is kept for stop, and _pid becomes -1 so
// that no signal goes to a process that later gets the same number.
bool ChildProcess::running() {
    if (_pid <= 0)
        return false;
    if (waitpid(_pid, &_status, WNOHANG) == 0)
        return true;
    _pid = -1;
    return false;
}

// Returns the exit code, or -1 if a signal ended the child. For one that has already ended, it
// reports the stored status. Patience is counted in sleeps, so 1 s means up to 50 sleeps of 20 ms
// and can last slightly longer by the clock.
int ChildProcess::stop(milliseconds patience) {
    if (running()) {
        kill(_pid, SIGTERM);
        for (auto waited = 0ms; running() && waited < patience; waited += 20ms)
            std::this_thread::sleep_for(20ms);
        if (running()) {
            kill(_pid, SIGKILL);
            // Blocking is acceptable here, since SIGKILL cannot be caught or ignored; the wait
            // also clears away the zombie.
            waitpid(_pid, nullptr, 0);
            _pid = -1;
            return -1;
        }
    }
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
}

// Once the child has been collected, _pid is -1, no such entry exists under /proc, and the result
// is 0.
milliseconds ChildProcess::cpuTime() const {
    std::FILE* stat = std::fopen(("/proc/" + std::to_string(_pid) + "/stat").c_str(), "r");
    if (!stat)
        return 0ms;
    // The 14th and 15th fields are user and system time in clock ticks; the 2nd, in brackets, has no spaces
    // in our programs' names.
    unsigned long user = 0, system = 0;
    const int read =
        std::fscanf(stat, "%*d %*s %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system);
    std::fclose(stat);
    // With 100 ticks a second, 30 user and 20 system ticks give 500 ms.
    return read == 2 ? milliseconds((user + system) * 1000 / sysconf(_SC_CLK_TCK)) : 0ms;
}

VirtualDisplay::VirtualDisplay(PixelSize size) : _size(size) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot make a pipe");
    const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";
    // The server picks a free display and names it on file 3.
    _server = std::make_unique<ChildProcess>(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen",
                                                                      "0", screen, "-br", "-nolisten", "tcp"},
                                             std::vector<std::string>{}, "/dev/null", pipeEnds[1]);
    // The parent must give up its writing end, or the read below would wait forever if the server
    // died without writing.
    close(pipeEnds[1]);
    // The server writes its number and a line's end once it listens.
    std::string number;
    // Reads byte by byte up to the line's end or the end of the pipe: "99" and a newline give the
    // name ":99".
    for (char digit = 0; read(pipeEnds[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(pipeEnds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    _name = ":" + number;
    // A server that has just said where it is may take a moment more to let clients in.
    for (auto waited = 0ms; !(_connection = XOpenDisplay(_name.c_str())) && waited < 5s; waited += 50ms)
        std::this_thread::sleep_for(50ms);
    // If this throws, the destructor of the display does not run, but the member _server is still
    // destroyed and stops Xvfb.
    if (!_connection)
        throw std::runtime_error("Cannot reach Xvfb on " + _name);
}

VirtualDisplay::~VirtualDisplay() {
    // The connection closes in the destructor's body, before the members go and the server with
    // them.
    if (_connection)
        XCloseDisplay(_connection);
}

std::vector<Pixel> VirtualDisplay::grab(PixelRect area) const {
    // An area that sticks out is cut, so fewer pixels may come back than were asked for.
    // RealPlayer::mismatch counts a differing size as a full mismatch.
    area = area.within({0, 0, _size.width, _size.height});
    if (area.empty())
        return {};
    std::vector<Pixel> pixels(static_cast<std::size_t>(area.width()) * area.height());
    XImage* image = XGetImage(_connection, DefaultRootWindow(_connection), area.left, area.top, area.width(),
                              area.height(), AllPlanes, ZPixmap);
    // A failed read gives the full number of pixels, all zero, which looks the same as black.
    if (!image)
        return pixels;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            pixels[static_cast<std::size_t>(y) * area.width() + x] = XGetPixel(image, x, y) & 0xffffff;
    XDestroyImage(image);
    return pixels;
}

// Unlike grab, this does not cut to the screen, so the point must lie on it. A result of 0 means
// black or a failed read.
Pixel VirtualDisplay::pixelAt(int x, int y) const {
    XImage* image = XGetImage(_connection, DefaultRootWindow(_connection), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const Pixel pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

namespace {

void runXdotool(const VirtualDisplay& display, std::vector<std::string> command) {
    command.insert(command.begin(), "xdotool");
    ChildProcess xdotool(command, {display.variable()});
    // Waits for the command to end, so that successive clicks and moves keep their order. After 5
    // s the destructor stops it; its exit code is not looked at.
    for (auto waited = 0ms; xdotool.running() && waited < 5s; waited += 2ms)
        std::this_thread::sleep_for(2ms);
}

} // namespace

void VirtualDisplay::click(int x, int y) const {
    // Moving and pressing go in one command, so the pointer is in place before button 1, the left
    // one, is pressed.
    runXdotool(*this, {"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void VirtualDisplay::move(int x, int y) const {
    runXdotool(*this, {"mousemove", std::to_string(x), std::to_string(y)});
}

bool VirtualDisplay::waitForWindow(const std::string& title, milliseconds patience) const {
    // The title becomes part of a regular expression, so special characters in it act as such. The
    // anchors demand the whole title: "Game" does not find "Game 2". With --sync, xdotool itself
    // waits for the window.
    ChildProcess search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"},
                        {variable()});
    for (auto waited = 0ms; search.running() && waited < patience; waited += 5ms)
        std::this_thread::sleep_for(5ms);
    // No patience is left here: a search still running is ended by a signal and gives -1, which
    // counts as not found.
    return search.stop(0ms) == 0;
}

double differingShare(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
    const auto channel = [](Pixel pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); };
    std::size_t differing = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        int distance = 0;
        for (const int shift : {0, 8, 16})
            distance += std::abs(channel(a[i], shift) - channel(b[i], shift));
        // The three channel differences are added up: 16 + 16 + 16 = 48 still counts as alike, 17
        // + 16 + 16 = 49 as different.
        differing += distance > 48;
    }
    // The share is of the first list, so its pixels beyond the end of the second count as alike.
    // With 12 of 100 differing it is 0.12, the most that RealPlayer accepts as shown.
    return a.empty() ? 0 : static_cast<double>(differing) / static_cast<double>(a.size());
}

} // namespace tovarin
