#include "ui/popup/modules/progress_bar_module.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "ui/kit/bars.h"

void ProgressBarModule::Setup(ProgressBarConfig config) {
    container->SetActive(true);
    progressBar->SetText(fmt::format("{}: {}/{}", config.Text.ToString(), config.Amount, config.Max));
    // A float division, so that 0 of 0 is not a number and n of 0 is infinite; the clamp makes them 0 and full.
    const float fraction = static_cast<float>(config.Amount) / static_cast<float>(config.Max);
    progressBar->SetProgress(std::isnan(fraction) ? 0.f : std::clamp(fraction, 0.f, 1.f));
}

void ProgressBarModule::Hide() { container->SetActive(false); }
