#include "strategies.h"

// A competent player takes what a popup gives and goes on: the one obvious button first, then the plain ways out.
// Videos are left alone; they are a goal of their own.
void AddPopupStrategies(BotStrategies& strategies) {
    strategies.push_back({"level up: continue", [](BotPlayer& player) { return player.TapControl("ContinueButton"); }});
    strategies.push_back({"popup: confirm", [](BotPlayer& player) { return player.TapControl("ConfirmButton"); }});
    // The deck offer's way out is a "no thanks" too, but a stronger card is worth taking.
    strategies.push_back(
        {"deck offer: take the stronger card", [](BotPlayer& player) { return player.TapControl("YesButton"); }});
    strategies.push_back({"popup: no thanks", [](BotPlayer& player) { return player.TapControl("NoThanksButton"); }});
    strategies.push_back({"overlay: close", [](BotPlayer& player) { return player.TapControl("CloseButton"); }});
    strategies.push_back(
        {"progression map: back", [](BotPlayer& player) { return player.TapControl("MapBackButton"); }});
    strategies.push_back({"rating: not now", [](BotPlayer& player) { return player.TapControl("LaterButton"); }});
    // A full-screen ad between levels is closed as soon as it may be; a video's page, with its reward, is not.
    strategies.push_back({"ad: close the interstitial", [](BotPlayer& player) {
                              return !player.Control("grant-reward-button") && player.TapControl("close-button");
                          }});
    // An upgrade that brings a card nearer its evolution holds its progress bar up until the screen is touched.
    strategies.push_back({"upgrade: touch past the evolution bar", [](BotPlayer& player) {
                              if (!player.Where("EvolutionProgress")) return false;
                              player.Tap({0.5f, 0.6f});
                              player.Wait(0.6f);
                              return true;
                          }});
}
