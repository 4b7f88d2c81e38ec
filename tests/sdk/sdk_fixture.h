#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "sdk/config/cohorix_service.h"
#include "sdk/config/configuration.h"
#include "sdk/config/orvex_config.h"
#include "sdk/core/application_info.h"
#include "sdk/core/http_request.h"
#include "sdk/core/identifiers.h"
#include "support/loopback_http.h"
#include "support/paths.h"
#include "support/world_fixture.h"

/// A world on the virtual clock with the SDK's folders in a temporary place: "data" for what outlives a run and
/// "assets" for the shipped files. Everything static the SDK keeps is cleared at the end.
class SdkTest : public WorldTest {
protected:
    TempFolder temp;
    std::filesystem::path data = temp.Path() / "data";
    std::filesystem::path assets = temp.Path() / "assets";

    SdkTest() {
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(assets);
        Kivo::Sdk::Foundation::ApplicationInfo::PersistentDataPath = data;
        Kivo::Sdk::Foundation::ApplicationInfo::StreamingAssetsPath = assets;
        KivoGames::KivoPlumo::KivoPlumoManifestConfiguration::Reset();
    }

    ~SdkTest() override {
        KivoGames::Orvex::Config::Reset();
        Kivo::Sdk::Configuration::Config::Deinitialize();
        Kivo::Sdk::Configuration::Config::Initialized.Clear();
        Kivo::Sdk::Foundation::SdkHttpClient::Shutdown();
        KivoGames::KivoPlumo::Identifiers::Reset();
    }

    void WriteAsset(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((assets / relative).parent_path());
        std::ofstream(assets / relative) << text;
    }

    /// Runs frames, giving worker threads real time too, until `done` or `wallSeconds` of real time have gone.
    bool RunUntil(const std::function<bool()>& done, double wallSeconds = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

/// A live-ops service on the loopback: records every request body and answers with the handler's choice.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit LoopbackServer(Handler handler) : _handler(std::move(handler)) {
        _server.routes.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(_mutex);
                _paths.push_back(request.path);
                _bodies.push_back(request.body);
                _contentTypes.push_back(request.get_header_value("Content-Type"));
            }
            _handler(request, response);
        });
        _server.Start();
    }

    /// Stops answering before the records go.
    ~LoopbackServer() { _server.Stop(); }

    std::string Url() const { return _server.Url(); }
    std::vector<std::string> Bodies() const {
        std::lock_guard lock(_mutex);
        return _bodies;
    }
    std::vector<std::string> Paths() const {
        std::lock_guard lock(_mutex);
        return _paths;
    }
    std::vector<std::string> ContentTypes() const {
        std::lock_guard lock(_mutex);
        return _contentTypes;
    }
    size_t Count() const { return Bodies().size(); }

private:
    Handler _handler;
    LoopbackHttp _server;
    mutable std::mutex _mutex;
    std::vector<std::string> _paths, _bodies, _contentTypes;
};
