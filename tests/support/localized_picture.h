#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/localisation/localisation.h"
#include "engine/ui/sprite.h"
#include "support/paths.h"

/// A folder of assets holding a set's pool picture, two texels wide, with a French copy three texels wide beside it,
/// and the test string tables' languages to choose between. The sprite cache and the language are reset after.
class LocalizedPictureTest : public ::testing::Test {
protected:
    static constexpr const char* Picture = "images/packs/pool";

    void SetUp() override {
        setenv("LC_ALL", "C", 1);
        UseAssets(folder.Path());
        Localisation::SetFolder(TestSourcesPath() / "engine/localisation/fixtures/l10n");
        folder.WritePng(Picture, 2);
        folder.WritePng(std::string("localized/fr/") + Picture, 3);
    }
    void TearDown() override {
        Sprite::ClearCache();
        Localisation::Reset();
    }

    TempFolder folder;
};
