/*
 * Finds a top-level window by its title and asks the window manager to activate and maximise it,
 * over one xcb connection that lasts as long as the object. A search reads the window list from
 * the root window, then title after title until one matches. When the connection fails, root_
 * stays 0 and replies come back null, so a search finds nothing.
 */
#include "platform/desktop/windowmanager.h"

#include <QtEndian>

#include <xcb/xcb.h>

#include <cstring>

namespace corvanelle {
namespace {

constexpr std::uint32_t longestProperty = 4096; // in words of four bytes
constexpr std::uint32_t addState = 1;

// A request from the user, unlike one from an application, is not held back as focus stealing.
constexpr std::uint32_t fromUser = 2;

// An xcb reply belongs to the caller, who must free it. For a null reply the deleter is not run.
template <typename Reply>
auto owned(Reply* reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

} // namespace

WindowManager::WindowManager()
{
    int screen = 0;
    connection_ = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection_) != 0)
        return;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (; screen > 0; --screen)
        xcb_screen_next(&screens);
    root_ = screens.data->root;
}

WindowManager::~WindowManager()
{
    xcb_disconnect(connection_);
}

std::optional<WindowManager::Window> WindowManager::find(const QString& title) const
{
    const QByteArray windows = property(root_, "_NET_CLIENT_LIST");
    constexpr qsizetype step = sizeof(Window);
    // A trailing piece shorter than a window number is ignored: 10 bytes give two windows. An
    // empty property gives none.
    for (qsizetype at = 0; at + step <= windows.size(); at += step) {
        const auto window = qFromUnaligned<Window>(windows.data() + at);
        if (titleOf(window).compare(title, Qt::CaseInsensitive) == 0)
            return window;
    }
    return std::nullopt;
}

void WindowManager::raiseMaximised(Window window) const
{
    request(window, "_NET_ACTIVE_WINDOW", {fromUser, XCB_CURRENT_TIME});
    request(window, "_NET_WM_STATE",
            {addState, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"), fromUser});
}

std::uint32_t WindowManager::atom(const char* name) const
{
    const auto cookie = xcb_intern_atom(connection_, 0, std::strlen(name), name);
    const auto reply = owned(xcb_intern_atom_reply(connection_, cookie, nullptr));
    return reply ? reply->atom : 0;
}

QByteArray WindowManager::property(Window window, const char* name) const
{
    // A window that closed after the list was read brings an error, hence a null reply; one that
    // lacks the property brings a reply of length 0. Both end as an empty array.
    const auto cookie = xcb_get_property(connection_, 0, window, atom(name), XCB_ATOM_ANY, 0, longestProperty);
    const auto reply = owned(xcb_get_property_reply(connection_, cookie, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get())};
}

QString WindowManager::titleOf(Window window) const
{
    const QByteArray title = property(window, "_NET_WM_NAME");
    return title.isEmpty() ? QString::fromLatin1(property(window, "WM_NAME")) : QString::fromUtf8(title);
}

void WindowManager::request(Window window, const char* name, const std::array<std::uint32_t, 4>& details) const
{
    // The event goes to the root window, where the window manager listens, and names its target in
    // the window field. The array fills four of the five data words; the fifth stays 0.
    xcb_client_message_event_t event{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = atom(name)};
    std::ranges::copy(details, event.data.data32);
    const auto cookie = xcb_send_event_checked(
        connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event));
    // Waiting for the answer makes sure that the server has the request before the connection closes.
    owned(xcb_request_check(connection_, cookie));
}

} // namespace corvanelle
