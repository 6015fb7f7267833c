#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "kelmor/diary/book/DiaryPageUI.h"
#include "kelmor/diary/book/DiaryPanel.h"
#include "kelmor/diary/record/DiaryDecorationSO.h"
#include "kelmor/diary/sticker/DecorationEntry.h"
#include "support/BoothTest.h"
#include "support/Player.h"

namespace Testing {

/// Builds diary records, and handles the shipped book and tray as a player does.
class DiaryTest : public BoothTest {
protected:
    /// With one sticker of each kind named, on the page of that index.
    static std::shared_ptr<Kelmor::DiaryData> Record(const char* diary,
                                                     std::vector<std::pair<int, const char*>> stickers = {}) {
        auto record = std::make_shared<Kelmor::DiaryData>(Asset<Kelmor::DiarySO>(diary));
        for (const auto& [page, kind] : stickers) {
            const auto placement = std::make_shared<Kelmor::DiaryDecorationData>();
            if (kind) placement->decorationSO = &Asset<Kelmor::DiaryDecorationSO>(kind);
            placement->originalPivot = placement->originalAnchorMin = placement->originalAnchorMax = Engine::Vec2(0.5f);
            placement->overrideSize = Engine::Vec2(160);
            record->decorationSettingList.push_back({page, placement});
        }
        return record;
    }

    /// Each record as its stickers' kinds: "Gull Tea", or "" for none. One that no longer exists is "?".
    static std::vector<std::string> StickersOf(const Kelmor::DiaryDataList& records) {
        std::vector<std::string> described;
        for (const auto& record : records) {
            std::string& kinds = described.emplace_back();
            for (const auto& [page, placement] : record->decorationSettingList) {
                const std::string name = placement->decorationSO ? placement->decorationSO->Name() : "?";
                kinds += (kinds.empty() ? "" : " ") + name.substr(0, name.find("Sticker"));
            }
        }
        return described;
    }

    static Kelmor::DiaryPanel& Book() { return Find<Kelmor::DiaryPanel>("Book"); }
    /// A point of the screen, from the middle of the spine.
    static Engine::Vec2 OnBook(float x, float y) { return Book().GetTransform().ToWorld({x, y}); }

    void Press(std::string_view button) {
        Player::Click(Find(button));
        RunSeconds(0.5f);
    }

    void Carry(std::string_view sticker, Player::Place to) {
        Player::Drag(Find(sticker), to);
        RunSeconds(0.4f);
    }
};

}  // namespace Testing
