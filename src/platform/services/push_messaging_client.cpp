/*
 * Plays push registration and delivery by calling two stored callbacks directly, within the
 * caller's own call. Until Register has stored them, RefreshToken does nothing and Deliver just
 * logs.
 */
#include "platform/services/push_messaging_client.h"

#include <fmt/format.h>
#include <array>
#include <cstdint>

#include "platform/crypto/secure_random.h"

PushMessagingClient::PushMessagingClient(const std::filesystem::path& dataFolder, bool failRegistration)
    : _log(dataFolder, "push"), _fail(failRegistration) {}

bool PushMessagingClient::Register(TokenCallback onToken, MessageCallback onMessage) {
    if (_fail) {
        _log.Append("registerFailed");
        return false;
    }
    // Stored before IssueToken, which reads _onToken; the caller gets its token before Register
    // returns.
    _onToken = std::move(onToken);
    _onMessage = std::move(onMessage);
    _log.Append("register");
    IssueToken();
    return true;
}

void PushMessagingClient::RefreshToken() {
    if (_onToken) IssueToken();
}

void PushMessagingClient::Deliver(const std::string& sender) {
    _log.Append("message", {{"from", sender}});
    if (_onMessage) _onMessage(sender);
}

namespace {

std::string NewToken() {
    std::array<std::uint8_t, 32> bytes{};
    FillSecureRandom(bytes);
    std::string token;
    // Two digits a byte, with a leading zero: 10 becomes "0a", so 32 bytes give 64 characters.
    for (std::uint8_t byte : bytes) token += fmt::format("{:02x}", byte);
    return token;
}

}  // namespace

void PushMessagingClient::IssueToken() {
    // The token is a secret of the device: it is handed over, never written down.
    _log.Append("tokenIssued");
    if (_onToken) _onToken(NewToken());
}
