#pragma once

#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class Button;
class Canvas;
class Object;

/// The marketplace's in-app review flow: a request, then a launch with what the request gave. Each step ends on a
/// later frame with an error code (0 for none).
class IReviewClient {
public:
    virtual ~IReviewClient() = default;
    virtual Routine RequestReviewFlow(int& error) = 0;
    virtual Routine LaunchReviewFlow(int& error) = 0;
};

/// Asks the player to rate the game, after a promo box has been emptied, until a review flow has been launched
/// without error (the player section's `ratingDone`); then never again. Declining changes nothing saved. A scene
/// component with a static instance; without one, `ShowPopup` does nothing. The popup comes up once the camera has
/// arrived where the game is going, two frames or more after `ShowPopup`.
class AppRating : public Component {
public:
    Ref<Object> popup;
    Ref<Canvas> canvas;
    Ref<Button> confirmBtn;
    Ref<Button> noBtn;

    ~AppRating() override { Release(); }
    static AppRating* Instance() { return _instance; }
    /// Stands in for the marketplace; none records to the device log beside the saves.
    static void SetReviewClient(std::shared_ptr<IReviewClient> client) { _client = std::move(client); }

    static void ShowPopup();
    void RateAndReview();
    void CloseUI();
    bool IsShown() const;

private:
    void Awake() override;
    void OnDestroy() override { Release(); }
    void Release();
    Routine Review();
    Routine ShowOnceArrived();

    static inline AppRating* _instance = nullptr;
    static inline std::shared_ptr<IReviewClient> _client;
    RoutineHandle _review;
    RoutineHandle _arrival;
};
