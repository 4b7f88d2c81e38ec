#pragma once

#include <string>

#include "sdk/core/observable.h"

/// The game's one way to its remote variables: one accessor per variable, so its key, type and built-in default
/// stand in one place. Each read asks the store again and caches nothing; the store makes the variable with its
/// default on first read, and the live-ops update later changes that same variable, so readers take the value at
/// the moment they need it.
class DVR {
public:
    template <class T>
    using Variable = KivoGames::Orvex::Observable<T>;

    static Variable<int>& FirstIs();
    static Variable<int>& IsInterval();
    static Variable<int>& RvCooldown();
    static Variable<bool>& HighValueAdIs();
    static Variable<bool>& HighValueAdRv();
    static Variable<int>& AscensionUnlockCohorix();
    static Variable<int>& OnboardingCohorix();
    static Variable<int>& TrophyRoadUnlock();
    static Variable<bool>& SimpleSellingSystem();
    static Variable<std::string>& MaOffers();
    static Variable<std::string>& AdQualitySdk();
    static Variable<std::string>& WaterfallBanner();
    static Variable<std::string>& WaterfallInterstitial();
    static Variable<std::string>& WaterfallRewarded();
    static Variable<std::string>& KivoSdkAdIdMediationAndroidBn();
    static Variable<std::string>& KivoSdkAdIdMediationAndroidIs();
    static Variable<std::string>& KivoSdkAdIdMediationAndroidIsHv();
    static Variable<std::string>& KivoSdkAdIdMediationAndroidRv();
    static Variable<std::string>& KivoSdkAdIdMediationAndroidRvHv();
    static Variable<std::string>& KivoSdkAdIdMediationIosBn();
};
