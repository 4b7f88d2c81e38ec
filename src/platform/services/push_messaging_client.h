#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/device_log/device_log.h"

/// Stands in for the push-messaging client: registering issues a fresh registration token through the token
/// callback; a message arrives through the message callback with its sender. What it does goes to
/// "<data dir>/device/push.jsonl", but never the token itself. Made to fail, registering records the failure and
/// issues no token.
class PushMessagingClient {
public:
    using TokenCallback = std::function<void(const std::string& token)>;
    using MessageCallback = std::function<void(const std::string& sender)>;

    explicit PushMessagingClient(const std::filesystem::path& dataFolder, bool failRegistration = false);

    /// Returns false when registration failed.
    bool Register(TokenCallback onToken, MessageCallback onMessage);
    /// The service rotated the token: a new one reaches the token callback.
    void RefreshToken();
    /// A message from `sender` arrives.
    void Deliver(const std::string& sender);
    bool Registered() const { return static_cast<bool>(_onToken); }

private:
    void IssueToken();

    DeviceLog _log;
    bool _fail;
    TokenCallback _onToken;
    MessageCallback _onMessage;
};
