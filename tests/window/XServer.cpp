/*
 * Starts a private Xvfb process, polls the log that receives its output until a display number
 * appears, then opens one Xlib connection that lives as long as the object. A failure on the way
 * leaves the connection null and a reason in the error string; the close and focus calls test for
 * that null first. Run takes another route and starts tools as child processes that find the
 * server through DISPLAY.
 */
#include "tests/window/XServer.h"

#include <X11/Xlib.h>
#include <sys/wait.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace Bunker::Window {

namespace {

// The display number Xvfb prints once it accepts clients (-displayfd), or empty.
std::string DisplayNumberIn(const std::filesystem::path& log) {
    // A log that does not exist yet reads as having no lines, so the caller can poll from the
    // start.
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
            return line;
        }
    }
    return {};
}

std::string PathVariable() {
    const char* path = std::getenv("PATH");
    return std::string("PATH=") + (path ? path : "/usr/bin:/bin");
}

}  // namespace

XServer::XServer(const std::filesystem::path& logFile) {
    // An old log could still hold a display number, which the polling below would take for the new
    // server's.
    std::filesystem::remove(logFile);
    TestSupport::ChildOptions options;
    options.environment = std::vector<std::string>{PathVariable()};
    options.outputFile = logFile;
    const std::string size = std::to_string(Width) + "x" + std::to_string(Height) + "x24";
    // -displayfd 1 sends the chosen display number to standard output, hence into the log;
    // -noreset keeps the server from resetting when its last client leaves.
    server_ = std::make_unique<TestSupport::ChildProcess>(
        "Xvfb",
        std::vector<std::string>{"-displayfd", "1", "-screen", "0", size, "-br", "-nolisten", "tcp",
                                 "-noreset"},
        options);
    if (!server_->Started()) {
        error_ = "Xvfb cannot be run (is it installed?)";
        return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string number;
    while ((number = DisplayNumberIn(logFile)).empty()) {
        // This wait is also the pause between two looks at the log.
        if (server_->Wait(std::chrono::milliseconds(50))) {
            std::ifstream in(logFile);
            std::stringstream text;
            text << in.rdbuf();
            error_ = "Xvfb exited at start:\n" + text.str();
            return;
        }
        if (std::chrono::steady_clock::now() >= until) {
            error_ = "Xvfb did not report a display within 20 s";
            return;
        }
    }
    display_ = ":" + number;
    connection_ = XOpenDisplay(display_.c_str());
    if (connection_ == nullptr) error_ = "cannot connect to Xvfb on " + display_;
}

XServer::~XServer() {
    // Closed while the server still runs, because Xlib by default ends the whole process when it
    // finds its connection broken.
    if (connection_ != nullptr) XCloseDisplay(connection_);
    server_.reset();
}

int XServer::Run(const std::vector<std::string>& command, std::string* output) const {
    if (command.empty()) return -1;
    TestSupport::ChildOptions options;
    options.environment = std::vector<std::string>{PathVariable(), "DISPLAY=" + display_};
    TestSupport::ChildProcess tool(command.front(), {command.begin() + 1, command.end()}, options);
    if (!tool.Started()) return -1;
    std::string printed;
    for (std::string line = tool.ReadLine(); !line.empty(); line = tool.ReadLine()) {
        printed += line + "\n";
    }
    if (output) *output = printed;
    const std::optional<int> status = tool.Wait(std::chrono::seconds(30));
    // A tool killed by a signal has no exit code, so it gives -1 as a timeout does.
    if (!status || !WIFEXITED(*status)) return -1;
    return WEXITSTATUS(*status);
}

bool XServer::RequestClose(unsigned long window) const {
    if (connection_ == nullptr) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window. A nonzero
    // status does not tell whether the program acted on it.
    const Status sent = XSendEvent(connection_, window, False, NoEventMask, &event);
    XSync(connection_, False);
    return sent != 0;
}

bool XServer::SetFocus(unsigned long window) const {
    if (connection_ == nullptr) return false;
    XSetInputFocus(connection_, window != 0 ? window : None, RevertToNone, CurrentTime);
    XSync(connection_, False);
    return true;
}

}  // namespace Bunker::Window
