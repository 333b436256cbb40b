#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace corvanelle {

// The top-level windows of the X display, through its window manager. Without a display there are none.
class WindowManager {
public:
    using Window = std::uint32_t;

    WindowManager();
    ~WindowManager();
    Q_DISABLE_COPY_MOVE(WindowManager)

    // By the whole title, in any letter case.
    std::optional<Window> find(const QString& title) const;

    void raiseMaximised(Window window) const;

private:
    std::uint32_t atom(const char* name) const;
    QByteArray property(Window window, const char* name) const;
    QString titleOf(Window window) const;
    void request(Window window, const char* name, const std::array<std::uint32_t, 4>& details) const;

    xcb_connection_t* connection_ = nullptr;
    Window root_ = 0;
};

} // namespace corvanelle
