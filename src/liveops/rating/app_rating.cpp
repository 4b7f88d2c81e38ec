/*
 * Carries the rating question from request to saved answer. `ShowPopup` starts a waiting routine
 * on the scene's instance, which then turns the canvas on; the confirm button starts the review
 * routine and hides the canvas at once, while the other button only hides it. `ratingDone` is
 * written after both review steps report 0, so a decline or an error leaves the question free to
 * come back.
 */
#include "liveops/rating/app_rating.h"

#include "core/camera/camera_manager.h"
#include "core/debug/debug_settings.h"
#include "core/design/game_design.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/sections/player_save.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "platform/device_log/device_log.h"
#include "platform/log.h"

namespace {

/// Records each step to "<data dir>/device/review.jsonl" and answers a frame later: with success, or with the
/// marketplace's error 1 while the `failReviewFlow` switch is on.
class DeviceReviewClient final : public IReviewClient {
public:
    DeviceReviewClient() : _log(SaveLoadManager::SaveFolder().parent_path(), "review") {}

    Routine RequestReviewFlow(int& error) override {
        _log.Append("requestReviewFlow");
        co_await Wait::NextFrame();
        error = Outcome();
    }
    Routine LaunchReviewFlow(int& error) override {
        _log.Append("launchReviewFlow");
        co_await Wait::NextFrame();
        error = Outcome();
    }

private:
    static int Outcome() { return GameDesign::Debug().failReviewFlow ? 1 : 0; }
    DeviceLog _log;
};

}  // namespace

void AppRating::Awake() {
    _instance = this;
    if (confirmBtn) confirmBtn->OnClick.Add(this, &AppRating::RateAndReview);
    if (noBtn) noBtn->OnClick.Add(this, &AppRating::CloseUI);
    if (canvas) canvas->SetEnabled(false);
}

void AppRating::Release() {
    // Runs from both `OnDestroy` and the destructor; the test keeps a dying copy from clearing a
    // newer instance's pointer.
    if (_instance == this) _instance = nullptr;
}

void AppRating::ShowPopup() {
    AppRating* rating = _instance;
    if (!rating || SaveLoadManager::Instance().playerSave.ratingDone) return;
    // A request made while an earlier one still waits for the camera is dropped, so two routines
    // never animate the same popup.
    if (rating->_arrival.IsRunning()) return;
    rating->_arrival = rating->StartRoutine(rating->ShowOnceArrived());
}

Routine AppRating::ShowOnceArrived() {
    // The box's end switches the state a frame later, and the camera sets off then: the question waits for the
    // view to come to rest rather than float over it in flight.
    co_await Wait::Frames(2);
    co_await Wait::Until([] {
        const CameraManager* cameras = CameraManager::Instance();
        return !cameras || !cameras->IsTransitioning();
    });
    if (canvas) canvas->SetEnabled(true);
    if (!popup) co_return;
    Transform& transform = popup->transform;
    // An earlier grow still running would keep writing the scale after the reset below.
    Tweens::Kill(*popup);
    transform.SetLocalScale(glm::vec3(0));
    Tweens::Scale(transform, 1.f, 0.3f).Ease(Ease::InOutSine);
}

bool AppRating::IsShown() const { return canvas && canvas->Enabled(); }

void AppRating::RateAndReview() {
    // A second confirm abandons the flow in progress, leaving one routine that can write the save.
    if (_review.IsRunning()) StopRoutine(_review);
    _review = StartRoutine(Review());
    CloseUI();
}

void AppRating::CloseUI() {
    if (canvas) canvas->SetEnabled(false);
}

Routine AppRating::Review() {
    if (!_client) _client = std::make_shared<DeviceReviewClient>();
    // The local copy keeps the client alive across the waits even if `SetReviewClient` swaps the
    // shared one meanwhile.
    std::shared_ptr<IReviewClient> client = _client;
    int error = 0;
    co_await client->RequestReviewFlow(error);
    if (error != 0) {
        Log::Warning("AppRating RequestFlow: {}", error);
        co_return;
    }
    co_await client->LaunchReviewFlow(error);
    if (error != 0) {
        Log::Warning("AppRating LaunchFlow: {}", error);
        co_return;
    }
    PlayerSave& player = SaveLoadManager::Instance().playerSave;
    player.ratingDone = true;
    player.SetDirty();
}
