#pragma once

#include "platform/Screen.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

struct _XDisplay;

namespace tovarin {

/// A program of our own, started without a shell and stopped when this goes.
class ChildProcess {
public:
    /// The child gets `passedFile`, if given, as its file 3.
    ChildProcess(const std::vector<std::string>& command,
                 const std::vector<std::string>& extraEnvironment = {},
                 const std::filesystem::path& errorLog = "/dev/null", int passedFile = -1);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return _pid; }
    bool running();
    /// Asks it to end and waits; its exit status, or -1 if it had to be killed or died of a signal.
    int stop(std::chrono::milliseconds patience = std::chrono::seconds(5));
    /// Processor time that it has used so far, as the kernel counts it.
    std::chrono::milliseconds cpuTime() const;

private:
    pid_t _pid = -1;
    int _status = -1;
};

/// An X server with no screen behind it, for starting the real program in a real window. Presses go in
/// through xdotool, as from a person's mouse, and pixels come out of the server itself.
class VirtualDisplay {
public:
    explicit VirtualDisplay(PixelSize size);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// For the environment of a program that should show itself here.
    std::string variable() const { return "DISPLAY=" + _name; }

    /// The whole screen, or a part of it, row after row.
    std::vector<Pixel> grab() const { return grab({0, 0, _size.width, _size.height}); }
    std::vector<Pixel> grab(PixelRect area) const;
    Pixel pixelAt(int x, int y) const;
    void click(int x, int y) const;
    /// Moves the pointer there, as a hand carrying something does.
    void move(int x, int y) const;
    /// Waits for a window of that title to be shown. False if none came in time.
    bool waitForWindow(const std::string& title, std::chrono::milliseconds patience) const;

    PixelSize size() const { return _size; }

private:
    PixelSize _size;
    std::string _name;
    std::unique_ptr<ChildProcess> _server;
    ::_XDisplay* _connection = nullptr;
};

/// The share of pixels that differ clearly between two pictures of the same size.
double differingShare(const std::vector<Pixel>& a, const std::vector<Pixel>& b);

} // namespace tovarin
