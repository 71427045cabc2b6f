#pragma once

#include <functional>
#include <string>
#include <string_view>

/// What the game asks of the device around it.
namespace nursery::device {

/// The calls that reach outside the game. Each run begins with the real ones; tests put in their own.
struct Host {
    std::function<void(const std::string& link)> openLink;
    std::function<void(const std::string& title, const std::string& text)> share;
    std::function<bool(const std::string& packageId)> isInstalled;
    std::function<bool()> isOnline;
};

/// The run's host.
Host& host();

/// Keeps this run from opening anything or touching the clipboard: links and shared texts go to the log instead.
void isolate();

/// Opens an http or https link in the browser; any other text, such as a link that is not set, opens nothing.
void openLink(const std::string& link);

/// Offers a text to other programs; on a desktop it goes to the clipboard. An empty text shares nothing.
void share(const std::string& title, const std::string& text);

/// Shows a text in a box on the display and waits until it is closed; without a display, nothing. It needs no run, so
/// it can say why there is none.
void showMessage(const std::string& title, const std::string& text);

/// Whether an application of this id is installed.
bool isInstalled(const std::string& packageId);

/// Whether the device has a network to try. Asking opens no socket.
bool isOnline();

/// This game's own id in the store: the deployment's, or else the program's name.
std::string applicationId();

/// A random id of this installation, which says nothing of the device or its user.
std::string id();

} // namespace nursery::device
